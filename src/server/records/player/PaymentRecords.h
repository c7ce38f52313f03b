#pragma once

// Device-store purchases (begin, cancel, receipt confirmation), the month's purchase information
// and the vouchers paid and not yet exchanged.
//
// The requests; the rows they send and read are in PaymentRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/player/PaymentRows.h"

namespace pav::api {

PAV_API_FAMILY(BeginPayment, "purchase/payment/begin", "Post", "aes", 1, void, 200, 400, 422, 503)
PAV_API_FAMILY(CancelPayment, "purchase/payment/cancel", "Post", "aes", 1, void, 200, 400, 422, 503)
PAV_API_FAMILY(ConfirmPaymentByAppStoreReceipt, "purchase/payment/confirm/as", "Post", "aes", 1,
               ConfirmPaymentByAppStoreReceiptResponse200Data, 200, 400, 422, 503)
PAV_API_FAMILY(ConfirmPaymentByGooglePlayReceipt, "purchase/payment/confirm/gp", "Post", "aes", 1,
               ConfirmPaymentByGooglePlayReceiptResponse200Data, 200, 400, 422, 503)
PAV_API_FAMILY(GetPurchaseFeatureInfo, "purchase/information", "Post", "aes", 1, GetPurchaseFeatureInfoResponse200Data, 200,
               400, 422, 503)
PAV_API_FAMILY(GetRemainingVoucherList, "payment/voucher/remainings", "Post", "aes", 1,
               GetRemainingVoucherListResponse200Data, 200, 400, 503)

}  // namespace pav::api
