/*
 * Stores base values and contribution lists per key and folds them into one number on request. Set
 * and AddList write to separate stores, so a list can exist without a base. GetResult folds only
 * when called and changes nothing, so bases and contributions may arrive in either order.
 */
#include "battle/talents/actions/TalentOption.h"

#include <algorithm>
#include <cstdint>

#include "battle/core/math/BattleMath.h"

std::optional<TalentOption::CalcType> TalentOption::CalcTypeTable(ValueType type) {
  using V = ValueType;
  switch (type) {
    case V::Buff:
    case V::Damage:
    case V::Gold:
    case V::PlayerExp: return CalcType::Rate;
    case V::SummonCost: return CalcType::Actual;
    case V::SortieCount:
    case V::ShotCount:
    case V::ShotInterval:
    case V::HitType:
    case V::Power:
    case V::DeleteDamageField: return CalcType::Fix;
    case V::Avoidance:
    case V::Comeback:
    case V::TreatedEvacuate:
    case V::EvacuateCost:
    case V::TimeShortening:
    case V::Result: return CalcType::Max;
    default: return std::nullopt;
  }
}

// A second Set replaces the first. IsNamed compares as unsigned, so a negative key such as -3
// turns into a huge number and goes to the map instead of indexing the array.
void TalentOption::Set(ValueType type, int value) {
  if (!IsNamed(type)) {
    mValues[type] = value;
    return;
  }
  const auto i = static_cast<std::size_t>(type);
  mNamedValues[i] = value;
  mHasValue.set(i);
}

const int* TalentOption::FindValue(ValueType type) const {
  if (IsNamed(type)) {
    const auto i = static_cast<std::size_t>(type);
    return mHasValue.test(i) ? &mNamedValues[i] : nullptr;
  }
  const auto it = mValues.find(type);
  return it != mValues.end() ? &it->second : nullptr;
}

int TalentOption::GetData(ValueType type) const {
  const int* value = FindValue(type);
  return value != nullptr ? *value : 0;
}

bool TalentOption::ContainsData(ValueType type) const { return FindValue(type) != nullptr; }

void TalentOption::AddList(ValueType type, int value) {
  if (IsNamed(type)) {
    mNamedLists[static_cast<std::size_t>(type)].push_back(value);
  } else {
    mListValues[type].push_back(value);
  }
}

const std::vector<int>& TalentOption::GetListData(ValueType type) const {
  if (IsNamed(type)) return mNamedLists[static_cast<std::size_t>(type)];
  static const std::vector<int> kNone;
  const auto it = mListValues.find(type);
  return it != mListValues.end() ? it->second : kNone;
}

// Old numbers stay in mNamedValues, but FindValue checks the bit first, so they can't be read.
void TalentOption::Clear() {
  mHasValue.reset();
  for (std::vector<int>& list : mNamedLists) list.clear();
  mValues.clear();
  mListValues.clear();
}

// -1 can also be a genuine fold, such as SummonCost 2 with -3 added; ContainsData tells a missing
// base apart.
int TalentOption::GetResult(ValueType type) const {
  const int* base = FindValue(type);
  const std::optional<CalcType> calc = CalcTypeTable(type);
  if (base == nullptr || !calc) return InvalidResultValue;
  const std::vector<int>& entries = GetListData(type);
  switch (*calc) {
    case CalcType::Rate: {
      // Single precision, in the order added, as every client computes it.
      float rate = 1.0f;
      for (int e : entries) rate *= static_cast<float>(e) / 100.f;
      return BattleTruncToInt(rate * static_cast<float>(*base));
    }
    case CalcType::Actual: {
      // Summed in 64 bits and clamped once at the end, so passing the int range midway loses
      // nothing.
      int64_t sum = *base;
      for (int e : entries) sum += e;
      return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
    // The last contribution replaces the base, even when it is smaller: base 2 with 5, 3 gives 3.
    case CalcType::Fix: return entries.empty() ? *base : entries.back();
    case CalcType::Max: {
      int best = *base;
      for (int e : entries) best = std::max(best, e);
      return best;
    }
  }
  return InvalidResultValue;
}
