/*
 * Looks up the account id key in the current settings and returns the keyed hash of the text in
 * upper case. A settings error is logged and then treated like an absent or empty key: the caller
 * gets no value, not an unkeyed hash.
 */
#include "shop/purchasing/Obfuscate.h"

#include <cctype>

#include "engine/core/Debug.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/Hmac.h"
#include "engine/settings/Settings.h"
#include "foundation/settings/ClientSettings.h"

namespace {
constexpr const char* kAccountIdKey = ClientSettings::DeviceStoreAccountIdKey;
}

std::optional<std::string> Obfuscate::HashString(const std::string& text) {
  std::optional<std::string> key;
  try {
    key = engine::Settings::Current().Find<std::string>(kAccountIdKey);
  } catch (const engine::SettingsError& e) {
    engine::Debug::LogError(e.what());
  }
  if (!key || key->empty()) {
    engine::Debug::LogError(std::string("store purchasing: the settings hold no ") + kAccountIdKey);
    return std::nullopt;
  }
  std::string hex =
      engine::crypto::HexEncode(engine::crypto::HmacSha256(engine::crypto::AsBytes(*key), engine::crypto::AsBytes(text)));
  // Only the letters a to f change; the cast is there because toupper must not be given a negative
  // char value.
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}
