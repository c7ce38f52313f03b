// The typed endpoint methods of the access manager: each takes a new service from the factory,
// builds its record from the caller's values and queues it.

#include "account/mirror/UserData.h"
#include "foundation/core/MissionNotices.h"
#include "server/access/services/endpoints/EndpointSupport.h"

using endpoints_detail::Factory;
using endpoints_detail::kDeckSection;

namespace {

// A failing quest report resumes the mission notices before the caller hears of it.
ServerAccessManager::ErrorCallback ResumingMissionNotices(ServerAccessManager::ErrorCallback onError) {
  // Wraps even an empty callback, so the notices resume also for callers that pass no error
  // handler. The caller's callback is moved in because the error arrives after the endpoint method
  // has returned.
  return [onError = std::move(onError)](std::exception_ptr error) {
    // The service is looked up when the error arrives, not when the callback is built, so a
    // binding made or replaced in between is the one used. With nothing bound, this step is
    // skipped and the caller is still told.
    if (auto notices = IMissionNotices::Bound()) notices->SetStop(false);
    if (onError) onError(error);
  };
}

}  // namespace

using namespace pav::api;

// Expands to a declaration, a call and a return, so it has to be the last statement of a method
// body and cannot stand under an if without braces. It expects parameters named onSuccess and
// onError and moves from both. The record arguments are variadic because the preprocessor splits a
// braced list such as {category, 100} at its comma, and __VA_ARGS__ joins the pieces again.
#define PAV_QUEUE(Create, Record, ...)                        \
  auto service = Factory().Create();                          \
  service->SetRequest(std::make_shared<Record>(__VA_ARGS__)); \
  return Request(service, std::move(onSuccess), std::move(onError))

ServerAccessManager::Handle ServerAccessManager::InitializePlayer(OnBase onSuccess, ErrorCallback onError) {
  PAV_QUEUE(CreateInitializePlayerRequestService, PavInitPlayerRequest, ApiEmptyBody{});
}

ServerAccessManager::Handle ServerAccessManager::GetPlayer(OnBase onSuccess, ErrorCallback onError) {
  // The inner braces form the list of module ids and the outer ones the body that holds it. The
  // ids go out in this order under "player_module_ids".
  PAV_QUEUE(CreateGetPlayerRequestService, PavGetPlayerRequest,
            GetPlayerRequestBody{{"stamina", "composition", "experience", "farming"}});
}

ServerAccessManager::Handle ServerAccessManager::GetUnits(OnSuccessOf<ServerData::GetUnitsResponseData> onSuccess,
                                                          ErrorCallback onError) {
  PAV_QUEUE(CreateGetUnitsRequestService, PavGetUnitAllRequest, 0);
}

ServerAccessManager::Handle ServerAccessManager::GetBoms(OnBase onSuccess, ErrorCallback onError) {
  PAV_QUEUE(CreateGetBomsRequestService, PavGetBomAllRequest, ApiEmptyBody{});
}

ServerAccessManager::Handle ServerAccessManager::GetTeams(OnBase onSuccess, ErrorCallback onError) {
  PAV_QUEUE(CreateGetTeamsRequestService, PavGetCompositionListBySectionRequest,
            GetCompositionListBySectionRequestBody{kDeckSection});
}

ServerAccessManager::Handle ServerAccessManager::GetWallets(OnSuccessOf<ServerData::GetWalletsResponseData> onSuccess,
                                                            ErrorCallback onError) {
  PAV_QUEUE(CreateGetWalletsRequestService, PavGetWalletAllRequest, ApiEmptyBody{});
}

ServerAccessManager::Handle ServerAccessManager::GetItems(OnBase onSuccess, ErrorCallback onError) {
  PAV_QUEUE(CreateGetItemsRequestService, PavGetItemListRequest, GetItemListRequestBody{100});
}

ServerAccessManager::Handle ServerAccessManager::GetItemsByToken(const std::string& seqToken, OnBase onSuccess,
                                                                 ErrorCallback onError) {
  // Only the token is sent. It is passed on as given, with no test for an empty one, so the caller
  // decides whether there is a further page to ask for.
  PAV_QUEUE(CreateGetItemsByTokenRequestService, PavGetItemListContinueRequest, SequenceContinueBody{seqToken});
}

ServerAccessManager::Handle ServerAccessManager::GetStories(int category, OnBase onSuccess, ErrorCallback onError) {
  PAV_QUEUE(CreateGetStoriesRequestService, PavGetStoryListRequest, GetStoryListRequestBody{category, 100});
}

ServerAccessManager::Handle ServerAccessManager::GetStoriesByToken(const std::string& seqToken, OnBase onSuccess,
                                                                   ErrorCallback onError) {
  PAV_QUEUE(CreateGetStoriesByTokenRequestService, PavGetStoryListContinueRequest, SequenceContinueBody{seqToken});
}

ServerAccessManager::Handle ServerAccessManager::GetQuests(int category, int chapter, int perView,
                                                           OnSuccessOf<ServerData::GetQuestsResponseData> onSuccess,
                                                           ErrorCallback onError) {
  // The range names narrow from category to chapter. Category 3 with chapter 2 gives ["3","2"],
  // category 3 with chapter 0 gives ["3"], and category 0 gives an empty list even when the
  // chapter is 5.
  PAV_QUEUE(CreateGetQuestsRequestService, PavGetQuestRecordListSeqStartRequest,
            GetQuestRecordListSeqStartRequest::RangeNamesOf(category, chapter), perView);
}

ServerAccessManager::Handle ServerAccessManager::GetQuestsByToken(const std::string& seqToken,
                                                                  OnSuccessOf<ServerData::GetQuestsResponseData> onSuccess,
                                                                  ErrorCallback onError) {
  // The category, chapter and page size of the first call are not repeated, since the token is all
  // that this record carries.
  PAV_QUEUE(CreateGetQuestsByTokenRequestService, PavGetQuestRecordListSeqContinueRequest, seqToken);
}

ServerAccessManager::Handle ServerAccessManager::StartQuest(int questId, int deckNo,
                                                            const std::optional<std::string>& lentalUnitOwnerCode, int rMode,
                                                            OnSuccessOf<ServerData::StartQuestResponseData> onSuccess,
                                                            ErrorCallback onError,
                                                            std::optional<std::vector<int>> trainingMenu) {
  // The record drops the id again when no owner's code goes with it.
  const std::shared_ptr<UnitBasisData>& rental = UserData::Instance()->FriendState.SelectedRentalUnit;
  // The rental id comes from the shared user data, not from a parameter, so the selection must be
  // in place before the call. With unit 77 selected and an owner's code given, 77 is sent. With no
  // selection the id is 0. A missing training menu becomes an empty list, so the record cannot
  // tell the two apart.
  StartQuestRequestStatement statement(StartQuestRequestStatementUseDeck{kDeckSection, deckNo}, lentalUnitOwnerCode,
                                       rental != nullptr ? rental->InvId : 0, trainingMenu.value_or(std::vector<int>{}),
                                       rMode);
  PAV_QUEUE(CreateStartQuestRequestService, PavStartQuestRequest, questId, std::move(statement));
}

ServerAccessManager::Handle ServerAccessManager::FinishQuest(const std::string& txid, const std::string& result, int rank,
                                                             int ecScore, const std::vector<int>& dropIds,
                                                             OnSuccessOf<ServerData::FinishQuestResponseData> onSuccess,
                                                             ErrorCallback onError) {
  // The notices stop before the request is queued, so they are already held back while the report
  // is under way. A successful answer does not resume them here, which leaves that to other code.
  if (auto notices = IMissionNotices::Bound()) notices->SetStop(true);
  // Has to come before the macro, which moves onError into Request. Wrapping it later would leave
  // the notices stopped after a failure.
  onError = ResumingMissionNotices(std::move(onError));
  // The rank is sent as "rating" and the drop ids as "loot_list". The result text is passed
  // unchanged, even when empty.
  PAV_QUEUE(CreateFinishQuestRequestService, PavEndQuestRequest, txid, result,
            EndQuestRequestStatement{rank, ecScore, dropIds});
}

ServerAccessManager::Handle ServerAccessManager::SkipQuest(int questId, int deckNo, int count,
                                                           OnSuccessOf<ServerData::SkipQuestResponseData> onSuccess,
                                                           ErrorCallback onError) {
  // Follows the same stop and resume rule as FinishQuest: stopped before queueing, resumed only by
  // the wrapped error callback.
  if (auto notices = IMissionNotices::Bound()) notices->SetStop(true);
  onError = ResumingMissionNotices(std::move(onError));
  // The repeat count travels beside the quest id, while the statement holds only the deck.
  PAV_QUEUE(CreateSkipQuestRequestService, PavCycleExecQuestRequest, questId, count,
            CycleExecQuestRequestStatement{CycleExecQuestRequestStatementUseDeck{kDeckSection, deckNo}});
}

ServerAccessManager::Handle ServerAccessManager::SkipTutorial(OnBase onSuccess, ErrorCallback onError) {
  PAV_QUEUE(CreateSkipTutorialRequestService, PavSkipTutorialRequest, ApiEmptyBody{});
}
