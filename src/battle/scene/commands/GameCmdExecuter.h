#pragma once

#include <memory>

#include "battle/units/players/StandbyPlayerController.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Singleton.h"

class BattleObject;
class Player;
class SummonPoint;

// The one door through which the player changes a running battle. Each command checks what it
// needs, acts at once and, when it succeeded, hands its record to the recorder; a replay calls
// the same commands from the records.
class GameCmdExecuter : public Singleton<GameCmdExecuter> {
 public:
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
};
