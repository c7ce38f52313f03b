// The typed endpoint methods of the shop, payments, social features, battle logs and events:
// each takes a new service from the factory, builds its record from the caller's values and
// queues it. The battle-record download alone runs outside the queue.

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "account/mirror/UserData.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlPolicy.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/tasks/Wait.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/services/endpoints/EndpointSupport.h"

using namespace pav::api;
using Handle = ServerAccessManager::Handle;
using ErrorCallback = ServerAccessManager::ErrorCallback;

using endpoints_detail::Factory;

namespace {

template <class R, class D, class Record>
Handle Queue(ServerAccessManager& manager, std::shared_ptr<IServerRequestServiceT<R, D>> service,
             std::shared_ptr<Record> record, std::function<void(std::shared_ptr<D>)> onSuccess, ErrorCallback onError) {
  service->SetRequest(std::move(record));
  return manager.Request(service, std::move(onSuccess), std::move(onError));
}

constexpr std::int32_t kPageSize = 100;
constexpr std::int32_t kFriendPageSize = 25;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Why the address may not be downloaded from; empty when it may.
std::string BattleLogAddressRefusal(const engine::net::UrlCheck& check) {
  if (!check.allowed) return check.error;
  const auto hosts =
      engine::Settings::Current().Find<std::vector<std::string>>(ServerAccessManager::BattleLogHostsSetting);
  if (!hosts) return std::string("no battle-log hosts are configured (") + ServerAccessManager::BattleLogHostsSetting + ")";
  const std::string host = Lower(check.host);
  for (const auto& allowed : *hosts) {
    if (Lower(allowed) == host) return {};
  }
  return "host " + check.host + " is not a battle-log host";
}

// The wire string of a value of a string enumeration.
template <std::size_t N>
std::string WireStringOf(const EnumStringTable<N>& table, std::int32_t number) {
  for (const auto& [value, text] : table) {
    if (value == number) return std::string(text);
  }
  return "unknown";
}

void SetConnectingCover(bool active) {
  if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::Connecting, active);
}

}  // namespace

// ---- shop and payments

Handle ServerAccessManager::ExchangeShopItem(int shopItemId, int count,
                                             OnSuccessOf<ServerData::ExchangeShopItemResponseData> onSuccess,
                                             ErrorCallback onError) {
  return Queue(*this, Factory().CreateExchangeShopItemRequestService(),
               std::make_shared<PavExchangeShopItemRequest>(shopItemId, count), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetShopSpecialFavors(OnSuccessOf<ServerData::GetSpecialFavorListResponseData> onSuccess,
                                                 ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetSpecialFavorListRequestService(),
               std::make_shared<PavGetSpecialFavorListRequest>(ApiEmptyBody{}), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetZuvPremiumBenefits(
    OnSuccessOf<ServerData::GetZuvPremiumBenefitsResponseResponseData> onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetZuvPremiumBenefitsRequestService(),
               std::make_shared<PavGetZuvPremiumBenefitsRequest>(ApiEmptyBody{}), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::GetShopSpecialFavorState(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetLimitCountersRequestService(),
               std::make_shared<PavGetLimitCounterListSeqStartRequest>(
                   RangeListStartBody{{"shop_sp_favor"}, kPageSize}),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetShopSpecialFavorStateByToken(const std::string& seqToken, OnBase onSuccess,
                                                            ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetLimitCountersByTokenRequestService(),
               std::make_shared<PavGetLimitCounterListSeqContinueRequest>(SequenceContinueBody{seqToken}),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetShopPurchasedCount(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetLimitCountersRequestService(),
               std::make_shared<PavGetLimitCounterListSeqStartRequest>(RangeListStartBody{{"shop"}, kPageSize}),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetShopPurchasedCountByToken(const std::string& seqToken, OnBase onSuccess,
                                                         ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetLimitCountersByTokenRequestService(),
               std::make_shared<PavGetLimitCounterListSeqContinueRequest>(SequenceContinueBody{seqToken}),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetShopPeriod(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetPeriodRequestService(),
               std::make_shared<PavGetPeriodInfoListSeqStartRequest>(RangeListStartBody{{"sales"}, kPageSize}),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetShopPeriodByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetPeriodByTokenRequestService(),
               std::make_shared<PavGetPeriodInfoListSeqContinueRequest>(SequenceContinueBody{seqToken}),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::FinishPayment(const std::string& paymentId, bool ignoreError, OnBase onSuccess,
                                          ErrorCallback onError) {
  auto service = Factory().CreateFinishPaymentRequestService();
  service->SetIgnoreError(ignoreError);
  return Queue(*this, service, std::make_shared<PavExchangeShopItemByPaymentRequest>(paymentId), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::GetIncompletePayments(OnSuccessOf<ServerData::GetIncompletePaymentResponse> onSuccess,
                                                  ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetIncompletePaymentRequestService(),
               std::make_shared<PavGetRemainingVoucherListRequest>(ApiEmptyBody{}), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::BeginPayment(const std::string& skuId, OnBase onSuccess, ErrorCallback onError) {
  std::shared_ptr<BeginPaymentRequest> record = std::make_shared<PavBeginPaymentRequest>(skuId, 1);
  return Queue(*this, Factory().CreateBeginPaymentRequestService(), std::move(record), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::CancelPayment(const std::string& skuId, OnBase onSuccess, ErrorCallback onError) {
  std::shared_ptr<CancelPaymentRequest> record = std::make_shared<PavCancelPaymentRequest>(skuId);
  return Queue(*this, Factory().CreateCancelPaymentRequestService(), std::move(record), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::ConfirmPaymentByAppStore(
    const std::string& receipt, const std::string& skuId, bool willIgnoreError,
    OnSuccessOf<ServerData::ConfirmPaymentByAppStoreReceiptResponse> onSuccess, ErrorCallback onError) {
  std::shared_ptr<ConfirmPaymentByAppStoreReceiptRequest> record =
      std::make_shared<PavConfirmPaymentByAppStoreReceiptRequest>(receipt, skuId);
  return Queue(*this, Factory().CreateConfirmPaymentByAppStoreReceiptRequestService(willIgnoreError), std::move(record),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::ConfirmPaymentByGooglePlay(
    const std::string& receipt, const std::string& signature, const std::string& skuId, bool willIgnoreError,
    OnSuccessOf<ServerData::ConfirmPaymentByGooglePlayReceiptResponse> onSuccess, ErrorCallback onError) {
  std::shared_ptr<ConfirmPaymentByGooglePlayReceiptRequest> record =
      std::make_shared<PavConfirmPaymentByGooglePlayReceiptRequest>(receipt, signature, skuId);
  return Queue(*this, Factory().CreateConfirmPaymentByGooglePlayReceiptRequestService(willIgnoreError),
               std::move(record), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetVcrRecord(OnSuccessOf<ServerData::GetVcrRecordListResponseData> onSuccess,
                                         ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetVcrRecordsRequestService(), std::make_shared<PavGetVcrRecordListRequest>(kPageSize),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetVcrRecordByToken(const std::string& seqToken,
                                                OnSuccessOf<ServerData::GetVcrRecordListResponseData> onSuccess,
                                                ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetVcrRecordsByTokenRequestService(),
               std::make_shared<PavGetVcrRecordListContinueRequest>(SequenceContinueBody{seqToken}), std::move(onSuccess),
               std::move(onError));
}

// ---- social features

Handle ServerAccessManager::GetLendUnits(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetLendUnitsRequestService(), std::make_shared<PavGetSocialRentalUnitsRequest>(),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::UpdateSocialUserText(const std::string& type, const std::string& text, OnBase onSuccess,
                                                 ErrorCallback onError) {
  return Queue(*this, Factory().CreateUpdateSocialUserTextService(),
               std::make_shared<PavUpdateSocialUserTextRequest>(type, text), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::UpdateLendUnits(const std::vector<int>& unitIds, OnBase onSuccess, ErrorCallback onError) {
  if (unitIds.size() < 3) {
    // Three slots are always sent; a shorter list is the caller's fault, answered like a failed request.
    const std::string text = "the lend units need three ids, got " + std::to_string(unitIds.size());
    engine::Debug::LogError(text);
    if (onError) onError(std::make_exception_ptr(std::invalid_argument(text)));
    return std::nullopt;
  }
  return Queue(*this, Factory().CreateUpdateLendUnitsRequestService(),
               std::make_shared<PavUpdateSocialRentalUnitsRequest>(
                   UpdateSocialRentalUnitsRequestRentalUnits{unitIds[0], unitIds[1], unitIds[2]}),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetRentalUnits(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetRentalUnitsRequestService(), std::make_shared<PavSelectRentalUnitsRequest>(),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetFollowFriends(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetFollowFriendsRequestService(),
               std::make_shared<PavGetSocialFollowListRequest>(kFriendPageSize), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetFollowFriendsByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetFollowFriendstByTokenRequestService(),
               std::make_shared<PavGetSocialFollowListContinueRequest>(seqToken), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetFollowerFriends(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetFollowerFriendsRequestService(),
               std::make_shared<PavGetSocialFollowerListRequest>(kFriendPageSize), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::GetFollowerFriendsByToken(const std::string& seqToken, OnBase onSuccess,
                                                      ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetFollowerFriendstByTokenRequestService(),
               std::make_shared<PavGetSocialFollowerListContinueRequest>(seqToken), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::FollowFriend(const std::string& playerCode, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateFollowFriendRequestService(), std::make_shared<PavEntrySocialFollowRequest>(playerCode),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::UnfollowFriend(const std::string& playerCode, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateUnfollowFriendtByTokenRequestService(),
               std::make_shared<PavDeleteSocialFollowRequest>(playerCode), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetRecommendedFriends(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetRecommendedFriendsRequestService(),
               std::make_shared<PavSelectRecommendedSocialPlayerRequest>(), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::SearchFriend(const std::string& playerCode,
                                         OnSuccessOf<ServerData::FriendSearchResponseData> onSuccess,
                                         ErrorCallback onError) {
  return Queue(*this, Factory().CreateSearchFriendRequestService(),
               std::make_shared<PavSearchSocialPlayerByIdRequest>(playerCode), std::move(onSuccess), std::move(onError));
}

// ---- battle logs

Handle ServerAccessManager::GetBattleLogInfoAll(OnSuccessOf<ServerData::GetBattleLogAllResponseData> onSuccess,
                                                ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetBattleLogAllRequestService(), std::make_shared<PavGetBattleLogAllRequest>(),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetBattleLogUrl(const std::string& logFileName,
                                            OnSuccessOf<ServerData::GetBattleLogResponseData> onSuccess,
                                            ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetBattleLogRequestService(), std::make_shared<PavGetBattleLogRequest>(logFileName),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetBattleLogData(const std::string& url, std::function<void(const std::string&)> onSuccess,
                                             ErrorCallback onError) {
  auto token = GetCancellationTokenOnDestroy();
  auto run = [url, onSuccess, onError, token]() -> engine::Task<void> {
    const engine::net::UrlCheck check = engine::net::CheckUrl(url);
    const std::string forLog = check.forLog.empty() ? std::string("(unreadable address)") : check.forLog;
    std::string failure = BattleLogAddressRefusal(check);
    bool cancelled = false;
    std::string body;
    if (failure.empty()) {
      engine::net::HttpRequest request = engine::net::HttpRequest::Get(check.url, BattleLogMaxBytes);
      request.timeout = std::chrono::seconds(BattleLogTimeoutSeconds);
      SetConnectingCover(true);
      // Held outside the wait's expression: temporaries inside co_await may be freed early.
      const auto handle = std::make_shared<engine::net::HttpRequestHandle>(
          engine::EngineRuntime::Http().Send(std::move(request)));
      const std::function<bool()> isDone = [handle] { return handle->IsDone(); };
      try {
        auto waiting = engine::WaitUntilAsync(isDone, token);
        co_await waiting;
      } catch (const engine::OperationCanceledException&) {
        handle->Cancel();
        cancelled = true;
      }
      SetConnectingCover(false);
      if (!cancelled) {
        const engine::net::HttpResult* result = handle->Result();
        if (result == nullptr) {
          failure = "the download ended without a result";
        } else if (result->Failed()) {
          cancelled = result->kind == engine::net::HttpResultKind::Cancelled;
          failure = result->error.empty() ? engine::net::HttpResultKindName(result->kind) : result->error;
        } else {
          body = result->BodyText();
        }
      } else {
        failure = "the download was cancelled";
      }
    }
    if (failure.empty()) {
      if (onSuccess) onSuccess(body);
      co_return;
    }
    engine::Debug::LogError("battle record download of " + forLog + " failed: " + failure);
    if (onError) onError(std::make_exception_ptr(std::runtime_error(failure)));
    // A download ended with its manager offers no dialog.
    auto manager = ServerAccessManager::Instance();
    if ((cancelled && token.IsCancellationRequested()) || manager == nullptr) co_return;
    manager->OpenErrorDialog(
        cMessageExpand::GetMessage(eMessage::NETWORK_ERROR_UNKNOWN),
        [url, onSuccess, onError] {
          // The dialog can outlive this manager; the retry goes to the one of the moment.
          if (auto manager = ServerAccessManager::Instance()) manager->GetBattleLogData(url, onSuccess, onError);
        },
        [] {
          if (auto changer = SceneChanger::Instance()) {
            changer->ForcedMoveScene(SceneType::Title, std::nullopt);
          } else {
            engine::Debug::LogError("no scene changer to move to the title");
          }
        });
  };
  return engine::RunTask(run);
}

Handle ServerAccessManager::GetGetSocialSharedLogFeed(OnSuccessOf<ServerData::GetSocialSharedLogFeedResponseData> onSuccess,
                                                      ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetSocialSharedLogFeedRequestService(),
               std::make_shared<PavGetSocialSharedLogFeedRequest>(), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::ShareBattleLog(const std::string& fileName, bool isFriendOnly,
                                           const std::optional<std::string>& comment, OnBase onSuccess,
                                           ErrorCallback onError) {
  const auto scope = isFriendOnly ? BattleLogSharingScopeEnum::EnumSharingScope::fnd
                                  : BattleLogSharingScopeEnum::EnumSharingScope::fwr;
  std::optional<std::string> sent = comment && !comment->empty() ? comment : std::nullopt;
  return Queue(*this, Factory().CreateShareBattleLogRequestService(),
               std::make_shared<PavShareBattleLogRequest>(
                   fileName, WireStringOf(BattleLogSharingScopeEnum::EnumSharingScopeData, static_cast<std::int32_t>(scope)),
                   std::move(sent)),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::UnshareBattleLog(const std::string& fileName, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateUnshareBattleLogRequestService(), std::make_shared<PavUnshareBattleLogRequest>(fileName),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::PutBattleLog(int questId, const std::string& result, int rating, int defeat, int defeatMax,
                                         const std::string& logData, const std::string& teamLogKey,
                                         OnSuccessOf<ServerData::PutBattleLogResponseData> onSuccess,
                                         ErrorCallback onError) {
  return Queue(*this, Factory().CreatePutBattleLogRequestService(),
               std::make_shared<PavPutBattleLogRequest>(questId, result, rating, defeat, defeatMax, logData, teamLogKey),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::LikeBattleLog(const std::vector<pav::api::LikeBattleLog>& likeBattleLog,
                                          OnSuccessOf<ServerData::LikeBattleLogResponseData> onSuccess,
                                          ErrorCallback onError) {
  if (likeBattleLog.size() <= LikeBattleLogRequest::kMaxEntries) {
    return Queue(*this, Factory().CreateLikeBattleLogRequestService(),
                 std::make_shared<PavLikeBattleLogRequest>(likeBattleLog), std::move(onSuccess), std::move(onError));
  }
  // Earlier batches go without callbacks; only the last one's answer reaches the screen.
  auto batches = LikeBattleLogRequest::SplitIntoRequests(likeBattleLog);
  Handle last;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const bool isLast = i + 1 == batches.size();
    last = Queue(*this, Factory().CreateLikeBattleLogRequestService(),
                 std::make_shared<PavLikeBattleLogRequest>(std::move(batches[i])),
                 isLast ? std::move(onSuccess) : OnSuccessOf<ServerData::LikeBattleLogResponseData>{},
                 isLast ? std::move(onError) : ErrorCallback{});
  }
  return last;
}

// ---- events

Handle ServerAccessManager::GetSessionBingoCampaign(OnSuccessOf<ServerData::BingoCampaignResponseData> onSuccess,
                                                    ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetBingoRecordRequestService(),
               std::make_shared<PavGetBingoRecordAllRequest>(ApiEmptyBody{}), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::LotteryBingoCampaign(int bingoId, int execNum,
                                                 OnSuccessOf<ServerData::BingoLotteryResponseData> onSuccess,
                                                 ErrorCallback onError) {
  return Queue(*this, Factory().CreateLotteryBingoRequestService(), std::make_shared<PavLotteryBingoRequest>(bingoId, execNum),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::OpenBingoBorad(int bingoId, int target_index,
                                           OnSuccessOf<ServerData::BingoOpenNumberResponseData> onSuccess,
                                           ErrorCallback onError) {
  return Queue(*this, Factory().CreateOpenBingoNumberRequestService(),
               std::make_shared<PavOpenBingoRequest>(bingoId, target_index), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::ReceiveLineReward(int bingoId, const std::string& lineType, int lineIndex,
                                              OnSuccessOf<ServerData::ReceiveBingoRewardResponseData> onSuccess,
                                              ErrorCallback onError) {
  return Queue(*this, Factory().CreateReceiveLineRewardRequestService(),
               std::make_shared<PavReceiveLineRewardRequest>(bingoId, lineType, lineIndex), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::ReceiveCompleteReward(int bingoId, OnSuccessOf<ServerData::ReceiveBingoRewardResponseData> onSuccess,
                                                  ErrorCallback onError) {
  return Queue(*this, Factory().CreateReceiveCompleteRewardRequestService(),
               std::make_shared<PavReceiveCompleteRewardRequest>(bingoId), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::CheckoffBonusPassProgression(
    int passId, int tier, OnSuccessOf<ServerData::CheckoffBonusPassProgressionResponseData> onSuccess,
    ErrorCallback onError) {
  return Queue(*this, Factory().CreateCheckoffBonusPassProgressionRequestService(),
               std::make_shared<PavCheckoffBonusPassProgressionRequest>(passId, tier), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::ListBonusPassProgressions(
    OnSuccessOf<ServerData::ListBonusPassProgressionsResponseData> onSuccess, ErrorCallback onError) {
  OnSuccessOf<ServerData::ListBonusPassProgressionsResponseData> combined =
      [onSuccess](std::shared_ptr<ServerData::ListBonusPassProgressionsResponseData> response) {
        if (onSuccess) onSuccess(response);
        if (response && response->progressions) UserData::Instance()->BonusPassState.SetProgressions(*response->progressions);
      };
  return Queue(*this, Factory().CreateListBonusPassProgressionsRequestService(),
               std::make_shared<PavListBonusPassProgressionsRequest>(), std::move(combined), std::move(onError));
}

Handle ServerAccessManager::ReceiveBonusPassTierReward(
    int passId, OnSuccessOf<ServerData::ReceiveBonusPassTierRewardResponseData> onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateReceiveBonusPassTierRewardRequestService(),
               std::make_shared<PavReceiveBonusPassTierRewardRequest>(passId), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetVotesCampaign(int campaignId, int roundNo,
                                             OnSuccessOf<ServerData::GetVotesCampaignResponseData> onSuccess,
                                             ErrorCallback onError) {
  return Queue(*this, Factory().GetVotesCampaignRequestService(),
               std::make_shared<PavGetVotesCampaignRequest>(campaignId, roundNo), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::PostVote(int campaignId, int roundNo, const std::vector<std::string>& choices,
                                     OnSuccessOf<ServerData::PostVoteResponseData> onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().PostVoteRequestService(), std::make_shared<PavPostVoteRequest>(campaignId, roundNo, choices),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetVoteRanking(int campaignId, int roundNo,
                                           OnSuccessOf<ServerData::GetVoteRankingResponseData> onSuccess,
                                           ErrorCallback onError) {
  OnSuccessOf<ServerData::GetVoteRankingResponseData> combined =
      [onSuccess](std::shared_ptr<ServerData::GetVoteRankingResponseData> response) {
        if (response && response->record_list) UserData::Instance()->PopularVoteState.SetRankingRecord(*response->record_list);
        if (onSuccess) onSuccess(response);
      };
  return Queue(*this, Factory().GetVoteRankingRequestService(),
               std::make_shared<PavGetVoteRankingRequest>(campaignId, roundNo), std::move(combined), std::move(onError));
}

Handle ServerAccessManager::ConfirmGrowChara(int eventId, OnSuccessOf<ServerData::ConfirmGrowCharaResponseData> onSuccess,
                                             ErrorCallback onError) {
  return Queue(*this, Factory().CreateConfirmGrowCharaRequestService(),
               std::make_shared<PavConfirmGrowCharaRequest>(eventId), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::ConfirmSealedChara(int eventId,
                                               OnSuccessOf<ServerData::ConfirmSealedCharaResponseData> onSuccess,
                                               ErrorCallback onError) {
  return Queue(*this, Factory().CreateConfirmSealedCharaRequestService(),
               std::make_shared<PavConfirmSealedCharaRequest>(eventId), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::ModifySealedChara(int eventId, const std::vector<std::pair<int, int>>& modList,
                                              OnSuccessOf<ServerData::ModifySealedCharaResponseData> onSuccess,
                                              ErrorCallback onError) {
  std::vector<SelectSealedCharaMod> mods;
  mods.reserve(modList.size());
  for (const auto& [type, no] : modList) mods.push_back(SelectSealedCharaMod{type, no});
  return Queue(*this, Factory().CreateModifySealedCharaRequestService(),
               std::make_shared<PavModifySealedCharaRequest>(eventId, std::move(mods)), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::ReceiveEveryoneKillEventData(const std::string& scene, int eventId,
                                                         OnSuccessOf<ServerData::SubdueRaidResponseData> onSuccess,
                                                         ErrorCallback onError) {
  return Queue(*this, Factory().CreateConfirmSubdueRaidProgressRequestService(),
               std::make_shared<PavConfirmSubdueRaidProgressRequest>(scene, eventId), std::move(onSuccess),
               std::move(onError));
}
