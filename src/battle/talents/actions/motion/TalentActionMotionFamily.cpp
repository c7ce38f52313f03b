/*
 * Plays staged motions and attacks while the battle is held. Executing an action only registers a
 * main-phase function; its ExecuteFunction later looks up the units and returns the routine that
 * does the work. Attacks reuse the motion routine and swap the attacker's hit function for its
 * duration. Units can vanish between frames, so references are tested again after waiting.
 */
#include "battle/talents/actions/motion/TalentActionMotionFamily.h"

#include "battle/core/system/GameSystem.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/units/characters/Character.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/players/Player.h"
#include "battle/units/targeting/AttackData.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Transform.h"

using State = CharacterState::Type;

void TalentActionChangeMotion::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

// An unknown id comes back as a null reference, which the routines check before doing anything.
engine::Ref<Character> TalentActionChangeMotion::EnemyByEntryId(int entryId) {
  return engine::Ref<Character>(EnemyManager::Instance()->GetObjectByEntryId(entryId).get());
}

engine::Ref<Character> TalentActionChangeMotion::UnitOnPoint(int pointId) {
  const auto& points = GameSystem::Instance()->SummonPointManager();
  if (points == nullptr) return nullptr;
  return engine::Ref<Character>(points->GetSummonPlayerForPoint(pointId).get());
}

engine::Routine TalentActionChangeMotion::CallChangeAnimation(engine::Ref<Character> character, State stateType) {
  if (character == nullptr) co_return;
  // Only the animation is changed below, never the action state, so this is what the unit must
  // look like again afterwards.
  const State present = character->ActionState();
  // Lets this unit animate while the others stay paused; without it the end callback would not
  // arrive and the loop below would wait on.
  character->SetInvalidPauseAnimFlag(true, true);
  // Shared with the callback, which may outlive this routine when the unit disappears and the
  // routine returns early.
  auto finished = std::make_shared<bool>(false);
  // Without art there is no animation to wait for.
  if (character->GetInGameObjectData().GetDrawObject() == nullptr) *finished = true;
  character->ChangeAnimation(CharacterState::GetData(stateType).animName(), InGameObjectData::LoopType::None,
                             [finished] { *finished = true; });
  while (!*finished) {
    co_yield nullptr;
    if (character == nullptr) co_return;
  }
  character->SetInvalidPauseAnimFlag(false, true);
  const CharacterState::Data former = CharacterState::GetData(present);
  character->ChangeAnimation(former.animName(), former.loopType(), nullptr);
}

engine::Routine TalentActionChangeEnemyMotion::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  // Not a coroutine itself: the unit is looked up when this is called, not at the first step.
  return CallChangeAnimation(EnemyByEntryId(GetParam(0)), static_cast<State>(GetParam(1)));
}

engine::Routine TalentActionChangePlayerMotion::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  return CallChangeAnimation(UnitOnPoint(GetParam(0)), static_cast<State>(GetParam(1)));
}

engine::Routine TalentActionAttackUnitToUnit::CallAttackFunction(engine::Ref<Character> attacker,
                                                                 engine::Ref<Character> blocker) {
  if (attacker == nullptr || blocker == nullptr) co_return;
  // The talent may be dropped while the battle is held; the staged attack finishes first.
  const std::shared_ptr<TalentAction> keepAlive = weak_from_this().lock();
  // Kept as members because the hit event arrives through AttackFunction, which has no other
  // access to the pair.
  mAttacker = attacker;
  mBlocker = blocker;
  // Equal x positions count as right.
  attacker->SetLookAtRight(blocker->GetPosition().x >= attacker->GetPosition().x, true);
  const std::weak_ptr<TalentAction> weak = weak_from_this();
  TalentActionAttackUnitToUnit* self = this;
  // The character stores this callback, so it holds the action weakly and tests that before using
  // the raw pointer.
  attacker->SetAttackHitFunction([weak, self](const engine::SkeletonEvent* event) {
    if (!weak.expired()) self->AttackFunction(event);
  });
  co_yield CallChangeAnimation(attacker, State::Attacking);
  // Otherwise the attacker's later ordinary attacks would still strike the staged blocker.
  if (attacker != nullptr) attacker->SetDefaultAttackHitFunction();
  while (MissileManager::Instance()->IsEnableDoingMissile()) co_yield nullptr;
}

void TalentActionAttackUnitToUnit::AttackFunction(const engine::SkeletonEvent* event) {
  // Either unit may have gone between the start of the motion and its hit event.
  if (mAttacker == nullptr || mBlocker == nullptr) return;
  ::AttackData* attack = mAttacker->AttackData();
  if (attack == nullptr) return;
  attack->ActAttack(mBlocker.get(), mAttacker->GetShotPos(event));
}

engine::Routine TalentActionAttackPlayerToEnemy::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  return CallAttackFunction(UnitOnPoint(GetParam(0)), EnemyByEntryId(GetParam(1)));
}

engine::Routine TalentActionAttackEnemyToPlayer::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  return CallAttackFunction(EnemyByEntryId(GetParam(0)), UnitOnPoint(GetParam(1)));
}
