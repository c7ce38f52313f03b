/*
 * Loads the help pages from the table manager's cache, dropping the previous table first so that a
 * missing manager leaves no stale pages.
 */
#include "masterdata/tables/HelpWindowDataBase.h"

#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"

void HelpWindowDataBase::Init() {
  m_table.reset();
  const auto manager = pav::database::DataBaseManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("HelpWindowDataBase: no table manager");
    return;
  }
  m_table = manager->LoadFromCache<cHelpWindowDataTable>(pav::database::DataBaseManager::FILE_NAME_HELP_WINDOW_DATA);
}
