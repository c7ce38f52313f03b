/*
 * Derives the bundle key from a word and two byte masks, and reads all three from the settings
 * with strict checks. The word goes through the first mask, SHA-256, the second mask and a
 * reordering, in that order; changing any step changes the key, and bundles scrambled with the old
 * key no longer decode.
 */
#include "foundation/save/cDefaultKeyGenerator.h"

#include "engine/crypto/Digest.h"
#include "engine/settings/Settings.h"

namespace {

std::uint8_t MaskSetting(std::string_view path) {
  const int value = engine::Settings::Current().GetInt(path);
  // Checked before the narrowing cast, which would otherwise turn 256 into 0 unnoticed. The
  // message names the setting but not its value.
  if (value < 0 || value > 255) {
    throw engine::SettingsError(std::string(path), "settings key '" + std::string(path) + "' is not a byte (0 to 255)");
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace

cDefaultKeyGenerator cDefaultKeyGenerator::FromSettings() {
  return cDefaultKeyGenerator(MaskSetting(kFirstMaskSetting), MaskSetting(kSecondMaskSetting));
}

std::string cDefaultKeyGenerator::KeyWordFromSettings() {
  std::string word = engine::Settings::Current().GetString(kKeyWordSetting);
  bool ascii = word.size() == kKeyWordLength;
  // The cast to unsigned matters where char is signed: a byte such as 0xE9 would be negative there
  // and pass the comparison.
  for (char c : word) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (!ascii) {
    const std::string path(kKeyWordSetting);
    throw engine::SettingsError(path, "settings key '" + path + "' is not 8 ASCII characters");
  }
  return word;
}

std::vector<std::uint8_t> cDefaultKeyGenerator::generate(std::string_view keySrc) const {
  std::vector<std::uint8_t> source;
  source.reserve(keySrc.size());
  for (char c : keySrc) {
    // ASCII: anything outside it becomes "?", as an ASCII encoder does.
    const auto byte = static_cast<unsigned char>(c) < 0x80 ? static_cast<std::uint8_t>(c) : std::uint8_t{'?'};
    // The replacement by '?' comes before the mask, so the mask applies to the '?' as well.
    source.push_back(static_cast<std::uint8_t>(byte ^ m_firstMask));
  }
  std::vector<std::uint8_t> digest = engine::crypto::Sha256(source);
  for (std::uint8_t& b : digest) b = static_cast<std::uint8_t>(b ^ m_secondMask);
  std::vector<std::uint8_t> key;
  key.reserve(digest.size());
  // The 32 digest bytes are split by index: 0, 2 ... 30 fill key places 0 to 15, and 1, 3 ... 31
  // fill places 16 to 31. So digest byte 2 lands at place 1 and digest byte 1 at place 16.
  for (std::size_t i = 0; i < digest.size(); i += 2) key.push_back(digest[i]);
  for (std::size_t i = 1; i < digest.size(); i += 2) key.push_back(digest[i]);
  return key;
}
