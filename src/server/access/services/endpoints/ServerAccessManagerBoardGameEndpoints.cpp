// The typed endpoint methods of the board game; three of them update the board-game state once
// the screen has heard.

#include "account/mirror/UserData.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "server/access/services/endpoints/EndpointSupport.h"

using namespace pav::api;
using namespace endpoints_detail;

namespace {

// Builds a success callback that runs the caller's own callback first and the state update second.
// Both receive the same response, which the shared pointer keeps alive through the two calls. A
// throw from the caller's callback skips the update, because nothing here catches it.
template <class T>
ServerAccessManager::OnSuccessOf<T> Then(ServerAccessManager::OnSuccessOf<T> onSuccess,
                                         std::function<void(const T&)> after) {
  // Both callables are moved into the closure because it runs after the endpoint method has
  // returned and its parameters are gone.
  return [onSuccess = std::move(onSuccess), after = std::move(after)](std::shared_ptr<T> response) {
    if (onSuccess) onSuccess(response);
    // A null response still reaches the caller's callback but skips the update, so the update can
    // take a plain reference and needs no null check of its own.
    if (response != nullptr) after(*response);
  };
}

// Looks the state up at each use. The callbacks below call it when the answer arrives, so they
// hold no reference to it while a request is pending.
SugorokuState& BoardGameState() { return UserData::Instance()->SugorokuState; }

}  // namespace

using M = ServerAccessManager;

// ---- board game

M::Handle M::StartSugorokuGame(int stageId, const std::string& stageVer, int gameLv, int charaId,
                               OnSuccessOf<ServerData::StartSugorokuGameResponseData> onSuccess, ErrorCallback onError) {
  auto record = std::make_shared<PavStartSugorokuGameRequest>(stageId, stageVer, gameLv, charaId);
  // The stage id is captured by value since the lambda outlives this call. It comes from the
  // argument, not from the answer, and is stored only through the success callback, so a failed
  // start leaves the previous play id in place.
  auto then = Then<ServerData::StartSugorokuGameResponseData>(
      std::move(onSuccess), [stageId](const auto&) { BoardGameState().SetPlayId(stageId); });
  return Request(With(Factory().CreateStartSugorokuGameRequestService(), std::move(record)), std::move(then),
                 std::move(onError));
}

M::Handle M::QuerySugorokuSuspendedSession(OnSuccessOf<ServerData::QuerySugorokuSuspendedSessionResponseData> onSuccess,
                                           ErrorCallback onError) {
  auto then = Then<ServerData::QuerySugorokuSuspendedSessionResponseData>(std::move(onSuccess), [](const auto& answer) {
    auto& state = BoardGameState();
    // An answer without a stage list passes null, which differs from passing an empty list. The
    // pointer aims into the response, which is sure to live only until this callback ends.
    state.SetClearStageList(answer.stage_list ? &*answer.stage_list : nullptr);
    // A suspended session counts only if the database accepts its stage as receivable. Otherwise
    // the play id becomes 0, the same value that EndSugorokuGame leaves behind, so a session on an
    // unreceivable stage looks like no running game.
    state.SetPlayId(SugorokuDataBase::Instance()->IsReceivable(answer.stage_id) ? answer.stage_id : 0);
  });
  return Request(With(Factory().CreateQuerySugorokuSuspendedSessionRequestService(),
                      std::make_shared<PavQuerySugorokuSuspendedSessionRequest>(ApiEmptyBody{})),
                 std::move(then), std::move(onError));
}

M::Handle M::SelectSugorokuItemInGame(const std::string& txid, const std::string& itemName,
                                      OnSuccessOf<ServerData::SelectSugorokuItemInGameResponseData> onSuccess,
                                      ErrorCallback onError) {
  auto service = With(Factory().CreateSelectSugorokuItemInGameRequestService(),
                      std::make_shared<PavSelectSugorokuItemInGameRequest>(txid, itemName));
  // The display flag belongs to this one service object and has to be set before Request takes the
  // service.
  service->SetDisplayConnecting(false);
  return Request(service, std::move(onSuccess), std::move(onError));
}

M::Handle M::SaveSugorokuBattleDeck(const std::string& txid, const DeckData& deckData,
                                    OnSuccessOf<ServerData::SaveSugorokuBattleDeckResponseData> onSuccess,
                                    ErrorCallback onError) {
  auto slots = DeckSlotsOf(deckData);
  // The slots and their extra data are moved out of the converted deck, so the local must not be
  // read after this line.
  SugorokuBattleDeck deck{std::move(slots.slots), std::move(slots.exdata)};
  return Request(With(Factory().CreateSaveSugorokuBattleDeckRequestService(),
                      std::make_shared<PavSaveSugorokuBattleDeckRequest>(txid, std::move(deck))),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::ExecSugorokuIngameTurn(const std::string& txid, const std::optional<std::string>& selectedItem,
                                    int selectBranche, OnSuccessOf<ServerData::ExecSugorokuIngameTurnResponseData> onSuccess,
                                    ErrorCallback onError) {
  // An absent item is passed on as an empty optional rather than as an empty string. The
  // connecting display keeps the service's own setting here, while SelectSugorokuBranch sets it.
  return Request(With(Factory().CreateExecSugorokuIngameTurnRequestService(),
                      std::make_shared<PavExecSugorokuIngameTurnRequest>(txid, selectedItem, selectBranche)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::SelectSugorokuBranch(const std::string& txid, int selectBranche, bool displayConnecting,
                                  OnSuccessOf<ServerData::ExecSugorokuIngameTurnResponseData> onSuccess,
                                  ErrorCallback onError) {
  // Choosing a branch is sent as a turn: it uses the same service, record and response type as
  // ExecSugorokuIngameTurn, with no item selected. A change to that record therefore affects both
  // methods.
  auto service = With(Factory().CreateExecSugorokuIngameTurnRequestService(),
                      std::make_shared<PavExecSugorokuIngameTurnRequest>(txid, std::nullopt, selectBranche));
  service->SetDisplayConnecting(displayConnecting);
  return Request(service, std::move(onSuccess), std::move(onError));
}

M::Handle M::EndSugorokuIngameTurn(const std::string& txid,
                                   OnSuccessOf<ServerData::EndSugorokuIngameTurnResponseData> onSuccess,
                                   ErrorCallback onError) {
  auto service =
      With(Factory().CreateEndSugorokuIngameTurnRequestService(), std::make_shared<PavEndSugorokuIngameTurnRequest>(txid));
  service->SetDisplayConnecting(false);
  return Request(service, std::move(onSuccess), std::move(onError));
}

M::Handle M::EndSugorokuIngameBattle(const std::string& txid, int evaluation, const std::vector<int>& usedUnits,
                                     OnSuccessOf<ServerData::EndSugorokuIngameBattleResponseData> onSuccess,
                                     ErrorCallback onError) {
  // The result word is derived from the evaluation: 3 gives "COMPLETE", while 0 or a negative
  // value gives "FAILURE". The number itself also goes into the statement unchanged. The used
  // units are copied element by element into the integer type that the record expects.
  auto record = std::make_shared<PavEndSugorokuIngameBattleRequest>(
      txid, evaluation > 0 ? "COMPLETE" : "FAILURE", EndSugorokuIngameBattleRequestStatement{evaluation},
      std::vector<std::int32_t>(usedUnits.begin(), usedUnits.end()));
  return Request(With(Factory().CreateEndSugorokuIngameBattleRequestService(), std::move(record)), std::move(onSuccess),
                 std::move(onError));
}

M::Handle M::EndSugorokuGame(const std::string& txid, OnSuccessOf<ServerData::EndSugorokuGameResponseData> onSuccess,
                             ErrorCallback onError) {
  constexpr std::int32_t kBonusMap = 2;
  // The caller's callback runs before this lambda, so a screen that reads the play id there still
  // sees the stage that was just played.
  auto then = Then<ServerData::EndSugorokuGameResponseData>(std::move(onSuccess), [](const auto& answer) {
    auto& state = BoardGameState();
    // Only the last summary decides. Map numbers 1, 2 mark the stage as cleared, while 2, 1 or a
    // lone 1 do not. The tests for a missing and an empty list come first because back() on an
    // empty vector is undefined.
    if (answer.map_summaries && !answer.map_summaries->empty() && answer.map_summaries->back().map_no == kBonusMap) {
      // Has to come before the play id is reset below, or stage 0 would be added to the cleared
      // list.
      state.AddClearStageList(state.PlayId());
    }
    // Runs on every successful answer with a response, whether or not the stage was added as
    // cleared.
    state.SetPlayId(0);
  });
  return Request(With(Factory().CreateEndSugorokuGameRequestService(), std::make_shared<PavEndSugorokuGameRequest>(txid)),
                 std::move(then), std::move(onError));
}
