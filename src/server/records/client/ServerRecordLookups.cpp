/*
 * Keeps two replaceable lookup functions in one shared static; the setters store them, and the
 * getters call them or answer with nothing.
 */
#include "server/records/client/ServerRecordLookups.h"

#include "engine/core/StaticReset.h"

namespace ServerData {
namespace {

struct Lookups {
  ServerRecordLookups::EquipmentItemIdLookup equipmentItemId;
  ServerRecordLookups::UniqueWeaponIdLookup uniqueWeaponId;
};

// Go through this function each time instead of keeping the reference, because the object belongs
// to the statics that get reset.
Lookups& Current() { return engine::ResettableStatic<Lookups>(); }

}  // namespace

void ServerRecordLookups::SetEquipmentItemIdLookup(EquipmentItemIdLookup lookup) {
  Current().equipmentItemId = std::move(lookup);
}

void ServerRecordLookups::SetUniqueWeaponIdLookup(UniqueWeaponIdLookup lookup) {
  Current().uniqueWeaponId = std::move(lookup);
}

std::string ServerRecordLookups::GetEquipmentItemId(std::int32_t equipmentId) {
  const auto& lookup = Current().equipmentItemId;
  // Calling an empty std::function throws, so the check is what allows a query before a lookup is
  // installed.
  return lookup ? lookup(equipmentId) : std::string();
}

std::optional<std::int32_t> ServerRecordLookups::GetUniqueWeaponId(std::int32_t cardId, std::int32_t level) {
  const auto& lookup = Current().uniqueWeaponId;
  return lookup ? lookup(cardId, level) : std::nullopt;
}

}  // namespace ServerData
