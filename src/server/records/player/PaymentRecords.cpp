// The JSON readers and range checks of the records declared in PaymentRecords.h, compiled once here.

#include "server/records/player/PaymentRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(BeginPaymentRequestBody)
ENGINE_JSON_DEFINE(CancelPaymentRequestBody)
ENGINE_JSON_DEFINE(PaymentConfirmResult)
ENGINE_JSON_DEFINE(PaymentConfirmResponse200Data)
ENGINE_JSON_DEFINE(ConfirmPaymentByAppStoreReceiptRequestBody)
ENGINE_JSON_DEFINE(ConfirmPaymentByGooglePlayReceiptRequestBody)
ENGINE_JSON_DEFINE(MonthyPurchaseInfo)
ENGINE_JSON_DEFINE(GetPurchaseFeatureInfoResponse200Data)
ENGINE_JSON_DEFINE(Voucher)
ENGINE_JSON_DEFINE(GetRemainingVoucherListResponse200Data)

}  // namespace pav::api
