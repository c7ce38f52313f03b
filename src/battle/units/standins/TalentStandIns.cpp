/*
 * Computes talent option results and runs the listed talent callbacks. An option holds a base
 * value and a list of entries per value type, and GetResult combines the two by the rule
 * CalcTypeOf gives. The executor calls its entries in order, and the temporary hit type is one
 * value shared by all callers.
 */
#include "battle/units/standins/TalentStandIns.h"

#include <algorithm>
#include <cstdint>

#include "battle/units/objects/BattleMath.h"

namespace {

enum class CalcType { None, Rate, Actual, Fix, Max };

CalcType CalcTypeOf(TalentOption::ValueType type) {
  using V = TalentOption::ValueType;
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
      return CalcType::None;
  }
}

}  // namespace

// A missing value reads as 0 here, while GetResult answers InvalidResultValue for it.
int TalentOption::GetData(ValueType type) const {
  const auto it = mValues.find(type);
  return it != mValues.end() ? it->second : 0;
}

const std::vector<int>* TalentOption::GetListData(ValueType type) const {
  const auto it = mListValues.find(type);
  return it != mListValues.end() ? &it->second : nullptr;
}

int TalentOption::GetResult(ValueType type) const {
  const auto base = mValues.find(type);
  const CalcType calc = CalcTypeOf(type);
  // Without a base value the entries are ignored, even if the list has some.
  if (base == mValues.end() || calc == CalcType::None) return InvalidResultValue;
  static const std::vector<int> kNone;
  const std::vector<int>* list = GetListData(type);
  const std::vector<int>& entries = list != nullptr ? *list : kNone;
  switch (calc) {
    case CalcType::Rate: {
      float rate = 1.0f;
      // Entries are percentages that multiply: a base of 200 with entries 150 and 50 gives 200 *
      // 1.5 * 0.5 = 150.
      for (int e : entries) rate *= static_cast<float>(e) / 100.f;
      return BattleTruncToInt(rate * static_cast<float>(base->second));
    }
    case CalcType::Actual: {
      // Summed in 64 bits, then clamped, so large entries saturate instead of overflowing.
      int64_t sum = base->second;
      for (int e : entries) sum += e;
      return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
    case CalcType::Fix:
      // The entry added last replaces the base and all earlier entries.
      return entries.empty() ? base->second : entries.back();
    case CalcType::Max: {
      int best = base->second;
      for (int e : entries) best = std::max(best, e);
      return best;
    }
    default:
      return InvalidResultValue;
  }
}

int TalentExecutor::Add(TalentAction action) {
  m_entries.push_back({++m_nextId, std::move(action)});
  return m_nextId;
}

// Only the key is compared: when it is already listed, the new action is dropped and the old one
// stays.
bool TalentExecutor::AddOnce(int talentKey, TalentAction action) {
  for (const auto& e : m_entries) {
    if (e.key == talentKey) return false;
  }
  m_entries.push_back({++m_nextId, std::move(action), talentKey});
  return true;
}

int TalentExecutor::NewTalentKey() {
  static int next = 0;
  return ++next;
}

void TalentExecutor::Remove(int id) {
  std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
}

void TalentExecutor::Action(TalentDefine::ActivateTiming timing, BattleObject* owner, BattleObject* guest,
                            TalentOption* option) {
  // Registration order; entries added while running take part from their own position on.
  for (size_t i = 0; i < m_entries.size(); ++i) {
    // Copied before the call, because an action that adds entries can make the vector reallocate
    // and destroy the function being run.
    const TalentAction action = m_entries[i].action;
    if (action) action(timing, owner, guest, option);
  }
}

namespace InvokingCondition {

namespace {
// The value stays until the next set; reading it does not reset it.
eDamageCalcType& NextHitType() {
  static eDamageCalcType type = eDamageCalcType::None;
  return type;
}
}  // namespace

void SetTempConditionNextHitType(eDamageCalcType type) { NextHitType() = type; }
eDamageCalcType TempConditionNextHitType() { return NextHitType(); }

}  // namespace InvokingCondition
