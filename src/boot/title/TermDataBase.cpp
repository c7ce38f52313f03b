/*
 * Looks up term templates by id in a table that Init takes from the cache; with no table the
 * lookup gives null.
 */
#include "boot/title/TermDataBase.h"

#include "masterdata/DataBaseManager.h"
#include "masterdata/tables/cLookupTableLoad.h"

void TermDataBase::Init() {
  m_termTemplateTable = cLookupTableLoad::FromCache<cTermTemplateTable>(
      "TermDataBase", pav::database::DataBaseManager::FILE_NAME_TERM_TEMPLATE);
}

const cTermTemplate* TermDataBase::GetTermTemplate(std::string_view id) const {
  return m_termTemplateTable == nullptr ? nullptr : m_termTemplateTable->Get(id);
}
