#pragma once

#include <vector>

#include "masterdata/event/training/EventCharacterGrowth.h"
#include "masterdata/quest/QuestData.h"

// Opens the list of an event's character-growth rewards, each reached once the stars of the
// given quests add up to its star count.
class IEventCharacterGrowthListPopup {
 public:
  static constexpr const char* kServiceName = "event character growth list popup";
  static constexpr const char* PrefabPath = "UI/Event/Event_CharacterGrowthListPopup.prefab";
  virtual ~IEventCharacterGrowthListPopup() = default;
  virtual void Open(const std::vector<QuestData>& quests, const std::vector<const EventCharacterGrowthData*>& rows,
                    bool sort) = 0;
};
