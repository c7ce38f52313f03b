/*
 * Runs the shared life of a missile: setup, flight, landing hits, blast and removal. The public
 * Setup overloads store a target object or a fixed point and then meet in one common Setup, which
 * calls the SetupMissile hook. Action is the per-tick state machine, going from Launching to
 * LaunchEnd or ReturnShotPos and then Lost, with subclasses deciding through IsLanding, Landing,
 * IsLaunchEnd and IsLost. mPosition holds the flight position without the trajectory's view
 * offset, and mTargetPos is the current aim. Hits are derived from two prepared base calculaters
 * and queued in DamageCalcManager.
 */
#include "battle/units/missiles/Missile.h"

#include <algorithm>
#include <cmath>

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/ranges/RangeData.h"
#include "battle/stage/grid/CollisionManager.h"
#include "battle/talents/actions/TalentOption.h"
#include "battle/talents/actions/hits/TalentActionHitFamily.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/talents/ordering/SortConfigManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "engine/core/LentList.h"
#include "engine/core/SpareBlocks.h"
#include "engine/core/Transform.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using ValueType = TalentOption::ValueType;

MissileAttackContext::MissileAttackContext(std::shared_ptr<MissileData> data, int characterResourceIndex)
    : mData(std::move(data)), mCharacterResourceIndex(characterResourceIndex) {
  // Reads the member because the data parameter has been moved from. Without data, or with a draw
  // index of 0 or less, the missile cannot be reflected.
  mCanReflect = mData != nullptr && mData->drawIndex() > 0;
}

int Missile::LandEffect() const { return mData != nullptr ? mData->landEffect() : 0; }

BattleObject* Missile::Attacker() const { return mAttackerObject.get(); }
BattleObject* Missile::TargetObject() const { return mTargetObject.get(); }

// Only stores the target; its position is read by UpdateTargetPos near the end of the common
// Setup. SetupMissile runs before that, so it cannot rely on mTargetPos having been taken from
// this target.
void Missile::Setup(std::shared_ptr<MissileData> data, const DamageCalculater& assaultData, engine::Vector3 shotPos,
                    BattleObject* target, int characterResourceIndex) {
  mTargetObject = target;
  Setup(std::move(data), assaultData, shotPos, characterResourceIndex);
}

// Sets both aim points to the given position. With no target object UpdateTargetPos leaves them
// alone, so the missile keeps flying to this point.
void Missile::Setup(std::shared_ptr<MissileData> data, const DamageCalculater& assaultData, engine::Vector3 shotPos,
                    engine::Vector3 targetPos, int characterResourceIndex) {
  mTargetPos = targetPos;
  mTargetFootPos = targetPos;
  Setup(std::move(data), assaultData, shotPos, characterResourceIndex);
}

namespace {

// Builds a calculater without a blocker that later hits are derived from. A hit type already
// changed on the given calculater wins over the one in the missile data.
std::shared_ptr<DamageCalculater> MakeBase(const DamageCalculater& given, int effect, std::optional<int> size, int hitType) {
  auto base = given.AddBlocker(nullptr);
  base->SetEffect(effect, size);
  if (!given.IsHitTypeChanged()) base->SetHitType(static_cast<eDamageCalcType>(hitType));
  return base;
}

// The live pictures of a missile being deleted, copied before their fades start.
engine::SpareLists<engine::Ref<BattleArt>>& PictureLists() {
  // One pool per thread, so the borrowed lists need no locking.
  thread_local engine::SpareLists<engine::Ref<BattleArt>> lists;
  return lists;
}

}  // namespace

// The order matters: SetupMissile needs the context and base calculaters, and SetPosition needs
// mShotPos because the view offset is computed from it. The data must not be null, as it is
// dereferenced here.
void Missile::Setup(std::shared_ptr<MissileData> data, const DamageCalculater& assaultData, engine::Vector3 shotPos,
                    int characterResourceIndex) {
  mData = std::move(data);
  mState = State::Launching;
  mAttackerObject = assaultData.Attacker();
  mMissileAttackContext = engine::MakeSpareShared<MissileAttackContext>(mData, characterResourceIndex);
  mLandAssaultBaseData = MakeBase(assaultData, mData->landEffect(), mData->landEffectSizeOpt(), mData->landHitType());
  mBlastAssaultBaseData = MakeBase(assaultData, mData->blastEffect(), mData->blastEffectSizeOpt(), mData->blastHitType());
  SetupMissile(mData, assaultData, shotPos);
  mShotPos = shotPos;
  SetPosition(shotPos, true);
  mShotWaitTime = mData->shotWaitTime();
  UpdateTargetPos();
  LateSetup();
}

// A stopped or waiting missile returns before LateAction and does not count elapsed time. With a
// wait of 2, two ticks are held and the third is the first to advance.
void Missile::Action() {
  if (IsStop || mData == nullptr) return;
  if (mShotWaitTime >= 1) {
    // The aim keeps following the target during the wait, and an instant missile is already shown
    // at its target.
    UpdateTargetPos();
    if (IsInstantLand()) SetPosition(mTargetPos, true);
    --mShotWaitTime;
    return;
  }
  // Counted before the move, so the trajectory offset used in this tick belongs to the new time.
  ++mElapsedTime;
  switch (mState) {
    case State::Launching: {
      // Compares transform positions, which include the view offset, so the picture turns along
      // the visible arc. Landing sits between the two readings so that a move made there also
      // turns it.
      const engine::Vector3 before = transform()->localPosition();
      SetPosition(mPosition + GetMovePos(), true);
      if (IsLanding()) Landing();
      const engine::Vector3 after = transform()->localPosition();
      if (!(before == after)) SetLocalRotation(before, after);
      // Landing may have ended or turned the flight itself.
      if (mState == State::Launching && IsLaunchEnd()) {
        mState = State::LaunchEnd;
        LaunchEnd();
      }
      break;
    }
    case State::LaunchEnd:
      // IsLost is first asked on the tick after LaunchEnd. Once the state is Lost, the next walk
      // of BattleActorList calls Delete and moves the missile to its lost list.
      if (IsLost()) mState = State::Lost;
      break;
    case State::ReturnShotPos:
      SetPosition(mPosition + GetMovePos(), false);
      if (IsReturnShotPos()) mState = State::Lost;
      break;
    case State::Lost: mTargetObject = nullptr; break;
    default: break;
  }
  LateAction();
}

// The view offset goes only to the display call. Adding it to mPosition would make it pile up tick
// after tick.
void Missile::SetPosition(engine::Vector3 position, bool isSetDirection) {
  mPosition = position;
  SetMissilePosition(position + GetViewPos(), isSetDirection);
}

// Refreshes the aim at once. Passing null keeps the last aimed point, so the missile flies on to
// where the target was.
void Missile::SetTargetObject(BattleObject* target) {
  mTargetObject = target;
  UpdateTargetPos();
}

namespace {

// Falls back to the Target bone when there is no data or the data names no bone.
BoneSearcher::BoneType AimedBone(const MissileData* data) {
  auto bone = data != nullptr ? static_cast<BoneSearcher::BoneType>(data->targetBone()) : BoneSearcher::BoneType::None;
  return bone == BoneSearcher::BoneType::None ? BoneSearcher::BoneType::Target : bone;
}

}  // namespace

// Does nothing without a target or when the subclass has switched tracking off, so the previous
// aim stays valid. The foot position leaves out the bone offset, because blasts and damage fields
// are centred on the ground point.
void Missile::UpdateTargetPos() {
  BattleObject* target = mTargetObject.get();
  if (target == nullptr || !IsUpdateTargetPos()) return;
  mTargetPos = target->GetPosition() +
               SkeletonBoneSearcher::GetBonePosition(*target->gameObject(), AimedBone(mData.get()), mTargetBone);
  mTargetFootPos = target->GetPosition();
}

engine::Vector3 Missile::GetTargetPosition(const MissileData* data, const BattleObject* obj) {
  if (obj == nullptr) return {};
  return obj->GetPosition() + SkeletonBoneSearcher::GetBonePosition(*obj->gameObject(), AimedBone(data));
}

// Compares squares, with the limit included: at speed 5 a target offset by (3, 4) gives 25 <= 25
// and counts as reached.
bool Missile::IsWithinStep(engine::Vector3 target) const {
  const float s = mData->speed();
  const float dx = target.x - mPosition.x;
  const float dy = target.y - mPosition.y;
  return dx * dx + dy * dy <= s * s;
}

// Advances by the full speed along the longer axis and in proportion along the other. At speed 2,
// an offset of (10, 5) moves by (2, 1) and an offset of (10, 10) by (2, 2), so a diagonal step is
// longer than the speed itself.
engine::Vector3 Missile::GetMovePos() {
  UpdateTargetPos();
  const float dx = mTargetPos.x - mPosition.x;
  const float dy = mTargetPos.y - mPosition.y;
  const float s = mData->speed();
  // Within one step the missile stops instead of jumping onto its target.
  if (dx * dx + dy * dy <= s * s) return {};
  // The divisor cannot be zero: if both offsets were zero, the check above would have returned.
  if (std::fabs(dx) >= std::fabs(dy)) return {std::copysign(s, dx), dy * s / std::fabs(dx), 0.f};
  return {dx * s / std::fabs(dy), std::copysign(s, dy), 0.f};
}

engine::Vector3 Missile::GetViewPos() {
  return mData->missileTrajectory().GetViewPos(mElapsedTime, mData->speed(), mShotPos, mTargetPos, mData->highestPoint());
}

bool Missile::IsInstantLand() const { return mData->speed() <= 0.f; }

// Brings the angle into the range from -180 up to but not including 180. A view rotation of 270
// becomes 450, then 90, then -90; one of -200 becomes -20, then 340, then 160.
void Missile::SetLocalRotation(engine::Vector3 beforePos, engine::Vector3 afterPos) {
  if (mData->fixedOrientation()) return;
  float a = mData->missileTrajectory().GetViewRotation(beforePos, afterPos) + 180.f;
  // Within one turn the remainder is the angle itself (fmod is exact): the library call only off it.
  if (!(a >= 0.f && a < 360.f)) a = std::fmod(a, 360.f);
  if (a < 0.f) a += 360.f;
  a -= 180.f;
  engine::Transform* t = transform();
  if (mData->blastShape() != eRangeShape::Laser) {
    engine::Vector3 scale = t->localScale();
    // Mirrors the picture by the sign of the angle. Taking the absolute value first makes repeated
    // calls give the same result instead of flipping back and forth. Laser shapes keep their
    // scale.
    scale.x = a >= 0.f ? -std::fabs(scale.x) : std::fabs(scale.x);
    t->SetLocalScale(scale);
  }
  const engine::Vector3 euler = t->localEulerAngles();
  t->SetLocalEulerAngles({euler.x, euler.y, a});
}

// Runs the target's Block talents and reads their answer back from the option. First mode asks
// once per target and hit type and then repeats the stored answer; the other mode runs the talents
// on every call and stores nothing.
int Missile::CalcReflection(BattleObject* target, ReflectionCalcMode mode, HitType hitType) {
  if (target == nullptr) return 0;
  if (mode == ReflectionCalcMode::First) {
    for (const auto& answer : mAlreadyReflectionList) {
      if (answer.target == target && answer.hitType == hitType) return answer.probability;
    }
  }
  TalentOption option;
  // This slot carries the result. Starting it at 0 means that a target with no answering talent
  // gives probability 0.
  option.Set(ValueType::AwakeReflect, 0);
  option.Set(ValueType::MissileAttack, mMissileAttackContext != nullptr && mMissileAttackContext->CanReflect() ? 1 : 0);
  option.Set(ValueType::DisableReflect, mIsReflectionMissile ? 1 : 0);
  TalentExecutor executor;
  target->RegistExeTalentData(executor, TriggerTiming::Block, target, mAttackerObject.get(), nullptr);
  executor.Action(ActivateTiming::LandingMissileForBlocker, target, mAttackerObject.get(), &option);
  const int probability = option.GetData(ValueType::AwakeReflect);
  if (mode == ReflectionCalcMode::First) mAlreadyReflectionList.push_back({target, hitType, probability});
  return probability;
}

// Healing strikes mTargetGroup itself, other hits the opposite side: a group containing Player
// yields Enemy, a group without it yields Player.
eBattleObjectType Missile::StruckSide(int hitType) const {
  if (static_cast<eDamageCalcType>(hitType) == eDamageCalcType::Heal) return mTargetGroup;
  return HasFlag(mTargetGroup, eBattleObjectType::Player) ? eBattleObjectType::Enemy : eBattleObjectType::Player;
}

// The longer axis divided by speed is the number of flight steps, since GetMovePos advances by the
// full speed on that axis: an offset of (100, 40) at speed 5 takes 20. That count is scaled by the
// rate and raised to the minimum; an instant missile gets the minimum.
int Missile::CalcGiveupTrackingTime(engine::Vector3 shotPos, engine::Vector3 targetPos) const {
  const float d = std::max(std::fabs(targetPos.x - shotPos.x), std::fabs(targetPos.y - shotPos.y));
  const float speed = mData->speed();
  const float flight = speed > 0.f ? d / speed * GiveupTrackingRate : 0.f;
  return static_cast<int>(std::max(GiveupTrackingMinTime * 30.f, flight));
}

// Everything is set on the hit before Add, because ownership passes to the manager there.
void Missile::QueueHit(const DamageCalculater& base, BattleObject* object, engine::Vector3 origin, int probability) {
  auto hit = base.AddBlocker(object);
  hit->SetDamageOrigin(origin);
  hit->SetMissileAttackContext(mMissileAttackContext);
  hit->SetReflectionDamageProbability(probability);
  DamageCalcManager::Instance()->Add(std::move(hit));
}

// Returns null when the missile has no blast shape, which LandingBlast takes as no blast at all.
std::shared_ptr<RangeData> Missile::GetBlastRangeData() const {
  if (mData == nullptr || mData->blastShape() == eRangeShape::None) return nullptr;
  auto range = RangeData::CreateShapeRange(mData->blastShape(), eRangeStyle::None, mData->blastRange(),
                                           mData->blastBreadth(), mData->blastRotate());
  range->SetCenterPosition(mTargetFootPos.x, mTargetFootPos.y);
  // SetAngle gets the sum, so the data's rotation is kept: a blast angle of 30 with a rotation of
  // 15 gives 45. At 0 the rotation passed at creation stands.
  if (mBlastAngle != 0) range->SetAngle(mBlastAngle + mData->blastRotate());
  return range;
}

// Queues blast hits for the objects in range and returns them. The tracked target is left out of
// both. The context is marked as blasted even if nobody is in range.
std::vector<BattleObject*> Missile::LandingBlast() {
  const std::shared_ptr<RangeData> range = GetBlastRangeData();
  if (range == nullptr) return {};
  mMissileAttackContext->SetBlasted();
  const eBattleObjectType side = StruckSide(mData->blastHitType());
  std::vector<BattleObject*> targets;
  for (BattleObject* object : CollisionManager::TargetableList()) {
    if (!HasFlag(object->ObjectType(), side)) continue;
    const int receive = object->ReceiveRangeData() != nullptr ? object->ReceiveRange() : 0;
    if (!range->InRange(object->GetPosition(), receive)) continue;
    targets.push_back(object);
  }
  // Sorting comes before the limit so that the cut keeps the objects ranked first. The tracked and
  // excluded objects are removed in between so they take up no places in the list.
  targets = SortConfigManager::Instance()->SortTargetList(mAttackData.get(), std::move(targets));
  BattleObject* tracked = mTargetObject.get();
  std::erase_if(targets, [&](BattleObject* o) {
    if (o == tracked) return true;
    if (!mExcludeObjects.has_value()) return false;
    return std::any_of(mExcludeObjects->begin(), mExcludeObjects->end(),
                       [o](const engine::Ref<BattleObject>& e) { return e == o; });
  });
  if (mTargetNum > 0) {
    // The tracked target counts toward the limit.
    const int limit = tracked != nullptr ? mTargetNum - 1 : mTargetNum;
    if (static_cast<int>(targets.size()) > limit) targets.resize(static_cast<size_t>(std::max(limit, 0)));
  }
  for (BattleObject* object : targets) {
    const int probability = CalcReflection(object, ReflectionCalcMode::Each, HitType::LandingBlast);
    QueueHit(*mBlastAssaultBaseData, object, mTargetPos, probability);
  }
  return targets;
}

// Builds a one-off talent action and executes it for the shooter. Ids below 1 mean there is no
// field.
void Missile::CreateDamageField(int damageFieldId) {
  if (damageFieldId < 1) return;
  // Placed on the tracked object, else at the foot position (in hundredths, as talent parameters).
  cAbilityTalent::Param param;
  param.num = {damageFieldId};
  if (mTargetObject == nullptr) {
    // A foot position of (1.5, -2) is passed as 150 and -200; the cast drops any remaining
    // fraction.
    param.num.push_back(static_cast<int>(mTargetFootPos.x * 100.f));
    param.num.push_back(static_cast<int>(mTargetFootPos.y * 100.f));
  }
  // The parameter is moved into the action's list below, so it has to be complete by this point.
  auto action = std::make_shared<TalentActionDamageField>();
  action->Setup(static_cast<int>(TalentDefine::Type::DamageField),
                std::make_shared<const std::vector<cAbilityTalent::Param>>(1, std::move(param)), nullptr,
                TalentDefine::TriggerTiming::Passive, BuffParamData::BuffTiming::Normal, TalentDefine::RangeType::Owner,
                eSimultaneousPattern::Single, 0.f, 0);
  // The field outlives the shooter.
  TalentOption option;
  option.Set(TalentOption::ValueType::DeleteDamageField, 1);
  option.Set(TalentOption::ValueType::ReflectMissile, mIsReflectionMissile ? 1 : 0);
  action->Execute(mAttackerObject.get(), mTargetObject.get(), &option, nullptr);
}

// An unknown effect id, an absent loader or a failed creation ends quietly without an effect. The
// effect is created at the origin and then placed; the front flag replaces the given z with -140.
void Missile::PlayEffect(int effectId, engine::Vector3 position, bool isMissileFront) {
  const cEffectData* data = ParticleResourceLoader::GetLoadDataFromEffectId(effectId);
  if (data == nullptr) return;
  const auto loader = ParticleResourceLoader::Instance();
  engine::Ref<BattleArt> effect = loader != nullptr ? loader->Generate(data->id, engine::Vector3{}) : nullptr;
  if (effect == nullptr) return;
  effect->transform()->SetPosition({position.x, position.y, isMissileFront ? -140.f : position.z});
}

// Replaces the whole list of pictures that Delete will fade out.
void Missile::SetDeleteTargetObjects(std::vector<engine::Ref<BattleArt>> objects) {
  mDeleteTargetObjects = std::move(objects);
}

// Starts the removal. With no live pictures IsDelete is set at once; otherwise the first fade to
// finish sets it, and BattleActorList destroys the game object after seeing the flag.
void Missile::Delete() {
  engine::LentList<engine::Ref<BattleArt>> lent(PictureLists());
  std::vector<engine::Ref<BattleArt>>& pictures = lent.Get();
  for (const auto& o : mDeleteTargetObjects) {
    if (o != nullptr) pictures.push_back(o);
  }
  if (pictures.empty()) {
    IsDelete = true;
    return;
  }
  // The fades finish later, when the missile may already be gone, so the callback holds a Ref and
  // checks it before touching the flag.
  const engine::Ref<Missile> self(this);
  for (const auto& picture : pictures) {
    picture->FadeOut(DeleteFadeTime, [self] {
      if (self != nullptr) self->IsDelete = true;
    });
  }
}

// Returns true only if the given object was the one being tracked. With lostInvalid set the
// missile is not deleted and goes on toward its last aimed point.
bool Missile::TryLostTarget(BattleObject* target) {
  if (target == nullptr || !(mTargetObject == target)) return false;
  mTargetObject = nullptr;
  if (!mData->lostInvalid()) Delete();
  return true;
}
