#pragma once

// Test helpers: ability rows whose talents give parameter buffs, as the master tables carry them.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "account/units/CharacterDataBase.h"
#include "account/units/UnitTablesTestSupport.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/talents/cAbilityTalent.h"
#include "masterdata/talents/eBuffType.h"

namespace account_test {

// A talent row giving a parameter buff of that type with value as its first parameter.
inline cAbilityTalent ParamTalent(eBuffType type, int value,
                                  TalentDefine::TriggerTiming timing = TalentDefine::TriggerTiming::Status,
                                  TalentDefine::RangeType range = TalentDefine::RangeType::Owner) {
  cAbilityTalent row;
  row.talentId = static_cast<int>(type);
  row.timing = static_cast<int>(timing);
  row.range = static_cast<int>(range);
  row.AddParam({value});
  return row;
}

// Gives the row abilityId of the loaded table asset these talents and loads the tables anew, so
// that every ability made afterwards carries them.
template <class Table>
void SetAbilityTalents(UnitTablesWorld& tables, std::string_view asset, int abilityId, std::vector<cAbilityTalent> talents) {
  const auto cached = pav::database::DataBaseManager::Instance()->LoadFromCache<Table>(asset);
  ASSERT_NE(cached, nullptr) << asset;
  Table table = *cached;
  const auto row = std::find_if(table.table.begin(), table.table.end(), [&](const auto& r) { return r.id == abilityId; });
  ASSERT_NE(row, table.table.end()) << abilityId;
  row->talentList = std::move(talents);
  tables.w.source->AddTable(std::string(asset), table);
  ASSERT_TRUE(tables.Load());
}

// One stat of a unit's stat block: its getter, a buff of it, and the stat before and after.
struct StatBuffCase {
  const char* name;
  int (CharacterDataBase::*stat)() const;
  eBuffType buff;
  int value;
  int before;
  int after;
};

// A status talent of that range for every case's buff.
inline std::vector<cAbilityTalent> StatBuffTalents(const std::vector<StatBuffCase>& cases,
                                                   TalentDefine::RangeType range = TalentDefine::RangeType::Owner) {
  std::vector<cAbilityTalent> talents;
  for (const auto& c : cases) talents.push_back(ParamTalent(c.buff, c.value, TalentDefine::TriggerTiming::Status, range));
  return talents;
}

}  // namespace account_test
