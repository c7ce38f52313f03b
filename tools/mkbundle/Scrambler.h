#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mkbundle {

// The scrambling of bundles whose assets lie under a folder "MdF_Output": every byte combined by
// exclusive or with a 64-byte stream, the 32-byte key then the key reversed. The key is the
// SHA-256 of the word (each byte masked with firstMask), each byte masked with secondMask, the
// even positions first, then the odd ones. The operation is its own inverse.
struct ScrambleKey {
  std::string keyWord;  // 8 ASCII characters
  std::uint8_t firstMask = 0;
  std::uint8_t secondMask = 0;
};

inline constexpr std::string_view kScrambledPathMark = "MdF_Output";

// From a settings file: secrets.bundle.keyWord, firstMask and secondMask. None with a reason
// that never carries a value.
std::optional<ScrambleKey> ReadScrambleKey(const std::string& settingsFile, std::string* error);

std::vector<std::uint8_t> KeyStream(const ScrambleKey& key);
void Scramble(std::vector<std::uint8_t>& bytes, const ScrambleKey& key);

}  // namespace mkbundle
