#pragma once

#include "engine/settings/Settings.h"
#include "server/api/crypto/ISecretString.h"

#include <memory>
#include <string>

namespace pav::api {

// What the transport takes from the settings file.
struct TransportSettings {
  // "server.apiBaseUrl": the game server's address; the access token goes to its origin only.
  std::string apiBaseUrl;
  // "server.secrets.rsaSigningSecret": 19 printable ASCII characters shared with the server.
  std::shared_ptr<const ISecretString> signingSecret;

  static constexpr std::size_t kSigningSecretLength = 19;

  // Throws engine::SettingsError when a key is missing or the secret is not 19 printable ASCII
  // characters; no message carries the value.
  static TransportSettings FromSettings(const engine::Settings& settings);
  // scheme://host:port of apiBaseUrl; empty when it is not an address the HTTP client accepts.
  std::string TokenOrigin() const;
};

}  // namespace pav::api
