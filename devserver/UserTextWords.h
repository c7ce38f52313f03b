#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// The stand-in server's own forbidden-word list for player names: a name containing one of its
// words (letters compared without case) is refused. Empty until a list is loaded.
class UserTextWords {
 public:
  // A JSON array of words, or an object whose "table" is one; false with the reason otherwise.
  static bool Load(const std::filesystem::path& file, std::string* error);
  static void Set(std::vector<std::string> words);
  static bool Refuses(std::string_view text);
};

}  // namespace devserver
