#include "battle/talents/actions/TalentOption.h"

#include <algorithm>
#include <cstdint>

#include "battle/units/objects/BattleMath.h"

std::optional<TalentOption::CalcType> TalentOption::CalcTypeTable(ValueType type) {
  using V = ValueType;
  switch (type) {
    case V::Buff: case V::Damage: case V::Gold: case V::PlayerExp:
      return CalcType::Rate;
    case V::SummonCost:
      return CalcType::Actual;
    case V::SortieCount: case V::ShotCount: case V::ShotInterval: case V::HitType: case V::Power:
    case V::DeleteDamageField:
      return CalcType::Fix;
    case V::Avoidance: case V::Comeback: case V::TreatedEvacuate: case V::EvacuateCost: case V::TimeShortening:
    case V::Result:
      return CalcType::Max;
    default:
      return std::nullopt;
  }
}

int TalentOption::GetData(ValueType type) const {
  const auto it = mValues.find(type);
  return it != mValues.end() ? it->second : 0;
}

const std::vector<int>& TalentOption::GetListData(ValueType type) const {
  static const std::vector<int> kNone;
  const auto it = mListValues.find(type);
  return it != mListValues.end() ? it->second : kNone;
}

int TalentOption::GetResult(ValueType type) const {
  const auto base = mValues.find(type);
  const std::optional<CalcType> calc = CalcTypeTable(type);
  if (base == mValues.end() || !calc) return InvalidResultValue;
  const std::vector<int>& entries = GetListData(type);
  switch (*calc) {
    case CalcType::Rate: {
      // Single precision, in the order added, as every client computes it.
      float rate = 1.0f;
      for (int e : entries) rate *= static_cast<float>(e) / 100.f;
      return BattleTruncToInt(rate * static_cast<float>(base->second));
    }
    case CalcType::Actual: {
      int64_t sum = base->second;
      for (int e : entries) sum += e;
      return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
    case CalcType::Fix:
      return entries.empty() ? base->second : entries.back();
    case CalcType::Max: {
      int best = base->second;
      for (int e : entries) best = std::max(best, e);
      return best;
    }
  }
  return InvalidResultValue;
}
