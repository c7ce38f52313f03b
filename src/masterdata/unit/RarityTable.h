#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/unit/ExpTable.h"

namespace CharacterType {
enum class RarityType : int { Unknown = 0, R = 1, HR = 2, SR = 3, SSR = 4 };
}

struct TalkEventBorder {
  uint32_t talkEventBorder = 0;
};
ENGINE_JSON_FIELDS(TalkEventBorder, talkEventBorder)

struct TalkEventBorderTable {
  std::vector<TalkEventBorder> talkEventBorders;
};
ENGINE_JSON_FIELDS(TalkEventBorderTable, talkEventBorders)

struct Rarity {
  int id = 0;
  std::string idName;
  std::string name;
  int orderVal = 0;
  uint32_t maxLevel = 1;
  uint32_t exp = 0;
  uint32_t expBonus = 0;
  uint32_t rentalPointRate = 0;
  uint32_t unitPoint = 0;
  uint32_t sale = 0;
  uint32_t skillLevelExp = 0;
  uint32_t costDownExp = 0;
  uint32_t skillFirstRate = 100;
  TalkEventBorderTable talkEventBorderTable;

  std::string GetFramePath(std::string_view suff) const;
  std::string GetLogoPath() const;
  std::string GetItemRarityFramePath() const;
  std::string GetItemBackPath() const;
  std::string GetSubSkillBackPath() const;
  std::string GetDeckSubSkillBackPath() const;
  std::string GetSubSkillRecipeIconPath() const;
  std::string GetLootBoxEffectPath() const;
  // head + idName + tail; empty for a rarity without a name.
  std::string NamedPath(std::string_view head, std::string_view tail) const;
  // Unknown (logged) for a code that is not a rarity name.
  CharacterType::RarityType ToRarity() const;
  // Borders b with beforeLevel < b <= afterLevel, in array order.
  std::vector<int> GetTalkEventUnlocked(int beforeLevel, int afterLevel) const;
};
ENGINE_JSON_FIELDS(Rarity, id, idName, name, orderVal, maxLevel, exp, expBonus, rentalPointRate, unitPoint, sale,
                   skillLevelExp, costDownExp, skillFirstRate, talkEventBorderTable)

// "unit_rarity.asset", "gear_rarity.asset". Lookups by id or code halve sorted maps built on first use;
// a missing id or code logs and answers a default rarity.
class RarityTable {
 public:
  struct IdMap {
    int id = 0;
    int idx = 0;
  };
  struct NameMap {
    std::string name;
    int idx = 0;
  };

  std::vector<Rarity> table;

  int Count() const { return static_cast<int>(table.size()); }
  Rarity operator[](int rarity_id) const;
  Rarity operator[](std::string_view rarity_name) const;
  Rarity operator[](CharacterType::RarityType rarity) const;
  std::vector<Rarity>::const_iterator begin() const { return table.begin(); }
  std::vector<Rarity>::const_iterator end() const { return table.end(); }

 private:
  void BuildMaps() const;
  mutable std::optional<std::vector<IdMap>> idMap;
  mutable std::optional<std::vector<NameMap>> nameMap;
};
ENGINE_JSON_FIELDS(RarityTable, table)

// One experience table per rarity, sorted by rarityId.
struct UnitRarityExperienceTable {
  struct ExpTableWithRarity : ExpTable {
    int rarityId = 0;
  };
  std::vector<ExpTableWithRarity> tables;

  // Raises std::invalid_argument for a missing rarity.
  const ExpTableWithRarity& operator[](int rarity_id) const;
  int GetLevel(int rarity, uint32_t totalExp) const;
  int64_t GetExp(int rarityId, int level) const;
  int64_t GetNextExp(int key, int nowLevel, int64_t totalExp) const;
  int64_t GetDifferenceExp(int key, int targetLevel, int64_t totalExp) const;
  int GetNextExpRate(int key, int nowLevel, int64_t totalExp) const;

 private:
  const ExpTableWithRarity* FirstOf(int rarityId) const;
};
inline auto EngineJsonFields(const UnitRarityExperienceTable::ExpTableWithRarity*) {
  using R = UnitRarityExperienceTable::ExpTableWithRarity;
  return std::make_tuple(engine::json::MakeField("table", static_cast<std::vector<uint32_t> R::*>(&R::table)),
                         engine::json::MakeField("rarityId", &R::rarityId));
}
ENGINE_JSON_FIELDS(UnitRarityExperienceTable, tables)

struct UnitRarityInfo {
  int id = 0;
  uint32_t unitExp = 0;
  uint32_t skillExp = 0;
  uint32_t costExp = 0;
  uint32_t unitExpLvBonusCoef = 0;
  uint32_t salePrice = 0;
  uint32_t salePoint = 0;
};
ENGINE_JSON_FIELDS(UnitRarityInfo, id, unitExp, skillExp, costExp, unitExpLvBonusCoef, salePrice, salePoint)

struct UnitRarityInfoTable {
  std::vector<UnitRarityInfo> table;
  const UnitRarityInfo& operator[](int rarity_id) const;  // std::invalid_argument when missing
};
ENGINE_JSON_FIELDS(UnitRarityInfoTable, table)

struct GearRarityInfo {
  int id = 0;
  uint32_t gearizeShards = 0;
  uint32_t gearizeCost = 0;
  uint32_t salePrice = 0;
};
ENGINE_JSON_FIELDS(GearRarityInfo, id, gearizeShards, gearizeCost, salePrice)

// "gear_rarity_info.asset"
struct GearRarityInfoTable {
  std::vector<GearRarityInfo> table;
  const GearRarityInfo& operator[](int rarity_id) const;  // std::invalid_argument when missing
};
ENGINE_JSON_FIELDS(GearRarityInfoTable, table)

// "player_rank_exp_table.asset"
struct PlayerRankExperienceTable {
  ExpTable table;
  const ExpTable& Table() const { return table; }
};
ENGINE_JSON_FIELDS(PlayerRankExperienceTable, table)

struct PlayerRankInfo {
  uint32_t staminaCap = 0;
  uint32_t followCap = 0;
};
ENGINE_JSON_FIELDS(PlayerRankInfo, staminaCap, followCap)

// "player_rank_info_table.asset": element r - 1 belongs to rank r.
struct PlayerRankInfoTable {
  std::vector<PlayerRankInfo> table;
  // A rank outside the table answers an empty record (the caller's error, logged).
  PlayerRankInfo operator[](int rank) const;
};
ENGINE_JSON_FIELDS(PlayerRankInfoTable, table)
