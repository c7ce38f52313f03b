#pragma once

#include "engine/time/DateTime.h"
#include "server/records/SyncData.h"
#include "server/records/client/ItemRecords.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ServerData {

struct PlayerUniqueWeapon {
  std::int32_t id = 0;
  std::int32_t level = 0;
};

// An owned unit or BOM as the account mirror keeps it.
class PlayerUnit {
 public:
  // Defaults: one unlocked EX skill at level 1, four empty equipment slots, no attached
  // sub-skills, no unique weapon (index -1), created and updated now.
  PlayerUnit();
  // Throws RecordError when the unit has no gear_set.
  explicit PlayerUnit(const pav::api::PlayerUnit& unit);
  explicit PlayerUnit(const pav::api::PlayerBom& bom);

  // A copy whose equipment list is new but holds the same equipment records.
  PlayerUnit Clone() const { return *this; }

  std::int32_t invId = 0;  // -1 when the server sent 0
  std::int32_t cardId = 0;
  std::int64_t totalExp = 0;
  std::int64_t costExp = 0;
  std::int64_t skillExp = 0;
  std::int32_t totalLevel = 0;
  std::int32_t costLevel = 0;
  std::vector<std::int32_t> skillLevels;
  std::vector<bool> skillUnlocked;
  std::int32_t skillIndex = 0;
  std::int32_t rentalSkillIndex = 0;
  std::int32_t abilityLevel = 0;
  std::int32_t evoRank = 0;
  std::int32_t primePtAll = 0;
  std::int32_t primePtUsd = 0;
  std::array<std::shared_ptr<PlayerEquipment>, 4> equipment;  // null: an empty slot
  std::vector<std::int32_t> attachAbilityIds;
  std::vector<std::int32_t> haveAwakingAbilityIds;
  std::vector<std::int32_t> enableAwakingAbilityIds;
  std::int32_t pictureDrawIllust = 0;
  std::int32_t sdCharaDrawIllust = 0;
  std::int32_t iconDrawIllust = 0;
  engine::DateTime createDt;
  engine::DateTime updateDt;
  std::int32_t skinId = 0;
  std::vector<PlayerUniqueWeapon> uniqueWeapons;  // at most one
  std::int32_t uniqueWeaponIndex = -1;
};

}  // namespace ServerData
