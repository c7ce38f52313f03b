#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boardgame/core/ISugorokuGameServer.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/core/cSugorokuGameEvent.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

enum class eSugorokuPhase : int {
  None = 0,
  Start = 1,
  WaitCommand = 2,
  LotteryDice = 3,
  Move = 4,
  SelectBranch = 5,
  ProcessCellEvents = 6,
  Battle = 7,
  GameOver = 8,
  BonusMapStart = 9,
  Result = 10,
};

// Plays one board game turn by turn: asks the server, replays its answer on the context with
// the path rules, and offers every visible step to the scene as an event, waiting until the
// scene resolves it. Commands start flows and return at once; the phase keeps them from
// overlapping. The server decides every roll, walk, branch continuation and reward.
class cSugorokuGame : public std::enable_shared_from_this<cSugorokuGame> {
 public:
  explicit cSugorokuGame(std::shared_ptr<cSugorokuContext> context,
                         std::shared_ptr<ISugorokuGameServer> server = std::make_shared<cSugorokuGameServer>());
  ~cSugorokuGame();
  cSugorokuGame(const cSugorokuGame&) = delete;
  cSugorokuGame& operator=(const cSugorokuGame&) = delete;

  void SetEventFunc(EventFunc func) { m_eventFunc = std::move(func); }
  eSugorokuPhase Phase() const { return m_phase; }
  bool IsStarted() const { return m_phase != eSugorokuPhase::None; }
  bool IsWaitCommand() const { return m_phase == eSugorokuPhase::WaitCommand; }
  bool IsRetireRequested() const { return m_isRetireRequested; }
  const std::shared_ptr<cSugorokuContext>& Context() const { return m_context; }
  const std::optional<pav::api::SugorokuContext>& ApiContext() const { return m_apiContext; }
  const std::optional<pav::api::SugorokuTurnContext>& ApiTurnContext() const { return m_apiTurnContext; }

  // Only before the game has begun; no server game for a game the client begins itself.
  void Start(std::optional<pav::api::SugorokuContext> apiContext);
  // Only before the game has begun: the battle scene's outcome for the cell the piece stands on.
  void ResumeFromBattleResult(int evaluation, bool restartBattle,
                              std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse,
                              std::optional<pav::api::SugorokuContext> apiContext,
                              std::optional<pav::api::SugorokuTurnContext> apiTurnContext);
  void LotteryDice(bool andMove);
  void Move();
  void Retire();
  // Ends every flow still waiting for an event.
  void Dispose();

  // Adds the last waypoint's rewards and items to dest.
  cSugorokuInventory& GetLastWayReward(cSugorokuInventory& dest) const;

 private:
  // Flows. Started flows run on their own; a failure other than cancellation gives the player
  // back the controls.
  void StartFlow(std::function<engine::Task<void>()> flow);
  engine::Task<void> StartGameAsync(std::optional<pav::api::SugorokuContext> apiContext);
  engine::Task<void> BonusMapStartAsync();
  engine::Task<void> LotteryDiceAsync(bool andMove);
  engine::Task<void> MoveAsync(std::optional<int> selectBranchIndex, bool isForward, bool isAbility);
  engine::Task<void> SelectBranchAsync(int cellIndex, bool isForward, std::vector<int> destinations, bool isAbility);
  engine::Task<void> ProcessCellEventsAsync(int cellIndex);
  engine::Task<void> ProcessAbilityAsync(int cellIndex);
  engine::Task<void> BattleAsync(int cellIndex, std::optional<int> evaluation,
                                 std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse);
  engine::Task<void> ResumeFromBattleAsync(int evaluation, bool restartBattle,
                                           std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse);
  engine::Task<void> TurnEndAsync();
  engine::Task<void> ResultAsync();

  // Offers the event and waits until it is resolved; cancelled after a retire unless ignoreRetire.
  engine::Task<void> InvokeEventAsync(std::shared_ptr<cSugorokuGameEvent> event, bool ignoreRetire = false);
  void DefaultEventResolver(cSugorokuGameEvent& event) const;
  void AbandonPendingEvents();

  void TakeApiContext(const std::optional<pav::api::SugorokuContext>& context);
  const std::vector<pav::api::Waypoint>& Waypoints() const;
  int IndexOfNumber(int cellNumber) const;
  std::string PhaseName() const;

  std::shared_ptr<cSugorokuContext> m_context;
  std::shared_ptr<ISugorokuGameServer> m_server;
  eSugorokuPhase m_phase = eSugorokuPhase::None;
  std::unique_ptr<engine::CancellationTokenSource> m_cts;
  EventFunc m_eventFunc;
  bool m_isRetireRequested = false;
  std::optional<pav::api::SugorokuContext> m_apiContext;
  std::optional<pav::api::SugorokuTurnContext> m_apiTurnContext;
  int m_apiWayIndex = 0;
  std::optional<engine::Task<ISugorokuGameServer::TurnAnswer>> m_apiBranchSource;
  std::optional<pav::api::SugorokuContext> m_apiNextStageContext;
  std::vector<std::weak_ptr<cSugorokuGameEvent>> m_pendingEvents;
};
