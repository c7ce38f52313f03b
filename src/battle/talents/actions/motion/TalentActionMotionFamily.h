#pragma once

#include <memory>

#include "battle/talents/actions/TalentAction.h"
#include "battle/units/characters/CharacterState.h"
#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"

class Character;
namespace engine {
struct SkeletonEvent;
}

// Staged scenes while the battle is held: an enemy (by entry id) or the unit on a deploy point
// plays one motion, or one of them attacks the other once.

// Base of the staged actions: executing holds the battle for the subclass's routine.
class TalentActionChangeMotion : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionChangeMotion"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

  // Plays the state's animation once while the battle is held, then the former state's again.
  static engine::Routine CallChangeAnimation(engine::Ref<Character> character, CharacterState::Type stateType);

 protected:
  static engine::Ref<Character> EnemyByEntryId(int entryId);
  static engine::Ref<Character> UnitOnPoint(int pointId);
};

// 1057: enemy p0 plays state p1.
class TalentActionChangeEnemyMotion : public TalentActionChangeMotion {
 public:
  const char* ClassName() const override { return "TalentActionChangeEnemyMotion"; }
  int ParamRequiredCount() const override { return 2; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1074: the unit on deploy point p0 plays state p1.
class TalentActionChangePlayerMotion : public TalentActionChangeMotion {
 public:
  const char* ClassName() const override { return "TalentActionChangePlayerMotion"; }
  int ParamRequiredCount() const override { return 2; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// Base of the staged attacks: one normal attack of the attacker on the blocker.
class TalentActionAttackUnitToUnit : public TalentActionChangeMotion {
 public:
  const char* ClassName() const override { return "TalentActionAttackUnitToUnit"; }
  int ParamRequiredCount() const override { return 2; }

  // Plays the attacker's attack motion; its hit attacks the blocker. Ends once no missile flies.
  engine::Routine CallAttackFunction(engine::Ref<Character> attacker, engine::Ref<Character> blocker);
  // The hit event of the staged attack.
  void AttackFunction(const engine::SkeletonEvent* event);

  const engine::Ref<Character>& Attacker() const { return mAttacker; }
  const engine::Ref<Character>& Blocker() const { return mBlocker; }

 protected:
  engine::Ref<Character> mAttacker;
  engine::Ref<Character> mBlocker;
};

// 1075: the unit on deploy point p0 attacks enemy p1.
class TalentActionAttackPlayerToEnemy : public TalentActionAttackUnitToUnit {
 public:
  const char* ClassName() const override { return "TalentActionAttackPlayerToEnemy"; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1076: enemy p0 attacks the unit on deploy point p1.
class TalentActionAttackEnemyToPlayer : public TalentActionAttackUnitToUnit {
 public:
  const char* ClassName() const override { return "TalentActionAttackEnemyToPlayer"; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};
