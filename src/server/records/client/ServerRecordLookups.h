#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ServerData {

// What the unit conversion asks of the equipment table and the unique-weapon master data. Until
// those subsystems install their lookups the answers are "nothing": an empty item id and no
// unique weapon. Reset with every static.
class ServerRecordLookups {
 public:
  // The item id of an equipment's row; empty text when there is none.
  using EquipmentItemIdLookup = std::function<std::string(std::int32_t equipmentId)>;
  // The weapon id of a unit card's unique weapon at a level (0 counting as 1); none when the card
  // has none or no row of that level.
  using UniqueWeaponIdLookup = std::function<std::optional<std::int32_t>(std::int32_t cardId, std::int32_t level)>;

  static void SetEquipmentItemIdLookup(EquipmentItemIdLookup lookup);
  static void SetUniqueWeaponIdLookup(UniqueWeaponIdLookup lookup);

  static std::string GetEquipmentItemId(std::int32_t equipmentId);
  static std::optional<std::int32_t> GetUniqueWeaponId(std::int32_t cardId, std::int32_t level);
};

}  // namespace ServerData
