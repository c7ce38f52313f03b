/*
 * Turns a missile into a beam: a two-point line whose point 0 is the tail at the shooter and point
 * 1 the head. Setup fixes the aim once, so mTargetPos does not follow a moving target. On each
 * launching tick the base Action extends the head, then IsLanding rebuilds mTargetList and
 * mTrackedObject, and Landing reads them to strike, so those two must run in that order. When the
 * active time is over, LaunchEnd rewinds mPosition to the shot point and IsLost walks the tail
 * toward mTargetPos until it arrives.
 */
#include "battle/units/missiles/LaserMissile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/stage/grid/CollisionManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/standins/MapAreaStandIn.h"
#include "engine/core/Transform.h"
#include "engine/tween/LineRenderer.h"

namespace {

// Searches depth first and returns the first match, so a hit deep under an early child wins over a
// later sibling. The root itself is not compared, and a null root gives null.
engine::Transform* FindDescendant(engine::Transform* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* child = root->GetChild(i);
    if (child->gameObject()->name() == name) return child;
    if (engine::Transform* found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

// Drops z before normalising: (3, 4, 9) becomes (0.6, 0.8, 0). A vector with no length in the
// plane returns the default vector instead of dividing by zero.
engine::Vector3 UnitXY(engine::Vector3 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 0.f ? engine::Vector3{v.x / len, v.y / len, 0.f} : engine::Vector3{};
}

}  // namespace

// Goes through the base overload that takes a position, so mTargetObject stays unset by this call
// and the aim is a fixed point. Without a target the shot point is also the end point, which
// leaves a beam of no length.
void LaserMissile::Setup(std::shared_ptr<MissileData> data, const DamageCalculater& assaultData, engine::Vector3 shotPos,
                         BattleObject* target, int characterResourceIndex) {
  if (target == nullptr) {
    Missile::Setup(std::move(data), assaultData, shotPos, shotPos, characterResourceIndex);
    return;
  }
  // Reads data, so it has to come before the std::move below. The end point lies one map diagonal
  // away along this direction, past the target, so the beam crosses the field wherever the target
  // stands.
  const engine::Vector3 direction = UnitXY(GetTargetPosition(data.get(), target) - shotPos);
  const float length = MapAreaStandIn::DiagonalLength() / 100.f;
  const engine::Vector3 from{shotPos.x, shotPos.y, shotPos.z};
  Missile::Setup(std::move(data), assaultData, from, from + direction * length, characterResourceIndex);
}

// Called from the shared Missile::Setup after mTargetPos and the attack context exist but before
// mShotPos is stored, hence the use of the shotPos parameter.
void LaserMissile::SetupMissile(const std::shared_ptr<MissileData>& data, const DamageCalculater& assaultData,
                                engine::Vector3 shotPos) {
  (void)data;
  mLaserDirection = UnitXY(mTargetPos - shotPos);
  mCollisionBone = BoneSearcher::BoneType::Target;
  // A reflected beam hit is nullified but sends nothing back.
  mMissileAttackContext->SetCanCounter(false);
  const BattleObject* shooter = assaultData.Attacker();
  if (shooter != nullptr && HasFlag(shooter->ObjectType(), eBattleObjectType::Enemy) && shooter->Data != nullptr &&
      shooter->Data->ResourceId() == BonePointOnlyResourceId) {
    mIgnoreTargetRadius = true;
    mCollisionBone = BoneSearcher::BoneType::Default;
  }
  // With no line to draw, the missile is marked lost and deletable at once. The shared Setup still
  // goes on to call SetPosition, which is why the position setters check mLaserLine again.
  mLaserLine = gameObject()->GetComponentInChildren<engine::LineRenderer>(true);
  if (mLaserLine == nullptr) {
    mState = State::Lost;
    IsDelete = true;
    return;
  }
  mLaserLine->SetStartWidth(mLaserLine->startWidth() * BattleSizeRate::Get());
  mLaserLine->SetEndWidth(mLaserLine->endWidth() * BattleSizeRate::Get());
  // Taken after the width was scaled, so the hit width matches the drawn start of the beam: a
  // scaled width of 3 gives a radius of 1.5.
  mLaserRadius = mLaserLine->startWidth() * 0.5f;
  if (engine::Transform* head = FindDescendant(transform(), "head")) mLaserHeadObject = head->gameObject();
  if (engine::Transform* tail = FindDescendant(transform(), "tail")) {
    mLaserTailObject = tail->gameObject();
    if (engine::Transform* impact = FindDescendant(tail, "impact")) mLaserTailImpactObject = impact->gameObject();
  }
  SetStartPosition(shotPos);
  if (IsInstantLand()) SetMissilePosition(mTargetPos, true);
}

// Moves only the head of the line. The missile's own transform stays where it is, so the rotation
// step in Missile::Action sees no change and PlaceEnds does the turning.
void LaserMissile::SetMissilePosition(engine::Vector3 position, bool isSetDirection) {
  (void)isSetDirection;
  if (mLaserLine == nullptr) return;
  mLaserLine->SetPosition(1, position);
  PlaceEnds();
}

void LaserMissile::SetStartPosition(engine::Vector3 position) {
  if (mLaserLine == nullptr) return;
  mLaserLine->SetPosition(0, position);
  PlaceEnds();
}

void LaserMissile::PlaceEnds() {
  // The extra -90 suits pieces that point up when unrotated: a beam along +x gives -90 degrees,
  // one along +y gives 0.
  const float angle = std::atan2(mLaserDirection.y, mLaserDirection.x) * 57.29578f - 90.f;
  const auto place = [&](const engine::Ref<engine::GameObject>& piece, engine::Vector3 point) {
    if (piece == nullptr) return;
    piece->transform()->SetPosition({point.x, point.y, HeadTailPositionZ});
    piece->transform()->SetLocalEulerAngles({0.f, 0.f, angle});
  };
  place(mLaserHeadObject, mLaserLine->GetPosition(1));
  place(mLaserTailObject, mLaserLine->GetPosition(0));
}

engine::Vector3 LaserMissile::BonePoint(const BattleObject& object) const {
  return object.GetPosition() + SkeletonBoneSearcher::GetBonePosition(*object.gameObject(), mCollisionBone);
}

// Finds the closest point on the segment from mShotPos to mTargetPos; len is the squared length.
// With a beam from (0, 0) to (10, 0), the point (4, 3) gives t = 40 / 100 = 0.4 and lands on (4,
// 0). Clamping t keeps points behind the shooter or past the end on the nearer end, and a beam of
// no length yields the shot point.
engine::Vector3 LaserMissile::ProjectOnBeam(engine::Vector3 point) const {
  const float abx = mTargetPos.x - mShotPos.x, aby = mTargetPos.y - mShotPos.y;
  const float len = abx * abx + aby * aby;
  float t = len > 0.f ? ((point.x - mShotPos.x) * abx + (point.y - mShotPos.y) * aby) / len : 0.f;
  t = std::clamp(t, 0.f, 1.f);
  return {mShotPos.x + abx * t, mShotPos.y + aby * t, mTargetPos.z};
}

// Tests against the whole segment, not just the part drawn so far. Both results are rebuilt on
// every call, so nothing carries over from the tick before.
bool LaserMissile::IsLanding() {
  const eBattleObjectType side = StruckSide(mData->blastHitType());
  mTargetList.clear();
  mTrackedObject = nullptr;
  float nearest = 0.f;
  for (BattleObject* object : CollisionManager::TargetableList()) {
    if (!HasFlag(object->ObjectType(), side)) continue;
    const engine::Vector3 point = BonePoint(*object);
    const engine::Vector3 onBeam = ProjectOnBeam(point);
    // Receive ranges are in hundredths: a beam radius of 1 and a range of 50 reach 1.5. Exact
    // contact counts as a hit.
    float reach = mLaserRadius;
    if (!mIgnoreTargetRadius && object->ReceiveRangeData() != nullptr) {
      reach += static_cast<float>(object->ReceiveRange()) / 100.f;
    }
    const float dx = point.x - onBeam.x, dy = point.y - onBeam.y;
    if (dx * dx + dy * dy > reach * reach) continue;
    mTargetList.push_back(object);
    const float sx = point.x - mShotPos.x, sy = point.y - mShotPos.y;
    const float sqr = sx * sx + sy * sy;
    // Nearest is measured from the shot point to the bone point. On a tie the earlier object in
    // the list stays tracked.
    if (mTrackedObject == nullptr || sqr < nearest) {
      mTrackedObject = object;
      nearest = sqr;
    }
  }
  return !mTargetList.empty();
}

// With a duration of 3, calls 1, 3, 4, 6 and 7 strike: the counter returns to 0 on reaching 3, and
// a counter at 0 strikes again on the next call. A duration of 1 or less strikes on every call.
bool LaserMissile::CountStrike(float& counter) const {
  const bool first = counter == 0.f;
  counter += 1.f;
  if (counter >= static_cast<float>(mData->damageDuration())) {
    counter = 0.f;
    return true;
  }
  return first;
}

void LaserMissile::Strike(BattleObject* object, engine::Vector3 origin, engine::Vector3 effectPos) {
  // First mode stores the answer per object, so repeated strikes of one beam reuse the same
  // probability.
  const int probability = CalcReflection(object, ReflectionCalcMode::First, HitType::Landing);
  auto hit = mLandAssaultBaseData->AddBlocker(object);
  hit->SetDamageOrigin(origin);
  hit->SetMissileAttackContext(mMissileAttackContext);
  hit->SetReflectionDamageProbability(probability);
  // The hit's own effect is cleared because the landing effect is played below at a point on the
  // beam.
  hit->ClearEffect();
  DamageCalcManager::Instance()->Add(std::move(hit));
  mLandingEffectPos = effectPos;
  PlayEffect(mData->landEffect(), effectPos, true);
}

void LaserMissile::Landing() {
  if (!IsPenetration) {
    BattleObject* object = mTrackedObject.get();
    if (object == nullptr) return;
    mLandingPos = ProjectOnBeam(Missile::GetTargetPosition(mData.get(), object));
    // Cuts the line at the struck object. The next tick's SetPosition sets the head again from
    // mPosition, so the beam regains its length once nothing blocks it.
    mLaserLine->SetPosition(1, mLandingPos);
    PlaceEnds();
    // A new nearest object starts its own cadence and is struck on this very tick.
    if (!(mBeforeTargetObject == object)) mDamageDuration = 0.f;
    mBeforeTargetObject = object;
    if (CountStrike(mDamageDuration)) Strike(object, mTargetPos, mLandingPos);
    return;
  }
  // The hit list follows the beam's order, keeping the counters of objects still on it.
  size_t i = 0;
  for (const auto& ref : mTargetList) {
    BattleObject* object = ref.get();
    if (object == nullptr) continue;
    // Entries before i are already placed, so the search starts at i. With [A, B, C] stored and C,
    // A on the beam, the swaps give [C, B, A], then [C, A, B], and the resize drops B. If B comes
    // back, it starts at 0 and is struck at once.
    auto it = std::find_if(mHitParamList.begin() + static_cast<std::ptrdiff_t>(i), mHitParamList.end(),
                           [object](const HitParam& p) { return p.hitObject == object; });
    if (it != mHitParamList.end()) {
      std::iter_swap(mHitParamList.begin() + static_cast<std::ptrdiff_t>(i), it);
    } else {
      mHitParamList.insert(mHitParamList.begin() + static_cast<std::ptrdiff_t>(i), HitParam{object, 0.f});
    }
    ++i;
  }
  mHitParamList.resize(i);
  for (HitParam& param : mHitParamList) {
    BattleObject* object = param.hitObject.get();
    if (object == nullptr || !CountStrike(param.damageDuration)) continue;
    const engine::Vector3 aim = Missile::GetTargetPosition(mData.get(), object);
    Strike(object, aim, ProjectOnBeam(aim));
  }
}

// An active time of -1 means the beam does not end by time.
bool LaserMissile::IsLaunchEnd() {
  if (mData->activeTime() == -1) return false;
  return mElapsedTime >= mData->activeTime();
}

void LaserMissile::LaunchEnd() {
  mElapsedTime = 0;
  mPosition = mShotPos;
  // IsLanding runs for piercing beams too, but only a blocked beam is shortened, so its tail stops
  // at the last landing point instead of the far end.
  if (IsLanding() && !IsPenetration) mTargetPos = mLandingPos;
  if (mLaserTailImpactObject != nullptr) mLaserTailImpactObject->SetActive(false);
}

// Moves the tail one step and reports whether it is done: within 1 unit of the end, past it, or no
// longer moving. The dot product turns negative once the old and new tail lie on opposite sides of
// the end. The equality test matters because GetMovePos returns zero within one step, which at
// speeds above 1 can leave the tail short of the first limit.
bool LaserMissile::IsLost() {
  if (mLaserLine == nullptr) return true;
  const engine::Vector3 oldTail = mLaserLine->GetPosition(0);
  mPosition = mPosition + GetMovePos();
  const engine::Vector3 newTail = mPosition + GetViewPos();
  SetStartPosition(newTail);
  const float dx = mTargetPos.x - newTail.x, dy = mTargetPos.y - newTail.y;
  const float passed = (mTargetPos.x - oldTail.x) * dx + (mTargetPos.y - oldTail.y) * dy;
  return dx * dx + dy * dy <= 1.f || passed <= 0.f || oldTail == newTail;
}
