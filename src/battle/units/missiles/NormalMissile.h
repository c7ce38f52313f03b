#pragma once

// A missile that flies to one target (tracking a moving object), strikes it on landing, blasts
// after the land effect's delay, may leave damage fields, and then ends or flies back.

#include "battle/units/missiles/Missile.h"

class NormalMissile : public engine::Cloneable<NormalMissile, Missile> {
 public:
  void SetupMissile(const std::shared_ptr<MissileData>& data, const DamageCalculater& assaultData,
                    engine::Vector3 shotPos) override;
  void SetMissilePosition(engine::Vector3 position, bool isSetDirection) override;
  bool IsUpdateTargetPos() const override { return mState != State::ReturnShotPos; }
  bool IsLanding() override;
  void Landing() override;
  bool IsLaunchEnd() override { return mElapsedTime == mGiveupTrackingTime; }
  bool IsReturnShotPos() override { return IsInstantLand() || IsWithinStep(mTargetPos); }
};
