#pragma once

#include <optional>
#include <string>

// The account id handed to the store for its fraud checks. It is keyed (HMAC-SHA256 under the
// setting "platform.deviceStore.secrets.accountIdKey"), so the store cannot link it to the login
// credential by hashing guesses; 64 upper-case hexadecimal digits. None without the key.
class Obfuscate {
 public:
  static std::optional<std::string> HashString(const std::string& text);
};
