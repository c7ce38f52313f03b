#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The unit growth requests of the equipment, class, sub-skill and unique-weapon screens (AES
// envelope, token required), answered from the account document and its own tables under
// "growth_tables":
//   "gear_items"   equipment id (text) -> the item id held for it (default "item.equip.<id>")
//   "cards"        card id (text) -> {"rarity", "max_rank", "uqw_max_level",
//                  "uqw_create": {"gold", "materials": [{"rid", "count"}]}}
//   "upgrade_costs" [{"rarity", "times", "cost_num", "cost_resource" ("wallet.<category>.<name>")}]
//   "recipes"      [{"recipe_id", "item" (the recipe item id), "combined" (sub-skill id),
//                  "materials": [sub-skill id, 0 for any of a rarity]}]
//   "uqw_items"    [{"id", "rid", "rate"}]
// Items are the document's "items" rows {"id", "val"}; sub-skills in stock are the items
// "skill.attachable.<id>", attached ones the unit's "aa" slots s1..s4.
//   unit/gear/equip: each slot A-D takes one held piece (INVALID_GEAR_SLOT, NOT_ENOUGH_MATERIAL).
//   unit/upgrade: below "max_rank" (THERE_NO_UPGRADE), all four slots worn (CONDITIONS_VIOLATION)
//     and the cost row of (rarity, rank + 1) held (NOT_ENOUGH_COST); the worn pieces are used up.
//   item/subskill/synthesize: the recipe item and every material, from stock or taken off the named
//     unit (NOT_ENOUGH_MATERIAL); adds the combined sub-skill (ASSET_CAPACITY_OVERFLOW at 999).
//   unit/skill/attach {instance_id, slot_no 1..4, skill_id}: one copy from stock into the slot,
//     whose former sub-skill goes back to stock (NOT_ENOUGH_MATERIAL, INVALID_SKILL_SLOT);
//   unit/skill/detach {instance_id, slot_no}: the slot's sub-skill back to stock (INVALID_SKILL_SLOT
//     for an empty slot).
//   unit/skin/equip {instance_id, skin_no}: the unit wears skin 0 (its own look) or one its card owns
//     in the document's "skins" rows {"cid", "skins"} (HAS_INVALID_INSTANCE_ID, HAS_INVALID_SKIN_NO).
//   unit/enhancement/uniqueWeapon: items null creates the weapon (level 1) for its gold and
//     materials; otherwise the items' rates (at most 100 in all) give the chance of one level up,
//     and the items are used up either way (ALREADY_MAX_LEVEL, NOT_ENOUGH_MATERIAL).
// Every change is saved before the answer, whose sync block carries the units and possessions it
// changed. A refusal changes nothing.
class UnitEquipApi {
 public:
  static constexpr int SubSkillCap = 999;

  UnitEquipApi(ApiHost& api, AccountStore& store, std::string accountId);
  UnitEquipApi(ApiHost& api, AccountStore& store, std::string accountId, std::uint32_t seed);

  // How many requests changed the account (tests).
  int Changes() const;

 private:
  ApiReply Equip(const nlohmann::ordered_json& request, nlohmann::ordered_json& doc);
  ApiReply Upgrade(const nlohmann::ordered_json& request, nlohmann::ordered_json& doc);
  ApiReply Synthesize(const nlohmann::ordered_json& request, nlohmann::ordered_json& doc);
  ApiReply UniqueWeapon(const nlohmann::ordered_json& request, nlohmann::ordered_json& doc);
  ApiReply AttachSkill(const nlohmann::ordered_json& request, nlohmann::ordered_json& doc, bool attach);
  ApiReply EquipSkin(const nlohmann::ordered_json& request, nlohmann::ordered_json& doc);
  ApiReply Saved(nlohmann::ordered_json& doc, const nlohmann::ordered_json& data, const nlohmann::ordered_json& sync);

  AccountStore& store_;
  std::string accountId_;
  mutable std::mutex mutex_;
  std::mt19937 random_;
  int changes_ = 0;
};

}  // namespace devserver
