/*
 * Turns a missile row into a scaled speed and computes the height and angle at which the picture
 * is drawn. The arc is an offset to add to the flight position, and its first evaluation fixes the
 * reference that later ones are scaled by.
 */
#include "battle/units/missiles/MissileData.h"

#include <algorithm>
#include <cmath>

#include "battle/core/ranges/BattleSizeRate.h"

engine::Vector3 MissileTrajectoryPath::GetViewPos(int elapsedTime, float speed, engine::Vector3 shotPos,
                                                  engine::Vector3 targetPos, float highestPoint) {
  if (mTrajectory != Type::Arrow || speed <= 0.f) return {};
  // The longer axis counts as the distance, not the diagonal: an offset of (3, 4) is 4, which at
  // speed 0.5 takes 8 ticks.
  const float d = std::max(std::fabs(targetPos.x - shotPos.x), std::fabs(targetPos.y - shotPos.y));
  const float t = d / speed;
  if (!mInitFlag) {
    mInitFlag = true;
    mArrivalTimeSave = t;
    mHighestPointSave = std::min(d, 3.0f) * highestPoint;
  }
  // The height follows the current flight time relative to the saved one, so a target that moves
  // away stretches the arc. A first call at zero distance saves zero and leaves the arc flat.
  const float h = mArrivalTimeSave == 0.f ? 0.f : t / mArrivalTimeSave * mHighestPointSave;
  const float elapsed = static_cast<float>(elapsedTime);
  // Ends the arc on arrival and also keeps a zero flight time out of the division below.
  if (!(t > elapsed)) return {};
  const float u = 2.f * elapsed / t - 1.f;
  // A parabola peaking at h / 2. With distance 10, speed 0.5 and highestPoint 1, t is 20 and h is
  // 3: tick 0 gives 0, tick 5 gives 1.125 and tick 10 gives 1.5.
  return {0.f, h / 2.f - u * u * h / 2.f, 0.f};
}

float MissileTrajectoryPath::GetStraightViewRotation(engine::Vector3 beforePos, engine::Vector3 afterPos) {
  // Converts radians to degrees and treats a picture pointing up as unrotated: upward movement
  // gives 0 and movement to the right gives -90.
  return std::atan2(afterPos.y - beforePos.y, afterPos.x - beforePos.x) * 57.29578f - 90.f;
}

float MissileTrajectoryPath::GetArrowViewRotation(engine::Vector3 beforePos, engine::Vector3 afterPos) {
  return GetStraightViewRotation(beforePos, afterPos);
}

float MissileTrajectoryPath::GetViewRotation(engine::Vector3 beforePos, engine::Vector3 afterPos) const {
  if (mTrajectory == Type::Straight || mTrajectory == Type::Arrow) return GetStraightViewRotation(beforePos, afterPos);
  return 0.f;
}

// The size rate is read once here, so a later change of battle size does not alter a shot already
// made. A row speed of 50 gives 0.5 per tick at rate 1.
MissileData::MissileData(const cMissileData& row)
    : mBaseData(row),
      mSpeed(static_cast<float>(row.speed) / 100.f * BattleSizeRate::Get()),
      mMissileTrajectory(row.trajectory) {}

// Asking for the current type is harmless in mid-flight, because the saved arc survives.
void MissileData::ChangeMissileTrajectory(MissileTrajectory::Type type) {
  if (type != mMissileTrajectory.TrajectoryType()) mMissileTrajectory = MissileTrajectoryPath(type);
}
