#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The player's meta data as the sync block carries it: own code, tutorial progress, nickname.
// A small form until the account mirror's own type is bound in.
class UserMetaData {
 public:
  static constexpr std::int32_t TutorialEnded = 9999;

  UserMetaData() = default;
  explicit UserMetaData(std::string code) : Code(std::move(code)) {}

  std::optional<std::string> Code;
  std::int32_t TutorialProgress = 0;
  std::optional<std::string> Nickname;
};
