/*
 * Fills the five tables from the master-data cache and looks up rows in them by id. Init gathers
 * the tables and passes them on to SetTables, which is the single place that stores them, so
 * tables supplied by hand take the same path. The lookups return null when their table is absent.
 */
#include "battle/talents/enemyacts/SpActionDatabase.h"

#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

void SpecialActionDatabase::Init() {
  // These stay null when there is no database manager. SetTables is still called then, so running
  // Init again without a manager empties the database and does not keep the old tables.
  std::shared_ptr<const cSpecialActionDataTable> actions;
  std::shared_ptr<const cSpecialActionGroupDataTable> groups;
  std::shared_ptr<const cMissileDataTable> missiles;
  std::shared_ptr<const cAbilityDataTable> abilities;
  std::shared_ptr<const cSpecialAttackDataTable> attacks;
  if (const auto manager = DataBaseManager::Instance()) {
    actions = manager->LoadFromCache<cSpecialActionDataTable>(DataBaseManager::FILE_NAME_SPECIAL_ACTION_DATA);
    groups = manager->LoadFromCache<cSpecialActionGroupDataTable>(DataBaseManager::FILE_NAME_SPECIAL_ACTION_GROUP_DATA);
    missiles = manager->LoadFromCache<cMissileDataTable>(DataBaseManager::FILE_NAME_SPECIAL_MISSILE_DATA);
    abilities = manager->LoadFromCache<cAbilityDataTable>(DataBaseManager::FILE_NAME_SPECIAL_ABILITY_DATA);
    attacks = manager->LoadFromCache<cSpecialAttackDataTable>(DataBaseManager::FILE_NAME_SPECIAL_ATTACK_DATA);
  }
  SetTables(std::move(actions), std::move(groups), std::move(missiles), std::move(abilities), std::move(attacks));
}

// Replaces all five at once; a null argument clears that table, whatever it held before.
void SpecialActionDatabase::SetTables(std::shared_ptr<const cSpecialActionDataTable> actions,
                                      std::shared_ptr<const cSpecialActionGroupDataTable> groups,
                                      std::shared_ptr<const cMissileDataTable> missiles,
                                      std::shared_ptr<const cAbilityDataTable> abilities,
                                      std::shared_ptr<const cSpecialAttackDataTable> attacks) {
  m_specialActionTable = std::move(actions);
  m_specialActionGroupTable = std::move(groups);
  m_specialMissileTable = std::move(missiles);
  m_specialAbilityTable = std::move(abilities);
  m_specialAttackTable = std::move(attacks);
}

// Null therefore has two causes, no table or no such id, and callers can't tell them apart. The
// four lookups below follow the same pattern.
const cSpecialActionData* SpecialActionDatabase::GetSpecialActionData(int id) const {
  return m_specialActionTable != nullptr ? m_specialActionTable->GetData(id) : nullptr;
}

const cSpecialActionGroupData* SpecialActionDatabase::GetSpecialActionGroupData(int id) const {
  return m_specialActionGroupTable != nullptr ? m_specialActionGroupTable->GetData(id) : nullptr;
}

const cMissileData* SpecialActionDatabase::GetSpecialMissileData(int id) const {
  return m_specialMissileTable != nullptr ? m_specialMissileTable->GetData(id) : nullptr;
}

const cAbilityData* SpecialActionDatabase::GetSpecialAbilityData(int id) const {
  return m_specialAbilityTable != nullptr ? m_specialAbilityTable->GetData(id) : nullptr;
}

const cSpecialAttackData* SpecialActionDatabase::GetSpecialAttackData(int id) const {
  return m_specialAttackTable != nullptr ? m_specialAttackTable->GetData(id) : nullptr;
}
