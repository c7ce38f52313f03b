/*
 * Reads shared constants from the property sheet and turns colours, dates and time spans into
 * values or display text. Each GetDefineData overload asks ExtraDefineManager for the sheet at the
 * time of the call and falls back to an empty or zero value when there is none, so the manager
 * itself must exist first. The colour lookup builds on the string overload and the HTML colour
 * parser. The time texts choose messages by the size of the span and join the filled-in parts.
 */
#include "masterdata/ExtraDefine.h"

#include <array>
#include <cstdint>

#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/D.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

std::string Text(eMessage key, cMessageExpand::Args args) {
  return cMessageExpand::GetMessage(key, std::move(args)).message();
}

// Pads on the left with spaces to two characters, so 7 becomes " 7", while 123 keeps its full
// width.
std::string TwoWide(int64_t value) { return engine::text::Format("{0,2}", value); }

// Returns -1 for anything that is not a hex digit, because 0 is a valid result; callers must test
// for a negative value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Position matters: entry i belongs to the enum value i + 1. The names do not follow numeric order
// (value 35 is "ef_20009"), so they cannot be computed from the value, and inserting one in the
// middle would shift every later effect.
constexpr std::array<std::string_view, 79> kEffectObjectNames{
    "ef_10001", "ef_10002", "ef_10003",  "ef_10004",    "ef_10005",    "ef_10006",     "ef_10007",      "ef_10008",
    "ef_10009", "ef_10010", "ef_100111", "ef_10012",    "ef_10013",    "ef_10014",     "ef_10015",      "ef_10016",
    "ef_10017", "ef_10018", "ef_10019",  "ef_10020",    "ef_10021",    "ef_10022",     "ef_10023",      "ef_10024",
    "ef_20001", "ef_20002", "ef_20003",  "ef_20004",    "ef_20005",    "ef_20006",     "ef_20007",      "ef_20008",
    "ef_30001", "ef_30002", "ef_20009",  "ef_20010",    "ef_20011",    "ef_10025",     "ef_10026",      "ef_10027",
    "ef_10028", "ef_10029", "ef_10030",  "ef_10031",    "ef_20012",    "ef_20013",     "ef_20014",      "ef_20015",
    "ef_10032", "ef_10033", "ef_20016",  "ef_30003",    "ef_30004",    "ef_30005",     "ef_30006",      "ef_20018",
    "ef_20019", "ef_20020", "ef_10034",  "ef_10035",    "ef_10036",    "ef_20017",     "ef_90001",      "ef_20021",
    "ef_10037", "ef_10039", "ef_10043",  "ef_20025",    "ef_10040",    "ef_10041",     "ef_10042",      "ef_10044",
    "ef_10045", "ef_10046", "ef_10047",  "ef_90001_C1", "ef_90001_R1", "ef_90001_SR1", "ef_90001_SSR1",
};

}  // namespace

std::string ExtraDefine::GetDefineData(String common) {
  auto sheet = ExtraDefineManager::Instance()->Proterty();
  return sheet ? sheet->GeData(common) : std::string();
}

float ExtraDefine::GetDefineData(Float common) {
  auto sheet = ExtraDefineManager::Instance()->Proterty();
  return sheet ? sheet->GeData(common) : 0.f;
}

// Lets a caller tell a missing sheet from a stored 0, which the plain Float overload cannot do.
std::optional<float> ExtraDefine::GetDefineDataOpt(Float common) {
  auto sheet = ExtraDefineManager::Instance()->Proterty();
  return sheet ? sheet->GeDataOpt(common) : std::nullopt;
}

int ExtraDefine::GetDefineData(Int common) {
  auto sheet = ExtraDefineManager::Instance()->Proterty();
  return sheet ? sheet->GeData(common) : 0;
}

std::vector<int> ExtraDefine::GetDefineData(IntArray common) {
  auto sheet = ExtraDefineManager::Instance()->Proterty();
  return sheet ? sheet->GeData(common) : std::vector<int>{};
}

// Accepts a '#' followed by 3, 4, 6 or 8 hex digits in red, green, blue, alpha order. Any other
// length, a bad digit or a colour name gives nullopt.
std::optional<engine::Color> ExtraDefine::ParseHtmlColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  // Alpha starts at 255, so the forms with 3 or 6 digits, which never write the fourth channel,
  // come out opaque.
  std::array<int, 4> channel{0, 0, 0, 255};
  if (text.size() == 3 || text.size() == 4) {
    for (size_t i = 0; i < text.size(); ++i) {
      const int d = HexDigit(text[i]);
      if (d < 0) return std::nullopt;
      // Multiplying by 17 repeats the digit: 8 becomes 136, the same as "88", and f becomes 255,
      // so the short form covers the full range.
      channel[i] = d * 17;
    }
  } else if (text.size() == 6 || text.size() == 8) {
    for (size_t i = 0; i < text.size() / 2; ++i) {
      const int hi = HexDigit(text[2 * i]);
      const int lo = HexDigit(text[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      // Two digits make one channel: "80" gives 8 * 16 + 0 = 128.
      channel[i] = hi * 16 + lo;
    }
  } else {
    return std::nullopt;
  }
  return engine::Color(static_cast<float>(channel[0]) / 255.f, static_cast<float>(channel[1]) / 255.f,
                       static_cast<float>(channel[2]) / 255.f, static_cast<float>(channel[3]) / 255.f);
}

engine::Color ExtraDefine::GetColorFromDefineData(String code) {
  // The sheet stores the digits without '#'. With no sheet the text is just "#", which fails to
  // parse, so the caller gets the logged error and a fully transparent black.
  const std::string text = engine::text::Format("#{0}", GetDefineData(code));
  if (auto color = ParseHtmlColor(text)) return *color;
  engine::Debug::LogError("not a colour for key " + std::to_string(static_cast<int>(code)) + ": " + text);
  return engine::Color(0.f, 0.f, 0.f, 0.f);
}

std::string ExtraDefine::ToShortDatePattern(engine::DateTime date) { return date.ToString(D::DATE_FORMAT_BUG_REPORT_PATH); }

std::string ExtraDefine::ToAllDatePattern(engine::DateTime date) { return date.ToString(D::DATE_FORMAT_NOTIFICATION); }

// Shows only the largest unit that fits. A year counts as 365 days with the remainder dropped: 364
// days stays in days, and 800 days gives 800 / 365 = 2 years.
std::string ExtraDefine::GetLastLoginTimeText(std::optional<engine::DateTime> targetTime) {
  const engine::TimeSpan span = ClientTime::CalcTimeSpanToNow(targetTime);
  if (span.Days() < 1) {
    if (span.Hours() < 1) return Text(eMessage::COMMON_MIN_AGE, {span.Minutes()});
    return Text(eMessage::COMMON_HOUR_AGE, {span.Hours()});
  }
  const int years = span.Days() / 365;
  if (years < 1) return Text(eMessage::COMMON_DAY_AGE, {span.Days()});
  return Text(eMessage::COMMON_YEAR_AGE, {years});
}

// With a day or more left, only the days are shown, so 1 day 5 hours reads as 1 day. Below that, 3
// hours 20 minutes passes both numbers to a single message.
std::string ExtraDefine::GetTimeLeftText(engine::TimeSpan timeSpan) {
  if (timeSpan.Days() >= 1) return Text(eMessage::COMMON_REMAIN_DAY, {timeSpan.Days()});
  if (timeSpan.Hours() < 1) return Text(eMessage::COMMON_REMAIN_MIN, {timeSpan.Minutes()});
  return Text(eMessage::COMMON_REMAIN_HOUR, {timeSpan.Hours(), timeSpan.Minutes()});
}

std::string ExtraDefine::GetCommonTimerText(engine::TimeSpan timeSpan) {
  std::string text;
  // Once days are shown the minutes are left out: 2 days 3 hours 10 minutes gives the day and hour
  // parts only.
  const bool withDays = timeSpan.Days() >= 1;
  if (withDays) text = Text(eMessage::COMMON_TIME_DAY, {timeSpan.Days()});
  if (timeSpan.Hours() > 0) text += Text(eMessage::COMMON_TIME_HOUR, {timeSpan.Hours()});
  if (withDays) return text;
  // Without days the minute part is added every time and is at least 1, so a span of 30 seconds
  // shows 1 minute instead of 0.
  text += Text(eMessage::COMMON_TIME_MIN, {std::max(timeSpan.Minutes(), 1)});
  return text;
}

// Unlike GetCommonTimerText, this keeps minutes next to days and does not round up. Parts that are
// zero are left out, so a span under one minute gives an empty string.
std::string ExtraDefine::GetExtraTimerText(engine::TimeSpan timeSpan) {
  std::string text;
  if (timeSpan.Days() > 0) text = Text(eMessage::COMMON_TIME_DAY, {timeSpan.Days()});
  if (timeSpan.Hours() > 0) text += Text(eMessage::COMMON_TIME_HOUR, {timeSpan.Hours()});
  if (timeSpan.Minutes() < 1) return text;
  text += Text(eMessage::COMMON_TIME_MIN, {timeSpan.Minutes()});
  return text;
}

// Days are folded into the hours: 1 day 2 hours 5 minutes shows 26 hours and 5 minutes. Zero hours
// or minutes are skipped, but with useSec the seconds part is added even at 0.
std::string ExtraDefine::GetElapsedTimerText(engine::TimeSpan timeSpan, bool useSec) {
  std::string text;
  // Whole hours of the span, truncated toward zero (not the hour component).
  const int64_t hours = timeSpan.Ticks() / engine::TimeSpan::TicksPerHour;
  if (hours > 0) text += Text(eMessage::COMMON_TIME_HOUR, {TwoWide(hours)});
  if (timeSpan.Minutes() > 0) text += Text(eMessage::COMMON_TIME_MIN, {TwoWide(timeSpan.Minutes())});
  if (useSec) text += Text(eMessage::COMMON_TIME_SEC, {TwoWide(timeSpan.Seconds())});
  return text;
}

std::string ExtraDefine::EffectObjectName(EffectObject value) {
  // Enum values start at 1, so value 79 maps to index 78, the last name. Zero, negative and larger
  // values give an empty string.
  const int index = static_cast<int>(value) - 1;
  if (index < 0 || index >= static_cast<int>(kEffectObjectNames.size())) return {};
  return std::string(kEffectObjectNames[static_cast<size_t>(index)]);
}
