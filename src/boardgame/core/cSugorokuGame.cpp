/*
 * Runs the board game's turns as coroutine flows. A command checks m_phase and starts a flow,
 * which raises events for the screen and waits for each to finish before it goes on. A roll leads
 * to MoveAsync, which alternates with SelectBranchAsync at branches, then to the stop cell's
 * events and TurnEndAsync. The server's turn holds the walk as waypoints; m_apiWayIndex is the
 * place reached in them and must advance together with the context's current cell. ResultAsync
 * ends the game and unwinds its caller by throwing a cancellation.
 */
#include "boardgame/core/cSugorokuGame.h"

#include <algorithm>
#include <exception>

#include "account/units/decks/DeckData.h"
#include "battle/core/random/GameRandom.h"
#include "boardgame/core/cSugorokuDataUtl.h"
#include "engine/core/Debug.h"
#include "engine/json/Record.h"
#include "engine/text/Format.h"
#include "masterdata/boardgame/SugorokuDataBase.h"

namespace {

using SugorokuApiPhase = pav::api::SugorokuTurnContext::EnumPhase;

bool SugorokuPhaseIs(const std::optional<pav::api::SugorokuTurnContext>& turn, SugorokuApiPhase phase) {
  return turn.has_value() && turn->PhaseIs() == static_cast<int>(phase);
}

// The result refers to the given turn itself when there is one, so it must not be used after that
// turn has been replaced.
const pav::api::SugorokuTurnContext& SugorokuTurnOrEmpty(const std::optional<pav::api::SugorokuTurnContext>& turn) {
  static const pav::api::SugorokuTurnContext empty;
  return turn.has_value() ? *turn : empty;
}

std::string SugorokuDescribe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

cSugorokuGame::cSugorokuGame(std::shared_ptr<cSugorokuContext> context, std::shared_ptr<ISugorokuGameServer> server)
    : m_context(std::move(context)),
      m_server(std::move(server)),
      m_cts(std::make_unique<engine::CancellationTokenSource>()) {}

cSugorokuGame::~cSugorokuGame() { AbandonPendingEvents(); }

// ---- commands

void cSugorokuGame::Start(std::optional<pav::api::SugorokuContext> apiContext) {
  if (m_phase != eSugorokuPhase::None) return;
  StartFlow([this, apiContext = std::move(apiContext)] { return StartGameAsync(apiContext); });
}

void cSugorokuGame::ResumeFromBattleResult(int evaluation, bool restartBattle,
                                           std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse,
                                           std::optional<pav::api::SugorokuContext> apiContext,
                                           std::optional<pav::api::SugorokuTurnContext> apiTurnContext) {
  // Only a game on which no flow has set a phase can be resumed. The contexts are stored before
  // the flow starts because the battle event and the turn's end read them; an absent one leaves
  // the stored value alone.
  if (m_phase != eSugorokuPhase::None) return;
  if (apiContext) m_apiContext = std::move(apiContext);
  if (apiTurnContext) m_apiTurnContext = std::move(apiTurnContext);
  StartFlow([this, evaluation, restartBattle, battleResponse] {
    return ResumeFromBattleAsync(evaluation, restartBattle, battleResponse);
  });
}

void cSugorokuGame::LotteryDice(bool andMove) {
  if (m_phase != eSugorokuPhase::WaitCommand) return;
  StartFlow([this, andMove] { return LotteryDiceAsync(andMove); });
}

void cSugorokuGame::Move() {
  // The move flow needs steps left from a roll; with none the command does nothing.
  if (m_phase != eSugorokuPhase::WaitCommand || m_context->RemainMoveCount() == 0) return;
  StartFlow([this] { return MoveAsync(std::nullopt, true, false); });
}

void cSugorokuGame::Retire() {
  if (m_isRetireRequested || m_phase == eSugorokuPhase::Result) return;
  // Set before the flow starts, so a flow still running is cancelled at its next check in
  // InvokeEventAsync. The result event is raised with ignoreRetire and so still gets through.
  m_isRetireRequested = true;
  StartFlow([this] { return ResultAsync(); });
}

void cSugorokuGame::Dispose() {
  // A null m_cts marks a disposed game, which makes a second call harmless. It is reset before the
  // events are abandoned, so a flow that wakes up and raises another event finds it null and is
  // cancelled.
  if (m_cts == nullptr) return;
  m_cts->Cancel();
  m_cts.reset();
  AbandonPendingEvents();
}

cSugorokuInventory& cSugorokuGame::GetLastWayReward(cSugorokuInventory& dest) const {
  const auto& turn = SugorokuTurnOrEmpty(m_apiTurnContext);
  // Waypoint i belongs to step start_step + i. With start_step 10 and four waypoints the last one
  // is step 13; without waypoints the start step itself is used.
  const int last = std::max(0, static_cast<int>(Waypoints().size()) - 1);
  dest.AddRewardByStep(turn, turn.start_step + last);
  return dest;
}

// ---- flow plumbing

void cSugorokuGame::StartFlow(std::function<engine::Task<void>()> flow) {
  // Unlike shared_from_this, this gives null instead of throwing when no shared pointer owns the
  // game. In that case the owner must keep the game alive until its flows have ended.
  std::weak_ptr<cSugorokuGame> weak = weak_from_this();
  // An engine owned by a shared pointer stays alive while its flows run.
  std::shared_ptr<cSugorokuGame> self = weak.lock();
  // Nobody awaits the task after Forget(), so a failure has to be dealt with inside it. A
  // cancellation ends the flow silently and leaves m_phase as it was.
  engine::RunTask([self, this, flow = std::move(flow)]() -> engine::Task<void> {
    std::exception_ptr failure;
    try {
      co_await flow();
    } catch (const engine::OperationCanceledException&) {
      // A retire, the end of the game, or the scene closing ended the flow.
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      // Logged before the phase is set back below, so the text names the phase in which the flow
      // failed.
      engine::Debug::LogError("board game: a turn flow failed in phase " + PhaseName() + ": " + SugorokuDescribe(failure));
      // The game is not over on the client: the controls work again (a failed end of the game
      // stays in its phase; leaving the board keeps the server's game to resume).
      if (m_phase != eSugorokuPhase::Result && m_phase != eSugorokuPhase::None) m_phase = eSugorokuPhase::WaitCommand;
    }
  }).Forget();
}

// The gate between a flow and the screen. It returns only once the event's task is done and the
// game is neither paused nor retiring, so code after the co_await may change the context. With
// ignoreRetire both the pause and the retirement are passed over. A retirement during the event
// shows only after its task completes, as a cancellation thrown at the end.
engine::Task<void> cSugorokuGame::InvokeEventAsync(std::shared_ptr<cSugorokuGameEvent> event, bool ignoreRetire) {
  if (m_isRetireRequested && !ignoreRetire) throw engine::OperationCanceledException();
  // Taken before the waits below, because Dispose resets m_cts while a flow may be waiting; the
  // copied token still carries the cancellation.
  const engine::CancellationToken token = m_cts ? m_cts->Token() : engine::CancellationToken{};
  if (m_cts == nullptr) throw engine::OperationCanceledException();
  while (m_context->IsPaused() && !ignoreRetire) co_await engine::NextFrameAsync(token);
  // Registered before the handler sees it, so that a Dispose or the game's end during the handler
  // can already abandon it.
  m_pendingEvents.push_back(event);
  // A handler that returns false has not taken the event. The default resolver must then finish
  // it, or the wait below would have nobody to end it.
  if (!m_eventFunc || !m_eventFunc(event)) DefaultEventResolver(*event);
  co_await event->Task();
  std::erase_if(m_pendingEvents, [&](const std::weak_ptr<cSugorokuGameEvent>& e) {
    auto held = e.lock();
    return held == nullptr || held == event;
  });
  while (m_context->IsPaused() && !ignoreRetire) co_await engine::NextFrameAsync(token);
  if (m_isRetireRequested && !ignoreRetire) throw engine::OperationCanceledException();
}

void cSugorokuGame::DefaultEventResolver(cSugorokuGameEvent& event) const {
#ifndef NDEBUG
  engine::Debug::Log(engine::text::Format(
      "すごろくイベントがハンドリングされていないためデバッグ用の動作が反映されます name:{0}", event.Name()));
  if (auto* dice = dynamic_cast<cSugorokuLotteryDiceEvent*>(&event)) {
    // Only the face shown: the walk uses the server's roll.
    dice->ResultNumber = 1 + GameRandom::Range(0, 6);
  } else if (auto* branch = dynamic_cast<cSugorokuSelectBranchEvent*>(&event)) {
    // Any way will do for a walk without a screen; SelectBranchAsync checks the index against the
    // connections again.
    branch->ResultIndex = GameRandom::Range(0, static_cast<int>(branch->Connections.size()));
  }
#else
  // No screen took the step: the server's answers stand and nothing is won.
  engine::Debug::LogError(std::string("board game: no handler took the event ") + event.Name());
  if (auto* branch = dynamic_cast<cSugorokuSelectBranchEvent*>(&event)) branch->ResultIndex = 0;
#endif
  // A battle nobody fought is never a win.
  if (auto* battle = dynamic_cast<cSugorokuBattleEvent*>(&event)) {
    engine::Debug::LogError("board game: a battle no screen took is resolved as not fought");
    // Without an evaluation BattleAsync reports no battle end to the server. On a forced battle or
    // a boss it then ends the game.
    battle->ResultEvaluation.reset();
  }
  // Comes last, because the waiting flow reads the result fields as soon as the event's task is
  // done.
  if (!event.Resolve()) {
    engine::Debug::LogError(engine::text::Format("イベントが解決できませんでした name:{0}", event.Name()));
  }
}

void cSugorokuGame::AbandonPendingEvents() {
  // The list is moved out first: abandoning an event can wake its flow, which erases from
  // m_pendingEvents and would disturb this loop.
  auto pending = std::move(m_pendingEvents);
  m_pendingEvents.clear();
  for (const auto& weak : pending) {
    if (auto event = weak.lock()) event->Abandon();
  }
}

// Replaces the game and turn contexts together; an answer without a turn leaves no turn, and so no
// waypoints. Without a context the old pair stays. m_apiWayIndex is not touched, so a caller that
// begins a new turn must reset it.
void cSugorokuGame::TakeApiContext(const std::optional<pav::api::SugorokuContext>& context) {
  if (!context.has_value()) {
    engine::Debug::LogError("board game: the server's answer carries no game context");
    return;
  }
  m_apiContext = context;
  m_apiTurnContext = context->turn_ctx;
}

// The reference points into m_apiTurnContext. Fetch it again after anything that replaces the
// turn, as MoveAsync does after taking a branch answer.
const std::vector<pav::api::Waypoint>& cSugorokuGame::Waypoints() const {
  static const std::vector<pav::api::Waypoint> none;
  return m_apiTurnContext && m_apiTurnContext->waypoints ? *m_apiTurnContext->waypoints : none;
}

int cSugorokuGame::IndexOfNumber(int cellNumber) const {
  return cSugorokuDataUtl::IndexOfNumber(m_context->CellDataList(), cellNumber);
}

std::string cSugorokuGame::PhaseName() const { return std::to_string(static_cast<int>(m_phase)); }

// ---- flows

engine::Task<void> cSugorokuGame::StartGameAsync(std::optional<pav::api::SugorokuContext> apiContext) {
  // Resumes by the server's phase: a waiting battle goes straight to the cell's events, a walk
  // still under way is replayed, an ended game goes to its result. A ready turn or a start without
  // a context falls through to the normal opening.
  m_phase = eSugorokuPhase::Start;
  if (apiContext.has_value()) {
    m_apiContext = apiContext;
    // A missing turn becomes an empty one, so the dereferences below have a value and its phase is
    // handled like the others.
    m_apiTurnContext = apiContext->turn_ctx.value_or(pav::api::SugorokuTurnContext{});
    const auto& waypoints = Waypoints();
    m_apiWayIndex = std::max(0, static_cast<int>(waypoints.size()) - 1);
    m_context->SetRandomCellIndexByTurnContext(*m_apiTurnContext);
    const auto& turn = *m_apiTurnContext;
    if (SugorokuPhaseIs(m_apiTurnContext, SugorokuApiPhase::READY)) {
      // Plays on below.
    } else if (SugorokuPhaseIs(m_apiTurnContext, SugorokuApiPhase::WAIT_ARRIVAL_OR_BATTLE) ||
               SugorokuPhaseIs(m_apiTurnContext, SugorokuApiPhase::WAIT_BATTLE)) {
      co_await InvokeEventAsync(std::make_shared<cSugorokuStartEvent>(true));
      co_await ProcessCellEventsAsync(m_context->CurrentCellIndex());
      StartFlow([this] { return TurnEndAsync(); });
      co_return;
    } else if (SugorokuPhaseIs(m_apiTurnContext, SugorokuApiPhase::WAIT_ARRIVAL) ||
               SugorokuPhaseIs(m_apiTurnContext, SugorokuApiPhase::WAIT_BRANCH)) {
      // Replay the walk from the last branch the server passed (or from the turn's start).
      int idx = 0;
      int loopPoints = 0;
      std::optional<int> branchChoice;
      // Searches backwards for the last branch. With waypoints 1, 2, 3, 4 and cell 3 connecting to
      // {4, 9}, i = 2 is the branch, the next waypoint is 4 and the choice is 0. A branch that is
      // itself the last waypoint has no next one, so the choice stays empty.
      for (int i = static_cast<int>(waypoints.size()) - 1; i >= 0; --i) {
        const cSugorokuCellData* cell = m_context->CellAt(IndexOfNumber(waypoints[static_cast<std::size_t>(i)].id));
        if (cell != nullptr && cSugorokuDataUtl::IsBranch(*cell, true)) {
          idx = i;
          if (i + 1 < static_cast<int>(waypoints.size())) {
            const int next = waypoints[static_cast<std::size_t>(i + 1)].id;
            const auto it = std::find(cell->connections.begin(), cell->connections.end(), next);
            if (it != cell->connections.end()) branchChoice = static_cast<int>(it - cell->connections.begin());
          }
          break;
        }
        // The replayed walk passes these loop points again; the cell it starts from it does not.
        if (i > 0 && cell != nullptr && cSugorokuDataUtl::IsLoopPoint(*cell)) ++loopPoints;
      }
      m_apiWayIndex = idx;
      // Adding the negated rewards takes them off the inventory, because the replayed walk hands
      // out the step rewards from idx on again.
      cSugorokuInventory taken(true);
      taken.AddInTurnReward(turn, turn.start_step + idx);
      taken.Negate();
      m_context->Inventory().Add(taken);
      if (!waypoints.empty()) m_context->SetCurrentCellIndex(IndexOfNumber(waypoints[static_cast<std::size_t>(idx)].id));
      // The steps before idx are already walked: a roll of 5 with idx 2 leaves 3.
      m_context->SetRemainMoveCount(turn.dice_roll - idx);
      const int laps = apiContext->map_ctx ? apiContext->map_ctx->laps : 0;
      // MoveAsync adds the loop points back as it passes them. With 3 laps and one loop point the
      // replay starts at 2 and returns to 3; the count does not go below -1.
      m_context->SetLoopCount(std::max(-1, laps - loopPoints));
      co_await InvokeEventAsync(std::make_shared<cSugorokuStartEvent>(true));
      StartFlow([this, branchChoice] { return MoveAsync(branchChoice, true, false); });
      co_return;
    } else if (turn.phase.rfind("ENDED", 0) == 0) {
      // The test above matches any phase that begins with ENDED. ResultAsync then asks the server
      // for the result.
      co_await InvokeEventAsync(std::make_shared<cSugorokuStartEvent>(true));
      co_await ResultAsync();
      co_return;
    }
  }
  co_await InvokeEventAsync(std::make_shared<cSugorokuStartEvent>(false));
  const cSugorokuCellData* cell = m_context->CurrentCellData();
  // The bonus opening runs on the start cell only. When the dice count already equals the
  // server's, there is nothing left to hand out and play waits for a command.
  if (m_context->IsBonusMap() && cell != nullptr && cell->cell_category == static_cast<int>(eSugorokuCellCategory::Start) &&
      (!apiContext.has_value() || m_context->DiceCount() != apiContext->num_of_dice)) {
    StartFlow([this] { return BonusMapStartAsync(); });
  } else {
    m_phase = eSugorokuPhase::WaitCommand;
  }
}

engine::Task<void> cSugorokuGame::BonusMapStartAsync() {
  m_phase = eSugorokuPhase::BonusMapStart;
  const int current = m_context->DiceCount();
  const int bonus = m_context->Data() != nullptr ? m_context->Data()->bonus_dice_add : 0;
  // The server's number is a total, while the table's bonus is an addition. Without a context, 3
  // dice and a bonus of 2 give 5, and the event receives 5 and 2.
  const int next = m_apiContext.has_value() ? m_apiContext->num_of_dice : current + bonus;
  co_await InvokeEventAsync(std::make_shared<cSugorokuBonusMapStartEvent>(next, next - current));
  m_context->SetDiceCount(next);
  m_phase = eSugorokuPhase::WaitCommand;
}

engine::Task<void> cSugorokuGame::LotteryDiceAsync(bool andMove) {
  m_phase = eSugorokuPhase::LotteryDice;
  const auto answer =
      co_await m_server->ExecTurn(m_context->Txid(), cSugorokuItemTypeUtl::GetItemName(m_context->UseItemType()));
  // Thrown before a die or an item is used up on the client; StartFlow then returns to WaitCommand
  // and the player can roll again.
  if (answer == nullptr || !answer->context.has_value() || !answer->context->turn_ctx.has_value())
    throw std::runtime_error("the roll's answer carries no turn");
  TakeApiContext(answer->context);
  m_apiWayIndex = 0;
  const int roll = m_apiTurnContext->dice_roll;
  auto dice = std::make_shared<cSugorokuLotteryDiceEvent>(roll, andMove);
  co_await InvokeEventAsync(dice);
  // The face shown may differ from the roll when the event sets its own number. The walk below
  // counts the server's roll regardless.
  m_context->SetLastDiceNumber(dice->ResultNumber.value_or(roll));
  m_context->ConsumeItem();
  m_context->SetDiceCount(m_context->DiceCount() - 1);
  m_context->SetRemainMoveCount(roll);
  if (m_apiContext->map_ctx) m_context->SetDicePlayCount(m_apiContext->map_ctx->times_of_rolled);
  co_await InvokeEventAsync(std::make_shared<cSugorokuDecisionDiceEvent>());
  m_phase = eSugorokuPhase::WaitCommand;
  // Move() refuses to run outside WaitCommand, so the phase must be set before this call.
  if (andMove) Move();
}

// Walks one leg, from the current cell to the next branch or stop. At a branch with steps left it
// hands over to SelectBranchAsync, which calls it again for the next leg. Otherwise the walk ends
// here and the stop cell's events run. The context's position and counts change only after the
// move event is done.
engine::Task<void> cSugorokuGame::MoveAsync(std::optional<int> selectBranchIndex, bool isForward, bool isAbility) {
  m_phase = eSugorokuPhase::Move;
  m_context->CreateMoveRoute(selectBranchIndex, isForward);
  m_context->CreateDestinationList(selectBranchIndex, isForward);
  const int startIndex = m_context->CurrentCellIndex();
  // Copied, because the next leg rebuilds the context's lists.
  const std::vector<int> route = m_context->MoveRoute();
  const std::vector<int> destinations = m_context->DestinationList();
  const int moveCount = static_cast<int>(route.size());
  const auto& waypoints = Waypoints();
  const int wayCount = static_cast<int>(waypoints.size());
  if (moveCount >= 1) {
    // The stop cell's waypoint is left out. From index 2, a leg of 3 cells collects waypoints 2, 3
    // and 4; waypoint 5 belongs to the next leg, which starts on it, or to the stop cell's own
    // event.
    const int lastWay = std::min(m_apiWayIndex + moveCount, wayCount);
    const cSugorokuCellData* current = m_context->CurrentCellData();
    const bool hasStartWay = m_apiWayIndex >= 0 && m_apiWayIndex < wayCount;
    if (!hasStartWay || current == nullptr ||
        waypoints[static_cast<std::size_t>(m_apiWayIndex)].id != current->cell_number) {
      // A mismatch is only logged; the walk still follows the context's route.
      engine::Debug::Log(engine::text::Format(
          "移動開始地点エラー wayIndex:{0} startWay:{1} currentCell:{2}", m_apiWayIndex,
          hasStartWay ? std::to_string(waypoints[static_cast<std::size_t>(m_apiWayIndex)].id) : std::string(),
          current != nullptr ? std::to_string(current->cell_number) : std::string()));
    }
    const auto& turn = SugorokuTurnOrEmpty(m_apiTurnContext);
    std::optional<cSugorokuMoveRouteEvent::StepRewards> stepRewards;
    auto collected = std::make_shared<cSugorokuInventory>();
    for (int i = std::max(0, m_apiWayIndex); i < lastWay; ++i) {
      // A step without a reward keeps the same inventory in use. After one with a reward a new
      // inventory is begun, so steps do not share one.
      if (!collected->AddRewardByStep(turn, turn.start_step + i)) continue;
      if (!stepRewards) stepRewards.emplace();
      (*stepRewards)[IndexOfNumber(waypoints[static_cast<std::size_t>(i)].id)] = collected;
      collected = std::make_shared<cSugorokuInventory>();
    }
    std::optional<std::map<int, int>> loopPoints;
    // Numbers the laps within this leg. With a loop count of 2 and two loop points on the route,
    // the event gets 3 and 4, and the context is set to 4 afterwards.
    int passed = 0;
    for (int index : route) {
      const cSugorokuCellData* cell = m_context->CellAt(index);
      if (cell == nullptr || !cSugorokuDataUtl::IsLoopPoint(*cell)) continue;
      if (!loopPoints) loopPoints.emplace();
      (*loopPoints)[index] = m_context->LoopCount() + passed + 1;
      ++passed;
    }
    co_await InvokeEventAsync(std::make_shared<cSugorokuMoveRouteEvent>(startIndex, route, destinations,
                                                                        std::move(stepRewards), std::move(loopPoints)));
    if (passed > 0) m_context->SetLoopCount(m_context->LoopCount() + passed);
  }
  // Collects the answer to a branch request that was sent without waiting. It is moved out and
  // cleared first, so a failed request is not awaited a second time. The answer replaces the
  // prepared turn before the next decision reads the waypoints.
  if (m_apiBranchSource.has_value()) {
    auto source = std::move(*m_apiBranchSource);
    m_apiBranchSource.reset();
    const auto answer = co_await source;
    if (answer != nullptr) TakeApiContext(answer->context);
  }
  const int stopIndex = route.empty() ? startIndex : route.back();
  m_context->SetCurrentCellIndex(stopIndex);
  m_context->SetRemainMoveCount(m_context->RemainMoveCount() - moveCount);
  m_apiWayIndex += moveCount;
  const int lastWayIndex = std::max(0, static_cast<int>(Waypoints().size()) - 1);
  // Keeps the index on the last waypoint: with four waypoints, 2 + 3 would give 5 and is set to 3.
  if (m_apiWayIndex > lastWayIndex) {
    engine::Debug::Log("移動量オーバー");
    m_apiWayIndex = lastWayIndex;
  }
  const cSugorokuCellData* stop = m_context->CellAt(stopIndex);
  if (stop == nullptr) throw std::runtime_error("the walk stopped outside the board");
  const std::vector<int>& connections = cSugorokuDataUtl::GetConnections(*stop, isForward);
  // A branch reached with the last step needs no choice; its own cell events run instead.
  if (connections.size() > 1 && m_context->RemainMoveCount() > 0) {
    co_await SelectBranchAsync(stopIndex, isForward, destinations, isAbility);
    co_return;
  }
  // At a dead end the steps left over are dropped, and so no forced-stop event is raised there.
  if (connections.empty()) {
    m_context->SetRemainMoveCount(0);
  } else if (m_context->RemainMoveCount() > 0 && cSugorokuDataUtl::IsForceStop(*stop, m_context.get())) {
    co_await InvokeEventAsync(std::make_shared<cSugorokuForceStopEvent>(stopIndex));
    m_context->SetRemainMoveCount(0);
  }
  co_await InvokeEventAsync(std::make_shared<cSugorokuMoveEndEvent>());
  co_await ProcessCellEventsAsync(stopIndex);
  // A walk caused by a cell's ability runs inside another flow that starts the turn's end itself.
  // Starting it here as well would end the turn twice.
  if (!isAbility) StartFlow([this] { return TurnEndAsync(); });
}

// Decides the way at a branch and then goes on walking. The way comes from the server's next
// waypoint if there is one, otherwise from the player. m_apiWayIndex is kept, so a turn that
// replaces the current one must list its waypoints from the same start.
engine::Task<void> cSugorokuGame::SelectBranchAsync(int cellIndex, bool isForward, std::vector<int> destinations,
                                                    bool isAbility) {
  m_phase = eSugorokuPhase::SelectBranch;
  const cSugorokuCellData* cell = m_context->CellAt(cellIndex);
  if (cell == nullptr) throw std::runtime_error("a branch outside the board");
  const std::vector<int> connections = cSugorokuDataUtl::GetConnections(*cell, isForward);
  const auto& waypoints = Waypoints();
  if (m_apiWayIndex + 1 < static_cast<int>(waypoints.size())) {
    // The server's walk goes on: it decided the way.
    const int next = waypoints[static_cast<std::size_t>(m_apiWayIndex + 1)].id;
    const auto it = std::find(connections.begin(), connections.end(), next);
    int position = 0;
    if (it == connections.end()) {
      engine::Debug::Log(engine::text::Format("分岐点が不正 cellNumber:{0} nextWay:{1}", cell->cell_number, next));
    } else {
      position = static_cast<int>(it - connections.begin());
    }
    co_await MoveAsync(position, isForward, isAbility);
    co_return;
  }
  auto select = std::make_shared<cSugorokuSelectBranchEvent>(cellIndex, destinations, connections);
  co_await InvokeEventAsync(select);
  int position = select->ResultIndex.value_or(0);
  if (position < 0 || position >= static_cast<int>(connections.size())) {
    engine::Debug::LogError("board game: branch choice " + std::to_string(position) + " outside the connections");
    position = 0;
  }
  const int cellNumber = connections[static_cast<std::size_t>(position)];
  bool prepared = false;
  // The turn may already carry a ready turn for the chosen way. Using it lets the next leg start
  // before the server has answered.
  if (m_apiTurnContext && m_apiTurnContext->branches) {
    for (const auto& branch : *m_apiTurnContext->branches) {
      if (branch.cell_id != cellNumber) continue;
      if (auto turn = engine::json::FromText<pav::api::SugorokuTurnContext>(branch.turn_ctx_json)) {
        m_apiTurnContext = std::move(*turn);
        prepared = true;
      } else {
        engine::Debug::LogError("board game: unreadable prepared branch to cell " + std::to_string(cellNumber));
      }
      break;
    }
  }
  auto request = m_server->SelectBranch(m_context->Txid(), cellNumber, !prepared);
  // With a prepared turn the request is parked for the next MoveAsync to collect. Without one the
  // answer must come first, because the way's waypoints are not known yet.
  if (prepared) {
    m_apiBranchSource = std::move(request);
  } else {
    const auto answer = co_await request;
    if (answer != nullptr) TakeApiContext(answer->context);
  }
  co_await MoveAsync(position, isForward, isAbility);
}

engine::Task<void> cSugorokuGame::ProcessCellEventsAsync(int cellIndex) {
  m_phase = eSugorokuPhase::ProcessCellEvents;
  co_await InvokeEventAsync(std::make_shared<cSugorokuCellEventStartEvent>(cellIndex));
  co_await ProcessAbilityAsync(cellIndex);
}

engine::Task<void> cSugorokuGame::ProcessAbilityAsync(int cellIndex) {
  const cSugorokuCellData* cell = m_context->CellAt(cellIndex);
  if (cell == nullptr) throw std::runtime_error("a cell event outside the board");
  const int value = cell->value();
  switch (cSugorokuDataUtl::GetAbility(cell)) {
    case eSugorokuAbilityType::None:
    case eSugorokuAbilityType::Direction: m_phase = eSugorokuPhase::WaitCommand; co_return;
    case eSugorokuAbilityType::Goal:
      // A goal without a quest has no boss to fight: the turn's end reaches the goal.
      if (!cSugorokuDataUtl::IsBattle(*cell, false)) {
        m_phase = eSugorokuPhase::WaitCommand;
        co_return;
      }
      co_await BattleAsync(cellIndex, std::nullopt, nullptr);
      co_return;
    case eSugorokuAbilityType::Battle:
    case eSugorokuAbilityType::ForceBattle: co_await BattleAsync(cellIndex, std::nullopt, nullptr); co_return;
    case eSugorokuAbilityType::MoveForward:
    case eSugorokuAbilityType::MoveBack: {
      const bool forward = cSugorokuDataUtl::GetAbility(cell) == eSugorokuAbilityType::MoveForward;
      // The ability's value replaces the count of steps left, and the direction flag chooses
      // between the forward and the back connections.
      m_context->SetRemainMoveCount(value);
      co_await MoveAsync(std::nullopt, forward, true);
      co_return;
    }
    case eSugorokuAbilityType::DicePlus:
    case eSugorokuAbilityType::DiceMinus: {
      const int change = cSugorokuDataUtl::GetAbility(cell) == eSugorokuAbilityType::DicePlus ? value : -value;
      // The count stops at 0 while the event still gets the full change: 2 dice and a loss of 3
      // give a change of -3 and a new count of 0.
      const int dice = m_context->DiceCount() + change;
      co_await InvokeEventAsync(std::make_shared<cSugorokuPlusDiceEvent>(change, cellIndex, std::max(0, dice)));
      m_context->SetDiceCount(std::max(0, dice));
      m_phase = eSugorokuPhase::WaitCommand;
      co_return;
    }
    case eSugorokuAbilityType::LotteryItem:
    case eSugorokuAbilityType::StepLotteryItem: {
      auto rewards = std::make_shared<cSugorokuInventory>();
      GetLastWayReward(*rewards);
      co_await InvokeEventAsync(std::make_shared<cSugorokuGetRewardEvent>(rewards, cellIndex));
      m_phase = eSugorokuPhase::WaitCommand;
      co_return;
    }
    case eSugorokuAbilityType::Random: {
      const auto& waypoints = Waypoints();
      // The target is settled in order: the cell named by the last waypoint, then a choice already
      // made, then a random pick from values. Names and values are cell numbers, so both are
      // turned into positions. A named cell that is not on the map gives -1 and leads to the pick.
      const int named = waypoints.empty() ? 0 : cSugorokuDataUtl::ParseRandomCellEx(waypoints.back().ex);
      if (named != 0) m_context->SetRandomCellIndex(IndexOfNumber(named));
      if (m_context->RandomCellIndex() == -1 && !cell->values.empty()) {
        const int pick = GameRandom::Range(0, static_cast<int>(cell->values.size()));
        m_context->SetRandomCellIndex(IndexOfNumber(cell->values[static_cast<std::size_t>(pick)]));
      }
      const cSugorokuCellData* target = m_context->CellAt(m_context->RandomCellIndex());
      // A target off the board, or another random cell, would repeat without end.
      if (target == nullptr || cSugorokuDataUtl::GetAbility(target) == eSugorokuAbilityType::Random) {
        engine::Debug::LogError("board game: the random cell " + std::to_string(cell->cell_number) +
                                " has no playable target");
        m_phase = eSugorokuPhase::WaitCommand;
        co_return;
      }
      // Only the events of the target are played; the current cell stays the random one.
      co_await ProcessCellEventsAsync(m_context->RandomCellIndex());
      co_return;
    }
    default:
      engine::Debug::Log(engine::text::Format("未ハンドルのマス効果:{0} phase:{1}", cell->cell_category, PhaseName()));
      m_phase = eSugorokuPhase::WaitCommand;
      co_return;
  }
}

// Without an evaluation the battle is raised as an event and fought now; with one it has come back
// from the battle scene. An empty result means not fought: nothing is reported to the server and
// nothing is won.
engine::Task<void> cSugorokuGame::BattleAsync(
    int cellIndex, std::optional<int> evaluation,
    std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) {
  m_phase = eSugorokuPhase::Battle;
  const cSugorokuCellData cell = *m_context->CellAt(cellIndex);
  const int questId = cSugorokuDataUtl::GetBattleQuestId(cell, *m_context);
  const bool isForce = cSugorokuDataUtl::IsForceStop(cell, m_context.get());
  const bool isBoss = cSugorokuDataUtl::GetAbility(&cell) == eSugorokuAbilityType::Goal;
  std::optional<int> result;
  if (!evaluation.has_value()) {
    auto battle = std::make_shared<cSugorokuBattleEvent>(questId, isForce, isBoss, m_apiContext, m_apiTurnContext);
    co_await InvokeEventAsync(battle);
    result = battle->ResultEvaluation;
  } else {
    result = evaluation;
    // A lost ordinary battle that comes back from the battle scene counts as not fought.
    if (*result <= 0 && !isForce && !isBoss) result.reset();
  }
  cSugorokuInventory rewards;
  if (result.has_value()) {
    // A response passed in means the end of the battle has been answered already, so it is not
    // sent again.
    if (battleResponse == nullptr) {
      battleResponse = co_await m_server->EndBattle(m_context->Txid(), *result, m_context->DeckData()->GetSlots());
    }
    if (battleResponse == nullptr) throw std::runtime_error("the battle end carries no answer");
    TakeApiContext(battleResponse->context);
    m_apiNextStageContext = battleResponse->next_stage_context;
    // Read after the new context has been taken, because the rewards come from the turn in that
    // answer.
    rewards.AddRewardByCellNumber(SugorokuTurnOrEmpty(m_apiTurnContext), cell.cell_number);
  }
  if (result.has_value() && *result > 0) {
    m_context->Inventory().Add(rewards);
    m_context->AddAlreadySortieUnitInvIds(m_context->DeckData());
    m_context->SetBattleWinCount(m_context->BattleWinCount() + 1);
  }
  co_await InvokeEventAsync(
      std::make_shared<cSugorokuBattleEndEvent>(result, rewards.DiceCount(), m_context->DiceCount(), isBoss));
  // A forced battle or a boss that was not fought, or ended with evaluation 0, ends the game. An
  // ordinary battle lets play go on.
  if ((!result.has_value() || *result == 0) && (isForce || isBoss)) {
    co_await ResultAsync();
  } else {
    m_phase = eSugorokuPhase::WaitCommand;
  }
}

engine::Task<void> cSugorokuGame::ResumeFromBattleAsync(
    int evaluation, bool restartBattle, std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) {
  const cSugorokuCellData* cell = m_context->CurrentCellData();
  const eSugorokuAbilityType ability = cSugorokuDataUtl::GetAbility(cell);
  const bool isBattleCell = (ability == eSugorokuAbilityType::Goal && cell->value() != 0) ||
                            ability == eSugorokuAbilityType::Battle || ability == eSugorokuAbilityType::ForceBattle ||
                            ability == eSugorokuAbilityType::Random;
  if (!isBattleCell) {
    engine::Debug::Log("バトルからの復帰ではありません。進行状況が不正な可能性があります。");
    // The phase is still None here, so a later Start is accepted.
    co_return;
  }
  // Chosen before the co_await: a conditional's temporary inside one is destroyed twice by this compiler.
  const std::optional<int> battleEvaluation = restartBattle ? std::nullopt : std::optional<int>(evaluation);
  // A restarted battle must not keep the earlier answer, or BattleAsync would skip reporting the
  // new fight.
  if (restartBattle) battleResponse.reset();
  co_await BattleAsync(m_context->CurrentCellIndex(), battleEvaluation, std::move(battleResponse));
  StartFlow([this] { return TurnEndAsync(); });
}

engine::Task<void> cSugorokuGame::TurnEndAsync() {
  // A flow that ended the game may still lead here; the result must not be followed by another
  // turn.
  if (m_phase == eSugorokuPhase::Result) co_return;
  if (SugorokuPhaseIs(m_apiTurnContext, SugorokuApiPhase::WAIT_ARRIVAL) ||
      SugorokuPhaseIs(m_apiTurnContext, SugorokuApiPhase::WAIT_ARRIVAL_OR_BATTLE))
    m_server->EndTurn(m_context->Txid());
  // Data that is not of the session kind ends the game after this one turn.
  if (m_context->Data() != nullptr && !SugorokuDataBase::IsSessionSugorokuData(*m_context->Data())) {
    co_await ResultAsync();
    co_return;
  }
  if (cSugorokuDataUtl::GetAbility(m_context->CurrentCellData()) == eSugorokuAbilityType::Goal) {
    co_await InvokeEventAsync(std::make_shared<cSugorokuGoalEvent>(m_apiNextStageContext));
    m_phase = eSugorokuPhase::GameOver;
    co_return;
  }
  // Cleared only after the cell's events, which still need the choice. Left in place, it would be
  // used again by the next random cell, since a new one is picked only at -1.
  m_context->SetRandomCellIndex(-1);
  if (m_context->DiceCount() <= 0) {
    co_await ResultAsync();
    co_return;
  }
  co_await InvokeEventAsync(std::make_shared<cSugorokuTurnEndEvent>());
}

engine::Task<void> cSugorokuGame::ResultAsync() {
  if (m_phase == eSugorokuPhase::Result) co_return;
  // Set before the request, so a second caller returns at the check above. StartFlow also leaves
  // this phase alone when the request fails.
  m_phase = eSugorokuPhase::Result;
  const auto answer = co_await m_server->EndGame(m_context->Txid());
  // Raised with ignoreRetire, because a retirement has set the flag that would otherwise cancel
  // this event.
  co_await InvokeEventAsync(std::make_shared<cSugorokuResultEvent>(answer), true);
  // The game is over: no flow that waits, and none that ran this one, goes on.
  AbandonPendingEvents();
  throw engine::OperationCanceledException();
}
