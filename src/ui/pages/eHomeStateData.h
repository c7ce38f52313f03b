#pragma once

// The home menu states; the header text id of a state is its value.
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
  static int GetHomeHeaderTitleId(eHomeStateData state) { return static_cast<int>(state); }
};
