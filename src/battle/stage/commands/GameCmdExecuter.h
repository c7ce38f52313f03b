#pragma once

#include <functional>
#include <memory>

#include "battle/units/players/StandbyPlayerController.h"
#include "engine/core/Vector3.h"
#include "foundation/core/WorldSingleton.h"

class BattleObject;
class Player;
class SummonPoint;

// The one door through which the player changes a running battle. The player's input is queued
// (Queue…): each becomes the record of its command, which the next tick call carries out at its
// start, where a replay carries out the recorded ones, through the same record code. The Act…
// commands check what they need, act at once and, when they succeeded, hand their record to the
// recorder: the queued and the replayed records call them, and so does the auto skill in the tick.
class GameCmdExecuter : public WorldSingleton<GameCmdExecuter> {
 public:
  // Input. Each answers false when the command is refused before it is queued (no unit, a skill
  // or class action banned); what the tick then finds is the command's own affair.
  bool QueueSummonAction(int standbyId, const std::shared_ptr<SummonPoint>& point, engine::Vector3 pos,
                         bool isAddBattleMember);
  bool QueueMoveTargetPoint(Player* unit, const std::shared_ptr<SummonPoint>& target);
  bool QueueEvacuate(Player* unit);
  bool QueueExecutePlayerSkill(Player* unit);
  bool QueueExecuteClassAction(Player* unit);
  bool QueueRecoverBom(const StandbyPlayerController::Entry& entry);
  // A touch on the field at that world point: the tick offers it to the enemies' touch talents,
  // and the one taken up is recorded as a touch-awake talent.
  void QueueTouch(engine::Vector3 worldPos);

  bool CallSummonAction(int standbyId, const std::shared_ptr<SummonPoint>& point, engine::Vector3 pos,
                        bool isAddBattleMember);
  bool ActMoveTargetPoint(Player* unit, const std::shared_ptr<SummonPoint>& target, bool isReplay);
  bool ActEvacuate(Player* unit);
  // False only when refused; true also when neither skill started.
  bool ActExecutePlayerSkill(Player* unit, bool isCheckAutoSkill);
  bool ActExecutePlayerSpecialSkillOnly(Player* unit);
  // False only when refused; true also when the class action did not start.
  bool ActExecuteClassAction(Player* unit);
  bool ActRecoverBom(const StandbyPlayerController::Entry& entry);
  void TouchAwakeTalentRecord(const BattleObject* owner, int multiplier);

  // "[ID:{0}]{1}" of a unit, as replay errors name it.
  static std::string LogName(const BattleObject& unit);

  // Hears each move that paid its cost, live or replayed, with the points paid: the battle scene
  // shows them over the unit. One listener; none: nobody is told.
  void OnMovePaid(std::function<void(Player&, int)> listener) { m_movePaid = std::move(listener); }

 protected:
  void ActClear() override { m_movePaid = nullptr; }

 private:
  std::function<void(Player&, int)> m_movePaid;
};
