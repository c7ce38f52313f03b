#pragma once

#include <string>

// The menu states of a scene.
enum class eHomeStateData : int {
  None = 0,
  Home = 1,
  Unit = 2,
  Story = 3,
  Quest = 4,
  Gacha = 5,
  Shop = 6,
  Menu = 7,
  Mission = 11,
  Deck = 12,
};

class cHomeStateDataExpand {
 public:
  // Home, Unit, Shop, Menu, Mission and Deck share the home background; the others have their own.
  static eHomeStateData GetHomeBackgroundState(eHomeStateData state);
  static bool IsSameBackground(eHomeStateData a, eHomeStateData b);
  static std::string ToString(eHomeStateData state);
};
