#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/talents/cAbilityTalent.h"

class Talent;

// An ability: who may carry it and the talents that make its effect. A restriction of 0 or
// less is none.
struct cAbilityData {
  int id = 0;
  int rarity = 0;
  std::string name;
  std::string kana;
  std::string text;
  int restrictionForClass = 0;
  int restrictionForTribe = 0;
  int restrictionForElement = 0;
  int restrictionForFamily = 0;
  std::vector<cAbilityTalent> talentList;
  int recipeId = 0;
  bool skipend = false;

  const std::vector<cAbilityTalent>& talent() const { return talentList; }
  // One running talent per talent row, in order, linked as one group. Pray (2) and Extra (3)
  // abilities give their type as buff timing. A row whose type names no action is left out. Defined
  // by the battle's talent code, which owns Talent.
  std::vector<std::shared_ptr<Talent>> GetTalent(int abilityType) const;
  // "Icon/Attachable/sub_skill_{idName}.png" with the gear rarity's code name; a missing gear
  // rarity table is logged and leaves the code empty.
  static std::string GetAbilityIconPath(int abilityRarity);
};

#define PAV_ABILITY_DATA_FIELDS                                                                                        \
  id, rarity, name, kana, text, restrictionForClass, restrictionForTribe, restrictionForElement, restrictionForFamily, \
      talentList, recipeId, skipend

ENGINE_JSON_FIELDS(cAbilityData, PAV_ABILITY_DATA_FIELDS)

// "ability_data.asset", "pray_ability_data.asset", "ex_ability_data.asset",
// "unique_weapon_ability_data.asset", "summon_point_data.asset", "special_ability.asset", "battle_event.asset"
struct cAbilityDataTable {
  static constexpr std::string_view kSerializedType = "cAbilityDataTable";
  std::vector<cAbilityData> table;

  const cAbilityData* GetData(int abilityId) const;
};
ENGINE_JSON_FIELDS(cAbilityDataTable, table)
