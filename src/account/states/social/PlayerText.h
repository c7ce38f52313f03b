#pragma once

#include <string>

// The player's profile texts.
class PlayerText {
 public:
  PlayerText() = default;
  PlayerText(std::string name, std::string bio) : Name(std::move(name)), Bio(std::move(bio)) {}

  // The profile name.
  std::string Name;
  // The self-introduction.
  std::string Bio;
};
