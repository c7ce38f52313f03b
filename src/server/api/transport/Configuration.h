#pragma once

#include "server/api/crypto/ISecretString.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>

namespace pav::api {

using HeaderTable = tsl::ordered_map<std::string, std::string>;

// Process-wide settings of the API client, written by the login and the refresh-token step and
// read by the transport. Returns to empty with the static reset.
class Configuration {
 public:
  // The AES password of the API; null until a login delivers one.
  static std::shared_ptr<const ISecretString> Password();
  static void SetPassword(std::shared_ptr<const ISecretString> password);
  // Extra request headers; the access token lives under "x-sl-token". Never log the values.
  static HeaderTable& ApiKeyExtra();

  static constexpr const char* kTokenHeader = "x-sl-token";
};

}  // namespace pav::api
