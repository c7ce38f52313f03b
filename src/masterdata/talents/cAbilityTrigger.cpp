/*
 * Turns a trigger's option words into flags and tests numbers or a boolean against them. Both
 * checks go through GetParsedOptions, which parses on first use and keeps the result, so option
 * must be final before the first check. An "|" word has no effect on the checks; its number is
 * only handed out by GetDistinctionNumber.
 */
#include "masterdata/talents/cAbilityTrigger.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Debug.h"

namespace {

// The word without the marker characters, read as a decimal integer; empty reads as 0. A rest
// that is not a number is logged and read as 0.
int NumberWithout(const std::string& word, char marker) {
  std::string rest;
  // Markers are dropped wherever they stand, so "1|2" reads as 12.
  for (char c : word) {
    if (c != marker) rest += c;
  }
  if (rest.empty()) return 0;
  int value = 0;
  auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  // The whole rest must be consumed: "2x" parses as 2 but stops at x, so it is logged and read as
  // 0.
  if (ec != std::errc() || ptr != rest.data() + rest.size()) {
    engine::Debug::LogError("trigger option " + word + " has no number; 0 is used");
    return 0;
  }
  return value;
}

}  // namespace

cAbilityTrigger::ParsedOptions cAbilityTrigger::CreateParsedOptions(const std::vector<std::string>& option) {
  ParsedOptions p;
  for (const std::string& word : option) {
    if (word.empty()) continue;
    if (word == kInversion) {
      p.isInversion = true;
    } else if (word == kGreater) {
      p.isGreater = true;
    } else if (word == kGreaterOrEqual) {
      p.isGreaterOrEqual = true;
    } else if (word == kLess) {
      p.isLess = true;
    } else if (word == kLessOrEqual) {
      p.isLessOrEqual = true;
    } else if (word.find('|') != std::string::npos) {
      // The value is read before the flag is set, so the first such word wins: "|3" then "|5"
      // leaves 3.
      if (!p.isOr) p.orValue = NumberWithout(word, '|');
      p.isOr = true;
    } else if (word.find('%') != std::string::npos) {
      if (!p.isMod) p.modValue = NumberWithout(word, '%');
      p.isMod = true;
    }
  }
  return p;
}

const cAbilityTrigger::ParsedOptions& cAbilityTrigger::GetParsedOptions() const {
  if (!m_parsed) m_parsed = CreateParsedOptions(option);
  return *m_parsed;
}

bool cAbilityTrigger::CheckNumbers(const int* targets, std::size_t count) const {
  const ParsedOptions& p = GetParsedOptions();
  // No targets means no match, which inversion turns into true.
  if (count == 0) return p.isInversion;
  for (std::size_t i = 0; i < count; ++i) {
    const int t = targets[i];
    for (int n : num) {
      bool match;
      if (p.isGreater) {
        match = t > n;
      } else if (p.isGreaterOrEqual) {
        match = t >= n;
      } else if (p.isLess) {
        match = t < n;
      } else if (p.isLessOrEqual) {
        match = t <= n;
      } else if (p.modValue >= 0) {
        // A divisor of 0 leaves t itself; computed wide so INT_MIN % -1 cannot trap.
        const int64_t remainder = n == 0 ? int64_t{t} : int64_t{t} % int64_t{n};
        // A target of 0 never matches, although its remainder is 0: with "%0" and the number 2, 4
        // matches and 0 does not.
        match = t != 0 && remainder == p.modValue;
      } else {
        match = t == n;
      }
      // One matching pair of target and number settles the answer. Inversion negates that overall
      // result, not the single comparisons.
      if (match) return !p.isInversion;
    }
  }
  return p.isInversion;
}

bool cAbilityTrigger::CheckBoolean(bool target) const {
  // Only the first number counts; without numbers, true is expected.
  const bool expected = num.empty() || num.front() != 0;
  const bool same = target == expected;
  return GetParsedOptions().isInversion ? !same : same;
}
