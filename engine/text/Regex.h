#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Regular expressions on ICU, with Unicode classes (\s includes U+3000, \d any decimal digit).
// Positions and lengths count code points of the UTF-8 input.
namespace engine::text {

class RegexError : public std::runtime_error {
 public:
  explicit RegexError(const std::string& what) : std::runtime_error(what) {}
};

enum class RegexOptions : unsigned {
  None = 0,
  IgnoreCase = 1,
  Multiline = 2,    // ^ and $ at line breaks
  Singleline = 16,  // . matches line breaks too
  IgnorePatternWhitespace = 32,
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct RegexGroup {
  bool success = false;
  std::string value;
  int index = 0;   // code points
  int length = 0;  // code points
};

struct RegexMatch {
  bool success = false;
  std::string value;
  int index = 0;
  int length = 0;
  std::vector<RegexGroup> groups;  // groups[0] is the whole match

  // Group by number; an unmatched or absent group is an empty failed group.
  const RegexGroup& Group(std::size_t number) const;
};

class Regex {
 public:
  // Throws RegexError for a pattern that does not compile.
  explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
  // No value for a pattern that does not compile.
  static std::optional<Regex> TryCreate(std::string_view pattern, RegexOptions options = RegexOptions::None);

  bool IsMatch(std::string_view input) const;
  // First match at or after code point `start`.
  RegexMatch Match(std::string_view input, int start = 0) const;
  std::vector<RegexMatch> Matches(std::string_view input) const;
  // Replaces every match; in `replacement`, $1 / ${name} / $0 / $& insert groups and $$ is "$".
  // A reference to a group the pattern lacks is kept as written.
  std::string Replace(std::string_view input, std::string_view replacement) const;
  // The texts between matches, with the texts of matched capture groups between them.
  std::vector<std::string> Split(std::string_view input) const;

  static bool IsMatch(std::string_view input, std::string_view pattern, RegexOptions options = RegexOptions::None);

  struct State;  // compiled form, opaque

 private:
  explicit Regex(std::shared_ptr<const State> state) : state_(std::move(state)) {}
  std::shared_ptr<const State> state_;
};

}  // namespace engine::text
