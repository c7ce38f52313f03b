#include "account/battle/BuffParamData.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "account/units/CharacterDataBase.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

using Target = BuffParamData::BuffTarget;
using Timing = BuffParamData::BuffTiming;
using Kind = BuffParamData::BuffType;
using Ref = BuffParamData::ReferenceType;

// 32-bit arithmetic that wraps as the game's integer rules do, without undefined behaviour.
int Wrap(int64_t v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
int Mul(int a, int b) { return Wrap(int64_t{a} * int64_t{b}); }
int Add(int a, int b) { return Wrap(int64_t{a} + int64_t{b}); }
int Sub(int a, int b) { return Wrap(int64_t{a} - int64_t{b}); }
// Truncating division; int min / -1 wraps, and a zero divisor gives 0.
int Div(int a, int b) {
  if (b == 0) return 0;
  return Wrap(int64_t{a} / int64_t{b});
}

bool ValidTarget(Target t) { return static_cast<int>(t) >= 0 && t < Target::Max; }
bool ValidTiming(Timing t) { return static_cast<int>(t) >= 0 && t < Timing::Max; }
std::size_t I(Target t) { return static_cast<std::size_t>(t); }
std::size_t I(Timing t) { return static_cast<std::size_t>(t); }

}  // namespace

std::string BuffParamData::BuffTextData::MessageText() const {
  if (!mText.empty()) return mText;
  return cMessageExpand::GetMessage(mMessage).message();
}

BuffParamData::BuffParamData() {
  mTouchedTargets = (uint64_t{1} << kTargetCount) - 1;
  ResetGrids();
}

void BuffParamData::ResetGrids() {
  for (uint64_t touched = mTouchedTargets; touched != 0; touched &= touched - 1) {
    const auto t = static_cast<std::size_t>(std::countr_zero(touched));
    for (Grid* g : {&mParamPlusRate, &mParamMinusRate, &mParamPlusActual, &mParamMinusActual}) (*g)[t].fill(0);
    mParamFixed[t].fill(FixedDefaultValue);
  }
  mTouchedTargets = 0;
}

void BuffParamData::Clear() {
  ResetGrids();
  // The lists trade places and keep their capacity.
  std::swap(mOldBuffParamDataDictionary, mNowBuffParamDataDictionary);
  mNowBuffParamDataDictionary.Clear();
  mAuraEffectData.reset();
  mFixedDamage.reset();
}

BuffParamData::Grid* BuffParamData::MutableGrid(BuffType buffType, bool isPlus) {
  return const_cast<Grid*>(GetTargetParams(buffType, isPlus));
}

const BuffParamData::Grid* BuffParamData::GetTargetParams(BuffType buffType, bool isPlus) const {
  switch (buffType) {
    case BuffType::Rate: return isPlus ? &mParamPlusRate : &mParamMinusRate;
    case BuffType::Actual: return isPlus ? &mParamPlusActual : &mParamMinusActual;
    case BuffType::Fixed: return &mParamFixed;
    default: return nullptr;
  }
}

bool BuffParamData::HasContents(const Contents& contents) const {
  if (!contents.mKept || contents.mTouchedTargets != mTouchedTargets) return false;
  // A target outside the mask holds the empty values in every grid: only written rows differ.
  const int* kept = contents.Cells();
  for (uint64_t touched = mTouchedTargets; touched != 0; touched &= touched - 1) {
    const auto t = static_cast<std::size_t>(std::countr_zero(touched));
    for (const Grid* g : {&mParamPlusRate, &mParamMinusRate, &mParamPlusActual, &mParamMinusActual, &mParamFixed}) {
      if (!std::equal((*g)[t].begin(), (*g)[t].end(), kept)) return false;
      kept += kTimingCount;
    }
  }
  return true;
}

void BuffParamData::Prefetch(bool follow) const {
  if (!follow) {
    // The lines past the grids; a grid row is read only once a buff writes it.
    __builtin_prefetch(&mEffectIds);
    __builtin_prefetch(&mTouchedTargets);
    __builtin_prefetch(&mNowBuffParamDataDictionary);
    __builtin_prefetch(&mOldBuffParamDataDictionary);
    __builtin_prefetch(&mFixedDamage);
    return;
  }
  if (mNowBuffParamDataDictionary.HasMore()) __builtin_prefetch(mNowBuffParamDataDictionary.MoreData());
  if (mOldBuffParamDataDictionary.HasMore()) __builtin_prefetch(mOldBuffParamDataDictionary.MoreData());
  // The rows the clear resets (the targets written last time), which the refill and the
  // comparison with the kept contents read again; a row may reach into the next line, which is
  // then asked for too.
  for (uint64_t touched = mTouchedTargets; touched != 0; touched &= touched - 1) {
    const auto t = static_cast<std::size_t>(std::countr_zero(touched));
    for (const Grid* g : {&mParamPlusRate, &mParamMinusRate, &mParamPlusActual, &mParamMinusActual, &mParamFixed}) {
      const int* row = (*g)[t].data();
      const int* last = row + kTimingCount - 1;
      __builtin_prefetch(row, 1);
      if (((reinterpret_cast<std::uintptr_t>(row) ^ reinterpret_cast<std::uintptr_t>(last)) >> 6) != 0) {
        __builtin_prefetch(last, 1);
      }
    }
  }
}

void BuffParamData::KeepContents(Contents& contents) const {
  contents.mKept = true;
  contents.mTouchedTargets = mTouchedTargets;
  contents.mCellCount = static_cast<std::size_t>(std::popcount(mTouchedTargets)) * 5 * kTimingCount;
  contents.mMoreCells.clear();
  int* kept = contents.mInlineCells.data();
  if (contents.mCellCount > Contents::kInlineCells) {
    contents.mMoreCells.resize(contents.mCellCount);
    kept = contents.mMoreCells.data();
  }
  for (uint64_t touched = mTouchedTargets; touched != 0; touched &= touched - 1) {
    const auto t = static_cast<std::size_t>(std::countr_zero(touched));
    for (const Grid* g : {&mParamPlusRate, &mParamMinusRate, &mParamPlusActual, &mParamMinusActual, &mParamFixed}) {
      kept = std::copy((*g)[t].begin(), (*g)[t].end(), kept);
    }
  }
}

void BuffParamData::SetParamBuff(const void* buff, const BuffData& buffData, const Params& buffParams,
                                 const IBuffOwner* owner, const CharacterStatusResistance* statusResistance) {
  const Target target = buffData.BuffTarget;
  if (!ValidTarget(target) || !ValidTiming(buffParams.Timing)) return;
  if (mNowBuffParamDataDictionary.Contains(buff)) return;
  // The direction first: the resistance is only read for a change it could hold off.
  const bool unfavourable = IsOppositeBuffTarget(target) ? buffData.IsPlus : !buffData.IsPlus;
  if (unfavourable && statusResistance != nullptr && statusResistance->IsMaxBuffTarget(static_cast<int>(target))) {
    return;
  }
  Grid* grid = MutableGrid(buffData.BuffType, buffData.IsPlus);
  if (grid == nullptr) return;

  // Once its value is in the grids only the buff's key is read again: the record lives here.
  const ParamData record{buffData.IsPlus, target, buffParams.Timing, buffData.BuffType, buffParams.Param,
                         buffParams.ReferenceType, buffParams.ReferenceParam, owner};

  mTouchedTargets |= uint64_t{1} << I(target);
  int& cell = (*grid)[I(target)][I(buffParams.Timing)];
  const int v = CalcReferenceValue(record);
  if (IsMaxType(buffData.BuffType, target)) {
    if (v >= cell) cell = v;
  } else if (buffData.BuffType == BuffType::Fixed) {
    cell = v;
  } else {
    cell = Add(cell, v);
  }

  if (!mOldBuffParamDataDictionary.Contains(buff)) {
    if (buffParams.EffectId > 0 && std::find(mEffectIds.begin(), mEffectIds.end(), buffParams.EffectId) == mEffectIds.end()) {
      mEffectIds.push_back(buffParams.EffectId);
    }
    if (buffParams.FlyText > 0) {
      const ChangeType change = buffData.BuffType == BuffType::Fixed ? ChangeType::Fixed
                                : buffData.IsPlus                  ? ChangeType::Plus
                                                                   : ChangeType::Minus;
      const int key = CalcBuffTextIndex(target, change);
      if (std::find(mFlyTextIndices.begin(), mFlyTextIndices.end(), key) == mFlyTextIndices.end()) {
        mFlyTextIndices.push_back(key);
      }
    }
  }
  mNowBuffParamDataDictionary.Add(buff);
}

int BuffParamData::CalcTouchedParamNum(int baseNum, BuffTarget buffTarget, const CharacterStatusResistance* resistance,
                                       CharacterStatusResistance::Type resistanceType, bool useStatus) const {
  if (!ValidTarget(buffTarget)) return 0;
  const std::size_t t = I(buffTarget);
  const auto [lower, upper] = ParamLimits(buffTarget);
  for (Timing layer : {Timing::Normal, Timing::Map, Timing::Prayer, Timing::Extra}) {
    const int fixed = mParamFixed[t][I(layer)];
    if (fixed != FixedDefaultValue) return fixed;
  }
  if (baseNum < 0 && lower >= 0) return baseNum;

  const std::size_t status = I(Timing::Status);
  int m = 100;
  int s = 0;
  for (Timing layer : {Timing::Normal, Timing::Map, Timing::Prayer, Timing::Extra}) {
    const std::size_t l = I(layer);
    int pr = mParamPlusRate[t][l];
    int mr = mParamMinusRate[t][l];
    int pa = mParamPlusActual[t][l];
    int ma = mParamMinusActual[t][l];
    if (layer == Timing::Normal && useStatus) {
      if (IsMaxRateTarget(buffTarget)) {
        pr = std::max(pr, mParamPlusRate[t][status]);
        mr = std::max(mr, mParamMinusRate[t][status]);
      } else {
        pr = Add(pr, mParamPlusRate[t][status]);
        mr = Add(mr, mParamMinusRate[t][status]);
      }
      pa = Add(pa, mParamPlusActual[t][status]);
      ma = Add(ma, mParamMinusActual[t][status]);
    }
    if (resistance != nullptr) {
      const int through = Sub(CharacterStatusResistance::Max, resistance->Get(resistanceType));
      if (IsOppositeBuffTarget(buffTarget)) {
        pa = Div(Mul(through, pa), 100);
        pr = Div(Mul(through, pr), 100);
      } else {
        ma = Div(Mul(through, ma), 100);
        mr = Div(Mul(through, mr), 100);
      }
    }
    m = Div(Mul(m, Sub(Add(100, pr), mr)), 100);
    s = Sub(Add(s, pa), ma);
  }
  const int result = Add(s, Div(Mul(baseNum, m), 100));
  return std::clamp(result, lower, upper);
}

void BuffParamData::SetFixedDamage(int damage) {
  if (!mFixedDamage || damage < *mFixedDamage) mFixedDamage = damage;
}

bool BuffParamData::TryGetFixedDamage(int& damage) const {
  damage = mFixedDamage.value_or(0);
  return mFixedDamage.has_value();
}

std::optional<std::vector<int>> BuffParamData::GetEffectList() {
  if (mEffectIds.empty()) return std::nullopt;
  return std::exchange(mEffectIds, {});
}

std::optional<std::vector<BuffParamData::FlyTextRecord>> BuffParamData::GetFlyTextDataList(int animType) {
  if (mFlyTextIndices.empty()) return std::nullopt;
  std::vector<FlyTextRecord> out;
  out.reserve(mFlyTextIndices.size());
  const auto& table = BuffTextDataDictionary();
  for (int key : mFlyTextIndices) {
    const auto it = table.find(key);
    if (it == table.end()) continue;
    out.push_back({it->second.Type(), animType, FlyTextGiveType::Add, it->second.Buff(), it->second.MessageText()});
  }
  // Emptied in place: the set keeps its room for the next new buff.
  mFlyTextIndices.clear();
  return out;
}

bool BuffParamData::IsMaxType(BuffType type, BuffTarget buffTarget) {
  return (type == BuffType::Fixed && IsMaxFixedTarget(buffTarget)) || (type == BuffType::Rate && IsMaxRateTarget(buffTarget));
}

bool BuffParamData::IsMaxRateTarget(BuffTarget buffTarget) {
  return buffTarget == Target::MoveSpeed || buffTarget == Target::AttackSpeed || buffTarget == Target::HitRate;
}

bool BuffParamData::IsMaxFixedTarget(BuffTarget buffTarget) {
  return buffTarget == Target::PoisonDamage || buffTarget == Target::ScratchDamage;
}

int BuffParamData::CalcBuffTextIndex(BuffTarget buffTarget, ChangeType changeType) {
  return static_cast<int>(changeType) + static_cast<int>(buffTarget) * 4;
}

int BuffParamData::CalcReferenceValue(const ParamData& paramData) {
  const int p = paramData.Param;
  const int r = paramData.ReferenceParam;
  const IBuffOwner* owner = paramData.Owner;
  // Most buffs refer to nothing: the giver's data is looked up only for those that refer to it.
  const auto ownerData = [owner]() -> const CharacterDataBase* { return owner != nullptr ? owner->Data() : nullptr; };
  const auto byDataStat = [&](int (CharacterDataBase::*stat)() const) {
    const CharacterDataBase* data = ownerData();
    return Add(r, Div(Mul(data != nullptr ? (data->*stat)() : 0, p), 100));
  };
  switch (paramData.ReferenceType) {
    case Ref::Life: return byDataStat(&CharacterDataBase::Life);
    case Ref::Power: return byDataStat(&CharacterDataBase::Power);
    case Ref::Defense: return byDataStat(&CharacterDataBase::Defense);
    case Ref::CurrentLife: return CalcValueByValue(paramData, owner != nullptr ? owner->CurrentLife() : 0);
    case Ref::CurrentPower: return CalcValueByValue(paramData, owner != nullptr ? owner->CurrentPower() : 0);
    case Ref::CurrentDefense: return CalcValueByValue(paramData, owner != nullptr ? owner->CurrentDefense() : 0);
    case Ref::ExistenceTime:
    case Ref::GivenDamage:
    case Ref::TakenDamage:
    case Ref::GivenHealing:
    case Ref::TakenHealing:
    case Ref::SkillCount: {
      int c = 0;
      if (const CharacterDataBase* data = ownerData()) {
        const auto& st = *data->Statistics();
        switch (paramData.ReferenceType) {
          case Ref::ExistenceTime: c = st.ExistenceTime; break;
          case Ref::GivenDamage: c = st.GivenDamage; break;
          case Ref::TakenDamage: c = st.TakenDamage; break;
          case Ref::GivenHealing: c = st.GivenHealing; break;
          case Ref::TakenHealing: c = st.TakenHealing; break;
          default: c = st.SkillCount; break;
        }
      }
      return CalcValueByTotal(paramData, c);
    }
    case Ref::HPRate: return CalcValueByRate(paramData, owner != nullptr ? owner->LifePercent() : 100);
    default: return p;
  }
}

int BuffParamData::CalcValueByValue(const ParamData& paramData, int referenceValue) {
  return Add(paramData.ReferenceParam, Div(Mul(referenceValue, paramData.Param), 100));
}

int BuffParamData::CalcValueByTotal(const ParamData& paramData, int referenceValue) {
  if (referenceValue < paramData.ReferenceParam) return Div(Mul(referenceValue, paramData.Param), paramData.ReferenceParam);
  return paramData.Param;
}

int BuffParamData::CalcValueByRate(const ParamData& paramData, int referenceValue) {
  if (referenceValue <= paramData.ReferenceParam) return paramData.Param;
  return Div(Mul(paramData.Param, Sub(100, referenceValue)), Sub(100, paramData.ReferenceParam));
}

const std::unordered_map<int, BuffParamData::BuffTextData>& BuffParamData::BuffTextDataDictionary() {
  static const auto* table = [] {
    auto* t = new std::unordered_map<int, BuffTextData>();
    const auto add = [t](Target target, ChangeType change, int message, FlyTextBuff kind) {
      (*t)[CalcBuffTextIndex(target, change)] = BuffTextData{static_cast<eMessage>(message), kind, FlyTextType::Default, {}};
    };
    // Eleven stats, each with plus, minus and fixed texts, on consecutive message keys from 537.
    const Target stats[] = {Target::Life, Target::Power, Target::Defense, Target::MagicDefense, Target::MoveSpeed,
                            Target::AttackSpeed, Target::AttackInterval, Target::AttackRange, Target::AttackCount,
                            Target::BlockNum, Target::TargetNum};
    int message = 537;
    for (Target s : stats) {
      // A longer interval is worse, so its plus text is the debuff one.
      const bool opposite = s == Target::AttackInterval;
      add(s, ChangeType::Plus, message++, opposite ? FlyTextBuff::Debuff : FlyTextBuff::Buff);
      add(s, ChangeType::Minus, message++, opposite ? FlyTextBuff::Buff : FlyTextBuff::Debuff);
      add(s, ChangeType::Fixed, message++, FlyTextBuff::Buff);
    }
    add(Target::RangeShape, ChangeType::Fixed, 570, FlyTextBuff::Buff);
    add(Target::Critical, ChangeType::Plus, 961, FlyTextBuff::Buff);
    add(Target::Critical, ChangeType::Minus, 962, FlyTextBuff::Debuff);
    add(Target::CriticalDamage, ChangeType::Plus, 963, FlyTextBuff::Buff);
    add(Target::CriticalDamage, ChangeType::Minus, 964, FlyTextBuff::Debuff);
    add(Target::CriticalMax, ChangeType::Plus, 965, FlyTextBuff::Buff);
    add(Target::CriticalDamageMax, ChangeType::Plus, 966, FlyTextBuff::Buff);
    add(Target::ClassActionPointUpRate, ChangeType::Plus, 1015, FlyTextBuff::Buff);
    return t;
  }();
  return *table;
}
