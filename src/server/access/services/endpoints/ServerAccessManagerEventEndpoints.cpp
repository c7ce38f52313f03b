// The typed endpoint methods of the events: each takes a new service from the factory, builds its
// record from the caller's values and queues it.

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "server/access/services/endpoints/EndpointSupport.h"

using namespace pav::api;
using Handle = ServerAccessManager::Handle;
using ErrorCallback = ServerAccessManager::ErrorCallback;

using endpoints_detail::Factory;
using endpoints_detail::kFriendPageSize;
using endpoints_detail::kPageSize;
using endpoints_detail::Queue;

// ---- events

Handle ServerAccessManager::GetSessionBingoCampaign(OnSuccessOf<ServerData::BingoCampaignResponseData> onSuccess,
                                                    ErrorCallback onError) {
  // Queue is a free function, so the manager is passed to it explicitly, followed by the service,
  // its record and the two callbacks. The bodies below follow the same pattern, and a method that
  // needs extra work on success wraps its callback first.
  return Queue(*this, Factory().CreateGetBingoRecordRequestService(),
               std::make_shared<PavGetBingoRecordAllRequest>(ApiEmptyBody{}), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::LotteryBingoCampaign(int bingoId, int execNum,
                                                 OnSuccessOf<ServerData::BingoLotteryResponseData> onSuccess,
                                                 ErrorCallback onError) {
  // The bingo id and the number of draws go into the record as given, so their ranges are for the
  // caller to respect.
  return Queue(*this, Factory().CreateLotteryBingoRequestService(),
               std::make_shared<PavLotteryBingoRequest>(bingoId, execNum), std::move(onSuccess), std::move(onError));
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
  // A line is named by its type and its index together, while the reward for a complete card below
  // needs only the bingo id.
  return Queue(*this, Factory().CreateReceiveLineRewardRequestService(),
               std::make_shared<PavReceiveLineRewardRequest>(bingoId, lineType, lineIndex), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::ReceiveCompleteReward(int bingoId,
                                                  OnSuccessOf<ServerData::ReceiveBingoRewardResponseData> onSuccess,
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
  // The wrapper holds its own copy of the caller's callback, since it runs after this method has
  // returned. An empty callback may be passed and is tested for at the time of the call.
  OnSuccessOf<ServerData::ListBonusPassProgressionsResponseData> combined =
      [onSuccess](std::shared_ptr<ServerData::ListBonusPassProgressionsResponseData> response) {
        // The caller hears first, so inside its callback the user data still holds the previous
        // progressions. It should read the new ones from the response. GetVoteRanking uses the
        // opposite order.
        if (onSuccess) onSuccess(response);
        // A null response or one without progressions leaves the stored ones as they are. A list
        // that is present but empty is still handed to the state.
        if (response && response->progressions)
          UserData::Instance()->BonusPassState.SetProgressions(*response->progressions);
      };
  // The record takes no arguments because the request covers the passes as a whole. The wrapper is
  // what gets queued, not the caller's callback.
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
  // The choices are handed to the record in the caller's order, with no test here for an empty
  // list or for duplicates.
  return Queue(*this, Factory().PostVoteRequestService(), std::make_shared<PavPostVoteRequest>(campaignId, roundNo, choices),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetVoteRanking(int campaignId, int roundNo,
                                           OnSuccessOf<ServerData::GetVoteRankingResponseData> onSuccess,
                                           ErrorCallback onError) {
  OnSuccessOf<ServerData::GetVoteRankingResponseData> combined =
      [onSuccess](std::shared_ptr<ServerData::GetVoteRankingResponseData> response) {
        // The ranking is stored before the caller is told, so a callback may read it from the user
        // data as well as from the response. Swapping the two steps would show such a callback the
        // previous ranking. An answer without a record list stores nothing, but the caller is
        // still called.
        if (response && response->record_list)
          UserData::Instance()->PopularVoteState.SetRankingRecord(*response->record_list);
        if (onSuccess) onSuccess(response);
      };
  // A failed request goes straight to onError and never enters the wrapper, so the ranking from an
  // earlier answer stays available.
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
  // The final size is known, so the storage is allocated once. An empty input leaves an empty
  // list, and the request is still queued.
  mods.reserve(modList.size());
  // In each pair the first number is the type and the second the no, a rule that the compiler
  // cannot check because both are ints. The pairs (1, 4) and (2, 0) become {1, 4} and {2, 0}, in
  // the same order and with duplicates kept.
  for (const auto& [type, no] : modList) mods.push_back(SelectSealedCharaMod{type, no});
  // The converted list is moved into the record, so it must not be used after this statement.
  return Queue(*this, Factory().CreateModifySealedCharaRequestService(),
               std::make_shared<PavModifySealedCharaRequest>(eventId, std::move(mods)), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::ReceiveEveryoneKillEventData(const std::string& scene, int eventId,
                                                         OnSuccessOf<ServerData::SubdueRaidResponseData> onSuccess,
                                                         ErrorCallback onError) {
  // The scene text goes first and the event id second, both unchanged. As with the other plain
  // calls, nothing is written to the user data here, so the caller's callback has to take what it
  // needs from the response.
  return Queue(*this, Factory().CreateConfirmSubdueRaidProgressRequestService(),
               std::make_shared<PavConfirmSubdueRaidProgressRequest>(scene, eventId), std::move(onSuccess),
               std::move(onError));
}
