/*
 * Parses the date texts of master data rows and remembers the result, so that a bad text is logged
 * once and not at each read.
 */
#include "masterdata/tables/cMasterDate.h"

#include <exception>

#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"

std::string cMasterDate::Where::Text() const {
  const std::string key = textId.empty() ? std::to_string(id) : std::string(textId);
  return std::string(table) + " id " + key + " " + field;
}

std::optional<engine::DateTime> cMasterDate::ParseOnce(std::string_view text, const Where& where, bool& broken) {
  broken = false;
  if (text.empty()) return std::nullopt;
  try {
    return ClientTime::Parse(text);
  } catch (const std::exception& e) {
    broken = true;
    engine::Debug::LogError(where.Text() + ": out of term, " + e.what());
    return std::nullopt;
  }
}

const std::optional<engine::DateTime>& cMasterDate::Read(std::string_view text, const Where& where) const {
  // The flag is needed besides the text: a first read of an empty text would otherwise look like
  // one already done. A changed text is parsed again.
  if (!m_read || m_text != text) {
    m_read = true;
    m_text = std::string(text);
    m_value = ParseOnce(text, where, m_broken);
  }
  return m_value;
}

bool cMasterDate::InTerm(const cMasterDate& start, std::string_view startText, const cMasterDate& end,
                         std::string_view endText, const Where& where) {
  // Both ends are read before either is judged, as Read sets the broken flag. A broken date reads
  // as none, just like an empty text, so only the flag tells them apart.
  const auto s = start.Read(startText, where);
  const auto e = end.Read(endText, where);
  if (start.IsBroken() || end.IsBroken()) return false;
  return ClientTime::IsInRange(s, e);
}
