/*
 * Holds one enemy record: the fields inherited from cCharacterBase plus the enemy's own combat,
 * movement and resistance values. The record has no logic; the field list at the end ties its
 * members to the JSON code that cEnemyData.cpp defines. A new member therefore has to be added in
 * both places, the struct and the list.
 */
#pragma once

#include <string_view>

#include "engine/json/RecordFields.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/battle/eDamageCalcType.h"
#include "masterdata/battle/eEngageType.h"
#include "masterdata/unit/CharacterType.h"
#include "masterdata/unit/cCharacterBase.h"

// An enemy card asset of the enemy folder. How the battle uses ranges, speeds and resistances
// is the battle's; the row fixes names, order and defaults.
struct cEnemyData : cCharacterBase {
  static constexpr std::string_view kSerializedType = "cEnemyData";

  int god = 0;
  // The defaults are not uniformly zero: a newly built record has range -1, attack speed 100, and
  // 1 for both earnCost and attackCount. Code that builds a record by hand starts from these
  // values.
  int attackRange = -1;
  int targetNum = 0;
  int attackSpeed = 100;
  int attackInterval = 0;
  ExtraDefine::AttackSortConfig sortConfig = ExtraDefine::AttackSortConfig::None;
  eEngageType targetType = eEngageType::None;
  int missile = 0;
  CharacterType::Move moveType = CharacterType::Move::None;
  eDamageCalcType hitType = eDamageCalcType::None;
  int moveSpeed = 0;
  int uiOffset = 0;
  int earnCost = 1;
  int attackCount = 1;
  int helpWindowId = 0;
  bool isUninvolved = false;
  int modeChangeId = 0;
  int stunResistance = 0;
  int petrifactionResistance = 0;
  int poisonResistance = 0;
  int blowOffResistance = 0;
  int knockBackResistance = 0;
  int burnResistance = 0;
  int scratchResistance = 0;
  int frozenResistance = 0;
  int darknessResistance = 0;
  int baseStatusResistance = 0;
  int moveSpeedResistance = 0;
  int attackSpeedResistance = 0;
  int attackIntervalResistance = 0;
  bool directionLock = false;
};
// The inherited fields come in through PAV_CHARACTER_BASE_FIELDS, ahead of the enemy's own, so
// they are not repeated by name here.
ENGINE_JSON_FIELDS(cEnemyData, PAV_CHARACTER_BASE_FIELDS, god, attackRange, targetNum, attackSpeed, attackInterval,
                   sortConfig, targetType, missile, moveType, hitType, moveSpeed, uiOffset, earnCost, attackCount,
                   helpWindowId, isUninvolved, modeChangeId, stunResistance, petrifactionResistance, poisonResistance,
                   blowOffResistance, knockBackResistance, burnResistance, scratchResistance, frozenResistance,
                   darknessResistance, baseStatusResistance, moveSpeedResistance, attackSpeedResistance,
                   attackIntervalResistance, directionLock)
