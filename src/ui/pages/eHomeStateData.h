#pragma once

#include <string>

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
  // The screen template of the state's controller; "" for None, 8 to 10 and values outside 1 to 12.
  static std::string GetWindowStatePrefabPath(eHomeStateData state) {
    switch (state) {
      case eHomeStateData::Home: return "UI/Home/Home_Home.prefab";
      case eHomeStateData::Unit: return "UI/Home/Home_Unit.prefab";
      case eHomeStateData::Story: return "UI/Home/Home_Story.prefab";
      case eHomeStateData::Quest: return "UI/Home/Home_Quest.prefab";
      case eHomeStateData::Gacha: return "UI/Home/Home_Gacha.prefab";
      case eHomeStateData::Shop: return "UI/Home/Home_Shop.prefab";
      case eHomeStateData::Menu: return "UI/Home/Home_Menu.prefab";
      case eHomeStateData::Mission: return "UI/Home/Home_Mission.prefab";
      case eHomeStateData::Deck: return "UI/Home/Home_Deck.prefab";
      default: return "";
    }
  }
  // Home, Unit, Shop, Menu, Mission and Deck share the home background; other states keep their own.
  static eHomeStateData GetHomeBackgroundState(eHomeStateData state) {
    switch (state) {
      case eHomeStateData::Home:
      case eHomeStateData::Unit:
      case eHomeStateData::Shop:
      case eHomeStateData::Menu:
      case eHomeStateData::Mission:
      case eHomeStateData::Deck: return eHomeStateData::Home;
      default: return state;
    }
  }
  static bool IsSameBackground(eHomeStateData a, eHomeStateData b) {
    return GetHomeBackgroundState(a) == GetHomeBackgroundState(b);
  }
};
