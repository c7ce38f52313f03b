// Formatting and parsing of DateTime texts (invariant culture).
#include <array>
#include <cctype>
#include <stdexcept>

#include "engine/time/DateTime.h"
#include "engine/time/TimeFormatHelpers.h"

namespace engine {
namespace {

using namespace time_format;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> kMonthAbbr = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Indexed by the DayOfWeek value, so Sunday must stay first. The month tables are indexed by month
// - 1.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDayAbbr = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kEra = "A.D.";

// Expansions of the one-letter standard formats.
std::optional<std::string_view> StandardPattern(char c) {
  switch (c) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    case 'r':
    // GMT is quoted because a bare M would print the month. It is fixed text, as is the Z of 'u':
    // the value is not converted to any zone.
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: return std::nullopt;
  }
}

// The date and time split once, so that a pattern with many specifiers does not repeat the
// calendar arithmetic for each of them.
struct Fields {
  int year, month, day, hour, minute, second;
  int64_t fraction;  // ticks within the second
  int day_of_week;
};

// Walks the pattern from left to right. Each case appends its text and leaves in len the number of
// pattern bytes it used, which the end of the loop skips. On false, out may already hold part of
// the text, so the caller has to discard it.
bool FormatCustom(const Fields& f, std::string_view format, std::string& out) {
  std::size_t i = 0;
  while (i < format.size()) {
    const char ch = format[i];
    std::size_t len = 1;
    switch (ch) {
      case 'g':
        len = RepeatCount(format, i);
        out += kEra;
        break;
      case 'h': {
        len = RepeatCount(format, i);
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        const int h12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
        AppendPadded(out, h12, len >= 2 ? 2 : 1);
        break;
      }
      case 'H':
      case 'm':
      case 's': {
        len = RepeatCount(format, i);
        const int v = ch == 'H' ? f.hour : ch == 'm' ? f.minute : f.second;
        AppendPadded(out, v, len >= 2 ? 2 : 1);
        break;
      }
      case 'f':
      case 'F': {
        len = RepeatCount(format, i);
        if (len > 7) return false;
        const int n = static_cast<int>(len);
        // Keeps the first n of the seven fraction digits by cutting, not rounding: 1234567 ticks
        // with "fff" give 123. For F, an all-zero result also removes a dot that ends the output
        // so far.
        const int64_t v = f.fraction / Pow10(7 - n);
        if (ch == 'f') {
          AppendPadded(out, v, n);
        } else if (!AppendTrimmedFraction(out, v, n) && !out.empty() && out.back() == '.') {
          out.pop_back();  // "ss.FFF" of a whole second prints no dangling dot
        }
        break;
      }
      case 't': {
        len = RepeatCount(format, i);
        const std::string_view mark = f.hour < 12 ? "AM" : "PM";
        out += len == 1 ? mark.substr(0, 1) : mark;
        break;
      }
      case 'd':
        len = RepeatCount(format, i);
        if (len <= 2) {
          AppendPadded(out, f.day, static_cast<int>(len));
        } else {
          // Four or more letters all give the full name.
          out += len == 3 ? kDayAbbr[f.day_of_week] : kDayNames[f.day_of_week];
        }
        break;
      case 'M':
        len = RepeatCount(format, i);
        if (len <= 2) {
          AppendPadded(out, f.month, static_cast<int>(len));
        } else {
          out += len == 3 ? kMonthAbbr[f.month - 1] : kMonthNames[f.month - 1];
        }
        break;
      case 'y':
        len = RepeatCount(format, i);
        // For 2005, "yy" prints the last two digits, "y" prints 5, and three or more letters print
        // the whole year with the letter count as the minimum width.
        AppendPadded(out, len <= 2 ? f.year % 100 : f.year, static_cast<int>(len));
        break;
      case 'z':
      case 'K': return false;
      case '\'':
      case '"':
        if (!AppendQuoted(format, i, out, len)) return false;
        break;
      case '\\':
        if (!AppendEscaped(format, i, out, len)) return false;
        break;
      case '%': {
        // The character after '%' is formatted as a pattern of its own, so "%d" gives the bare day
        // number where "d" alone would be a standard format. Rejecting "%%" and a trailing '%'
        // keeps the recursion to one level.
        if (i + 1 >= format.size() || format[i + 1] == '%') return false;
        const std::size_t n = Utf8Length(format, i + 1);
        if (!FormatCustom(f, format.substr(i + 1, n), out)) return false;
        len = 1 + n;
        break;
      }
      default:
        // Copies a whole UTF-8 character, so the index does not stop in the middle of one.
        len = Utf8Length(format, i);
        out.append(format.substr(i, len));
        break;
    }
    i += len;
  }
  return true;
}

// ---- parsing ----

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// tolower is undefined for negative values other than EOF, and bytes of non-ASCII text may be
// negative as char.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view word) {
  // pos must not be past the end of the text, or the unsigned subtraction would wrap. Scanner
  // keeps its cursor within that bound.
  if (text.size() - pos < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k)
    if (Lower(text[pos + k]) != Lower(word[k])) return false;
  return true;
}

// A forward-only cursor over text it does not own, so the text must outlive it. Literal and name
// matches move the cursor only on success, but a failed Digits may already have consumed digits.
// Callers therefore give up the parse instead of retrying from there.
class Scanner {
 public:
  // Once the value reaches this limit it stops growing. A value just below it times ten is about
  // 1.1e13, far inside int64_t.
  static constexpr int64_t kSaturated = int64_t{1} << 40;

  explicit Scanner(std::string_view text) : m_text(text) {}

  bool AtEnd() const { return m_pos >= m_text.size(); }
  std::size_t Pos() const { return m_pos; }

  // Between min_digits and max_digits digits.
  bool Digits(int min_digits, int max_digits, int64_t& value) { return DigitsUpTo(max_digits, value) >= min_digits; }

  // Up to max_digits digits; answers how many were read. A long run of digits saturates
  // instead of overflowing, and then fails the range checks of the field.
  int DigitsUpTo(int max_digits, int64_t& value) {
    // The value is reset even if no digit follows, so callers read 0 and not an earlier number.
    value = 0;
    int n = 0;
    while (n < max_digits && m_pos < m_text.size() && IsDigit(m_text[m_pos])) {
      if (value < kSaturated) value = value * 10 + (m_text[m_pos] - '0');
      ++m_pos;
      ++n;
    }
    return n;
  }

  bool Match(std::string_view literal) {
    // substr shortens at the end of the text, so a literal longer than the rest simply compares
    // unequal.
    if (m_text.substr(m_pos, literal.size()) != literal) return false;
    m_pos += literal.size();
    return true;
  }

  bool MatchChar(char c) {
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
      ++m_pos;
      return true;
    }
    return false;
  }

  // Index of the longest name matching at the cursor, ignoring case; -1 when none does.
  template <std::size_t N>
  int MatchName(const std::array<std::string_view, N>& names) {
    int best = -1;
    std::size_t best_len = 0;
    for (std::size_t k = 0; k < N; ++k) {
      if (names[k].size() > best_len && StartsWithNoCase(m_text, m_pos, names[k])) {
        best = static_cast<int>(k);
        best_len = names[k].size();
      }
    }
    // With no match best_len is still 0 and the cursor stays where it was.
    m_pos += best_len;
    return best;
  }

  bool MatchNoCase(std::string_view word) {
    if (!StartsWithNoCase(m_text, m_pos, word)) return false;
    m_pos += word.size();
    return true;
  }

  void SkipSpaces() {
    while (m_pos < m_text.size() && m_text[m_pos] == ' ') ++m_pos;
  }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
};

// What the text actually said, before defaults. An empty optional means the field was not given,
// which Resolve needs in order to tell a missing weekday or AM/PM mark from a value of 0. pm is 0
// for AM and 1 for PM.
struct Parsed {
  std::optional<int64_t> year, month, day, hour, minute, second, fraction, day_of_week, pm;
  bool two_digit_year = false;
  bool twelve_hour = false;  // an 'h' specifier was met
};

// A field given twice must agree.
bool Set(std::optional<int64_t>& field, int64_t value) {
  if (field && *field != value) return false;
  field = value;
  return true;
}

// Walks pattern and text together and only collects fields; their combination is judged later by
// Resolve, since an AM/PM mark or weekday may come before the parts it depends on.
bool ParseCustom(Scanner& s, std::string_view format, Parsed& p) {
  std::size_t i = 0;
  bool single = false;  // after '%': the next specifier stands alone
  while (i < format.size()) {
    const char ch = format[i];
    // Counts the repeats of whatever character stands here. Cases that treat it as a literal must
    // set len again, or a run such as ".." would be skipped after matching one character.
    std::size_t len = single ? 1 : RepeatCount(format, i);
    single = false;
    int64_t v = 0;
    switch (ch) {
      case 'y':
        if (len <= 2) {
          if (!s.Digits(static_cast<int>(len), 2, v)) return false;
          p.two_digit_year = true;
        } else if (!s.Digits(static_cast<int>(len), static_cast<int>(len), v)) {
          return false;
        }
        if (!Set(p.year, v)) return false;
        break;
      case 'M':
        if (len <= 2) {
          // One- and two-letter numbers take a second digit when there is one. With "Md", the text
          // "123" reads as month 12, day 3.
          if (!s.Digits(static_cast<int>(len), 2, v)) return false;
        } else {
          const int k = len == 3 ? s.MatchName(kMonthAbbr) : s.MatchName(kMonthNames);
          if (k < 0) return false;
          v = k + 1;
        }
        if (!Set(p.month, v)) return false;
        break;
      case 'd':
        if (len <= 2) {
          if (!s.Digits(static_cast<int>(len), 2, v) || !Set(p.day, v)) return false;
        } else {
          const int k = len == 3 ? s.MatchName(kDayAbbr) : s.MatchName(kDayNames);
          if (k < 0 || !Set(p.day_of_week, k)) return false;
        }
        break;
      case 'h':
      case 'H':
      case 'm':
      case 's': {
        if (!s.Digits(len < 2 ? 1 : 2, 2, v)) return false;
        // h and H share one field, so a pattern with both accepts only texts where the two numbers
        // are equal: "13 01" fails for "HH hh".
        auto& field = ch == 'm' ? p.minute : ch == 's' ? p.second : p.hour;
        if (!Set(field, v)) return false;
        if (ch == 'h') p.twelve_hour = true;
        break;
      }
      case 'f':
      case 'F': {
        if (len > 7) return false;
        // The digits are scaled to ticks by their count: "25" gives 25 * 100000 = 2500000, a
        // quarter of a second. F may find no digit at all, and then the fraction stays unset.
        const int n = s.DigitsUpTo(static_cast<int>(len), v);
        if (ch == 'f' && n != static_cast<int>(len)) return false;
        if (n > 0 && !Set(p.fraction, v * Pow10(7 - n))) return false;
        break;
      }
      case 't': {
        int64_t pm = 0;
        if (len == 1) {
          // Only the single letter is consumed, so with "t" an M after it must be matched by the
          // rest of the pattern.
          if (s.MatchNoCase("A")) {
            pm = 0;
          } else if (s.MatchNoCase("P")) {
            pm = 1;
          } else {
            return false;
          }
        } else if (s.MatchNoCase("AM")) {
          pm = 0;
        } else if (s.MatchNoCase("PM")) {
          pm = 1;
        } else {
          return false;
        }
        if (!Set(p.pm, pm)) return false;
        break;
      }
      case 'g':
        // The era has to be present, but nothing is stored, as it cannot change the date.
        if (!s.MatchNoCase(kEra) && !s.MatchNoCase("AD")) return false;
        break;
      case 'z':
      case 'K': return false;
      case '\'':
      case '"': {
        std::string literal;
        // The quotes are resolved first, then the plain text must match byte for byte, including
        // case.
        if (!AppendQuoted(format, i, literal, len) || !s.Match(literal)) return false;
        break;
      }
      case '\\': {
        std::string literal;
        if (!AppendEscaped(format, i, literal, len) || !s.Match(literal)) return false;
        break;
      }
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') return false;
        single = true;
        len = 1;
        break;
      case '.':
        len = 1;
        // With "ss.FFF" and the text "07", no dot follows, so 1 + 3 pattern characters are skipped
        // and parsing goes on after the fraction.
        if (!s.MatchChar('.')) {
          // ".F..." is an optional fraction: without its dot, skip it whole.
          if (i + 1 < format.size() && format[i + 1] == 'F') {
            len = 1 + RepeatCount(format, i + 1);
          } else {
            return false;
          }
        }
        break;
      default:
        len = Utf8Length(format, i);
        if (!s.Match(format.substr(i, len))) return false;
        break;
    }
    i += len;
  }
  // Text left over after the pattern is a mismatch.
  return s.AtEnd();
}

std::optional<DateTime> Resolve(const Parsed& p) {
  int64_t year = p.year.value_or(1);
  if (p.year && p.two_digit_year) {
    // Two-digit years fall in 1930..2029.
    year += 2000;
    // 29 becomes 2029 and stays; 30 becomes 2030 and drops to 1930.
    if (year > 2029) year -= 100;
  }
  int64_t hour = p.hour.value_or(0);
  if (p.twelve_hour) {
    // A 12-hour hour without a designator is taken as AM.
    if (hour > 12) return std::nullopt;
    // 12 AM is hour 0, 12 PM stays 12 and 1 PM becomes 13.
    if (p.pm.value_or(0) == 0) {
      if (hour == 12) hour = 0;
    } else if (hour != 12) {
      hour += 12;
    }
  } else if (p.pm && (*p.pm == 0) != (hour < 12)) {
    return std::nullopt;  // a 24-hour hour keeps its value; the designator must agree with it
  }
  const int64_t month = p.month.value_or(1);
  const int64_t day = p.day.value_or(1);
  const int64_t minute = p.minute.value_or(0);
  const int64_t second = p.second.value_or(0);
  // Only a year can have many digits; keep it from wrapping into range on the cast.
  if (year > 9999) return std::nullopt;
  // The collected numbers are only limited by their digit counts; month 13, February 30 or second
  // 60 is turned down here.
  auto dt = DateTime::TryCreate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                                static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
  if (!dt) return std::nullopt;
  // The fraction is under one second and the time so far has whole seconds, so this cannot pass
  // MaxValue.
  if (p.fraction) dt = dt->TryAddTicks(*p.fraction);
  // The weekday can be checked only once the whole date is known, including defaulted parts.
  if (dt && p.day_of_week && static_cast<int64_t>(dt->DayOfWeek()) != *p.day_of_week) return std::nullopt;
  return dt;
}

Fields FieldsOf(const DateTime& d) {
  return Fields{d.Year(),
                d.Month(),
                d.Day(),
                d.Hour(),
                d.Minute(),
                d.Second(),
                d.Ticks() % TimeSpan::TicksPerSecond,
                static_cast<int>(d.DayOfWeek())};
}

}  // namespace

std::string DateTime::ToString() const { return ToString("G"); }

std::optional<std::string> DateTime::TryFormat(std::string_view format) const {
  // An empty format means the general form. ToString() comes back here with "G", which is not
  // empty, so the calls do not loop.
  if (format.empty()) return ToString();
  std::string_view pattern = format;
  if (time_format::IsOneCharacter(format)) {
    // A single character of several bytes is still a standard format by rule, but no such format
    // exists, so it ends up invalid.
    const auto standard = format.size() == 1 ? StandardPattern(format[0]) : std::nullopt;
    if (!standard) return std::nullopt;
    pattern = *standard;
  }
  std::string out;
  if (!FormatCustom(FieldsOf(*this), pattern, out)) return std::nullopt;
  return out;
}

std::string DateTime::ToString(std::string_view format) const {
  auto r = TryFormat(format);
  if (!r) throw std::invalid_argument("invalid DateTime format \"" + std::string(format) + "\"");
  return std::move(*r);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
  // Unlike formatting, parsing has no default for an empty pattern.
  if (format.empty()) return std::nullopt;
  std::string_view pattern = format;
  if (time_format::IsOneCharacter(format)) {
    const auto standard = format.size() == 1 ? StandardPattern(format[0]) : std::nullopt;
    if (!standard) return std::nullopt;
    pattern = *standard;
  }
  Scanner s(text);
  Parsed p;
  if (!ParseCustom(s, pattern, p)) return std::nullopt;
  return Resolve(p);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
  const auto r = TryParseExact(text, format);
  if (!r) {
    throw std::invalid_argument("\"" + std::string(text) + "\" does not match \"" + std::string(format) + "\"");
  }
  return *r;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, std::optional<TimeSpan>* offset) {
  // Cleared before anything can fail and set only next to a result, so a failed parse leaves no
  // old offset behind.
  if (offset) offset->reset();
  Scanner s(text);
  s.SkipSpaces();
  int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
  if (!s.Digits(4, 4, year)) return std::nullopt;
  // Remembers the first separator so that the second must be the same: "2024-05/01" is refused.
  char sep = 0;
  if (s.MatchChar('-')) {
    sep = '-';
  } else if (s.MatchChar('/')) {
    sep = '/';
  } else {
    return std::nullopt;
  }
  if (!s.Digits(1, 2, month) || !s.MatchChar(sep) || !s.Digits(1, 2, day)) return std::nullopt;

  std::optional<TimeSpan> zone;
  bool round_up = false;
  // Comparing positions later shows whether any space was skipped. A date followed only by spaces
  // is complete and keeps midnight.
  const std::size_t after_date = s.Pos();
  s.SkipSpaces();
  if (!s.AtEnd()) {
    const bool t = s.MatchChar('T');
    if (!t && s.Pos() == after_date) return std::nullopt;  // time needs 'T' or a space
    // The ISO form after 'T' takes a two-digit hour; after a space one digit is enough.
    if (!s.Digits(t ? 2 : 1, 2, hour) || !s.MatchChar(':') || !s.Digits(2, 2, minute)) return std::nullopt;
    if (s.MatchChar(':')) {
      if (!s.Digits(2, 2, second)) return std::nullopt;
      if (s.MatchChar('.')) {
        const int n = s.DigitsUpTo(7, fraction);
        if (n == 0) return std::nullopt;
        fraction *= Pow10(7 - n);
        int64_t extra = 0;
        // Seven digits fill a tick count; the eighth alone decides the rounding and the others are
        // read and ignored. ".12345678" gives 1234567 and rounds up to 1234568.
        if (n == 7 && s.DigitsUpTo(1, extra) == 1) {
          round_up = extra >= 5;
          while (s.DigitsUpTo(1, extra) == 1) {
          }
        }
      }
    }
    if (s.MatchChar('Z')) {
      zone = TimeSpan::Zero;
    } else if (s.MatchChar('+') || s.MatchChar('-')) {
      // Either sign was consumed by the condition above, so the character just before the cursor
      // tells which one it was.
      const bool negative = text[s.Pos() - 1] == '-';
      int64_t oh = 0, om = 0;
      if (!s.Digits(2, 2, oh)) return std::nullopt;
      if (s.MatchChar(':')) {
        if (!s.Digits(2, 2, om)) return std::nullopt;
      } else {
        s.Digits(0, 2, om);
      }
      // Offsets reach 14:00 at most, in either direction; 14:01 is refused.
      if (oh > 14 || om > 59 || (oh == 14 && om != 0)) return std::nullopt;
      const TimeSpan z(static_cast<int>(oh), static_cast<int>(om), 0);
      zone = negative ? -z : z;
    }
    s.SkipSpaces();
    if (!s.AtEnd()) return std::nullopt;
  }
  auto dt = TryCreate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), static_cast<int>(hour),
                      static_cast<int>(minute), static_cast<int>(second));
  if (!dt) return std::nullopt;
  // Rounding up may carry into the next second, minute or even year, which tick arithmetic handles
  // by itself. At the very end of year 9999 the carry leaves the range and the result is empty.
  dt = dt->TryAddTicks(fraction + (round_up ? 1 : 0));
  // An empty zone is passed on as it is, which lets the caller tell "no designator" from "Z".
  if (dt && offset) *offset = zone;
  return dt;
}

DateTime DateTime::Parse(std::string_view text) {
  // A zone designator is accepted but its offset is dropped here; callers who need UTC must use
  // TryParse.
  const auto r = TryParse(text);
  if (!r) throw std::invalid_argument("\"" + std::string(text) + "\" is not a date and time");
  return *r;
}

}  // namespace engine
