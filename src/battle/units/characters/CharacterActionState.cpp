// The action-state machine of characters: requests, transitions with their leave and enter
// steps, the motion of each state with its end detection, and the per-tick state updates.

#include <cmath>

#include "battle/core/math/BattleMath.h"
#include "battle/talents/skills/Skill.h"
#include "battle/units/characters/Character.h"
#include "engine/tasks/Wait.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using State = CharacterState::Type;

// A special action names its own wait and main animations, so both of its states bypass the state
// table that names the others.
std::string Character::GetSkeletonAnimName(State anim) const {
  if (anim == State::Special) return m_specialAction.MainAnimName();
  if (anim == State::SpecialWait) return m_specialAction.WaitAnimName();
  return CharacterState::GetData(anim).animName();
}

// The cases are tested before the state table and override its loop type. A warping move, for
// instance, plays without looping whatever the Move row says.
InGameObjectData::LoopType Character::GetSkeletonAnimLoopType(State state) const {
  if (state == State::Lost && m_isLoopLostMotion) return InGameObjectData::LoopType::Midway;
  if (state == State::Special && m_specialAction.mIsSetAttackTime) return InGameObjectData::LoopType::Midway;
  if (state == State::Move && IsMoveWarp()) return InGameObjectData::LoopType::None;
  return CharacterState::GetData(state).loopType();
}

// Commits the pending request. A request for the state already running is ignored unless
// m_forceNextState is set, which is how an attack can follow an attack with full leave and enter
// steps. The flag is used up by the transition it allows.
void Character::ChangeActionState(bool instant) {
  if (m_nextActionState == State::None) return;
  if (m_nextActionState == m_actionState && !m_forceNextState) return;
  m_forceNextState = false;
  // Runs while m_actionState still names the old state, because LeaveState switches on it; the new
  // state is passed separately.
  LeaveState(m_nextActionState);
  m_actionState = m_nextActionState;
  // Cleared before the animation and enter steps, so a request they make is kept for the next call
  // instead of being wiped here.
  m_nextActionState = State::None;
  // The animation has to be set before EnterState, since Petrifaction and Frozen then move the
  // track time of the animation just started.
  ChangeAnimation(m_actionState, instant);
  EnterState();
}

// Undoes what EnterState set up for the old state. Some cleanup depends on the next state, because
// certain pairs of states hand data over.
void Character::LeaveState(State next) {
  // Leaving a state may reset the attack settings and count, which the buff update copies.
  ForgetAppliedBuffFigures();
  switch (m_actionState) {
    case State::Appear:
      AppearEnd();
      UpdateActiveCollider(true);
      break;
    case State::Wait: WaitEnd(); break;
    case State::Move: MoveEnd(); break;
    case State::Attacking:
      AttackingEnd();
      // Reads m_isPlayAttack, so it must come before the flag is cleared below.
      ResetAttackData(!m_isPlayAttack);
      // Attacking scales animation time by attack speed; without this the next state's animation
      // would keep that speed.
      m_gameGeneralDrawData->ChangeTimeScale(1.f);
      // A forced attack after an attack keeps the motion id, the once-only skill and both attack
      // flags.
      if (next != State::Attacking) {
        // Revival keeps the motion id while it runs and clears it in its own leave step.
        if (next != State::Revival) m_extraMotionId = InvalidExtraMotionId;
        if (m_isOnceSkill) {
          StopSkill(Skill::NormalCause);
          m_isOnceSkill = false;
        }
        m_isPlayAttack = false;
        m_isCallAttack = false;
      }
      break;
    case State::Revival:
      RevivalEnd();
      UpdateActiveCollider(true);
      if (LifePoint != nullptr) LifePoint->SetPassiveDrawMode(true);
      m_gameGeneralDrawData->LateChangeTail();
      m_extraMotionId = InvalidExtraMotionId;
      break;
    case State::Stun:
      StunEnd();
      DestroyParticle(ParticleCacheIndex::StunStart);
      break;
    case State::Petrifaction:
      PetrifactionEnd();
      m_gameGeneralDrawData->ChangeNormal();
      GenerateParticle(ParticleCacheIndex::Petrifaction, PetrifactionEffectName, true);
      break;
    case State::SpecialWait:
      SpecialWaitEnd();
      // Going on to Special keeps the allocated action, which that state is about to run. Any
      // other exit, such as a stun during the wait, gives it up.
      if (next != State::Special) m_specialAction.Deallocate();
      break;
    case State::Special:
      SpecialEnd();
      ResetAttackData(true);
      PrepareNextSpecialAction();
      break;
    case State::Indomitable:
      IndomitableEnd();
      ResetAttackData(true);
      UpdateActiveCollider(true);
      IsIndomitable = false;
      if (m_indomitableEffectId > 0) GenerateParticleById(m_indomitableEffectId, UIOffsetType::EffectDefault, false);
      // Hands the end mode to EarlyUpdateActionState, which performs the change once the state's
      // row permits it. Zeroing the source makes it happen once per setting.
      if (m_indomitableEndModeId > 0) {
        m_modeChangeId = m_indomitableEndModeId;
        m_indomitableEndModeId = 0;
      }
      m_gameGeneralDrawData->LateChangeTail();
      break;
    case State::Frozen: FrozenEnd(); break;
    default: break;
  }
}

void Character::EnterState() {
  switch (m_actionState) {
    case State::Appear:
      AppearStart();
      UpdateActiveCollider(true);
      break;
    case State::Wait: WaitStart(); break;
    case State::Move: MoveStart(); break;
    case State::SpecialWait: SpecialWaitStart(); break;
    case State::Special: SpecialStart(); break;
    case State::Attacking: {
      // A target is looked up here only for a called attack that is not already marked as playing.
      if (m_isCallAttack && !m_isPlayAttack) LockOnTarget();
      AttackingStart();
      ApplyParamBuffToAttackData();
      m_talentExecutor.Action(ActivateTiming::AttackMotionStart, this, nullptr, nullptr);
      // Applied a second time because the talents run just above may have altered the buffs that
      // feed the attack data.
      ApplyParamBuffToAttackData();
      // Decided once per attack motion, before any hit of it.
      if (EvaluateCritical()) {
        // The talents triggered by a critical run even when there is no attack data to mark.
        if (m_attackData != nullptr) m_attackData->SetCritical(CriticalRate());
        ExecuteInstantTalent(TriggerTiming::Critical, nullptr, ActivateTiming::AttackMotionStart, nullptr);
      }
      LookAtAttackTarget();
      // Attack speed is a percentage: 150 plays the motion at 1.5 times normal speed.
      m_gameGeneralDrawData->ChangeTimeScale(static_cast<float>(m_attackSpeed) / 100.f);
      break;
    }
    case State::Revival:
      RevivalStart();
      UpdateActiveCollider(false);
      if (LifePoint != nullptr) LifePoint->SetPassiveDrawMode(false);
      break;
    case State::Stun:
      StunStart();
      GenerateParticle(ParticleCacheIndex::StunStart, StunStartEffectName, false);
      break;
    case State::Petrifaction:
      PetrifactionStart();
      m_gameGeneralDrawData->ChangePetrifaction();
      m_gameGeneralDrawData->SetTrackTimeByFrame(1, false);
      GenerateParticle(ParticleCacheIndex::Petrifaction, PetrifactionEffectName, false);
      break;
    case State::Indomitable:
      IndomitableStart();
      if (Data != nullptr) Data->Statistics()->IncrementIndomitableCount();
      UpdateActiveCollider(false);
      break;
    case State::Frozen:
      FrozenStart();
      m_gameGeneralDrawData->SetTrackTimeByFrame(1, false);
      break;
    default: break;
  }
}

namespace {

// Waits one fixed update, then plays the Lost animation, whose end detection starts the
// destruction. m_actionState is not changed here. The reference is tested after the wait because
// the character may be gone by then.
engine::Routine BlowOffToLost(engine::Ref<Character> self) {
  co_yield engine::WaitForFixedUpdate{};
  if (self != nullptr) self->ChangeAnimation(CharacterState::Type::Lost, false);
}

// These states start their animation again when asked; the others keep one already playing.
bool Restarts(CharacterState::Type state) {
  using State = CharacterState::Type;
  return state == State::Attacking || state == State::Revival || state == State::Lost || state == State::BlowOff;
}

}  // namespace

void Character::ChangeAnimation(State actionState, bool instant) {
  const int value = static_cast<int>(actionState);
  // Values outside 1 to 15 have no animation to start and leave the current one running.
  if (value < 1 || value > 15) return;
  if (Restarts(actionState)) {
    // The stamp is passed as 0 because restarting states never compare it.
    ChangeAnimationByName(actionState, instant, 0);
    return;
  }
  const std::uint64_t stamp = m_gameGeneralDrawData->NowAnimStamp();
  // The cheapest exit: the tracks are unchanged, the state is the one last confirmed, and its name
  // depends on the state alone. A stamp of 0 never matches.
  if (stamp != 0 && stamp == m_sameAnimStamp && actionState == m_sameAnimState && NameByState(actionState)) return;
  ChangeAnimationByName(actionState, instant, stamp);
}

// Out of line: the walk asks ChangeAnimation on every tick, and with the name's string in the same
// frame its usual early answer above would pay for this part's whole frame.
[[gnu::noinline]] void Character::ChangeAnimationByName(State actionState, bool instant, std::uint64_t stamp) {
  const bool restarts = Restarts(actionState);
  const bool nameByState = NameByState(actionState);
  const std::string name = GetSkeletonAnimName(actionState);
  if (!restarts) {
    // Moving and waiting ask this every tick: while the art's current entries stay the same (no
    // animation set, no queued one started, no tracks cleared, no other art's state) the name found
    // playing is still the one playing. The name itself is asked again: a unit's wait or move
    // animation follows its stance.
    if (stamp != 0 && stamp == m_sameAnimStamp && name == m_sameAnimName) {
      // None is stored when the name can vary within one state, so later calls must compare the
      // name itself.
      m_sameAnimState = nameByState ? actionState : State::None;
      return;
    }
    // Asks the drawing data directly, and on a match remembers stamp and name so the next tick can
    // skip the question. An animation kept this way also keeps its end flag and detection.
    if (m_gameGeneralDrawData->CheckSameNowAnim(name)) {
      m_sameAnimStamp = stamp;
      m_sameAnimName = name;
      m_sameAnimState = nameByState ? actionState : State::None;
      return;
    }
  }
  m_gameGeneralDrawData->ChangeAnimation(name, GetSkeletonAnimLoopType(actionState), instant);
  if (actionState == State::Appear) m_gameGeneralDrawData->SetTrackTime(0.f, false);
  // Resumes the animation at the time saved for a mode change, but only if this is the expected
  // state. The target is dropped either way, so a later animation cannot pick up a stale time.
  if (m_modeChangeTargetAnimation != State::None) {
    if (m_modeChangeTargetAnimation == actionState) m_gameGeneralDrawData->SetTrackTime(m_modeChangeTrackTime, false);
    m_modeChangeTargetAnimation = State::None;
  }
  m_modeChangeBeforeAnimation = actionState;
  // Must be cleared before detection is registered, or an end reported during registration would
  // be lost.
  m_isEndMotion = false;
  RegisterEndDetection(actionState);
}

// Arranges for m_isEndMotion to be set, which UpdateActionState polls. States without a case here
// end by other conditions, such as a status running out.
void Character::RegisterEndDetection(State state) {
  InGameObjectEvent* dispatcher = m_gameGeneralDrawData->GetInGameObjectEvent();
  engine::Ref<Character> self(this);
  switch (state) {
    case State::Appear:
    case State::Attacking:
    case State::Revival:
      if (dispatcher != nullptr) {
        dispatcher->AddCompleteCheck(
            [self] {
              if (self != nullptr) self->m_isEndMotion = true;
            },
            true);
      }
      break;
    case State::Special:
      if (dispatcher != nullptr) {
        dispatcher->AddCompleteCheck(
            [self] {
              // Completing the animation is not enough: the action must also report its attack as
              // ended. With a set attack time the motion loops, so several completions may pass
              // first.
              if (self != nullptr && self->m_specialAction.IsActionAttackEnd()) self->m_isEndMotion = true;
            },
            !m_specialAction.mIsSetAttackTime);
      }
      break;
    case State::Lost: {
      InGameObjectData::DestroyType type;
      switch (m_lostCause) {
        case LostCause::Dead: type = DeadDestroyType(); break;
        case LostCause::Evacuate:
        case LostCause::KeepOut: type = EvacuateDestroyType(); break;
        case LostCause::EvacuatePseudo: type = EvacuatePseudoDestroyType(); break;
        // With any other cause nothing is destroyed and the end flag stays false.
        default: return;
      }
      DestroyObject(type, [self] {
        if (self != nullptr) self->m_isEndMotion = true;
      });
      break;
    }
    case State::BlowOff: StartRoutine(BlowOffToLost(self)); break;
    default: break;
  }
}

// Decides whether the attack goes on with another motion. The current target is kept while it can
// be targeted; otherwise the result is whether a new lock-on, on the blocker or a target,
// succeeds.
bool Character::CheckAddionalAttack() {
  if (!IsAdditionalAttack()) return false;
  if (m_attackData != nullptr) {
    const BattleObject* target = m_attackData->LockTarget();
    if (target != nullptr && target->IsTargetable()) return true;
  }
  return IsLockOnBlocker() ? LockOnBlocker() : LockOnTarget();
}

void Character::UpdateActionState() {
  // The attack interval counts in every state except the two that attack.
  if (m_actionState != State::Attacking && m_actionState != State::Special) IncrementAttackIntervalCounter();
  switch (m_actionState) {
    case State::Appear:
      AppearUpdate();
      if (m_isEndMotion) ChangeState(State::Wait, false);
      break;
    case State::Wait: WaitUpdate(); break;
    case State::Move: MoveUpdate(); break;
    case State::Attacking:
      AttackingUpdate();
      // Set again each tick so that a change of attack speed takes effect in the middle of a
      // motion.
      m_gameGeneralDrawData->ChangeTimeScale(static_cast<float>(m_attackSpeed) / 100.f);
      if (m_isEndMotion) {
        if (CheckAddionalAttack()) {
          ++m_extraMotionId;
          // Replays the attack within the same state, so the leave and enter steps, including the
          // critical roll, do not run again. ChangeAnimation clears m_isEndMotion, which stops
          // this branch from repeating next tick.
          ChangeAnimation(State::Attacking, false);
        } else if (!HasForceNextState()) {
          // Skipped when a forced state is pending, so that the Wait request does not replace it.
          ChangeState(State::Wait, false);
        }
      }
      break;
    case State::Revival:
      RevivalUpdate();
      if (m_isEndMotion) ChangeState(State::Wait, false);
      break;
    case State::Stun:
      StunUpdate();
      if (!Status.IsStun()) ChangeState(State::Wait, false);
      break;
    case State::Petrifaction:
      PetrifactionUpdate();
      if (!Status.IsValid(StatusType::Petrifaction)) ChangeState(State::Wait, false);
      break;
    case State::Frozen:
      FrozenUpdate();
      if (!Status.IsValid(StatusType::Frozen)) ChangeState(State::Wait, false);
      break;
    case State::SpecialWait:
      SpecialWaitUpdate();
      m_specialAction.ActionWait();
      if (m_specialAction.IsActionReady()) {
        if (IsCanSpecialAction(m_specialAction.ActionId())) {
          ChangeState(State::Special, false);
        } else {
          // The action is ready but not allowed: move to the next step of the group and go back to
          // waiting.
          ++m_specialActionGroupStep;
          PrepareNextSpecialAction();
          ChangeState(State::Wait, false);
        }
      }
      break;
    case State::Special:
      SpecialUpdate();
      m_specialAction.Action();
      if (m_isEndMotion) ChangeState(State::Wait, false);
      break;
    case State::Indomitable:
      IndomitableUpdate();
      // Healing gathers as a fraction and is paid out in whole points. At 0.4 per tick the sum
      // reaches 1.2 on the third tick, which heals 1 and carries 0.2 over.
      m_indomitableHealPoint += m_indomitableHealDelta;
      if (m_indomitableHealPoint >= 1.f) {
        const float whole = std::floor(m_indomitableHealPoint);
        if (LifePoint != nullptr) LifePoint->Plus(BattleTruncToInt(whole));
        m_indomitableHealPoint -= whole;
        // Full life ends the state, and is tested only on ticks that paid out a point.
        if (LifePoint != nullptr && LifePoint->IsMax()) ChangeState(State::Wait, false);
      }
      break;
    default: break;
  }
}

void Character::EarlyUpdateActionState() {
  // The state's row decides only on a waiting allocation, a mode change or a special action: on
  // most ticks there is none, and the row is not looked up. An allocation is made only from its
  // data, so neither is held while the flag is clear.
  if (m_specialActionMayWait) m_specialActionMayWait = m_specialActionAllocateData || m_specialAction.IsExistData();
  if (m_specialActionMayWait || m_modeChangeId > 0) {
    const CharacterState::Data& row = CharacterState::GetData(m_actionState);
    // Allocation comes first, so a newly allocated action can already be requested below in the
    // same pass.
    if (m_specialActionAllocateData && row.specialActionAllocatePossible()) {
      m_specialAction.Allocate(this, *m_specialActionAllocateData);
      m_specialActionAllocateData.reset();
    }
    // A mode change takes precedence over a special action. If the row forbids it, the id stays
    // pending for a later tick.
    if (m_modeChangeId > 0 && row.modeChangeNowPossible() && row.modeChangeNextPossible()) {
      ModeChange();
      m_modeChangeId = 0;
    } else if (m_specialAction.IsExistData() && row.specialActionNowPossible() && row.specialActionNextPossible()) {
      // An action that is ready at once skips its wait state.
      ChangeState(m_specialAction.IsActionReady() ? State::Special : State::SpecialWait, false);
    }
  }
  // Runs on every tick, whether or not the block above did anything, because this is where pending
  // requests take effect.
  ChangeActionState(false);
}
