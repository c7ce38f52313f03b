/*
 * Holds the term template table and works out on request whether the current time lies in a
 * template's term.
 */
#include "masterdata/tables/TermDataBase.h"

#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/tables/cLookupTableLoad.h"

void TermDataBase::Init() {
  m_termTemplateTable = cLookupTableLoad::FromCache<cTermTemplateTable>(
      "TermDataBase", pav::database::DataBaseManager::FILE_NAME_TERM_TEMPLATE);
}

const cTermTemplate* TermDataBase::GetTermTemplate(std::string_view id) const {
  return m_termTemplateTable == nullptr ? nullptr : m_termTemplateTable->Get(id);
}

std::optional<bool> TermDataBase::IsInTerm(std::string_view id) const {
  const cTermTemplate* row = GetTermTemplate(id);
  if (row == nullptr) return std::nullopt;
  try {
    // The term is built around the current time, so a repeating schedule gives the occurrence that
    // matters now.
    const auto [start, end] = row->MakeTerm(ClientTime::Now());
    return ClientTime::IsInRange(start, end);
  } catch (const TermTypeNotImplemented& e) {
    // Answers false and not none, because the row does exist; none is kept for unknown ids.
    engine::Debug::LogError("term template \"" + row->id + "\": " + e.what());
    return false;
  }
}
