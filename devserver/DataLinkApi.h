#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The data link of the account store (AES envelope, token required):
//   data_link/password/issue {password}: sets the signed-in account's transfer password, stored
//     only as a salted PBKDF2 hash with an expiry ("data_link": {salt, hash, iterations,
//     expires_at}); a password that is not 8 to 12 letters and digits answers 400.
//   data_link/password/confirm {player_code, password}: the account of that code, checked against
//     its stored hash: {"success": {player_code, nickname, rank, login_at}}, or a refusal as a 200
//     answer with "rejected_reason" INVALID_INPUT_PARAMS (malformed, unknown code, wrong or unset
//     password), TARGET_OWN (the signed-in account's own code) or PASSWORD_EXPIRED.
//   data_link/password/exec {player_code, password}: the same checks (refused with 422 and the
//     reason, ALREADY_LINKED_ZUV for an account carried over before); then the signed-in account
//     becomes a copy of the target's document and the target's password is used up.
// After each refusal the next check is answered later, the wait doubling up to a limit, so codes
// and passwords cannot be tried in a burst. Neither the password nor the request bodies are kept
// anywhere but as the hash.
class DataLinkApi {
 public:
  static constexpr int HashIterations = 10000;
  static constexpr std::int64_t ValiditySeconds = 24 * 60 * 60;

  DataLinkApi(ApiHost& api, AccountStore& store, std::string accountId,
              std::chrono::milliseconds firstRefusalDelay = std::chrono::milliseconds(50),
              std::chrono::milliseconds longestRefusalDelay = std::chrono::milliseconds(2000));

  // The stored form of a password: {salt, hash, iterations, expires_at} with a fresh salt.
  static nlohmann::ordered_json HashPassword(const std::string& password, std::int64_t expiresAt);
  static bool IsValidPassword(const std::string& password);

  // Refusals in a row since the last accepted check (tests).
  int Refusals() const;
  // The wait before the next check is answered (tests).
  std::chrono::milliseconds CurrentDelay() const;

 private:
  enum class Step { Confirm, Exec };
  using Json = nlohmann::ordered_json;
  ApiReply Issue(const Json& request, Json& doc);
  ApiReply Check(const Json& request, Json& own, Step step);
  ApiReply Refuse(Step step, const std::string& reason);

  AccountStore& store_;
  std::string accountId_;
  std::chrono::milliseconds firstDelay_;
  std::chrono::milliseconds longestDelay_;
  mutable std::mutex mutex_;
  int refusals_ = 0;
};

}  // namespace devserver
