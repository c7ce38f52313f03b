#pragma once

#include <string>

// The page kinds of the Unit and Deck states.
enum class eUnitState : int { TeamList = 0, UnitList = 1, UnitSelect = 2 };

class cUnitStateExpand {
 public:
  // The empty text for other values.
  static std::string GetPrefabPath(eUnitState state) {
    switch (state) {
      case eUnitState::TeamList: return "UI/Unit/Unit_DeckList.prefab";
      case eUnitState::UnitList: return "UI/Unit/Unit_List.prefab";
      case eUnitState::UnitSelect: return "UI/Unit/Unit_Select.prefab";
    }
    return {};
  }
};
