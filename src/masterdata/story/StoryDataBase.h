#pragma once

#include <functional>
#include <vector>

#include "masterdata/story/StoryData.h"

// The listing and unlock rules of the story browser that the story rows are asked through. The
// browser's own lookup (tables, families, playback) builds on these.
class StoryDataBase {
 public:
  enum class StoryCategory : int {
    None = 0,
    Main = 1,
    Event = 2,
    Other = 3,
    Unit = 4,
    Costume = 5,
    EveryonesKill = 6,
    Group = 11,
  };

  // The story browser's row lookups, installed by the composition root once it has the story
  // tables; until then no row is found.
  struct Lookup {
    std::function<const StoryData*(int id, StoryCategory category)> findStory;
    // The unit story rows of the card's family and of its later classes, in master order.
    std::function<std::vector<const UnitStoryData*>(int cardId)> unitCardStory;
  };
  static void InstallLookup(Lookup lookup);
  // The row or null.
  static const StoryData* FindStory(int id, StoryCategory category);
  static std::vector<const UnitStoryData*> GetUnitCardStory(int cardId);

  // Listed when the row lists itself, or when the player's state unlocked it and the row is not
  // hidden.
  static bool IsListed(const StoryData& row, bool stateUnlocked) {
    return row.IsDisplayConditions() || (stateUnlocked && !row.IsHide());
  }
  // Every listed unit owned at its level or above (`ownedLevel` answers 0 for a unit not owned)
  // and, when one is named, the needed quest cleared.
  static bool IsGroupStoryUnlocked(const GroupStoryData& row, const std::function<int(int)>& ownedLevel,
                                   const std::function<bool(int)>& isQuestCleared) {
    for (const auto& unit : row.units) {
      if (!ownedLevel || ownedLevel(unit.id) <= 0 || ownedLevel(unit.id) < unit.level) return false;
    }
    return row.need_quest_id == 0 || (isQuestCleared && isQuestCleared(row.need_quest_id));
  }

 private:
  static Lookup& Installed();
};
