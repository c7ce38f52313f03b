/*
 * Models each visible step of a board game as an object with a one-shot wait. A flow offers the
 * event to a handler and awaits its task; the handler writes the answer, if the kind has one, and
 * then calls Resolve, which completes the task. Data given at construction is const or private, so
 * the Result fields are the public members a handler can assign. The completion source doubles as
 * the state: it is present while the event waits, and null once the event is resolved or
 * abandoned.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boardgame/core/cSugorokuInventory.h"
#include "engine/tasks/Task.h"
#include "quest/detail/ISugorokuBattleEvent.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/events/SugorokuContext.h"

// Each event class below returns one of these from EventType, so a handler can sort events before
// casting. No class returns None, which leaves it free to mean no kind at all.
enum class eSugorokuGameEvent : int {
  None = 0,
  Start = 1,
  LotteryDice = 2,
  DecisionDice = 3,
  MoveRoute = 4,
  MoveEnd = 5,
  SelectBranch = 6,
  ForceStop = 7,
  BonusMapStart = 8,
  CellEventStart = 9,
  Goal = 10,
  Battle = 11,
  BattleEnd = 12,
  PlusDice = 13,
  GetReward = 14,
  Result = 15,
  TurnEnd = 16,
};

// One visible step of a board game. The engine offers it to the scene's handler and waits until
// it is resolved; a kind that asks a question refuses to resolve before it is answered.
class cSugorokuGameEvent {
 public:
  // A fresh event is pending at once, so its task can be awaited before or after the handler has
  // seen it.
  cSugorokuGameEvent() : m_completionSource(std::make_unique<engine::TaskCompletionSource<void>>()) {}
  virtual ~cSugorokuGameEvent() = default;
  // One event stands for one wait, so it is shared by pointer and not duplicated.
  cSugorokuGameEvent(const cSugorokuGameEvent&) = delete;
  cSugorokuGameEvent& operator=(const cSugorokuGameEvent&) = delete;

  virtual eSugorokuGameEvent EventType() const = 0;
  // Resolve asks this before it touches the completion source, so a refusal leaves the event
  // waiting and a later Resolve can still succeed.
  virtual bool ValidateForResolve() const { return true; }
  // The class name, for the log.
  virtual const char* Name() const = 0;

  // False (and nothing changes) while the event is unanswered; resolving again does nothing.
  bool Resolve();
  // Also true after Abandon, since both drop the source. The task is what tells the two apart:
  // completed successfully or cancelled.
  bool IsResolved() const { return m_completionSource == nullptr; }
  // The engine stops waiting (disposed, or the game is over): the wait ends as cancelled and a
  // later Resolve does nothing.
  void Abandon();
  // Already completed once the event is resolved.
  engine::Task<void> Task() const;

 private:
  // Must stay declared above m_task: members are initialized in declaration order, and the
  // initializer of m_task reads this pointer.
  std::unique_ptr<engine::TaskCompletionSource<void>> m_completionSource;
  // Held apart from the source so that the outcome can still be awaited or inspected after the
  // source has been released.
  engine::Task<void> m_task = m_completionSource->Task();
};

// True when the handler takes the event and will resolve it.
using EventFunc = std::function<bool(const std::shared_ptr<cSugorokuGameEvent>&)>;

// Supplies both pure overrides from one line. The class token is turned into the log name, so the
// first argument has to be spelled like the class itself. The macro is undefined at the end of the
// header and does not reach files that include it.
#define SUGOROKU_EVENT_KIND(Cls, Kind)                                               \
  eSugorokuGameEvent EventType() const override { return eSugorokuGameEvent::Kind; } \
  const char* Name() const override { return #Cls; }

class cSugorokuStartEvent : public cSugorokuGameEvent {
 public:
  explicit cSugorokuStartEvent(bool isAfterLotteryDice) : IsAfterLotteryDice(isAfterLotteryDice) {}
  SUGOROKU_EVENT_KIND(cSugorokuStartEvent, Start)
  const bool IsAfterLotteryDice;
};

// A fixed number is also the preset answer: with 4 the event can be resolved untouched, while with
// nullopt Resolve returns false until the handler writes ResultNumber.
class cSugorokuLotteryDiceEvent : public cSugorokuGameEvent {
 public:
  cSugorokuLotteryDiceEvent(std::optional<int> fixedNumber, bool moveImmediate)
      : FixedNumber(fixedNumber), MoveImmediate(moveImmediate), ResultNumber(fixedNumber) {}
  SUGOROKU_EVENT_KIND(cSugorokuLotteryDiceEvent, LotteryDice)
  bool ValidateForResolve() const override { return ResultNumber.has_value(); }
  const std::optional<int> FixedNumber;
  const bool MoveImmediate;
  // Validation looks only at whether a value is present, so clearing a preset number makes the
  // event unresolvable until it is answered again.
  std::optional<int> ResultNumber;
};

class cSugorokuDecisionDiceEvent : public cSugorokuGameEvent {
 public:
  SUGOROKU_EVENT_KIND(cSugorokuDecisionDiceEvent, DecisionDice)
};

class cSugorokuMoveRouteEvent : public cSugorokuGameEvent {
 public:
  using StepRewards = std::map<int, std::shared_ptr<cSugorokuInventory>>;
  cSugorokuMoveRouteEvent(int startIndex, std::vector<int> moveRoute, std::vector<int> destinationList,
                          std::optional<StepRewards> stepRewardInventoryDict, std::optional<std::map<int, int>> loopPoints)
      : StartIndex(startIndex),
        MoveRoute(std::move(moveRoute)),
        DestinationList(std::move(destinationList)),
        StepRewardInventoryDict(std::move(stepRewardInventoryDict)),
        LoopPoints(std::move(loopPoints)) {}
  SUGOROKU_EVENT_KIND(cSugorokuMoveRouteEvent, MoveRoute)
  const int StartIndex;
  // Cell indexes in walking order without the start: a piece on index 0 that walks three cells
  // along a line gets {1, 2, 3}.
  const std::vector<int> MoveRoute;
  const std::vector<int> DestinationList;
  // Optional around the map, so check that there is a map before looking up a step in it.
  const std::optional<StepRewards> StepRewardInventoryDict;
  const std::optional<std::map<int, int>> LoopPoints;
};

class cSugorokuMoveEndEvent : public cSugorokuGameEvent {
 public:
  SUGOROKU_EVENT_KIND(cSugorokuMoveEndEvent, MoveEnd)
};

class cSugorokuSelectBranchEvent : public cSugorokuGameEvent {
 public:
  cSugorokuSelectBranchEvent(int cellIndex, std::vector<int> destinationList, std::vector<int> connections)
      : CellIndex(cellIndex), DestinationList(std::move(destinationList)), Connections(std::move(connections)) {}
  SUGOROKU_EVENT_KIND(cSugorokuSelectBranchEvent, SelectBranch)
  bool ValidateForResolve() const override { return ResultIndex.has_value(); }
  const int CellIndex;
  const std::vector<int> DestinationList;
  const std::vector<int> Connections;
  // A position among the connections, not a cell: with connections {4, 6}, an answer of 1 chooses
  // cell 6. Empty means unanswered and blocks Resolve.
  std::optional<int> ResultIndex;
};

class cSugorokuForceStopEvent : public cSugorokuGameEvent {
 public:
  explicit cSugorokuForceStopEvent(int cellIndex) : CellIndex(cellIndex) {}
  SUGOROKU_EVENT_KIND(cSugorokuForceStopEvent, ForceStop)
  const int CellIndex;
};

class cSugorokuBonusMapStartEvent : public cSugorokuGameEvent {
 public:
  cSugorokuBonusMapStartEvent(int diceCount, int addDice) : DiceCount(diceCount), AddDice(addDice) {}
  SUGOROKU_EVENT_KIND(cSugorokuBonusMapStartEvent, BonusMapStart)
  const int DiceCount;
  const int AddDice;
};

class cSugorokuCellEventStartEvent : public cSugorokuGameEvent {
 public:
  explicit cSugorokuCellEventStartEvent(int cellIndex) : CellIndex(cellIndex) {}
  SUGOROKU_EVENT_KIND(cSugorokuCellEventStartEvent, CellEventStart)
  const int CellIndex;
};

// Owns its copy of the context, which may be empty and has to be checked before use.
class cSugorokuGoalEvent : public cSugorokuGameEvent {
 public:
  explicit cSugorokuGoalEvent(std::optional<pav::api::SugorokuContext> apiNextStageContext)
      : ApiNextStageContext(std::move(apiNextStageContext)) {}
  SUGOROKU_EVENT_KIND(cSugorokuGoalEvent, Goal)
  const std::optional<pav::api::SugorokuContext> ApiNextStageContext;
};

// Also usable as an ISugorokuBattleEvent, so battle code can read the quest and its flags without
// knowing board events. The two contexts are the event's own copies and keep their values when the
// game replaces its own.
class cSugorokuBattleEvent : public cSugorokuGameEvent, public ISugorokuBattleEvent {
 public:
  cSugorokuBattleEvent(int questId, bool isForceBattle, bool isBoss, std::optional<pav::api::SugorokuContext> apiContext,
                       std::optional<pav::api::SugorokuTurnContext> apiTurnContext)
      : ApiContext(std::move(apiContext)),
        ApiTurnContext(std::move(apiTurnContext)),
        m_questId(questId),
        m_isForceBattle(isForceBattle),
        m_isBoss(isBoss) {}
  SUGOROKU_EVENT_KIND(cSugorokuBattleEvent, Battle)
  int QuestId() const override { return m_questId; }
  bool IsForceBattle() const override { return m_isForceBattle; }
  bool IsBoss() const override { return m_isBoss; }
  const std::optional<pav::api::SugorokuContext> ApiContext;
  const std::optional<pav::api::SugorokuTurnContext> ApiTurnContext;
  // May stay empty when the event is resolved, because this kind does not override
  // ValidateForResolve. Empty means the battle was not fought; 0 is a fought battle that was lost
  // and is reported to the server.
  std::optional<int> ResultEvaluation;

 private:
  int m_questId;
  bool m_isForceBattle;
  bool m_isBoss;
};

// Offered after a declined battle as well, so Evaluation has to be checked before it is read.
class cSugorokuBattleEndEvent : public cSugorokuGameEvent {
 public:
  cSugorokuBattleEndEvent(std::optional<int> evaluation, int addDice, int diceCount, bool isBossBattle)
      : Evaluation(evaluation), AddDice(addDice), DiceCount(diceCount), IsBossBattle(isBossBattle) {}
  SUGOROKU_EVENT_KIND(cSugorokuBattleEndEvent, BattleEnd)
  const std::optional<int> Evaluation;
  const int AddDice;
  const int DiceCount;
  const bool IsBossBattle;
};

class cSugorokuPlusDiceEvent : public cSugorokuGameEvent {
 public:
  cSugorokuPlusDiceEvent(int count, int cellIndex, int diceCount)
      : Count(count), CellIndex(cellIndex), DiceCount(diceCount) {}
  SUGOROKU_EVENT_KIND(cSugorokuPlusDiceEvent, PlusDice)
  const int Count;
  const int CellIndex;
  const int DiceCount;
};

// The pointer is const but the inventory behind it is not, so a change made by a handler is
// visible to everyone who shares it.
class cSugorokuGetRewardEvent : public cSugorokuGameEvent {
 public:
  cSugorokuGetRewardEvent(std::shared_ptr<cSugorokuInventory> rewardInventory, int cellIndex)
      : RewardInventory(std::move(rewardInventory)), CellIndex(cellIndex) {}
  SUGOROKU_EVENT_KIND(cSugorokuGetRewardEvent, GetReward)
  const std::shared_ptr<cSugorokuInventory> RewardInventory;
  const int CellIndex;
};

class cSugorokuResultEvent : public cSugorokuGameEvent {
 public:
  explicit cSugorokuResultEvent(std::shared_ptr<ServerData::EndSugorokuGameResponseData> endResponseData)
      : EndResponseData(std::move(endResponseData)) {}
  SUGOROKU_EVENT_KIND(cSugorokuResultEvent, Result)
  const std::shared_ptr<ServerData::EndSugorokuGameResponseData> EndResponseData;
};

class cSugorokuTurnEndEvent : public cSugorokuGameEvent {
 public:
  SUGOROKU_EVENT_KIND(cSugorokuTurnEndEvent, TurnEnd)
};

#undef SUGOROKU_EVENT_KIND
