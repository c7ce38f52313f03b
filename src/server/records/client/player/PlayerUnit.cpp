/*
 * Turns a unit or BOM sent by the server into the PlayerUnit that the client keeps. Both
 * converting constructors first delegate to the default one, so a field the server data does not
 * cover keeps its default. Ids, skill numbers and times pass through the small helpers, while
 * equipment item ids and the unique weapon come from ServerRecordLookups.
 */
#include "server/records/client/player/PlayerUnit.h"

#include "foundation/clock/ClientTime.h"
#include "server/records/client/GameTimeOf.h"
#include "server/records/client/ServerRecordLookups.h"

#include <algorithm>

namespace ServerData {
namespace {

engine::DateTime TimeOrNow(std::int64_t unixSeconds, std::string_view what) {
  auto time = GameTimeOf(unixSeconds, what);
  return time ? *time : ClientTime::Now();
}

std::int32_t InstanceIdOf(std::int32_t instanceId) { return instanceId == 0 ? -1 : instanceId; }

// 1-based EX-skill number to a 0-based index, never below 0 (written so that INT_MIN cannot wrap).
std::int32_t SkillIndexOf(std::int32_t number) { return number > 0 ? number - 1 : 0; }

// invId holds the slot number 1 to 4 here, not an id from the server.
std::shared_ptr<PlayerEquipment> SlotEquipment(std::int32_t slot, std::int32_t equipmentId) {
  auto record = std::make_shared<PlayerEquipment>();
  record->invId = slot;
  record->equipmentId = ServerRecordLookups::GetEquipmentItemId(equipmentId);
  return record;
}

}  // namespace

// createDt is declared before updateDt, so it is already set when updateDt copies it and both hold
// the same instant.
PlayerUnit::PlayerUnit()
    : skillLevels{1},
      skillUnlocked{true},
      abilityLevel(1),
      attachAbilityIds{0, 0, 0, 0},
      createDt(ClientTime::Now()),
      updateDt(createDt) {}

PlayerUnit::PlayerUnit(const pav::api::PlayerUnit& unit) : PlayerUnit() {
  // Must come before gear_set is dereferenced below.
  if (!unit.gear_set) {
    throw RecordError("unit " + std::to_string(unit.instance_id) + " (card " + std::to_string(unit.card_id) +
                      ") has no gear_set");
  }
  const auto& gear = *unit.gear_set;
  const std::array<std::shared_ptr<PlayerEquipment>, 4> slots{SlotEquipment(1, gear.A), SlotEquipment(2, gear.B),
                                                              SlotEquipment(3, gear.C), SlotEquipment(4, gear.D)};
  invId = InstanceIdOf(unit.instance_id);
  cardId = unit.card_id;
  totalExp = costExp = skillExp = unit.t_exp;
  evoRank = unit.rank;
  totalLevel = costLevel = unit.r_unit_lv;
  skillLevels = {unit.exskill_lv, unit.exskill_lv_2, unit.exskill_lv_3};
  // The first skill is always open; bits 0 and 1 open the second and third, so flags 2 gives
  // {true, false, true}.
  skillUnlocked = {true, (unit.flags & 1) != 0, (unit.flags & 2) != 0};
  skillIndex = SkillIndexOf(unit.primary_exskill);
  rentalSkillIndex = SkillIndexOf(unit.rental_exskill);
  if (unit.upa) {
    primePtAll = unit.upa->all_pt;
    primePtUsd = unit.upa->used_pt;
    if (unit.upa->skills) enableAwakingAbilityIds = *unit.upa->skills;
  }
  if (unit.aa) attachAbilityIds = {unit.aa->s1, unit.aa->s2, unit.aa->s3, unit.aa->s4};
  equipment = slots;
  skinId = unit.skin;
  createDt = TimeOrNow(unit.created_at, "unit created_at");
  updateDt = TimeOrNow(unit.updated_at, "unit updated_at");
  // Needs cardId from above. Without a match the list stays empty and the index stays -1.
  if (auto weapon = ServerRecordLookups::GetUniqueWeaponId(cardId, unit.uqw_lv)) {
    uniqueWeapons = {PlayerUniqueWeapon{*weapon, unit.uqw_lv}};
    uniqueWeaponIndex = 0;
  }
}

// Equipment stays null and the unique weapon index stays -1, both from the default constructor.
PlayerUnit::PlayerUnit(const pav::api::PlayerBom& bom) : PlayerUnit() {
  invId = InstanceIdOf(bom.instance_id);
  cardId = bom.card_id;
  skillLevels = {bom.exskill_lv};
  skillUnlocked = {true};
  skillIndex = 0;
  abilityLevel = bom.passive_lv;
  createDt = TimeOrNow(bom.created_at, "bom created_at");
  updateDt = TimeOrNow(bom.updated_at, "bom updated_at");
}

}  // namespace ServerData
