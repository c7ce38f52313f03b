/*
 * Maps a page kind to its prefab path, giving an empty string for values outside the enum.
 */
#include "unit/status/cUnitStateData.h"

std::string cUnitStateExpand::GetPrefabPath(eUnitState state) {
  switch (state) {
    case eUnitState::TeamList: return "UI/Unit/Unit_DeckList.prefab";
    case eUnitState::UnitList: return "UI/Unit/Unit_List.prefab";
    case eUnitState::UnitSelect: return "UI/Unit/Unit_Select.prefab";
  }
  return "";
}
