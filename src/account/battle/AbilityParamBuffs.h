#pragma once

#include <vector>

#include "account/battle/BuffParamData.h"
#include "foundation/core/Singleton.h"

// The parameter buffs that abilities yield, by ability id, trigger timing and range, until the
// talent engine computes them from the talents: callers register what an ability gives.
class AbilityParamBuffs : public Singleton<AbilityParamBuffs> {
 public:
  struct Entry {
    int abilityId = 0;
    int timing = 0;
    int range = 0;
    BuffParamData::BuffData buff;
    BuffParamData::Params params;
  };

  static constexpr int Timing_Status = 23;
  static constexpr int Range_Owner = 1;
  static constexpr int Range_EnemyAll = 6;
  static constexpr int Range_All = 13;

  void Register(Entry entry) { m_entries.push_back(std::move(entry)); }
  const std::vector<Entry>& Entries() const { return m_entries; }
  // Records every registered buff of the ability for that timing and range into the collector.
  void Collect(int abilityId, int timing, int range, const IBuffOwner* owner, BuffParamData& collector) const;

 private:
  std::vector<Entry> m_entries;
};
