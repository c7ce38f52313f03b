#pragma once

// A beam drawn as a line from the shooter across the map: it strikes the nearest object on the
// line (or every object on it when piercing) at a fixed cadence for its active time, then its tail
// retracts.

#include <vector>

#include "battle/units/missiles/Missile.h"

namespace engine {
class LineRenderer;
}

class LaserMissile : public engine::Cloneable<LaserMissile, Missile> {
 public:
  static constexpr float HeadTailPositionZ = -5.0f;
  // This shooter's beams test objects by their own position, without their body.
  static constexpr int BonePointOnlyResourceId = 52003;

  struct HitParam {
    engine::Ref<BattleObject> hitObject;
    float damageDuration = 0.f;
  };

  int LandEffect() const override { return 0; }
  void Setup(std::shared_ptr<MissileData> data, const DamageCalculater& assaultData, engine::Vector3 shotPos,
             BattleObject* target, int characterResourceIndex) override;
  void SetupMissile(const std::shared_ptr<MissileData>& data, const DamageCalculater& assaultData,
                    engine::Vector3 shotPos) override;
  void SetMissilePosition(engine::Vector3 position, bool isSetDirection) override;
  void SetStartPosition(engine::Vector3 position);
  bool IsUpdateTargetPos() const override { return false; }
  bool IsLanding() override;
  void Landing() override;
  bool IsLaunchEnd() override;
  void LaunchEnd() override;
  bool IsLost() override;

  bool IsPenetration = false;
  const std::vector<engine::Ref<BattleObject>>& TargetList() const { return mTargetList; }
  engine::Vector3 LandingPos() const { return mLandingPos; }

 private:
  void PlaceEnds();
  engine::Vector3 BonePoint(const BattleObject& object) const;
  engine::Vector3 ProjectOnBeam(engine::Vector3 point) const;
  // The cadence: struck on the counter's first tick and whenever it reaches the duration.
  bool CountStrike(float& counter) const;
  void Strike(BattleObject* object, engine::Vector3 origin, engine::Vector3 effectPos);

  engine::Ref<engine::LineRenderer> mLaserLine;
  engine::Ref<engine::GameObject> mLaserHeadObject;
  engine::Ref<engine::GameObject> mLaserTailObject;
  engine::Ref<engine::GameObject> mLaserTailImpactObject;
  engine::Ref<BattleObject> mBeforeTargetObject;
  engine::Ref<BattleObject> mTrackedObject;
  engine::Vector3 mLandingPos;
  engine::Vector3 mLandingEffectPos;
  float mDamageDuration = 0.f;
  engine::Vector3 mLaserDirection{-1.f, 0.f, 0.f};
  float mLaserRadius = 1.f;
  bool mIgnoreTargetRadius = false;
  std::vector<engine::Ref<BattleObject>> mTargetList;
  std::vector<HitParam> mHitParamList;
};
