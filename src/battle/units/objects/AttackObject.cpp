/*
 * Drives a unit's attacks from the events of its skeleton animation. Set-up hooks the hit event of
 * each motion to a replaceable handler, whose default turns to the target, works out the shot
 * position and lets the attack data strike. Rapid fire then repeats the strike from that same
 * position, counted in ticks by UpdateMotion. A shot count of zero means that no rapid fire is
 * running.
 */
#include "battle/units/objects/AttackObject.h"

#include <cmath>
#include <string>
#include <string_view>

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/Transform.h"
#include "foundation/core/Global.h"

const std::vector<InGameObjectEvent::EventType> AttackObject::SkeletonAttackEventTypes = {
    InGameObjectEvent::EventType::ATTACK_START, InGameObjectEvent::EventType::ATTACK_READY,
    InGameObjectEvent::EventType::ATTACK_TRIGGER, InGameObjectEvent::EventType::ATTACK_WAIT,
    InGameObjectEvent::EventType::ATTACK_END};

void AttackObject::IncrementAttackIntervalCounter() { m_attackIntervalCounter += static_cast<int>(Global::DeltaTime()); }

void AttackObject::SetAdditionalAttack(int additionalAttackCount, bool isLockOnBlocker) {
  m_additionalAttackCount = additionalAttackCount;
  m_isLockOnBlocker = isLockOnBlocker;
}

void AttackObject::ResetAttackData(bool isResetInverval) {
  if (m_attackData != nullptr) m_attackData->Reset();
  m_attackCount = 1;
  m_additionalAttackCount = 1;
  m_isLockOnBlocker = false;
  m_attackCounter = 0;
  if (isResetInverval) m_attackIntervalCounter = 0;
}

void AttackObject::ResetRapidFireData() {
  m_shotCount = 0;
  m_shotCounter = 0;
  m_shotInterval = 0;
  m_shotIntervalCounter = 0;
  m_shotPos = {};
}

void AttackObject::SetAttackHitFunction(SkeletonEventCall func) {
  // An empty function is ignored, so the handler set before stays in use.
  if (func) m_attackHitFunction = std::move(func);
}

void AttackObject::SetDefaultAttackHitFunction() {
  // The handler holds a reference and tests it on each call, so an event that arrives after the
  // object is gone does nothing.
  engine::Ref<AttackObject> self(this);
  m_attackHitFunction = [self](const engine::SkeletonEvent* event) {
    if (self != nullptr) self->AttackFunction(event);
  };
}

void AttackObject::SetupAttackData(std::shared_ptr<::AttackData> attackData, std::vector<cMotionData>* motionData) {
  m_attackData = std::move(attackData);
  // Without motions the attack data is still stored, but no event is hooked up.
  if (motionData == nullptr) return;
  InGameObjectEvent* dispatcher = m_gameGeneralDrawData->GetInGameObjectEvent();
  engine::Ref<AttackObject> self(this);
  for (cMotionData& motion : *motionData) {
    if (dispatcher != nullptr) {
      dispatcher->AddAnimDivideData(motion.motionName, &SkeletonAttackEventTypes, &motion.motionFrames);
      dispatcher->AddKeyframeAction(
          motion.motionName, InGameObjectEvent::EventType::ATTACK_HIT,
          [self](const engine::SkeletonEvent* event) {
            if (self != nullptr) self->ActAttackHitFunction(event);
          },
          false);
    }
    SetDefaultAttackHitFunction();
  }
}

engine::Vector3 AttackObject::GetShotPos(const engine::SkeletonEvent* event) const {
  if (event == nullptr) return {};
  // "bone" or "ATTACK,bone[,...]": the first field, or the second after ATTACK when there is one.
  const std::string_view text = event->stringValue;
  const std::size_t comma = text.find(',');
  std::string_view bone = text.substr(0, comma);
  // "ATTACK,hand,x" gives "hand" and "hand,x" gives "hand" too. When nothing follows the comma,
  // "ATTACK" itself is taken as the bone name.
  if (bone == "ATTACK" && comma != std::string_view::npos && comma + 1 < text.size()) {
    const std::string_view rest = text.substr(comma + 1);
    bone = rest.substr(0, rest.find(','));
  }
  // The bone's offset is scaled by the size rate before the unit's position is added: offset 1.5
  // at rate 2 on a unit at x 4 gives 7.
  const engine::Vector3 offset = SkeletonBoneSearcher::GetBonePosition(*gameObject(), std::string(bone));
  const float rate = BattleSizeRate::Get();
  return {offset.x * rate + m_position.x, offset.y * rate + m_position.y, offset.z * rate + m_position.z};
}

void AttackObject::AttackFunction(const engine::SkeletonEvent* event) {
  if (m_attackData == nullptr) return;
  LookAtAttackTarget();
  ++AttackTimes;
  ++m_attackCounter;
  ++m_shotCounter;
  // Kept in a member because later rapid-fire shots have no event to read it from.
  m_shotPos = GetShotPos(event);
  StartAttack();
  m_attackData->Attack(m_shotPos);
  EndAttack();
  // With an attack count of 3, the first and second hits send the animation back to its ready
  // point, and the third lets it play on.
  if (m_attackCounter < m_attackCount) {
    if (InGameObjectEvent* dispatcher = m_gameGeneralDrawData->GetInGameObjectEvent()) {
      dispatcher->Seek(InGameObjectEvent::EventType::ATTACK_READY, true);
    }
  }
  // Outside rapid fire this undoes the shot counted above, so the next burst starts from zero.
  if (m_shotCount == 0) ResetRapidFireData();
}

void AttackObject::UpdateRapidFire() {
  if (m_shotCount == 0) return;
  const int before = m_shotIntervalCounter;
  m_shotIntervalCounter = before + 1;
  // The old value is compared: with an interval of 2 the calls see 0, 1, 2 and 3, and the fourth
  // one fires. The shot fired by the event itself is already in the counter, so a count of 3 adds
  // two shots here.
  if (before > m_shotInterval) {
    if (m_attackData != nullptr) m_attackData->Attack(m_shotPos);
    m_shotIntervalCounter = 0;
    ++m_shotCounter;
  }
  if (m_shotCounter >= m_shotCount) ResetRapidFireData();
}

void AttackObject::ActAttackHitFunction(const engine::SkeletonEvent* event) {
  ActAttackHit(event);
  if (m_attackHitFunction) {
    // The copy keeps the running function alive even if the handler installs a different one while
    // it is being called.
    const SkeletonEventCall call = m_attackHitFunction;
    call(event);
  }
}

void AttackObject::UpdateMotion() {
  m_gameGeneralDrawData->Action();
  UpdateRapidFire();
}

AttackObject::AttackDirectionType AttackObject::GetTargetAttackDirectionType() const {
  if (m_attackData == nullptr) return AttackDirectionType::Front;
  const engine::Vector3 from = transform()->position();
  const engine::Vector3 to = m_attackData->GetTargetPos();
  const float dy = to.y - from.y;
  const float dx = to.x - from.x;
  const float angle = static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx))) * 57.29578f;
  if (angle >= 35.f) return AttackDirectionType::Top;
  if (angle <= -35.f) return AttackDirectionType::Bottom;
  return AttackDirectionType::Front;
}

void AttackObject::FaceTowards(const FieldObject* target) {
  if (target == nullptr) return;
  // A target at the same x counts as being on the right.
  SetLookAtRight(target->GetPosition().x >= m_position.x, false);
}

void AttackObject::LookAtAttackTarget() {
  if (m_attackData != nullptr) FaceTowards(m_attackData->LockTarget());
}

void AttackObject::LookAtBlockTarget() {
  if (m_attackData != nullptr) FaceTowards(m_attackData->BlockCharacter());
}
