#include "server/api/transport/TransportSettings.h"

#include "engine/net/UrlPolicy.h"
#include "foundation/settings/ClientSettings.h"
#include "server/api/crypto/SecretString.h"

#include <algorithm>

namespace pav::api {

TransportSettings TransportSettings::FromSettings(const engine::Settings& settings) {
  TransportSettings out;
  out.apiBaseUrl = settings.GetString(ClientSettings::ServerApiBaseUrl);
  const std::string path = ClientSettings::ServerSigningSecret;
  const std::string secret = settings.GetString(path);
  const bool printable = std::all_of(secret.begin(), secret.end(), [](char c) { return c >= 0x21 && c <= 0x7E; });
  if (secret.size() != kSigningSecretLength || !printable) {
    throw engine::SettingsError(path, "settings key '" + path + "' must hold 19 printable ASCII characters");
  }
  out.signingSecret = std::make_shared<SecretString>(secret);
  return out;
}

std::string TransportSettings::TokenOrigin() const {
  if (apiBaseUrl.empty()) return {};
  const auto check = engine::net::CheckUrl(apiBaseUrl);
  return check.allowed ? check.origin : std::string();
}

}  // namespace pav::api
