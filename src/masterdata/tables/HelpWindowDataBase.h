#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/Singleton.h"
#include "masterdata/tables/HelpWindowSettings.h"
#include "masterdata/tables/cTextTables.h"

// The help pages, taken from the table manager's cache during the master-data load.
class HelpWindowDataBase : public Singleton<HelpWindowDataBase> {
 public:
  void Init();
  bool ContainsKey(std::string_view helpId) const { return m_table != nullptr && m_table->ContainsKey(helpId); }
  const std::shared_ptr<const cHelpWindowDataTable>& Table() const { return m_table; }

 private:
  std::shared_ptr<const cHelpWindowDataTable> m_table;
};
