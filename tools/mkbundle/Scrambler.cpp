/*
 * Reads a key from the settings and turns it into a repeating byte stream that is combined with
 * the data. ReadScrambleKey checks the values and reports problems through its optional error
 * text; KeyStream and Scramble take the key as given.
 */
#include "Scrambler.h"

#include "engine/crypto/Digest.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SharedSettings.h"

namespace mkbundle {

std::optional<ScrambleKey> ReadScrambleKey(const std::string& settingsFile, std::string* error) {
  try {
    engine::Settings settings = engine::Settings::LoadFile(settingsFile);
    ScrambleKey key;
    key.keyWord = settings.GetString(engine::SharedSettings::BundleKeyWord);
    bool ascii = key.keyWord.size() == 8;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // the comparison.
    for (char c : key.keyWord) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii) {
      if (error) *error = std::string(engine::SharedSettings::BundleKeyWord) + " is not 8 ASCII characters";
      return std::nullopt;
    }
    const int first = settings.GetInt(engine::SharedSettings::BundleFirstMask);
    const int second = settings.GetInt(engine::SharedSettings::BundleSecondMask);
    // Checked before narrowing, since a value of 256 would otherwise silently become 0.
    if (first < 0 || first > 255 || second < 0 || second > 255) {
      if (error) *error = "secrets.bundle masks must be bytes (0 to 255)";
      return std::nullopt;
    }
    key.firstMask = static_cast<std::uint8_t>(first);
    key.secondMask = static_cast<std::uint8_t>(second);
    return key;
  } catch (const engine::SettingsError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::vector<std::uint8_t> KeyStream(const ScrambleKey& key) {
  std::vector<std::uint8_t> word;
  for (char c : key.keyWord) word.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ key.firstMask));
  std::vector<std::uint8_t> digest = engine::crypto::Sha256(word);
  std::vector<std::uint8_t> stream;
  // The digest's 32 bytes are taken in the order 0, 2, up to 30, then 1, 3, up to 31.
  for (std::size_t i = 0; i < digest.size(); i += 2) stream.push_back(static_cast<std::uint8_t>(digest[i] ^ key.secondMask));
  for (std::size_t i = 1; i < digest.size(); i += 2) stream.push_back(static_cast<std::uint8_t>(digest[i] ^ key.secondMask));
  // A copy is needed, because inserting a vector's own range into itself is not allowed.
  const std::vector<std::uint8_t> forward = stream;
  stream.insert(stream.end(), forward.rbegin(), forward.rend());
  return stream;
}

void Scramble(std::vector<std::uint8_t>& bytes, const ScrambleKey& key) {
  const std::vector<std::uint8_t> stream = KeyStream(key);
  // The stream repeats every 64 bytes, so byte 64 uses stream[0] again.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ stream[i % stream.size()]);
}

}  // namespace mkbundle
