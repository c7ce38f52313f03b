/*
 * Flies a missile along a line through its target and strikes the objects of the other side that
 * it touches on the way. The landing test collects newly touched objects, Landing queues their
 * hits and starts a blast timer for each, and LateAction runs those timers. The list of objects
 * already hit is shared by these steps and keeps an object from being struck twice. The missile is
 * lost only after its last timer has fired.
 */
#include "battle/units/missiles/PenetrationMissile.h"

#include <algorithm>
#include <cmath>

#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/stage/grid/CollisionManager.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/standins/MapAreaStandIn.h"
#include "engine/core/Transform.h"

namespace {

// Squared distance in x and y from a point to the segment a-b.
float SqrDistanceToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
  const float abx = b.x - a.x, aby = b.y - a.y;
  const float len = abx * abx + aby * aby;
  // A segment of no length is treated as the point a, which avoids a division by zero. The clamp
  // keeps the nearest point on the segment: for p (3, 1), a (0, 0) and b (2, 0), t is 1.5, becomes
  // 1, and the result is 1 + 1 = 2.
  float t = len > 0.f ? ((p.x - a.x) * abx + (p.y - a.y) * aby) / len : 0.f;
  t = std::clamp(t, 0.f, 1.f);
  const float dx = a.x + abx * t - p.x, dy = a.y + aby * t - p.y;
  return dx * dx + dy * dy;
}

}  // namespace

void PenetrationMissile::SetupMissile(const std::shared_ptr<MissileData>& data, const DamageCalculater& assaultData,
                                      engine::Vector3 shotPos) {
  (void)assaultData, (void)shotPos;
  if (const cEffectData* effect = ParticleResourceLoader::GetLoadDataFromEffectId(LandEffect())) {
    mBlastWaitTime = effect->damageDelay;
  }
  // The row's range is in hundredths, so 150 at a size rate of 1 reaches 1.5 units.
  mAttackRange = BattleSizeRate::Get() * static_cast<float>(data->penetrateRange()) / 100.f;
}

void PenetrationMissile::LateSetup() {
  BattleObject* target = mTargetObject.get();
  if (target == nullptr) return;
  const engine::Vector3 aim = GetTargetPosition(mData.get(), target);
  const engine::Vector3 direction = (aim - mShotPos).normalized();
  // Past the target to the far side of the map.
  mTargetPos = mShotPos + direction * (MapAreaStandIn::DiagonalLength() / 100.f);
  // The path now runs on beyond the target, so the time is measured again over its full length.
  mGiveupTrackingTime = CalcGiveupTrackingTime(mShotPos, mTargetPos);
}

void PenetrationMissile::SetMissilePosition(engine::Vector3 position, bool isSetDirection) {
  transform()->SetLocalPosition(position);
  if (isSetDirection) SetLocalRotation(transform()->localPosition(), mTargetPos);
}

bool PenetrationMissile::AlreadyHit(const BattleObject* object) const {
  return std::any_of(mAlreadyHitObject.begin(), mAlreadyHitObject.end(),
                     [object](const engine::Ref<BattleObject>& o) { return o == object; });
}

// Besides answering, this fills the hit list that Landing empties, so the two belong together. It
// is true only when an object was newly added.
bool PenetrationMissile::IsLanding() {
  const eBattleObjectType side = StruckSide(mData->blastHitType());
  auto bone = static_cast<BoneSearcher::BoneType>(mData->targetBone());
  if (bone == BoneSearcher::BoneType::None) bone = BoneSearcher::BoneType::Target;
  bool added = false;
  for (BattleObject* object : CollisionManager::TargetableList()) {
    if (!HasFlag(object->ObjectType(), side) || AlreadyHit(object)) continue;
    const engine::Vector3 point = GetTargetPosition(mData.get(), object);
    const float body = object->ReceiveRangeData() != nullptr ? static_cast<float>(object->ReceiveRange()) / 100.f : 0.f;
    const float reach = mAttackRange + body;
    float sqr = 0.f;
    // An instant missile never passes through the points between, so the whole line from shot to
    // target is tested at once.
    if (IsInstantLand()) {
      sqr = SqrDistanceToSegment(point, mShotPos, mTargetPos);
    } else {
      const float dx = point.x - mPosition.x, dy = point.y - mPosition.y;
      sqr = dx * dx + dy * dy;
    }
    if (sqr > reach * reach) continue;
    const bool listed = std::any_of(mHitParamList.begin(), mHitParamList.end(),
                                    [object](const HitParam& p) { return p.hitObject == object; });
    if (listed) continue;
    // The place kept is the missile's own position at the touch, not the object's, and the blast
    // may later start from it.
    mHitParamList.push_back({object, mPosition});
    added = true;
  }
  return added;
}

void PenetrationMissile::Landing() {
  if (IsInstantLand()) SetPosition(mTargetPos, true);
  bool reflected = false;
  for (const HitParam& param : mHitParamList) {
    BattleObject* object = param.hitObject.get();
    if (object == nullptr) continue;
    const int probability = CalcReflection(object, ReflectionCalcMode::Each, HitType::Landing);
    QueueHit(*mLandAssaultBaseData, object, param.hitPos, probability);
    reflected = probability != 0;
    mAlreadyHitObject.push_back(param.hitObject);
  }
  if (reflected) {
    mReflection = true;
    mState = State::LaunchEnd;
  } else if (mData->blastShape() != eRangeShape::None) {
    // The timers hold copies of the entries, because the hit list is cleared right after.
    for (const HitParam& param : mHitParamList) mBlastActivator.push_back({param, true, 0});
  }
  mHitParamList.clear();
}

void PenetrationMissile::LateAction() {
  for (size_t i = 0; i < mBlastActivator.size(); ++i) {
    BlastActivator& activator = mBlastActivator[i];
    if (!activator.enable) continue;
    // With a wait of 2, two ticks pass and the third blasts.
    const int c = activator.blastWaitCounter++;
    if (c < mBlastWaitTime) continue;
    // Objects struck so far are left out of this blast, and those it strikes are added for the
    // next one.
    mExcludeObjects = mAlreadyHitObject;
    // A shot aimed at an object blasts where it found each object; one aimed at a point, there.
    if (mTargetObject != nullptr) mTargetFootPos = activator.hitParam.hitPos;
    for (BattleObject* struck : LandingBlast()) mAlreadyHitObject.push_back(struck);
    for (int id : mData->damageField()) {
      if (id > 0) CreateDamageField(id);
    }
    mBlastActivator[i].enable = false;
  }
}

bool PenetrationMissile::IsLaunchEnd() {
  // The map test takes hundredths, so the range in units is multiplied back by 100.
  return IsInstantLand() || mElapsedTime == mGiveupTrackingTime ||
         !MapAreaStandIn::IsInMapAreaPos(mPosition, mAttackRange * 100.f);
}

void PenetrationMissile::LaunchEnd() {
  if (mData->finalAction() != 1) return;
  mState = State::ReturnShotPos;
  mTargetPos = mShotPos;
}

bool PenetrationMissile::IsLost() {
  return std::none_of(mBlastActivator.begin(), mBlastActivator.end(), [](const BlastActivator& a) { return a.enable; });
}
