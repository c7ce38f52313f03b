/*
 * Carries the options for opening a sortie or quest select window, and maps each window kind to
 * the prefab path it is created from. The opening page fills the record and passes it to the
 * window's Setup.
 */
#pragma once

#include <string>

// What a quest page hands to the sortie window and to the quest map page.
class cQuestSelectStateData {
 public:
  // Holds a quest id despite the name: cQuestStatePageBase stores QuestData::Id() here. It is -1
  // until filled.
  int selectQuestIndex = -1;
  int canvasOrderInLayer = 0;
  bool showbackGround = false;
  bool playStory = false;
  bool everyonesKillThreeTimesSortie = false;
  bool bossRematch = false;
  bool sortieHideBehindAll = false;
};

// Max is one past the last window. A new entry goes before it and needs its own case in
// GetPrefabPath, or its path comes back empty.
enum class eQuestPagePrefabData : int {
  None = -1,
  Quest_Select = 0,
  Quest_Standby_Sortie = 1,
  Quest_Standby_Delegation = 2,
  Quest_Standby_Delegation_Dungeon = 3,
  Quest_Standby_Delegation_Consumption = 4,
  Quest_Standby_Delegation_Training = 5,
  Max = 6,
};

// The windows quest pages open; empty for any value outside the table.
class cQuestPagePrefabDataExpand {
 public:
  static std::string GetPrefabPath(eQuestPagePrefabData data) {
    switch (data) {
      case eQuestPagePrefabData::Quest_Select: return "UI/Quest/Quest_SelectSection.prefab";
      case eQuestPagePrefabData::Quest_Standby_Sortie: return "UI/Quest/Quest_StandbySortie.prefab";
      case eQuestPagePrefabData::Quest_Standby_Delegation: return "UI/Quest/Quest_StandbyDelegation.prefab";
      case eQuestPagePrefabData::Quest_Standby_Delegation_Dungeon: return "UI/Quest/DungeonQuest_StandbyDelegation.prefab";
      case eQuestPagePrefabData::Quest_Standby_Delegation_Consumption:
        return "UI/Quest/Quest_StandbyDelegationConsumption.prefab";
      case eQuestPagePrefabData::Quest_Standby_Delegation_Training:
        return "UI/Quest/Training_Quest_StandbyDelegation.prefab";
      default: return {};
    }
  }
};
