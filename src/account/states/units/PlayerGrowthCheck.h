#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "masterdata/equipment/cEquipmentRankPatternTable.h"
#include "masterdata/talents/cAbilityDataTable.h"

class PlayerData;

// What the unit screens and the deck auto-select ask of a unit's battle data: whether a sub-skill
// fits it, whether it can change class or raise an EX skill, what renting it costs, and how the
// auto-select rates it. Nothing here changes the unit.
class PlayerGrowthCheck {
 public:
  // A class id divided by 10 names its weapon kind.
  static constexpr int WeaponType_Spear = 1102;
  static constexpr int WeaponType_Shaman = 1701;
  static constexpr int EquipPatternType_ShamanWand = 1071;

  // False for none and for a restriction of class, tribe, element or family the unit misses.
  static bool CanAttachSubSkill(const PlayerData& unit, const cAbilityData* subSkill);
  // The first equipment rank pattern of the unit's card at its class step; none when unknown.
  static std::optional<cEquipmentRankPattern> GetTargetEquipmentPatterns(const PlayerData& unit);
  // All four slots hold the pattern's item of their slot.
  static bool IsMuchAllEquipPattern(const PlayerData& unit);
  // At the level cap, not at the last class step, with the full equipment pattern.
  static bool CanClassChange(const PlayerData& unit);
  // Some unlocked EX skill below its maximum level has its next level's materials in the wallet.
  // A missing recipe row or level is logged and that skill skipped.
  static bool CanExSkillReinforce(const PlayerData& unit);
  // The rental points a friend's unit costs.
  static int64_t GetRentalCost(const PlayerData& unit);
  static float GetUnitScore(const PlayerData& unit);
  // The unit score weighed against the units already chosen for the deck.
  static float GetDeckUnitScore(const PlayerData& unit, float unitScore,
                                const std::vector<std::shared_ptr<PlayerData>>& selectedPlayerDataList);
};
