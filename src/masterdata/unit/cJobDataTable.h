/*
 * Describes a class as one row of numbers and finds rows by id or by system_id. JSON fills the
 * rows through the field lists, and a member the asset leaves out keeps the default given here.
 * Lookups hand out pointers into table, so changing or destroying that vector invalidates them.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/battle/eDamageCalcType.h"
#include "masterdata/battle/eEngageType.h"
#include "masterdata/battle/eSummonPointType.h"

// One class: stat ranges over the levels, attack shape and motions, equipment pattern.
struct cJobData {
  int id = 0;
  std::string name;
  int ability = 0;
  int cost = 0;
  eSummonPointType summonType = eSummonPointType::None;
  eDamageCalcType hitType = eDamageCalcType::None;
  int minLife = 0;
  int maxLife = 0;
  int minPower = 0;
  int maxPower = 0;
  int minDefense = 0;
  int maxDefense = 0;
  int minMagicDefense = 0;
  int maxMagicDefense = 0;
  // Starts at -1, so a range the asset leaves out differs from a stored 0.
  int attackRange = -1;
  int targetNum = 1;
  int blockNum = 0;
  int attackSpeed = 0;
  int attackInterval = 0;
  int attackCount = 1;
  eEngageType targetType = eEngageType::None;
  int missile = 0;
  int effect = -1;
  int moveCost = 5;
  int moveSpeed = 0;
  ExtraDefine::AttackSortConfig sortConfig = ExtraDefine::AttackSortConfig::None;
  // This motion and the four after it start at -1, while the class action and overcharge motions
  // start at 0, so one test for an unset motion does not fit both groups.
  int attackMotion = -1;
  int attackMotionBlock = -1;
  int attackSkillMotion = -1;
  int attackSkillMotionBlock = -1;
  int attackExtraMotion = -1;
  int attackClassActionMotion = 0;
  int attackClassActionMotionBlock = 0;
  int attackSkillClassActionMotion = 0;
  int attackSkillClassActionMotionBlock = 0;
  int attackOverChargeMotion = 0;
  int attackOverChargeMotionBlock = 0;
  int attackClassActionOverChargeMotion = 0;
  int attackClassActionOverChargeMotionBlock = 0;
  // Divided by 10 for the pattern type: 31 gives 3, 9 gives 0, and 125 gives 12, not 2.
  int equipmentPattern = 0;
  // Need not be unique: rows may share a value, and the lookup then answers the earliest.
  int system_id = -1;
  int class_action_id = 0;

  // The tens of the equipment pattern (truncating).
  int EquipPatternType() const { return equipmentPattern / 10; }
};
// A new member has to be listed here as well, or reading leaves it at its default.
ENGINE_JSON_FIELDS(cJobData, id, name, ability, cost, summonType, hitType, minLife, maxLife, minPower, maxPower, minDefense,
                   maxDefense, minMagicDefense, maxMagicDefense, attackRange, targetNum, blockNum, attackSpeed,
                   attackInterval, attackCount, targetType, missile, effect, moveCost, moveSpeed, sortConfig, attackMotion,
                   attackMotionBlock, attackSkillMotion, attackSkillMotionBlock, attackExtraMotion, attackClassActionMotion,
                   attackClassActionMotionBlock, attackSkillClassActionMotion, attackSkillClassActionMotionBlock,
                   attackOverChargeMotion, attackOverChargeMotionBlock, attackClassActionOverChargeMotion,
                   attackClassActionOverChargeMotionBlock, equipmentPattern, system_id, class_action_id)

// "job_data.asset"
struct cJobDataTable {
  static constexpr std::string_view kSerializedType = "cJobDataTable";
  std::vector<cJobData> table;

  const cJobData* GetData(int jobId) const;
  // Searching for -1 matches rows that never set system_id, since that is their default.
  const cJobData* GetDataSystemId(int jobSystemId) const;
  // The weapon kind is the tens of the class id (truncating).
  static int GetWeaponType(int jobId) { return jobId / 10; }
};
ENGINE_JSON_FIELDS(cJobDataTable, table)
