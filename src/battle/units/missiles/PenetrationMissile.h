#pragma once

// A missile that flies straight across the map through its target, striking every object of the
// other side it passes exactly once, each with a delayed blast of its own.

#include <vector>

#include "battle/units/missiles/Missile.h"

class PenetrationMissile : public engine::Cloneable<PenetrationMissile, Missile> {
 public:
  struct HitParam {
    engine::Ref<BattleObject> hitObject;
    engine::Vector3 hitPos;
  };
  struct BlastActivator {
    HitParam hitParam;
    bool enable = true;
    int blastWaitCounter = 0;
  };

  void SetupMissile(const std::shared_ptr<MissileData>& data, const DamageCalculater& assaultData,
                    engine::Vector3 shotPos) override;
  void LateSetup() override;
  bool IsUpdateTargetPos() const override { return false; }
  void SetMissilePosition(engine::Vector3 position, bool isSetDirection) override;
  bool IsLanding() override;
  void Landing() override;
  void LateAction() override;
  bool IsLaunchEnd() override;
  void LaunchEnd() override;
  bool IsLost() override;
  bool IsReturnShotPos() override { return IsInstantLand() || IsWithinStep(mShotPos); }

  const std::vector<engine::Ref<BattleObject>>& AlreadyHitObjects() const { return mAlreadyHitObject; }
  float AttackRange() const { return mAttackRange; }

 private:
  bool AlreadyHit(const BattleObject* object) const;

  std::vector<HitParam> mHitParamList;
  std::vector<engine::Ref<BattleObject>> mAlreadyHitObject;
  std::vector<BlastActivator> mBlastActivator;
  float mAttackRange = 0.f;
};
