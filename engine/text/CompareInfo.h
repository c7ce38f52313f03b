#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Culture-aware comparison and search on ICU collation. With no options, letter case, character
// width (Ａ/A, ｱ/ア) and kana type (あ/ア) all count; canonically equivalent texts still match
// (a precomposed letter and its decomposed form).
namespace engine::text {

enum class CompareOptions : unsigned {
  None = 0,
  IgnoreCase = 1,
  IgnoreKanaType = 8,
  IgnoreWidth = 16,
};
constexpr CompareOptions operator|(CompareOptions a, CompareOptions b) {
  return static_cast<CompareOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasOption(CompareOptions set, CompareOptions option) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

// The device's current culture (a BCP 47 name, "ja-JP" at start). Setting a name ICU does not
// know fails and keeps the culture.
const std::string& CurrentCulture();
bool SetCurrentCulture(std::string_view name);
// Back to the start culture; for test worlds.
void ResetCurrentCulture();

class CompareInfo {
 public:
  // No value for a name ICU does not know.
  static std::optional<CompareInfo> ForCulture(std::string_view name);
  static CompareInfo Current();

  const std::string& Name() const { return name_; }

  // Code-point index of the first match of `value` in `source`, or -1. An empty value is found at 0.
  int IndexOf(std::string_view source, std::string_view value, CompareOptions options = CompareOptions::None) const;
  // Culture order: negative, zero or positive. Zero only for texts equal under the options.
  int Compare(std::string_view a, std::string_view b, CompareOptions options = CompareOptions::None) const;

 private:
  struct State;
  CompareInfo(std::string name, std::shared_ptr<State> state) : name_(std::move(name)), state_(std::move(state)) {}
  std::string name_;
  std::shared_ptr<State> state_;
};

// The same with the current culture.
int IndexOf(std::string_view source, std::string_view value, CompareOptions options = CompareOptions::None);
int Compare(std::string_view a, std::string_view b, CompareOptions options = CompareOptions::None);

}  // namespace engine::text
