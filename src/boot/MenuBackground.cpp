/*
 * Passes the questions about backgrounds on to cHomeStateDataExpand, which holds the rules, and
 * turns a state into its enumeration name.
 */
#include "boot/MenuBackground.h"

eHomeStateData MenuBackground::GetHomeBackgroundState(eHomeStateData state) {
  return cHomeStateDataExpand::GetHomeBackgroundState(state);
}

bool MenuBackground::IsSameBackground(eHomeStateData a, eHomeStateData b) {
  return cHomeStateDataExpand::IsSameBackground(a, b);
}

std::string MenuBackground::StateName(eHomeStateData state) {
  switch (state) {
    case eHomeStateData::None: return "None";
    case eHomeStateData::Home: return "Home";
    case eHomeStateData::Unit: return "Unit";
    case eHomeStateData::Story: return "Story";
    case eHomeStateData::Quest: return "Quest";
    case eHomeStateData::Gacha: return "Gacha";
    case eHomeStateData::Shop: return "Shop";
    case eHomeStateData::Menu: return "Menu";
    case eHomeStateData::Mission: return "Mission";
    case eHomeStateData::Deck: return "Deck";
  }
  // A value without a case above leaves the switch and comes back as its number in decimal, so the
  // text is not empty.
  return std::to_string(static_cast<int>(state));
}
