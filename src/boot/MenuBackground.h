#pragma once

#include <string>

#include "ui/pages/eHomeStateData.h"

// Which menu background a state shows: Home, Unit, Shop, Menu, Mission and Deck share the home
// background; Story, Quest and Gacha have their own.
class MenuBackground {
 public:
  static eHomeStateData GetHomeBackgroundState(eHomeStateData state);
  static bool IsSameBackground(eHomeStateData a, eHomeStateData b);
  // The enumeration name ("Quest").
  static std::string StateName(eHomeStateData state);
};
