#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

// A schedule kind that has no rule.
class TermTypeNotImplemented : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A weekly schedule: days after the week's Sunday and times of day for start and end.
struct cTermTemplate {
  std::string id;
  std::string termType;  // only "every_week" is defined
  int startDay = 0;
  int endDay = 0;
  int startDayOfWeek = 0;
  int endDayOfWeek = 0;
  std::string startTime;
  std::string endTime;

  // Raises TermTypeNotImplemented for a kind other than "every_week".
  std::pair<engine::DateTime, engine::DateTime> MakeTerm(engine::DateTime origin) const;
  // The term of the week that holds or last preceded origin. A time text that is not a time of
  // day is logged and reads as midnight.
  std::pair<engine::DateTime, engine::DateTime> MakeWeeklyTerm(engine::DateTime origin) const;

  // "H:mm[:ss]" or "d.HH:mm:ss" as a span; none when the text is no such span.
  static std::optional<engine::TimeSpan> ParseTimeOfDay(std::string_view text);
};
ENGINE_JSON_FIELDS(cTermTemplate, id, termType, startDay, endDay, startDayOfWeek, endDayOfWeek, startTime, endTime)

// "term_template.asset"
struct cTermTemplateTable {
  static constexpr std::string_view kSerializedType = "cTermTemplateTable";
  std::vector<cTermTemplate> templates;

  const cTermTemplate* Get(std::string_view id) const;
};
ENGINE_JSON_FIELDS(cTermTemplateTable, templates)
