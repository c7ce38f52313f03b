#pragma once

#include "events/back/EventBackBase.h"
#include "events/back/IEventCharacterGrowthListPopup.h"

// Stands in for the sealed-character enhance back screen until its enhance data and popup are
// built: a plain back screen that says in the log that it is a stand-in.
class EventBackStandInBase : public engine::Cloneable<EventBackStandInBase, EventBackBase> {
 public:
  void Setup(int eventId, int chapterId, engine::Ref<cQuestStatePageEvent> ownerPage) override;
};
class EventBackCharacterEnhance : public engine::Cloneable<EventBackCharacterEnhance, EventBackStandInBase> {};

// Stands in for the growth reward list: logs what it was asked to show.
class EventCharacterGrowthListPopupStandIn : public IEventCharacterGrowthListPopup {
 public:
  void Open(const std::vector<QuestData>& quests, const std::vector<const EventCharacterGrowthData*>& rows,
            bool sort) override;
};

// The template type of the enhance back screen stand-in.
void RegisterEventBackStandInTypes();
