#pragma once

// The per-missile view of a missile row: its speed scaled to the battle's size and the picture's
// own trajectory state.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "masterdata/battle/cBattleActionTables.h"

// The path of a missile's picture; the row's type names live in MissileTrajectory.
class MissileTrajectoryPath : public MissileTrajectory {
 public:
  explicit MissileTrajectoryPath(Type type) : mTrajectory(type) {}

  Type TrajectoryType() const { return mTrajectory; }
  // The arc of an Arrow; zero for every other type. The first call takes the arc's saves.
  engine::Vector3 GetViewPos(int elapsedTime, float speed, engine::Vector3 shotPos, engine::Vector3 targetPos,
                             float highestPoint);
  float GetViewRotation(engine::Vector3 beforePos, engine::Vector3 afterPos) const;
  static engine::Vector3 GetStraightViewPos() { return {}; }
  static float GetStraightViewRotation(engine::Vector3 beforePos, engine::Vector3 afterPos);
  static float GetArrowViewRotation(engine::Vector3 beforePos, engine::Vector3 afterPos);

 private:
  Type mTrajectory;
  float mHighestPointSave = 0.f;
  float mArrivalTimeSave = 0.f;
  bool mInitFlag = false;
};

class MissileData {
 public:
  explicit MissileData(const cMissileData& row);

  const cMissileData& baseData() const { return mBaseData; }
  float speed() const { return mSpeed; }
  MissileTrajectoryPath& missileTrajectory() { return mMissileTrajectory; }
  int landEffect() const { return mBaseData.landEffect; }
  int landHitType() const { return mBaseData.landHitType; }
  int blastEffect() const { return mBaseData.blastEffect; }
  int blastHitType() const { return mBaseData.blastHitType; }
  int shotWaitTime() const { return mBaseData.shotWaitTime; }
  bool lostInvalid() const { return mBaseData.lostInvalid; }
  bool fixedOrientation() const { return mBaseData.fixedOrientation; }
  eRangeShape blastShape() const { return mBaseData.blastShape; }
  int blastRange() const { return mBaseData.blastRange; }
  int blastBreadth() const { return mBaseData.blastBreadth; }
  int blastRotate() const { return mBaseData.blastRotate; }
  int targetBone() const { return mBaseData.targetBone; }
  int drawIndex() const { return mBaseData.drawIndex; }
  int penetrateRange() const { return mBaseData.penetrationRange; }
  int activeTime() const { return mBaseData.activeTime; }
  int damageDuration() const { return mBaseData.damageDuration; }
  const std::vector<int>& damageField() const { return mBaseData.damageField; }
  int finalAction() const { return mBaseData.finalAction; }
  float highestPoint() const { return static_cast<float>(mBaseData.highestPoint) / 100.f; }
  std::optional<int> landEffectSizeOpt() const { return SizeOpt(mBaseData.landEffectSize); }
  std::optional<int> blastEffectSizeOpt() const { return SizeOpt(mBaseData.blastEffectSize); }

  // A new path with fresh saves, only when the type changes.
  void ChangeMissileTrajectory(MissileTrajectory::Type type);

 private:
  static std::optional<int> SizeOpt(int size) { return size >= 1 ? std::optional<int>(size) : std::nullopt; }

  cMissileData mBaseData;
  float mSpeed = 0.f;
  // Held in place: one block fewer for every shot.
  MissileTrajectoryPath mMissileTrajectory;
};
