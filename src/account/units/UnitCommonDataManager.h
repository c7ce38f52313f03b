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
class PlayerData;
class cIconKeysData;

class UnitCommonDataManager : public Singleton<UnitCommonDataManager> {
 public:
  // One fed material: a unit key (its unit data) or a wallet key (its template's exp_point).
  struct MaterialData {
    std::shared_ptr<cIconKeysData> Item;
    int64_t Num = 0;
  };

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

  // Feeding totals. A unit material counts once whatever its Num. With attributeBonus set, a unit
  // material whose attribute is fedAttributeId gets the attribute bonus; without a fed unit's
  // attribute no material matches.
  int64_t GetReinforceExp(const std::vector<MaterialData>& materials, bool attributeBonus,
                          std::optional<int> fedAttributeId = std::nullopt) const;
  int64_t GetReinforceGold(const std::vector<MaterialData>& materials) const;
  int64_t GetReinforceSkillExp(const std::vector<MaterialData>& materials) const;
  int64_t GetReinforceCostExp(const std::vector<MaterialData>& materials) const;
  // The possessed unit as it would be after the feeding; none for an inventory id not held.
  std::shared_ptr<PlayerData> CreatePredictUnitData(int invId, const std::vector<MaterialData>& materials) const;
};
