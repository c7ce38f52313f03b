// The typed endpoint methods of quest records, missions, the present box and the login bonus.

#include "server/access/services/endpoints/EndpointSupport.h"
#include "server/records/player/InboxRecords.h"

using namespace pav::api;
using namespace endpoints_detail;

using M = ServerAccessManager;

// ---- quests, missions, presents and login bonus

M::Handle M::GetQuestMastersTeamList(int questId, OnSuccessOf<ServerData::GetQuestMastersTeamListResponseData> onSuccess,
                                     ErrorCallback onError) {
  // The quest id is the whole query; there is no page size and no token variant in this group.
  return Request(With(Factory().CreateGetQuestMastersTeamListRequestService(),
                      std::make_shared<PavGetQuestMastersTeamListRequest>(questId)),
                 std::move(onSuccess), std::move(onError));
}

// Missions are fetched one category at a time, so a screen showing several categories needs a call
// for each.
M::Handle M::GetMissions(int categoryId, OnSuccessOf<ServerData::GetMissionsResponseData> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateGetMissionsRequestService(),
                      std::make_shared<PavGetMissionRecordListInCategoryRequest>(categoryId)),
                 std::move(onSuccess), std::move(onError));
}

// All the ids go into a single request and so share one answer and one pair of callbacks. An empty
// list is not filtered out and is still sent.
M::Handle M::ReceiveMissionRewards(const std::vector<int>& missionIds,
                                   OnSuccessOf<ServerData::ReceiveMissionRewardsResponseData> onSuccess,
                                   ErrorCallback onError) {
  return Request(With(Factory().CreateReceiveMissionRewardsRequestService(),
                      std::make_shared<PavReceiveMissionRewardRequest>(missionIds)),
                 std::move(onSuccess), std::move(onError));
}

// Nothing is sent beyond an empty body. The service and record type are what set this request
// apart from ListLoginBonus, so the two must be kept in matching pairs.
M::Handle M::UpdateLoginBonus(OnSuccessOf<ServerData::UpdateLoginBonusResponseData> onSuccess, ErrorCallback onError) {
  return Request(
      With(Factory().CreateUpdateLoginBonusRequestService(), std::make_shared<PavGetLoginBonusRequest>(ApiEmptyBody{})),
      std::move(onSuccess), std::move(onError));
}

// Built like UpdateLoginBonus with an empty body, but with the sheet list record and a response
// type of its own.
M::Handle M::ListLoginBonus(OnSuccessOf<ServerData::ListLoginBonusResponseData> onSuccess, ErrorCallback onError) {
  return Request(
      With(Factory().CreateListLoginBonusRequestService(), std::make_shared<PavListLoginBonusSheetsRequest>(ApiEmptyBody{})),
      std::move(onSuccess), std::move(onError));
}

// Fetches the first page of a box. Page size and order are passed on unchecked; later pages come
// from GetPresentsByToken, whose answer has the same type, so one handler can take both.
M::Handle M::GetPresents(const std::string& boxName, int perView, int order,
                         OnSuccessOf<ServerData::GetPresentsResponseData> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateGetPresentsRequestService(),
                      std::make_shared<PavGetInboxListSeqStartRequest>(boxName, perView, order)),
                 std::move(onSuccess), std::move(onError));
}

// The box name, page size and order of the first call are not repeated, so the token has to stand
// for all of them.
M::Handle M::GetPresentsByToken(const std::string& seqToken, OnSuccessOf<ServerData::GetPresentsResponseData> onSuccess,
                                ErrorCallback onError) {
  return Request(With(Factory().CreateGetPresentsByTokenRequestService(),
                      std::make_shared<PavGetInboxListSeqContinueRequest>(seqToken)),
                 std::move(onSuccess), std::move(onError));
}

// Reads the archive of a box instead of the box itself, though the answer has the type GetPresents
// uses. ("main", 20, 1) is sent as inbox_name "main", log_filter 0, per_view 20 and order 1.
M::Handle M::GetPresentHistory(const std::string& boxName, int perView, int order,
                               OnSuccessOf<ServerData::GetPresentsResponseData> onSuccess, ErrorCallback onError) {
  // The fixed 0 is the log filter and belongs between the box name and the page size. The numbers
  // that follow the name are all ints, so a changed order would compile and silently send wrong
  // values.
  return Request(With(Factory().CreateGetPresentHistoryRequestService(),
                      std::make_shared<PavGetInboxArchiveListSeqStartRequest>(boxName, 0, perView, order)),
                 std::move(onSuccess), std::move(onError));
}

// Continues GetPresentHistory through the archive's own service. A token from GetPresents belongs
// to GetPresentsByToken, and since both tokens are plain strings the compiler can't tell them
// apart.
M::Handle M::GetPresentHistoryByToken(const std::string& seqToken,
                                      OnSuccessOf<ServerData::GetPresentsResponseData> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateGetPresentHistoryByTokenRequestService(),
                      std::make_shared<PavGetInboxArchiveListSeqContinueRequest>(seqToken)),
                 std::move(onSuccess), std::move(onError));
}

// The message is found by box name and number together, so a number must be used with the box it
// was listed in.
M::Handle M::OpenPresent(const std::string& boxName, int no, OnSuccessOf<ServerData::OpenPresentsResponseData> onSuccess,
                         ErrorCallback onError) {
  return Request(
      With(Factory().CreateOpenPresentRequestService(), std::make_shared<PavOpenInboxMessageRequest>(boxName, no)),
      std::move(onSuccess), std::move(onError));
}

// The numbers all refer to one box; presents from two boxes need two calls. The list is sent as
// given, with duplicates kept, and the answer has the same type as for a single present.
M::Handle M::OpenPresents(const std::string& boxName, const std::vector<int>& numbers,
                          OnSuccessOf<ServerData::OpenPresentsResponseData> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateOpenPresentsRequestService(),
                      std::make_shared<PavOpenInboxMultiMessageRequest>(boxName, numbers)),
                 std::move(onSuccess), std::move(onError));
}
