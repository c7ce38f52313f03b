#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PlayerData;
class UnitCommonDataManager;
class cIconKeysData;

// The feeding totals over the growth tables: what a list of materials yields when fed to a unit.
class UnitFeedingTotals {
 public:
  // One fed material: a unit key (its unit data) or a wallet key (its template's exp_point).
  struct MaterialData {
    std::shared_ptr<cIconKeysData> Item;
    int64_t Num = 0;
  };

  // A unit material counts once whatever its Num. With attributeBonus set, a unit material whose
  // attribute is fedAttributeId gets the attribute bonus; without a fed unit's attribute no
  // material matches.
  static int64_t GetReinforceExp(const UnitCommonDataManager& growth, const std::vector<MaterialData>& materials,
                                 bool attributeBonus, std::optional<int> fedAttributeId = std::nullopt);
  static int64_t GetReinforceGold(const UnitCommonDataManager& growth, const std::vector<MaterialData>& materials);
  static int64_t GetReinforceSkillExp(const UnitCommonDataManager& growth, const std::vector<MaterialData>& materials);
  static int64_t GetReinforceCostExp(const UnitCommonDataManager& growth, const std::vector<MaterialData>& materials);
  // The possessed unit as it would be after the feeding; none for an inventory id not held.
  static std::shared_ptr<PlayerData> CreatePredictUnitData(const UnitCommonDataManager& growth, int invId,
                                                           const std::vector<MaterialData>& materials);
};
