/*
 * Declares a world-wide store of read-only tables that is filled once and then queried by id.
 * Until Init or SetTables has run, the lookups find no table and return null.
 */
#pragma once

#include <memory>

#include "foundation/core/WorldSingleton.h"
#include "masterdata/battle/cBattleActionTables.h"
#include "masterdata/talents/cAbilityDataTable.h"

// The five master tables of enemy special actions and special attacks.
class SpecialActionDatabase : public WorldSingleton<SpecialActionDatabase> {
 public:
  // Takes the tables from the master-data cache; a missing table answers no rows.
  void Init();
  // The tables are shared, not copied, so other holders may keep using the same ones.
  void SetTables(std::shared_ptr<const cSpecialActionDataTable> actions,
                 std::shared_ptr<const cSpecialActionGroupDataTable> groups,
                 std::shared_ptr<const cMissileDataTable> missiles, std::shared_ptr<const cAbilityDataTable> abilities,
                 std::shared_ptr<const cSpecialAttackDataTable> attacks);

  // Returns a borrowed pointer: check it for null, and copy the row if it has to outlast a change
  // of tables.
  const cSpecialActionData* GetSpecialActionData(int id) const;
  const cSpecialActionGroupData* GetSpecialActionGroupData(int id) const;
  const cMissileData* GetSpecialMissileData(int id) const;
  const cAbilityData* GetSpecialAbilityData(int id) const;
  const cSpecialAttackData* GetSpecialAttackData(int id) const;

 private:
  std::shared_ptr<const cSpecialActionDataTable> m_specialActionTable;
  std::shared_ptr<const cSpecialActionGroupDataTable> m_specialActionGroupTable;
  std::shared_ptr<const cMissileDataTable> m_specialMissileTable;
  std::shared_ptr<const cAbilityDataTable> m_specialAbilityTable;
  std::shared_ptr<const cSpecialAttackDataTable> m_specialAttackTable;
};
