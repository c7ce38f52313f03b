/*
 * Turns a weekly schedule row into a concrete start and end around a given moment. MakeTerm picks
 * the rule by termType and passes the origin to MakeWeeklyTerm, which anchors days to the Sunday
 * given by WeekStart and adds the times read by TimeOf. TimeOf relies on ParseTimeOfDay and
 * replaces an unreadable text with midnight after logging it, so a bad time does not stop the
 * calculation, whereas an unknown termType throws.
 */
#include "masterdata/unit/presentation/cTermTemplateTable.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "foundation/utils/cTableLookup.h"

namespace {

// Accepts digits that fill the whole text: trailing characters, a negative value or an overflow
// give false. out may have been written even then, so use it only after true.
bool ReadInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

engine::TimeSpan TimeOf(std::string_view text, const cTermTemplate& row, const char* field) {
  if (auto span = cTermTemplate::ParseTimeOfDay(text)) return *span;
  engine::Debug::LogError("term_template id " + row.id + " " + field + " \"" + std::string(text) +
                          "\" is not a time of day; read as 00:00:00");
  return engine::TimeSpan::Zero;
}

// Midnight of the Sunday on or before t: Tuesday 2024-05-07 09:00 loses its time and 2 days,
// giving 2024-05-05 00:00.
engine::DateTime WeekStart(engine::DateTime t) {
  return t.Date() - engine::TimeSpan::FromDays(static_cast<int>(t.DayOfWeek()));
}

}  // namespace

std::optional<engine::TimeSpan> cTermTemplate::ParseTimeOfDay(std::string_view text) {
  int days = 0;
  // A dot counts as the day separator only before the first colon. With no colon find gives npos,
  // the largest value, so "1.5" also takes this path and then fails for having a single part.
  if (const auto dot = text.find('.'); dot != std::string_view::npos && dot < text.find(':')) {
    if (!ReadInt(text.substr(0, dot), days)) return std::nullopt;
    text.remove_prefix(dot + 1);
  }
  int parts[3] = {0, 0, 0};
  int count = 0;
  while (count < 3) {
    const auto colon = text.find(':');
    if (!ReadInt(text.substr(0, colon), parts[count])) return std::nullopt;
    ++count;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
    // A colon after the third part means a fourth would follow, as in "12:00:00:00", so the text
    // is refused.
    if (count == 3) return std::nullopt;
  }
  if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return engine::TimeSpan::FromTicks(days * engine::TimeSpan::TicksPerDay + parts[0] * engine::TimeSpan::TicksPerHour +
                                     parts[1] * engine::TimeSpan::TicksPerMinute +
                                     parts[2] * engine::TimeSpan::TicksPerSecond);
}

std::pair<engine::DateTime, engine::DateTime> cTermTemplate::MakeTerm(engine::DateTime origin) const {
  if (termType == "every_week") return MakeWeeklyTerm(origin);
  throw TermTypeNotImplemented("期間タイプ" + termType + "は未対応です。");
}

std::pair<engine::DateTime, engine::DateTime> cTermTemplate::MakeWeeklyTerm(engine::DateTime origin) const {
  engine::DateTime start =
      WeekStart(origin) + engine::TimeSpan::FromDays(startDayOfWeek) + TimeOf(startTime, *this, "startTime");
  // An origin exactly at the start keeps this week's term; only an earlier one steps back.
  if (origin < start) start = start - engine::TimeSpan::FromDays(7);
  // Counted from the week of start, not of origin, because start may just have moved back: for
  // origin 05-05 and start 04-29 the end must fall in the week of 04-28.
  engine::DateTime end = WeekStart(start) + engine::TimeSpan::FromDays(endDayOfWeek) + TimeOf(endTime, *this, "endTime");
  // Equal ends are left alone, giving a term of zero length.
  if (end < start) end = end + engine::TimeSpan::FromDays(7);
  return {start, end};
}

const cTermTemplate* cTermTemplateTable::Get(std::string_view id) const {
  return cTableLookup::First(templates, [id](const cTermTemplate& r) { return r.id == id; });
}
