/*
 * Compiles patterns with ICU and runs them over UTF-8 text. Compile builds a State that the
 * matching methods only read, and each call creates its own matcher on it. ICU works on UTF-16, so
 * input is converted first, and MakeMatch turns the resulting offsets back into code points and
 * UTF-8 text. A pattern that fails to compile surfaces as an exception, an empty optional or
 * false, depending on the entry point; if a matcher cannot be created, the methods return no match
 * or the input unchanged.
 */
#include "engine/text/Regex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "engine/text/Utf.h"

namespace engine::text {

struct Regex::State {
  std::unique_ptr<icu::RegexPattern> pattern;
  // Filled once by Compile, with names in UTF-8, so Replace can compare them directly with the
  // text inside "${...}".
  std::vector<std::pair<std::string, int>> names;  // named groups and their numbers
};

namespace {

// Translates the option bits one by one, since the numeric values of RegexOptions are not those of
// the ICU flags.
uint32_t IcuFlags(RegexOptions options) {
  const auto o = static_cast<unsigned>(options);
  uint32_t flags = 0;
  if (o & static_cast<unsigned>(RegexOptions::IgnoreCase)) flags |= UREGEX_CASE_INSENSITIVE;
  if (o & static_cast<unsigned>(RegexOptions::Multiline)) flags |= UREGEX_MULTILINE;
  if (o & static_cast<unsigned>(RegexOptions::Singleline)) flags |= UREGEX_DOTALL;
  if (o & static_cast<unsigned>(RegexOptions::IgnorePatternWhitespace)) flags |= UREGEX_COMMENTS;
  return flags;
}

std::shared_ptr<Regex::State> Compile(std::string_view pattern, RegexOptions options, std::string& error);

// Names of the groups in "(?<name>...)" form, in order of appearance.
std::vector<std::string> GroupNames(std::string_view pattern) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i + 3 < pattern.size(); ++i) {
    // Skips the escaped character, so the literal parenthesis in "\(?<x>" is not taken for the
    // start of a group.
    if (pattern[i] == '\\') {
      ++i;
      continue;
    }
    // "(?<=" and "(?<!" open lookbehinds, not named groups. The loop bound keeps i + 3 inside the
    // pattern.
    if (pattern.compare(i, 3, "(?<") == 0 && pattern[i + 3] != '=' && pattern[i + 3] != '!') {
      const std::size_t end = pattern.find('>', i + 3);
      if (end != std::string_view::npos) names.emplace_back(pattern.substr(i + 3, end - i - 3));
    }
  }
  return names;
}

// Code-point index of each UTF-16 unit of `u` (and one past the end).
std::vector<int> UnitToCodePoint(const icu::UnicodeString& u) {
  std::vector<int> map;
  map.reserve(static_cast<std::size_t>(u.length()) + 1);
  int cp = 0;
  // A character outside the basic plane takes two units that share one index: U+1F600 followed by
  // "a" gives 0, 0, 1 and the end entry 2.
  for (int32_t i = 0; i < u.length(); ++cp) {
    const int32_t next = u.moveIndex32(i, 1);
    for (; i < next; ++i) map.push_back(cp);
  }
  // A match may end at the end of the text, so its end offset needs an entry too.
  map.push_back(cp);
  return map;
}

// The range is half-open and counts UTF-16 units, not code points.
std::string ToUtf8(const icu::UnicodeString& u, int32_t start, int32_t end) {
  std::string out;
  u.tempSubStringBetween(start, end).toUTF8String(out);
  return out;
}

// Reads the matcher's current match, so it must follow a successful find. `map` must have been
// built from the same `u` the matcher runs on.
RegexMatch MakeMatch(icu::RegexMatcher& m, const icu::UnicodeString& u, const std::vector<int>& map) {
  RegexMatch match;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t count = m.groupCount();
  for (int32_t g = 0; g <= count; ++g) {
    RegexGroup group;
    const int32_t s = m.start(g, status);
    const int32_t e = m.end(g, status);
    // ICU reports -1 as the start of a group that took no part in the match; that group stays in
    // the list as failed, so later groups keep their numbers.
    if (U_SUCCESS(status) && s >= 0 && e >= s) {
      group.success = true;
      group.value = ToUtf8(u, s, e);
      group.index = map[static_cast<std::size_t>(s)];
      // Subtracting mapped positions gives a length in code points, even when the group holds
      // surrogate pairs.
      group.length = map[static_cast<std::size_t>(e)] - group.index;
    }
    // ICU calls do nothing once status holds a failure, so it is cleared before the next group.
    status = U_ZERO_ERROR;
    match.groups.push_back(std::move(group));
  }
  match.success = true;
  match.value = match.groups[0].value;
  match.index = match.groups[0].index;
  match.length = match.groups[0].length;
  return match;
}

// Returns null and fills `error` on failure, leaving it to the constructor to throw and to
// TryCreate to return no value.
std::shared_ptr<Regex::State> Compile(std::string_view pattern, RegexOptions options, std::string& error) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError parseError{};
  const icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size())));
  auto state = std::make_shared<Regex::State>();
  state->pattern.reset(icu::RegexPattern::compile(u, IcuFlags(options), parseError, status));
  if (U_FAILURE(status) || !state->pattern) {
    error = std::string("bad regular expression \"") + std::string(pattern) + "\": " + u_errorName(status);
    return nullptr;
  }
  for (const std::string& name : GroupNames(pattern)) {
    UErrorCode s = U_ZERO_ERROR;
    // GroupNames only scans text and can pick up a name from inside a character class, as in
    // "[(?<a>]". ICU knows no such group, so the failed lookup drops it.
    const int32_t number = state->pattern->groupNumberFromName(icu::UnicodeString::fromUTF8(name), s);
    if (U_SUCCESS(s)) state->names.emplace_back(name, number);
  }
  return state;
}

// Keeps the converted input together with its position map. The matcher refers to `text` without
// copying it, so a Subject must outlive every matcher made on it. `text` is declared before `map`
// because the map is built from it during initialization.
struct Subject {
  icu::UnicodeString text;
  std::vector<int> map;
  explicit Subject(std::string_view input)
      : text(icu::UnicodeString::fromUTF8(icu::StringPiece(input.data(), static_cast<int32_t>(input.size())))),
        map(UnitToCodePoint(text)) {}
};

}  // namespace

const RegexGroup& RegexMatch::Group(std::size_t number) const {
  // A static object lets the function return a reference for an absent number as well; a reference
  // to a present group lasts only as long as the match's own list.
  static const RegexGroup kNone;
  return number < groups.size() ? groups[number] : kNone;
}

Regex::Regex(std::string_view pattern, RegexOptions options) {
  std::string error;
  state_ = Compile(pattern, options, error);
  if (!state_) throw RegexError(error);
}

std::optional<Regex> Regex::TryCreate(std::string_view pattern, RegexOptions options) {
  std::string error;
  auto state = Compile(pattern, options, error);
  if (!state) return std::nullopt;
  return Regex(std::shared_ptr<const State>(std::move(state)));
}

// Needs no positions, so it converts the text without building the code point map.
bool Regex::IsMatch(std::string_view input) const {
  const icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(input.data(), static_cast<int32_t>(input.size())));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(state_->pattern->matcher(u, status));
  if (U_FAILURE(status)) return false;
  const bool found = m->find(status);
  return U_SUCCESS(status) && found;
}

RegexMatch Regex::Match(std::string_view input, int start) const {
  Subject subject(input);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(state_->pattern->matcher(subject.text, status));
  if (U_FAILURE(status)) return {};
  int32_t unit = 0;
  if (start > 0) {
    // Turns the code point count into a UTF-16 offset; a start beyond the end is pinned to the end
    // of the text.
    unit = subject.text.moveIndex32(0, start);
  }
  if (!m->find(unit, status) || U_FAILURE(status)) return {};
  return MakeMatch(*m, subject.text, subject.map);
}

std::vector<RegexMatch> Regex::Matches(std::string_view input) const {
  Subject subject(input);
  std::vector<RegexMatch> out;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(state_->pattern->matcher(subject.text, status));
  if (U_FAILURE(status)) return out;
  while (m->find(status) && U_SUCCESS(status)) out.push_back(MakeMatch(*m, subject.text, subject.map));
  return out;
}

// Copies the text between matches and expands the replacement anew for each match. `last` is the
// UTF-16 offset where the previous match ended.
std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
  Subject subject(input);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(state_->pattern->matcher(subject.text, status));
  if (U_FAILURE(status)) return std::string(input);
  const int32_t groupCount = m->groupCount();
  std::string out;
  int32_t last = 0;
  while (m->find(status) && U_SUCCESS(status)) {
    const int32_t s = m->start(status);
    const int32_t e = m->end(status);
    out.append(ToUtf8(subject.text, last, s));
    // Uses its own status, so a failing group lookup does not end the outer find loop. A group
    // that exists but did not match adds nothing.
    auto appendGroup = [&](int32_t g) {
      UErrorCode gs = U_ZERO_ERROR;
      const int32_t gStart = m->start(g, gs);
      const int32_t gEnd = m->end(g, gs);
      if (U_SUCCESS(gs) && gStart >= 0) out.append(ToUtf8(subject.text, gStart, gEnd));
    };
    for (std::size_t i = 0; i < replacement.size();) {
      const char c = replacement[i];
      // A "$" in last position has nothing to refer to and is copied as it is.
      if (c != '$' || i + 1 >= replacement.size()) {
        out.push_back(c);
        ++i;
        continue;
      }
      const char next = replacement[i + 1];
      if (next == '$') {
        out.push_back('$');
        i += 2;
      } else if (next == '&') {
        appendGroup(0);
        i += 2;
      } else if (next >= '0' && next <= '9') {
        // The longest run of digits that names an existing group.
        std::size_t j = i + 1;
        int32_t number = -1;
        std::size_t used = 0;
        int32_t value = 0;
        // With two groups, "$12" first accepts 1, then sees 12 exceed the count and stops, so it
        // inserts group 1 and leaves "2" as text. `used` includes the "$".
        while (j < replacement.size() && replacement[j] >= '0' && replacement[j] <= '9' && value <= groupCount) {
          value = value * 10 + (replacement[j] - '0');
          ++j;
          if (value <= groupCount) {
            number = value;
            used = j - i;
          }
        }
        if (number >= 0) {
          appendGroup(number);
          i += used;
        } else {
          // No prefix names a group, so only the "$" is written here and the digits follow as
          // ordinary characters.
          out.push_back('$');
          ++i;
        }
      } else if (next == '{') {
        const std::size_t close = replacement.find('}', i + 2);
        bool done = false;
        if (close != std::string_view::npos) {
          const std::string_view name = replacement.substr(i + 2, close - i - 2);
          for (const auto& [groupName, number] : state_->names) {
            if (groupName == name) {
              appendGroup(number);
              done = true;
              break;
            }
          }
          // Names are tried first, then plain numbers. The limit of five digits keeps std::stoi at
          // 99999 or less, so it cannot overflow.
          if (!done && !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos && name.size() < 6 &&
              std::stoi(std::string(name)) <= groupCount) {
            appendGroup(std::stoi(std::string(name)));
            done = true;
          }
          if (done) i = close + 1;
        }
        // An unclosed brace or unknown name also writes just the "$"; the rest is copied by the
        // following rounds, which keeps "${nope}" intact.
        if (!done) {
          out.push_back('$');
          ++i;
        }
      } else {
        out.push_back('$');
        ++i;
      }
    }
    last = e;
  }
  // Adds the text after the last match, or the whole input when nothing matched.
  out.append(ToUtf8(subject.text, last, subject.text.length()));
  return out;
}

// Adjacent matches yield an empty piece between them, and the last piece is added even when empty,
// so the result has at least one element.
std::vector<std::string> Regex::Split(std::string_view input) const {
  Subject subject(input);
  std::vector<std::string> out;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(state_->pattern->matcher(subject.text, status));
  if (U_FAILURE(status)) return {std::string(input)};
  int32_t last = 0;
  while (m->find(status) && U_SUCCESS(status)) {
    const int32_t s = m->start(status);
    const int32_t e = m->end(status);
    out.push_back(ToUtf8(subject.text, last, s));
    for (int32_t g = 1; g <= m->groupCount(); ++g) {
      UErrorCode gs = U_ZERO_ERROR;
      const int32_t gStart = m->start(g, gs);
      // A group that did not take part adds no piece, so the number of pieces per match can vary.
      if (U_SUCCESS(gs) && gStart >= 0) out.push_back(ToUtf8(subject.text, gStart, m->end(g, gs)));
    }
    last = e;
  }
  out.push_back(ToUtf8(subject.text, last, subject.text.length()));
  return out;
}

// Compiles the pattern on each call and returns false for one that does not compile, the same
// answer as for no match.
bool Regex::IsMatch(std::string_view input, std::string_view pattern, RegexOptions options) {
  const std::optional<Regex> regex = TryCreate(pattern, options);
  return regex && regex->IsMatch(input);
}

}  // namespace engine::text
