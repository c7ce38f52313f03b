#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "account/states/social/PlayerText.h"

// The player's meta data: own player code, platform nickname, profile texts and first-play
// tutorial progress. The sync block, the player answer and the nickname answer each carry part of
// it; the mirror keeps one copy and merges every one into it.
class UserMetaData {
 public:
  static constexpr std::int32_t TutorialEnded = 9999;

  // Everything empty: the nickname answer carries only a nickname.
  UserMetaData() = default;
  // That code with empty profile texts.
  explicit UserMetaData(std::string code) : Code(std::move(code)), PlayerText(::PlayerText{}) {}

  // A new nickname (not empty, not the stored one) is stored and raises the channel; non-empty
  // profile texts replace the stored ones; tutorial progress only rises. The code never changes.
  void Update(const UserMetaData& data);

  // None in records that do not carry it.
  std::optional<std::string> Code;
  std::optional<std::string> Nickname;
  std::optional<::PlayerText> PlayerText;
  std::int32_t TutorialProgress = 0;
  // The mirror's change channel, set on the mirror's own copy only; called when the nickname
  // changes.
  std::function<void()> Subject;
};
