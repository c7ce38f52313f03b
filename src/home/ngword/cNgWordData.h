#pragma once

#include <string>
#include <utility>
#include <vector>

// Whether a text the player typed may be used: no word of the forbidden-word list and no emoji.
// The list is a built-in resource read once on first use; without a readable list only emoji are
// refused (logged once).
class cNgWordData {
 public:
  static constexpr const char* TablePath = "OnMemoryData/NgWordTable";

  static bool IsEnableWord(const std::string& word);
  static bool IsIncludeEmoji(const std::string& word);

  // The inclusive code-point ranges counted as emoji.
  static const std::vector<std::pair<char32_t, char32_t>>& Emoji();
  static const std::vector<std::string>& Table();
};
