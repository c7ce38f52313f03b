#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/units/objects/FieldObject.h"
#include "battle/units/targeting/AttackData.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

// The attack timing layer of a field object: the interval counter, attacks per motion, rapid fire
// at a fixed tick spacing, the attack-hit callback that the animation's hit event triggers and
// the shot position read from a bone named in that event.
class AttackObject : public FieldObject {
 public:
  enum class AttackDirectionType : int { Front = 0, Top = 1, Bottom = 2 };

  static const std::vector<InGameObjectEvent::EventType> SkeletonAttackEventTypes;

  virtual void StartAttack() = 0;
  virtual void EndAttack() = 0;
  virtual void ActAttackHit(const engine::SkeletonEvent* event) { (void)event; }

  ::AttackData* AttackData() const { return m_attackData.get(); }
  const std::shared_ptr<::AttackData>& AttackDataPtr() const { return m_attackData; }
  int AttackTimes = 0;

  bool IsAttackReady() const { return m_attackIntervalCounter >= m_attackInterval; }
  void IncrementAttackIntervalCounter();
  void SetAttackInterval(int value) { m_attackInterval = value; }
  void SetAttackCount(int value) { m_attackCount = value; }
  void SetShotCount(int value) { m_shotCount = value; }
  void SetShotInterval(int value) { m_shotInterval = value; }
  int AttackIntervalCounter() const { return m_attackIntervalCounter; }
  int AttackCounter() const { return m_attackCounter; }
  int ShotCount() const { return m_shotCount; }
  int ShotCounter() const { return m_shotCounter; }
  engine::Vector3 ShotPos() const { return m_shotPos; }
  void SetAdditionalAttack(int additionalAttackCount, bool isLockOnBlocker);
  bool IsAdditionalAttack() const { return m_attackCounter < m_additionalAttackCount; }
  bool IsLockOnBlocker() const { return m_isLockOnBlocker; }
  void ResetAttackData(bool isResetInverval);
  void ResetAttackCount() { AttackTimes = 0; }
  void ResetRapidFireData();
  void SetAttackHitFunction(SkeletonEventCall func);
  void SetDefaultAttackHitFunction();
  // Registers each motion's keyframe division and hit callback; negative frame counts in the
  // motion rows are replaced by the natural segment lengths.
  void SetupAttackData(std::shared_ptr<::AttackData> attackData, std::vector<cMotionData>* motionData);
  engine::Vector3 GetShotPos(const engine::SkeletonEvent* event) const;
  void AttackFunction(const engine::SkeletonEvent* event);
  void UpdateRapidFire();
  void ActAttackHitFunction(const engine::SkeletonEvent* event);
  void UpdateMotion();
  AttackDirectionType GetTargetAttackDirectionType() const;
  void LookAtAttackTarget();
  void LookAtBlockTarget();

 protected:
  void FaceTowards(const FieldObject* target);
  // The interval and the counts, which the step and the buff pass write on every tick, on one
  // line with the attack data they read and the rapid fire's count the step tests.
  int m_attackInterval = 0;
  int m_attackIntervalCounter = 0;
  int m_attackCount = 0;
  int m_attackCounter = 0;
  std::shared_ptr<::AttackData> m_attackData;
  int m_shotCount = 0;
  int m_shotCounter = 0;
  int m_shotInterval = 0;
  int m_shotIntervalCounter = 0;
  int m_additionalAttackCount = 0;
  bool m_isLockOnBlocker = false;
  engine::Vector3 m_shotPos;
  SkeletonEventCall m_attackHitFunction;
};
