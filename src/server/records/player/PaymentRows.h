#pragma once

// Device-store purchases (begin, cancel, receipt confirmation), the month's purchase information
// and the vouchers paid and not yet exchanged.
//
// The rows only (no JSON library): the requests that send and read them are in PaymentRecords.h.

#include "server/records/ApiRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

struct BeginPaymentRequestBody {
  std::string sku_id;
  std::int32_t count = 0;
};
ENGINE_JSON_RECORD(BeginPaymentRequestBody, sku_id, count)
PAV_API_REJECTED_REASON(BeginPayment, RECEIPT_VALIDATION_FAILED, RECEIPT_VERIFICATION_TEMP_FAILED, UNAVAILABLE_RECEIPT,
                        INCORRECTED_RECEIPT, PURCHASE_ERROR_IN_TRANSACTION)

struct CancelPaymentRequestBody {
  std::string sku_id;
};
ENGINE_JSON_RECORD(CancelPaymentRequestBody, sku_id)
PAV_API_REJECTED_REASON(CancelPayment, RECEIPT_VALIDATION_FAILED, RECEIPT_VERIFICATION_TEMP_FAILED, UNAVAILABLE_RECEIPT,
                        INCORRECTED_RECEIPT, PURCHASE_ERROR_IN_TRANSACTION)

struct PaymentConfirmResult {
  std::string payment_id;
  std::int32_t status = 0;  // 1 marks the payment this confirmation confirmed
};
ENGINE_JSON_RECORD(PaymentConfirmResult, payment_id, status)

// The answer of both receipt confirmations.
struct PaymentConfirmResponse200Data {
  PAV_API_ENUM_STRINGS(EnumCode, code, CodeIs, SUCCESS, RECEIPT_VALIDATION_FAILED, INCORRECTED_RECEIPT, STORE_API_TROUBLE,
                       RECEIPT_VERIFICATION_TEMP_FAILED, UNAVAILABLE_RECEIPT)
  std::optional<std::vector<PaymentConfirmResult>> purchase_results;
  std::string code;
};
ENGINE_JSON_RECORD(PaymentConfirmResponse200Data, purchase_results, code)

struct ConfirmPaymentByAppStoreReceiptRequestBody {
  std::string receipt;
  std::string sku_id;
};
ENGINE_JSON_RECORD(ConfirmPaymentByAppStoreReceiptRequestBody, receipt, sku_id)
using ConfirmPaymentByAppStoreReceiptResponse200Data = PaymentConfirmResponse200Data;
PAV_API_REJECTED_REASON(ConfirmPaymentByAppStoreReceipt, RECEIPT_VALIDATION_FAILED, RECEIPT_VERIFICATION_TEMP_FAILED,
                        UNAVAILABLE_RECEIPT, INCORRECTED_RECEIPT, PURCHASE_ERROR_IN_TRANSACTION)

struct ConfirmPaymentByGooglePlayReceiptRequestBody {
  std::string receipt;
  std::string signature;
  std::string sku_id;
};
ENGINE_JSON_RECORD(ConfirmPaymentByGooglePlayReceiptRequestBody, receipt, signature, sku_id)
using ConfirmPaymentByGooglePlayReceiptResponse200Data = PaymentConfirmResponse200Data;
// Numbered differently from the other payment refusals.
PAV_API_REJECTED_REASON(ConfirmPaymentByGooglePlayReceipt, RECEIPT_VALIDATION_FAILED, INCORRECTED_RECEIPT,
                        PURCHASE_ERROR_IN_TRANSACTION)

struct MonthyPurchaseInfo {
  std::int32_t month = 0;
  std::int32_t paid = 0;
  std::int32_t limit = 0;
};
ENGINE_JSON_RECORD(MonthyPurchaseInfo, month, paid, limit)

using GetPurchaseFeatureInfoRequestBody = ApiEmptyBody;
struct GetPurchaseFeatureInfoResponse200Data {
  std::optional<MonthyPurchaseInfo> info;
};
ENGINE_JSON_RECORD(GetPurchaseFeatureInfoResponse200Data, info)
PAV_API_REJECTED_REASON(GetPurchaseFeatureInfo, REQIRE_CONFIRM_PAYMENT_TIER, FORBIDDEN_REQUEST)

// A payment that was paid and not yet exchanged for its goods.
struct Voucher {
  PAV_API_ENUM_STRINGS(EnumProductType, product_type, ProductTypeIs, shop, gacha)
  std::string payment_id;
  std::string product_sku;
  std::string product_type;
  std::int32_t quantity = 0;
  std::int64_t created_at = 0;
};
ENGINE_JSON_RECORD(Voucher, payment_id, product_sku, product_type, quantity, created_at)

using GetRemainingVoucherListRequestBody = ApiEmptyBody;
struct GetRemainingVoucherListResponse200Data {
  std::optional<std::vector<Voucher>> voucher_list;
};
ENGINE_JSON_RECORD(GetRemainingVoucherListResponse200Data, voucher_list)

}  // namespace pav::api
