#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "foundation/core/Singleton.h"
#include "masterdata/unit/presentation/cTermTemplateTable.h"

// The term-template lookup: the master-data load fills it, quest records read their play
// periods from it.
class TermDataBase : public Singleton<TermDataBase> {
 public:
  // Takes "term_template.asset" from the table manager's cache; a missing table is logged and
  // leaves the lookup empty.
  void Init();
  // The first row with the id; none for an unknown id or before Init.
  const cTermTemplate* GetTermTemplate(std::string_view id) const;
  // Whether now lies in the template's current term; none when no row has the id. A kind of
  // schedule this client has no rule for is logged and is not in term.
  std::optional<bool> IsInTerm(std::string_view id) const;

  void SetTable(std::shared_ptr<const cTermTemplateTable> table) { m_termTemplateTable = std::move(table); }

 private:
  std::shared_ptr<const cTermTemplateTable> m_termTemplateTable;
};
