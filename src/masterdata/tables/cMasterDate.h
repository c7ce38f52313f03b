#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

// One date text of a master row, parsed by the game clock on first read and kept until the text
// changes. A text that is not a date is logged once (naming the row) and reads as broken, so the
// row counts as out of term instead of failing the whole list it is in.
class cMasterDate {
 public:
  // Names a row's field in the one log line a broken text gives; built only then.
  struct Where {
    const char* table;
    const char* field;
    int id = 0;
    std::string_view textId = {};  // for rows keyed by text
    std::string Text() const;
  };

  // The instant of `text`; none when the text is empty or broken.
  const std::optional<engine::DateTime>& Read(std::string_view text, const Where& where) const;
  // Whether the last Read found a text that is not a date.
  bool IsBroken() const { return m_broken; }

  // Whether start..end holds now (start inclusive, end exclusive, an empty side open); false
  // when either text is broken.
  static bool InTerm(const cMasterDate& start, std::string_view startText, const cMasterDate& end, std::string_view endText,
                     const Where& where);

  // Parses once without caching in a row (for rules that parse on every call); a broken text
  // logs and reads as none with `broken` set.
  static std::optional<engine::DateTime> ParseOnce(std::string_view text, const Where& where, bool& broken);

 private:
  mutable std::optional<engine::DateTime> m_value;
  mutable std::string m_text;
  mutable bool m_read = false;
  mutable bool m_broken = false;
};
