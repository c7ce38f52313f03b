#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/unit/RarityTable.h"
#include "masterdata/unit/cUnitRankInfoTable.h"

// Growth arithmetic of units over the factory's rarity and rank tables. Every rarity argument
// is a rarity id; it keeps no state of its own.

class UnitCommonDataManager : public Singleton<UnitCommonDataManager> {
 public:
  // A rarity without a row gives the default row, logged.
  Rarity GetCommonBaseData(int rarity) const;
  // A rank without a row adds nothing.
  cUnitRankInfo GetRankBaseData(int rank) const;

  // The rarity's maximum plus what the rank adds (saturating at the int range).
  int GetMaxLevel(int rarityIndex, int rank) const;
  uint32_t GetExp(int rarityIndex) const { return GetCommonBaseData(rarityIndex).exp; }
  uint32_t GetExpBonus(int rarityIndex) const { return GetCommonBaseData(rarityIndex).expBonus; }
  uint32_t GetSkillLevelExp(int rarityIndex) const { return GetCommonBaseData(rarityIndex).skillLevelExp; }
  uint32_t GetCostDownExp(int rarityIndex) const { return GetCommonBaseData(rarityIndex).costDownExp; }
  uint32_t GetSkillFirstRate(int rarityIndex) const { return GetCommonBaseData(rarityIndex).skillFirstRate; }
  std::vector<int> GetOpenInteractIndices(int rank) const { return GetRankBaseData(rank).eventIndices; }
};
