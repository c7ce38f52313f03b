/*
 * Defines the rows of the attack tables, the numbered enumerations they store and a lookup for
 * each table. JSON is read into the rows through the field lists, and columns absent from it keep
 * the member defaults. Each GetData then passes its key column to one shared linear search and
 * returns a pointer into the table's own vector, or null. Special actions differ in that a group
 * row chains several of them by id, and the group itself tells whether a step lies past its end.
 */
#pragma once

// The tables of attacks that leave the attacker: damage fields, missiles, enemy special actions
// and their groups, and special attacks. The engage, range and damage-kind columns are kept as
// their stored numbers; the battle's own enumerations read them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/ExtraDefine.h"

// Rows store these numbers, so a stored shape of 2 reads as Square. Renumbering an entry would
// change the meaning of existing data; this holds for the other enumerations read from the tables
// too.
enum class eRangeShape : int { None = 0, Circle = 1, Square = 2, Rect = 3, Cross = 4, Laser = 5, CrossCenter = 6 };

struct MissileTrajectory {
  enum class Type : int { None = 0, Straight = 1, Arrow = 2, Landing = 3, Max = 4 };
};

struct SpecialAction {
  enum class ActionType : int {
    None = 0,
    AttackTarget = 1,
    AttackTargetPoint = 2,
    AttackAreaDirection = 3,
    AttackAreaPoint = 4,
    AttackRange = 5,
    AttackAll = 6,
    AttackLaser = 7,
    SummonSlave = 8,
    ResurrectionSlave = 9,
    AddExtraConditionIndex = 10,
    // One past the last action, so it moves up when an action is added.
    Max = 11,
  };
};

enum class SpecialAttackType : int { None = 0, Target = 1, TargetArea = 2, AreaDirection = 3, AreaPoint = 4, Max = 5 };

namespace battle_tables_detail {

// Returns the first row whose key column equals the value, so a later duplicate is never reached.
// The column is chosen by a member pointer, which lets tables keyed by different columns share the
// search. The result points into the vector: it dangles once the vector is destroyed or
// reallocated, and it is null when no row matches.
template <class Row, class Key>
const Row* First(const std::vector<Row>& rows, Key Row::*key, Key value) {
  for (const auto& row : rows) {
    if (row.*key == value) return &row;
  }
  return nullptr;
}

}  // namespace battle_tables_detail

struct cDamageFieldData {
  static constexpr int AbillityCount = 5;

  int id = 0;
  int damageFieldId = 0;
  int activeTime = 0;
  int damageDuration = 0;
  int posX = 0;
  int posY = 0;
  int damageRate = 0;
  int damageFixed = 0;
  ExtraDefine::AttackSortConfig sortConfig = ExtraDefine::AttackSortConfig::None;
  int targetType = 0;
  // A row that leaves this column out keeps 1, unlike the neighbouring numbers, which fall back to
  // 0.
  int range = 1;  // Owner
  eRangeShape shape = eRangeShape::None;
  int attackRange = 0;
  int attackBreadth = 0;
  int attackRotate = 0;
  int damageEffect = 0;
  int fieldEffect = 0;
  int hitType = 0;
  int drawSize = 0;
  // Parentheses matter here: they ask for five zeros, where braces would make a list of the two
  // values 5 and 0. The type itself does not hold the length at five.
  std::vector<int> ability = std::vector<int>(AbillityCount, 0);
};
// These names are also the JSON keys, so renaming a member changes the stored form it reads, and a
// new column has to be added here as well.
ENGINE_JSON_FIELDS(cDamageFieldData, id, damageFieldId, activeTime, damageDuration, posX, posY, damageRate, damageFixed,
                   sortConfig, targetType, range, shape, attackRange, attackBreadth, attackRotate, damageEffect, fieldEffect,
                   hitType, drawSize, ability)

// "damage_field.asset", looked up by damageFieldId.
struct cDamageFieldDataTable {
  static constexpr std::string_view kSerializedType = "cDamageFieldDataTable";
  std::vector<cDamageFieldData> table;
  // Searches by damageFieldId, not by the row's id: a row with id 1 and damageFieldId 40 is found
  // by 40 and not by 1.
  const cDamageFieldData* GetData(int damageFieldId) const {
    return battle_tables_detail::First(table, &cDamageFieldData::damageFieldId, damageFieldId);
  }
};
ENGINE_JSON_FIELDS(cDamageFieldDataTable, table)

struct cMissileData {
  static constexpr int DamageFieldCount = 3;

  int id = 0;
  int missileId = 0;
  MissileTrajectory::Type trajectory = MissileTrajectory::Type::None;
  int speed = 0;
  int shotWaitTime = 0;
  int activeTime = 0;
  int damageDuration = 0;
  bool lostInvalid = false;
  eRangeShape blastShape = eRangeShape::None;
  int blastRange = 0;
  int blastBreadth = 0;
  int blastRotate = 0;
  int highestPoint = 0;
  int landEffect = 0;
  int landEffectSize = 0;
  int blastEffect = 0;
  int blastEffectSize = 0;
  int landHitType = 0;
  int blastHitType = 0;
  int drawSize = 0;
  int drawIndex = 0;
  // Three zeros until a row supplies its own list; check the size before indexing, since a vector
  // can hold any number.
  std::vector<int> damageField = std::vector<int>(DamageFieldCount, 0);
  int finalAction = 0;
  bool fixedOrientation = false;
  int targetBone = 0;
  int penetrationRange = 0;
};
ENGINE_JSON_FIELDS(cMissileData, id, missileId, trajectory, speed, shotWaitTime, activeTime, damageDuration, lostInvalid,
                   blastShape, blastRange, blastBreadth, blastRotate, highestPoint, landEffect, landEffectSize, blastEffect,
                   blastEffectSize, landHitType, blastHitType, drawSize, drawIndex, damageField, finalAction,
                   fixedOrientation, targetBone, penetrationRange)

// "missile_data.asset" and "special_missile.asset", looked up by missileId.
struct cMissileDataTable {
  static constexpr std::string_view kSerializedType = "cMissileDataTable";
  std::vector<cMissileData> table;
  // The id column is ignored: with rows (id 1, missileId 7) and (id 7, missileId 9), asking for 7
  // gives the first.
  const cMissileData* GetData(int missileId) const {
    return battle_tables_detail::First(table, &cMissileData::missileId, missileId);
  }
};
ENGINE_JSON_FIELDS(cMissileDataTable, table)

struct cSpecialActionData {
  static constexpr int AbillityCount = 5;
  static constexpr int ShotPosFlagCount = 4;

  int id = 0;
  SpecialAction::ActionType type = SpecialAction::ActionType::None;
  std::string waitMotion;
  std::string mainMotion;
  int waitTime = 0;
  int posX = 0;
  int posY = 0;
  int rotation = 0;
  bool omenFlag = false;
  int missile = 0;
  int attackRate = 0;
  int attackFixed = 0;
  int targetNum = 0;
  ExtraDefine::AttackSortConfig sortConfig = ExtraDefine::AttackSortConfig::None;
  int hitType = 0;
  std::vector<int> ability = std::vector<int>(AbillityCount, 0);
  // Starts empty, while ability starts with its full count of zeros, so code that indexes up to
  // ShotPosFlagCount must check the size first.
  std::vector<int> shotPosFlag;
};
ENGINE_JSON_FIELDS(cSpecialActionData, id, type, waitMotion, mainMotion, waitTime, posX, posY, rotation, omenFlag, missile,
                   attackRate, attackFixed, targetNum, sortConfig, hitType, ability, shotPosFlag)

// "special_action.asset".
struct cSpecialActionDataTable {
  static constexpr std::string_view kSerializedType = "cSpecialActionDataTable";
  std::vector<cSpecialActionData> table;
  // Despite the parameter's name this is matched against the id column; it is not a position in
  // the table.
  const cSpecialActionData* GetData(int actionIndex) const {
    return battle_tables_detail::First(table, &cSpecialActionData::id, actionIndex);
  }
};
ENGINE_JSON_FIELDS(cSpecialActionDataTable, table)

struct cSpecialActionGroupParam {
  static constexpr int SpecialActionParamCount = 1;
  int specialActionId = 0;  // 0: an empty step
  std::vector<int> specialActionParams = std::vector<int>(SpecialActionParamCount, 0);
};
ENGINE_JSON_FIELDS(cSpecialActionGroupParam, specialActionId, specialActionParams)

// A sequence of special actions an enemy walks step by step.
struct cSpecialActionGroupData {
  static constexpr int SpecialActionCount = 5;

  int id = 0;
  // Makes five default steps, each with action id 0. A group left like this has its first empty
  // step at 0, so IsFinish is false for step 0 and true from step 1.
  std::vector<cSpecialActionGroupParam> groupParams = std::vector<cSpecialActionGroupParam>(SpecialActionCount);

  // Bounded by the list's real length, not by SpecialActionCount, so a sixth entry would be
  // returned although IsFinish looks at five at most. Null means the step is outside the list; an
  // empty step inside it still gives a pointer, with specialActionId 0.
  const cSpecialActionGroupParam* GetGroupParam(int step) const {
    if (step < 0 || static_cast<size_t>(step) >= groupParams.size()) return nullptr;
    return &groupParams[static_cast<size_t>(step)];
  }
  // Finished past the first empty step of the first five (or past the fifth when none is empty).
  // A shorter list counts its missing steps as empty.
  bool IsFinish(int step) const;
};
ENGINE_JSON_FIELDS(cSpecialActionGroupData, id, groupParams)

// "special_action_group.asset".
struct cSpecialActionGroupDataTable {
  static constexpr std::string_view kSerializedType = "cSpecialActionGroupDataTable";
  std::vector<cSpecialActionGroupData> table;
  // Finds the group only. The specialActionId of each step is then a key for
  // cSpecialActionDataTable::GetData, and 0 marks a step without an action.
  const cSpecialActionGroupData* GetData(int id) const {
    return battle_tables_detail::First(table, &cSpecialActionGroupData::id, id);
  }
};
ENGINE_JSON_FIELDS(cSpecialActionGroupDataTable, table)

struct cSpecialAttackData {
  int id = 0;
  SpecialAttackType type = SpecialAttackType::None;
  int posX = 0;
  int posY = 0;
  eRangeShape blastShape = eRangeShape::None;
  int blastRange = 0;
  int blastBreadth = 0;
  int blastRotate = 0;
  int highestPoint = 0;
  int landEffect = 0;
  int blastEffect = 0;
  int landHitType = 0;
  int blastHitType = 0;
};
ENGINE_JSON_FIELDS(cSpecialAttackData, id, type, posX, posY, blastShape, blastRange, blastBreadth, blastRotate, highestPoint,
                   landEffect, blastEffect, landHitType, blastHitType)

// "special_attack.asset".
struct cSpecialAttackDataTable {
  static constexpr std::string_view kSerializedType = "cSpecialAttackDataTable";
  std::vector<cSpecialAttackData> table;
  // Special attacks have no second key column, so the row's own id is searched, as for special
  // actions and their groups.
  const cSpecialAttackData* GetData(int id) const { return battle_tables_detail::First(table, &cSpecialAttackData::id, id); }
};
ENGINE_JSON_FIELDS(cSpecialAttackDataTable, table)
