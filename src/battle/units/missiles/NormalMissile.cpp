/*
 * Carries a missile to one target, queues the landing hit, waits for the land effect's delay and
 * then blasts and leaves its damage fields. Set-up fixes the give-up time and the delay that the
 * later ticks are compared with. Landing is meant to be called again each tick until the delay has
 * run out.
 */
#include "battle/units/missiles/NormalMissile.h"

#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/hits/DamageCalculater.h"
#include "engine/core/Transform.h"

void NormalMissile::SetupMissile(const std::shared_ptr<MissileData>& data, const DamageCalculater& assaultData,
                                 engine::Vector3 shotPos) {
  (void)assaultData;
  // The tracked object's position is read here already: measured from the still-empty target
  // position, a far target would make the missile give up before it can arrive.
  const engine::Vector3 target = mTargetObject != nullptr ? GetTargetPosition(data.get(), mTargetObject.get()) : mTargetPos;
  mGiveupTrackingTime = CalcGiveupTrackingTime(shotPos, target);
  if (const cEffectData* effect = ParticleResourceLoader::GetLoadDataFromEffectId(LandEffect())) {
    mBlastWaitTime = effect->damageDelay;
  }
}

void NormalMissile::SetMissilePosition(engine::Vector3 position, bool isSetDirection) {
  transform()->SetLocalPosition(position);
  if (isSetDirection) SetLocalRotation(transform()->localPosition(), mTargetPos);
}

bool NormalMissile::IsLanding() { return IsInstantLand() || IsWithinStep(mTargetPos); }

void NormalMissile::Landing() {
  if (IsInstantLand()) SetPosition(mTargetPos, true);
  // Only the first landing tick strikes the target or plays the effect; later ones just wait.
  if (mBlastWaitCounter == 0) {
    if (BattleObject* target = mTargetObject.get()) {
      const int probability = CalcReflection(target, ReflectionCalcMode::Each, HitType::Landing);
      QueueHit(*mLandAssaultBaseData, target, mTargetPos, probability);
      mReflection = probability != 0;
    } else {
      PlayEffect(mData->landEffect(), mTargetPos, false);
    }
  }
  // With a wait of 2, the counter reads 0 and 1 and returns, and the third call blasts. A wait of
  // 0 blasts at once.
  const int c = mBlastWaitCounter++;
  if (c < mBlastWaitTime) return;
  // A reflected missile has lost its effect on this side, so it leaves neither blast nor fields.
  if (!mReflection) {
    LandingBlast();
    for (int id : mData->damageField()) {
      if (id > 0) CreateDamageField(id);
    }
  }
  switch (mData->finalAction()) {
    case 1:
      mState = State::ReturnShotPos;
      mTargetPos = mShotPos;
      break;
    case 0: mState = State::LaunchEnd; break;
    default: break;
  }
}
