/*
 * Drives a gauge that puts its owner into a down state. AddDownPoint fills it and, once full,
 * attaches three buffs; AddDownDamage then counts damage until the threshold, takes those buffs
 * off and empties the gauge. The first does nothing while down and the second nothing otherwise,
 * so a hit that should count toward both must go through AddDownPoint first. Deallocate takes off
 * every buff this object added and lets go of the owner.
 */
#include "battle/units/barrier/DownData.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/core/gauges/PointManagementObject.h"
#include "battle/units/buffs/BuffTalent.h"
#include "battle/units/buffs/cBuffTypeExpand.h"
#include "battle/units/objects/BattleObject.h"

namespace {

// The product is widened before dividing, and fractions are dropped: 10 percent of 55 is 5.
int PercentOf(int percent, int whole) { return static_cast<int>(static_cast<int64_t>(percent) * whole / 100); }

// Passes -1 where the down buff passes its down time; RemoveDownBuff takes all three off together.
std::shared_ptr<BuffBase> MakeRateMinusBuff(eBuffType type, int rate, BattleObject* owner) {
  BuffParamData::Params params;
  params.Timing = BuffParamData::BuffTiming::Extra;
  params.Param = rate;
  params.FlyText = 1;
  return cBuffTypeExpand::CreateBuff(type, params, -1, owner, CharacterStatus::Type::None);
}

}  // namespace

DownData::DownData(BattleObject* battleObject, int addDownPoint, int removeDownDamage, int downTime, int downDefenseRate,
                   int downMagicResistRate) {
  if (battleObject == nullptr) return;
  mOwnerBattleObject = battleObject;
  // The permanent buff whose block talents feed the gauge after every hit the owner takes.
  mAddBlockBuff = std::make_shared<BuffTalent>(std::vector<std::shared_ptr<Talent>>{}, -1);
  battleObject->AddBuff(mAddBlockBuff);
  // Read once, so a later change of max life does not resize the gauge or the threshold.
  const int maxLife = battleObject->MaxLife();
  mAddDownPoint = PercentOf(addDownPoint, maxLife);
  mRemoveDownDamage = PercentOf(removeDownDamage, maxLife);
  mDownTime = downTime;
  mDownDefenseRate = downDefenseRate;
  mDownMagicResistRate = downMagicResistRate;
  // The gauge is delivered through a callback and mDownPoint is null until that runs, which is why
  // the other methods test it.
  PointManagementObject::Create(eBarType::Down, [this, battleObject](engine::Ref<PointManagementObject> gauge) {
    mDownPoint = gauge;
    gauge->SetPassiveDrawMode(true);
    // The maximum must be set before the points, since the next line reads it back.
    gauge->SetMaxPoint(mAddDownPoint);
    gauge->SetPoint(gauge->MaxPoint());
    gauge->SetPoint(0);
    battleObject->AddFloatingObject(engine::Ref<engine::GameObject>(gauge->gameObject()));
    gauge->transform()->SetLocalPosition({0.f, 0.f, -300.f});
  });
}

void DownData::AddDownPoint(int point) {
  if (IsDown() || mDownPoint == nullptr) return;
  mDownPoint->Plus(point);
  if (mDownPoint->IsMax()) {
    RemoveDownBuff();
    AddDownBuff();
  }
}

void DownData::AddDownDamage(int point) {
  if (!IsDown()) return;
  // Summed in 64 bits and capped, so a huge hit cannot wrap the counter to a negative value.
  mDownDamageCounter = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(mDownDamageCounter) + point, INT32_MAX));
  if (mDownDamageCounter < mRemoveDownDamage) return;
  RemoveDownBuff();
  mDownDamageCounter = 0;
  if (mDownPoint != nullptr) mDownPoint->SetPoint(0);
}

void DownData::AddDownBuff() {
  BattleObject* owner = mOwnerBattleObject.get();
  if (IsDown() || owner == nullptr) return;
  mDownBuff =
      cBuffTypeExpand::CreateBuff(eBuffType::Down, BuffParamData::Params{}, mDownTime, nullptr, CharacterStatus::Type::None);
  owner->AddBuff(mDownBuff);
  mDownDefenseBuff = MakeRateMinusBuff(eBuffType::DefenseRateMinus, mDownDefenseRate, owner);
  owner->AddBuff(mDownDefenseBuff);
  mDownMagicResistBuff = MakeRateMinusBuff(eBuffType::MagicResistRateMinus, mDownMagicResistRate, owner);
  owner->AddBuff(mDownMagicResistBuff);
}

void DownData::RemoveDownBuff() {
  if (!IsDown()) return;
  BattleObject* owner = mOwnerBattleObject.get();
  if (owner != nullptr) {
    owner->RemoveBuff(mDownBuff);
    owner->RemoveBuff(mDownDefenseBuff);
    owner->RemoveBuff(mDownMagicResistBuff);
  }
  // Cleared even when the owner is gone, so no reference to a finished down state stays behind.
  mDownBuff = nullptr;
  mDownDefenseBuff = nullptr;
  mDownMagicResistBuff = nullptr;
}

int DownData::GetDownPercent() const {
  // A maximum of 0, as from a max life under 10 at 10 percent, would otherwise divide by zero.
  if (mDownPoint == nullptr || mDownPoint->MaxPoint() == 0) return 0;
  const int64_t percent = static_cast<int64_t>(mDownPoint->Point()) * 100 / mDownPoint->MaxPoint();
  return static_cast<int>(std::min<int64_t>(percent, 100));
}

void DownData::SetOffset(engine::Vector2 offset) {
  if (mDownPoint == nullptr) return;
  const engine::Vector3 pos = mDownPoint->transform()->localPosition();
  // Only x and y move; z keeps the depth given at creation.
  mDownPoint->transform()->SetLocalPosition({offset.x, offset.y, pos.z});
}

void DownData::Deallocate() {
  BattleObject* owner = mOwnerBattleObject.get();
  if (owner == nullptr) return;
  // Buffs come off while the owner is still known. A second call finds no owner and returns at
  // once.
  RemoveDownBuff();
  owner->RemoveBuff(mAddBlockBuff);
  mAddBlockBuff = nullptr;
  mOwnerBattleObject = nullptr;
}
