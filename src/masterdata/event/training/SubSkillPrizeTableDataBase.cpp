#include "masterdata/event/training/SubSkillPrizeTableDataBase.h"

#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

void SubSkillPrizeTableDataBase::Init() {
  m_tables.reset();
  const auto manager = DataBaseManager::Instance();
  if (manager == nullptr) return;
  m_tables = manager->LoadFromCache<cSubSkillPrizeTableCollection>(DataBaseManager::FILE_NAME_SUB_SKILL_PRIZE_TABLE);
}

std::shared_ptr<const cSubSkillPrizeTable> SubSkillPrizeTableDataBase::GetPrizeTable(std::string_view id) const {
  if (m_tables == nullptr) return nullptr;
  const cSubSkillPrizeTable* table = m_tables->GetTable(id);
  if (table == nullptr) return nullptr;
  return std::shared_ptr<const cSubSkillPrizeTable>(m_tables, table);
}
