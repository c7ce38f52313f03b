#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/Singleton.h"
#include "masterdata/tables/cTextTables.h"

// What a help window is opened with: the topic and which of its pages first.
struct HelpWindowSettings {
  HelpWindowSettings(std::string helpId, int defaultIndex) : HelpId(std::move(helpId)), DefaultIndex(defaultIndex) {}
  std::string HelpId;
  int DefaultIndex = 0;
};

// The help pages, taken from the table manager's cache during the master-data load.
class HelpWindowDataBase : public Singleton<HelpWindowDataBase> {
 public:
  void Init();
  bool ContainsKey(std::string_view helpId) const { return m_table != nullptr && m_table->ContainsKey(helpId); }
  const std::shared_ptr<const cHelpWindowDataTable>& Table() const { return m_table; }

 private:
  std::shared_ptr<const cHelpWindowDataTable> m_table;
};
