/*
 * Copies the payloads of shop and payment answers into the holders that callers read, and hands
 * out the services themselves. Each override runs the base step first, then asks AnswerOf for its
 * own 200 record and leaves early when there is none or it carries no data. The two receipt
 * confirmations share one template and the two paid-currency pages another, because their answers
 * differ only in type. A voucher list or lot list absent from data that did arrive throws, while
 * absent purchase results are accepted. The factory functions at the end build a new service per
 * call.
 */
#include "server/access/services/ShopRequestServices.h"

#include "server/access/services/ServerRequestServiceFactory.h"

#include "server/access/services/AnswerOf.h"

using services_detail::AnswerOf;
using services_detail::Required;

namespace {

// The confirmed payment is the first result of status 1; the code is read whatever it is.
template <class Answer, class Holder>
void TakeConfirmation(const pav::api::IResponsePva* response, Holder& holder) {
  // Null here means the response was not this 200 answer, for instance a 400; the holder then
  // stays as the base step left it.
  const auto* answer = AnswerOf<Answer>(response);
  if (answer == nullptr || !answer->data) return;
  const auto& data = *answer->data;
  // Absent results are no error: holder.data stays unset and the code below is still read.
  if (data.purchase_results) {
    for (const auto& result : *data.purchase_results) {
      // Statuses 2, 1, 1 for payments a, b, c pick b: a is skipped and the loop stops before c.
      // With no status 1 at all, holder.data is never assigned.
      if (result.status == 1) {
        holder.data = result;
        break;
      }
    }
  }
  // Stands outside the results check so that a refusal reaches the caller too: UNAVAILABLE_RECEIPT
  // reads as 6 even beside a confirmed payment, and an unknown text such as lower-case success
  // reads as 0.
  holder.code = data.CodeIs();
}

// The paid currency's lots with their expiry, and the token of the next page.
template <class Answer>
void TakeVcrPage(const pav::api::IResponsePva* response, ServerData::GetVcrRecordListResponseData& holder) {
  const auto* answer = AnswerOf<Answer>(response);
  if (answer == nullptr || !answer->data) return;
  // Throws when the list is absent, before the holder is touched, so a failed page leaves neither
  // items nor a token behind.
  const auto& lots = Required(answer->data->items, "items of the paid-currency lots");
  // Joins to wallet.point.paid_coin, the one id given to every lot, because the lots themselves
  // bring only a balance and an expiry.
  const std::string rid = std::string("wallet") + "." + "point" + "." + "paid_coin";
  std::list<ServerData::ExpiredItem> items;
  for (const auto& lot : lots) items.emplace_back(rid, lot);
  // Assigned even when there were no lots, so an empty page gives an empty list and not an unset
  // one.
  holder.expiredItems = std::move(items);
  holder.sequenceToken = answer->data->sequence_token;
}

}  // namespace

void ConfirmPaymentByAppStoreReceiptRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeConfirmation<pav::api::ConfirmPaymentByAppStoreReceiptResponse200>(response, *ResponseData);
}

void ConfirmPaymentByGooglePlayReceiptRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeConfirmation<pav::api::ConfirmPaymentByGooglePlayReceiptResponse200>(response, *ResponseData);
}

// Turns the vouchers into payments in the order received. Missing data leaves incompletePayments
// unset, but data without a voucher_list throws.
void GetIncompletePaymentRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetRemainingVoucherListResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  const auto& vouchers = Required(answer->data->voucher_list, "voucher list");
  std::vector<ServerData::PaymentData> payments;
  payments.reserve(vouchers.size());
  // Brace initialization fills PaymentData by position, so the id must stay before the product
  // type; the type is kept as text.
  for (const auto& voucher : vouchers) payments.push_back(ServerData::PaymentData{voucher.payment_id, voucher.product_type});
  ResponseData->incompletePayments = std::move(payments);
}

void GetVcrRecordListRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeVcrPage<pav::api::GetVcrRecordListResponse200>(response, *ResponseData);
}

void GetVcrRecordListByTokenRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeVcrPage<pav::api::GetVcrRecordListContinueResponse200>(response, *ResponseData);
}

void GetSpecialFavorListRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetSpecialFavorListResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // Copied without a Required check, so unlike the voucher list an absent record_list does not
  // throw here.
  ResponseData->specialFavors = answer->data->record_list;
}

void GetZuvPremiumBenefitsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetZuvPremiumBenefitsResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // Setup takes the flag and the benefits together; with no benefits in the answer, year and month
  // end as 0 and the rewards are empty.
  ResponseData->Setup(answer->data->is_obtained, answer->data->benefits);
}

// ---- factory hand-outs of this group
std::shared_ptr<ServiceFace<::ExchangeShopItemRequestService>>
ServerRequestServiceFactory::CreateExchangeShopItemRequestService() const {
  // Like the other functions below, this keeps no reference to what it returns, so the caller's
  // shared_ptr alone owns the service.
  return std::make_shared<::ExchangeShopItemRequestService>();
}
// Returns the Android class itself, where the other functions of this group return a ServiceFace
// around their service.
std::shared_ptr<AndroidPaymentRequestService> ServerRequestServiceFactory::CreatePaymentRequestService() const {
  return std::make_shared<AndroidPaymentRequestService>();
}
std::shared_ptr<ServiceFace<::FinishPaymentRequestService>> ServerRequestServiceFactory::CreateFinishPaymentRequestService()
    const {
  return std::make_shared<::FinishPaymentRequestService>();
}
std::shared_ptr<ServiceFace<::BeginPaymentRequestService>> ServerRequestServiceFactory::CreateBeginPaymentRequestService()
    const {
  return std::make_shared<::BeginPaymentRequestService>();
}
std::shared_ptr<ServiceFace<::CancelPaymentRequestService>> ServerRequestServiceFactory::CreateCancelPaymentRequestService()
    const {
  return std::make_shared<::CancelPaymentRequestService>();
}
std::shared_ptr<ServiceFace<::ConfirmPaymentByAppStoreReceiptRequestService>>
ServerRequestServiceFactory::CreateConfirmPaymentByAppStoreReceiptRequestService(bool willIgnoreError) const {
  // The flag can only be given at construction here, and both confirmation functions pass it on
  // unchanged.
  return std::make_shared<::ConfirmPaymentByAppStoreReceiptRequestService>(willIgnoreError);
}
std::shared_ptr<ServiceFace<::ConfirmPaymentByGooglePlayReceiptRequestService>>
ServerRequestServiceFactory::CreateConfirmPaymentByGooglePlayReceiptRequestService(bool willIgnoreError) const {
  return std::make_shared<::ConfirmPaymentByGooglePlayReceiptRequestService>(willIgnoreError);
}
std::shared_ptr<ServiceFace<::GetIncompletePaymentRequestService>>
ServerRequestServiceFactory::CreateGetIncompletePaymentRequestService() const {
  return std::make_shared<::GetIncompletePaymentRequestService>();
}
std::shared_ptr<ServiceFace<::GetVcrRecordListRequestService>>
ServerRequestServiceFactory::CreateGetVcrRecordsRequestService() const {
  return std::make_shared<::GetVcrRecordListRequestService>();
}
std::shared_ptr<ServiceFace<::GetVcrRecordListByTokenRequestService>>
ServerRequestServiceFactory::CreateGetVcrRecordsByTokenRequestService() const {
  return std::make_shared<::GetVcrRecordListByTokenRequestService>();
}
std::shared_ptr<ServiceFace<::GetSpecialFavorListRequestService>>
ServerRequestServiceFactory::CreateGetSpecialFavorListRequestService() const {
  return std::make_shared<::GetSpecialFavorListRequestService>();
}
std::shared_ptr<ServiceFace<::GetZuvPremiumBenefitsRequestService>>
ServerRequestServiceFactory::CreateGetZuvPremiumBenefitsRequestService() const {
  return std::make_shared<::GetZuvPremiumBenefitsRequestService>();
}
