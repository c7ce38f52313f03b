/*
 * Takes the prize-table collection from the cache and looks up single tables in it by id. Init
 * forgets the old collection first, so a missing manager leaves nothing to find.
 */
#include "masterdata/event/training/SubSkillPrizeTableDataBase.h"

#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

void SubSkillPrizeTableDataBase::Init() {
  m_prize_table_collection.reset();
  const auto manager = DataBaseManager::Instance();
  if (manager == nullptr) return;
  m_prize_table_collection =
      manager->LoadFromCache<cSubSkillPrizeTableCollection>(DataBaseManager::FILE_NAME_SUB_SKILL_PRIZE_TABLE);
}

std::shared_ptr<const cSubSkillPrizeTable> SubSkillPrizeTableDataBase::GetPrizeTable(std::string_view id) const {
  if (m_prize_table_collection == nullptr) return nullptr;
  const cSubSkillPrizeTable* table = m_prize_table_collection->GetTable(id);
  if (table == nullptr) return nullptr;
  // This pointer aims at one table but shares ownership of the whole collection, so the table
  // outlives a later Init or SetTable.
  return std::shared_ptr<const cSubSkillPrizeTable>(m_prize_table_collection, table);
}
