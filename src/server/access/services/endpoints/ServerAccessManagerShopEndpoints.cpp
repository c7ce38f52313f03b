// The typed endpoint methods of the shop and payments: each takes a new service from the
// factory, builds its record from the caller's values and queues it.

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "server/access/services/endpoints/EndpointSupport.h"
#include "server/api/transport/RefusalAnswer.h"

using namespace pav::api;
using Handle = ServerAccessManager::Handle;
using ErrorCallback = ServerAccessManager::ErrorCallback;

using endpoints_detail::Factory;
using endpoints_detail::kFriendPageSize;
using endpoints_detail::kPageSize;
using endpoints_detail::Queue;

// ---- shop and payments

namespace {

// The grant of a kept payment id, which reads the server's "no paid payment of that id" as its answer.
class KeptPaymentGrantRecord : public PavExchangeShopItemByPaymentRequest, public IReadsRefusalAsAnswer {
 public:
  // Read in two places that must agree: IsAnswerStatus lets this status through as an answer, and
  // FinishKeptPayment then tells it apart from a grant.
  static constexpr std::int64_t kNoPaidPayment = 404;
  using PavExchangeShopItemByPaymentRequest::PavExchangeShopItemByPaymentRequest;
  // Claims exactly one status as an answer: 404 gives true, while 403 or 500 gives false and is
  // not claimed by this record.
  bool IsAnswerStatus(std::int64_t status) const override { return status == kNoPaidPayment; }
};

}  // namespace

// The item id comes before the count in the record. Both are ints and neither is range checked
// here.
Handle ServerAccessManager::ExchangeShopItem(int shopItemId, int count,
                                             OnSuccessOf<ServerData::ExchangeShopItemResponseData> onSuccess,
                                             ErrorCallback onError) {
  return Queue(*this, Factory().CreateExchangeShopItemRequestService(),
               std::make_shared<PavExchangeShopItemRequest>(shopItemId, count), std::move(onSuccess), std::move(onError));
}

// The empty body means the query can't be narrowed by the caller; the counters for these favors
// come separately, from GetShopSpecialFavorState.
Handle ServerAccessManager::GetShopSpecialFavors(OnSuccessOf<ServerData::GetSpecialFavorListResponseData> onSuccess,
                                                 ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetSpecialFavorListRequestService(),
               std::make_shared<PavGetSpecialFavorListRequest>(ApiEmptyBody{}), std::move(onSuccess), std::move(onError));
}

// Has no parameters to send, so the record is built from an empty body as in GetShopSpecialFavors.
Handle ServerAccessManager::GetZuvPremiumBenefits(
    OnSuccessOf<ServerData::GetZuvPremiumBenefitsResponseResponseData> onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetZuvPremiumBenefitsRequestService(),
               std::make_shared<PavGetZuvPremiumBenefitsRequest>(ApiEmptyBody{}), std::move(onSuccess), std::move(onError));
}

// Uses the general limit counter list, narrowed to the range "shop_sp_favor".
// GetShopPurchasedCount differs from it in the range name alone, so that text decides which
// counters come back. The page size is fixed, and more entries are fetched by token.
Handle ServerAccessManager::GetShopSpecialFavorState(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetLimitCountersRequestService(),
               std::make_shared<PavGetLimitCounterListSeqStartRequest>(RangeListStartBody{{"shop_sp_favor"}, kPageSize}),
               std::move(onSuccess), std::move(onError));
}

// The request names no range, and GetShopPurchasedCountByToken builds the very same one. The token
// therefore decides which listing goes on, and it must come from the matching first call.
Handle ServerAccessManager::GetShopSpecialFavorStateByToken(const std::string& seqToken, OnBase onSuccess,
                                                            ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetLimitCountersByTokenRequestService(),
               std::make_shared<PavGetLimitCounterListSeqContinueRequest>(SequenceContinueBody{seqToken}),
               std::move(onSuccess), std::move(onError));
}

// Asks for the counters of the range "shop", with the fixed page size. Further pages come from
// GetShopPurchasedCountByToken.
Handle ServerAccessManager::GetShopPurchasedCount(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetLimitCountersRequestService(),
               std::make_shared<PavGetLimitCounterListSeqStartRequest>(RangeListStartBody{{"shop"}, kPageSize}),
               std::move(onSuccess), std::move(onError));
}

// Carries the token and nothing else, so the range and page size can't be changed halfway through
// a listing.
Handle ServerAccessManager::GetShopPurchasedCountByToken(const std::string& seqToken, OnBase onSuccess,
                                                         ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetLimitCountersByTokenRequestService(),
               std::make_shared<PavGetLimitCounterListSeqContinueRequest>(SequenceContinueBody{seqToken}),
               std::move(onSuccess), std::move(onError));
}

// Sales periods come from the period list and not from the limit counters, so this pair has its
// own services and its tokens don't belong with the counter methods.
Handle ServerAccessManager::GetShopPeriod(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetPeriodRequestService(),
               std::make_shared<PavGetPeriodInfoListSeqStartRequest>(RangeListStartBody{{"sales"}, kPageSize}),
               std::move(onSuccess), std::move(onError));
}

// Goes on with a listing begun by GetShopPeriod; the range "sales" is not sent again.
Handle ServerAccessManager::GetShopPeriodByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetPeriodByTokenRequestService(),
               std::make_shared<PavGetPeriodInfoListSeqContinueRequest>(SequenceContinueBody{seqToken}),
               std::move(onSuccess), std::move(onError));
}

// Exchanges a paid payment for its shop item. Unlike FinishKeptPayment it uses the plain record,
// which has no special reading of a 404.
Handle ServerAccessManager::FinishPayment(const std::string& paymentId, bool ignoreError, OnBase onSuccess,
                                          ErrorCallback onError) {
  auto service = Factory().CreateFinishPaymentRequestService();
  // Set before Queue is given the service, so the request is queued with the flag already in
  // place.
  service->SetIgnoreError(ignoreError);
  return Queue(*this, service, std::make_shared<PavExchangeShopItemByPaymentRequest>(paymentId), std::move(onSuccess),
               std::move(onError));
}

// Sends the same request as FinishPayment but splits the outcome three ways: a grant calls
// onGranted, a 404 calls onNoPaidPayment, and onError is handed to Queue for failures. The 404
// arrives through the success callback because the record claims it as an answer, so the wrapper
// below has to sort the two apart.
Handle ServerAccessManager::FinishKeptPayment(const std::string& paymentId, OnBase onGranted,
                                              std::function<void()> onNoPaidPayment, ErrorCallback onError) {
  auto record = std::make_shared<KeptPaymentGrantRecord>(paymentId);
  // The callback needs the record to read its status, but a shared pointer captured there would
  // make the callback keep alive the record it is queued with. The weak pointer has to be taken
  // here, before the record is moved into Queue.
  std::weak_ptr<KeptPaymentGrantRecord> sent = record;
  OnBase answered = [sent, onGranted = std::move(onGranted),
                     onNoPaidPayment = std::move(onNoPaidPayment)](std::shared_ptr<ServerData::ResponseDataBase> data) {
    // The status is read when the answer arrives, since the record has none worth reading at the
    // time the callback is made. If the record is already gone, the lock gives null and the branch
    // for a grant is taken.
    const auto kept = sent.lock();
    if (kept != nullptr && kept->HttpStatusCode() == KeptPaymentGrantRecord::kNoPaidPayment) {
      // The check for an empty callback is nested on purpose of the outcome: joined to the
      // condition above, a 404 without onNoPaidPayment would fall through to onGranted and be
      // reported as a grant.
      if (onNoPaidPayment) onNoPaidPayment();
    } else if (onGranted) {
      onGranted(std::move(data));
    }
  };
  // The callback passed on is the wrapper, not onGranted itself, which now lives inside it.
  return Queue(*this, Factory().CreateFinishPaymentRequestService(), std::move(record), std::move(answered),
               std::move(onError));
}

// Takes no payment id and sends an empty body, so it can be asked without knowing which payments
// are still open.
Handle ServerAccessManager::GetIncompletePayments(OnSuccessOf<ServerData::GetIncompletePaymentResponse> onSuccess,
                                                  ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetIncompletePaymentRequestService(),
               std::make_shared<PavGetRemainingVoucherListRequest>(ApiEmptyBody{}), std::move(onSuccess),
               std::move(onError));
}

// The purchase is named by its SKU; no payment id is passed in at this point, whereas
// FinishPayment needs one.
Handle ServerAccessManager::BeginPayment(const std::string& skuId, OnBase onSuccess, ErrorCallback onError) {
  // The record is built as the Pav type but held through a pointer to its base, so
  // BeginPaymentRequest is the type that Queue is given. CancelPayment and both confirm methods do
  // the same.
  std::shared_ptr<BeginPaymentRequest> record = std::make_shared<PavBeginPaymentRequest>(skuId, 1);
  return Queue(*this, Factory().CreateBeginPaymentRequestService(), std::move(record), std::move(onSuccess),
               std::move(onError));
}

// Cancels by SKU and not by payment id, so it takes the same key that BeginPayment was called
// with.
Handle ServerAccessManager::CancelPayment(const std::string& skuId, OnBase onSuccess, ErrorCallback onError) {
  std::shared_ptr<CancelPaymentRequest> record = std::make_shared<PavCancelPaymentRequest>(skuId);
  return Queue(*this, Factory().CreateCancelPaymentRequestService(), std::move(record), std::move(onSuccess),
               std::move(onError));
}

// The receipt comes before the SKU, and both are strings, so a swap would not be caught by the
// compiler. willIgnoreError goes to the factory when the service is made, while FinishPayment sets
// its flag on the finished service.
Handle ServerAccessManager::ConfirmPaymentByAppStore(
    const std::string& receipt, const std::string& skuId, bool willIgnoreError,
    OnSuccessOf<ServerData::ConfirmPaymentByAppStoreReceiptResponse> onSuccess, ErrorCallback onError) {
  std::shared_ptr<ConfirmPaymentByAppStoreReceiptRequest> record =
      std::make_shared<PavConfirmPaymentByAppStoreReceiptRequest>(receipt, skuId);
  return Queue(*this, Factory().CreateConfirmPaymentByAppStoreReceiptRequestService(willIgnoreError), std::move(record),
               std::move(onSuccess), std::move(onError));
}

// Google Play needs the signature along with the receipt, which the App Store variant does not
// take. Three strings follow one another here, so their order must match the record's: receipt,
// signature, SKU.
Handle ServerAccessManager::ConfirmPaymentByGooglePlay(
    const std::string& receipt, const std::string& signature, const std::string& skuId, bool willIgnoreError,
    OnSuccessOf<ServerData::ConfirmPaymentByGooglePlayReceiptResponse> onSuccess, ErrorCallback onError) {
  std::shared_ptr<ConfirmPaymentByGooglePlayReceiptRequest> record =
      std::make_shared<PavConfirmPaymentByGooglePlayReceiptRequest>(receipt, signature, skuId);
  return Queue(*this, Factory().CreateConfirmPaymentByGooglePlayReceiptRequestService(willIgnoreError), std::move(record),
               std::move(onSuccess), std::move(onError));
}

// The page size is fixed, so a caller can't ask for more at once and has to go on with
// GetVcrRecordByToken.
Handle ServerAccessManager::GetVcrRecord(OnSuccessOf<ServerData::GetVcrRecordListResponseData> onSuccess,
                                         ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetVcrRecordsRequestService(), std::make_shared<PavGetVcrRecordListRequest>(kPageSize),
               std::move(onSuccess), std::move(onError));
}

// Gives the same response type as GetVcrRecord, so the handler of the first page can also take the
// later ones.
Handle ServerAccessManager::GetVcrRecordByToken(const std::string& seqToken,
                                                OnSuccessOf<ServerData::GetVcrRecordListResponseData> onSuccess,
                                                ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetVcrRecordsByTokenRequestService(),
               std::make_shared<PavGetVcrRecordListContinueRequest>(SequenceContinueBody{seqToken}), std::move(onSuccess),
               std::move(onError));
}
