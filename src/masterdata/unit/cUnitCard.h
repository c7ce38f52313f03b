/*
 * Adds the player card's own fields to the shared character base, so one JSON object fills both.
 * The small methods turn numbered fields into lists and settle the family id; they compute on each
 * call and store nothing.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/unit/cCharacterBase.h"

// Has no name for 0, so the type field below needs its explicit default of Unit.
enum class CardType : int { Unit = 1, Token = 2 };

// How a player unit relocates; the player unit names it Player::MoveActionType.
enum class ePlayerMoveActionType : int {
  None = 0,
  Normal = 1,
  Rush = 2,
  Shoot = 3,
  Warp = 4,
  Fly = 5,
  FlyShoot = 6,
  Max = 7
};

// A unit or bom card asset of the card folders.
struct cUnitCard : cCharacterBase {
  static constexpr std::string_view kSerializedType = "cUnitCard";

  CardType type = CardType::Unit;
  int rarityId = 0;
  int classId = 0;
  int skillId1 = 0;
  int skillId2 = 0;
  int skillId3 = 0;
  int cost = 0;
  int missileId = 0;
  int subSkillSlot = 0;
  int reSortieInterval = 0;
  int awakingAbilityId1 = 0;
  int awakingAbilityId2 = 0;
  int awakingAbilityId3 = 0;
  int awakingAbilityId4 = 0;
  int awakingAbilityId5 = 0;
  ePlayerMoveActionType moveAction = ePlayerMoveActionType::None;
  int nextId = 0;
  int familyId = 0;
  int specialSkill = 0;
  int god = 0;
  int country = 0;
  int department = 0;
  // Costs start at 1 while the ability ids start at 0, so a cost the asset leaves out counts as 1.
  int awakingCost1 = 1;
  int awakingCost2 = 1;
  int awakingCost3 = 1;
  int awakingCost4 = 1;
  int awakingCost5 = 1;

  // familyId, or the card's own id when it has none.
  int FamilyId() const { return familyId != 0 ? familyId : id; }
  // The list has three entries in slot order, and an unset slot stays in it as 0, so index 0 is
  // skillId1 even when other slots are empty.
  std::vector<int> SkillIds() const { return {skillId1, skillId2, skillId3}; }
  std::vector<int> AwakingAbilities() const {
    return {awakingAbilityId1, awakingAbilityId2, awakingAbilityId3, awakingAbilityId4, awakingAbilityId5};
  }
};
// The base's fields are listed first through the macro; without it id, charaName and the other
// inherited members would not be read.
ENGINE_JSON_FIELDS(cUnitCard, PAV_CHARACTER_BASE_FIELDS, type, rarityId, classId, skillId1, skillId2, skillId3, cost,
                   missileId, subSkillSlot, reSortieInterval, awakingAbilityId1, awakingAbilityId2, awakingAbilityId3,
                   awakingAbilityId4, awakingAbilityId5, moveAction, nextId, familyId, specialSkill, god, country,
                   department, awakingCost1, awakingCost2, awakingCost3, awakingCost4, awakingCost5)
