#pragma once

#include "events/back/EventBackBase.h"
#include "events/back/IEventCharacterGrowthListPopup.h"

// Stand in for the four kinds of event back screen until their own work builds them: each is a
// plain back screen that says in the log that it is a stand-in.
class EventBackStandInBase : public engine::Cloneable<EventBackStandInBase, EventBackBase> {
 public:
  void Setup(int eventId, int chapterId, engine::Ref<cQuestStatePageEvent> ownerPage) override;
};
class EventBackCharacterEnhance : public engine::Cloneable<EventBackCharacterEnhance, EventBackStandInBase> {};
class EventBackCharacterGrowth : public engine::Cloneable<EventBackCharacterGrowth, EventBackStandInBase> {};
class EventBackEveryonesKill : public engine::Cloneable<EventBackEveryonesKill, EventBackStandInBase> {};
class EventBackMoveShop : public engine::Cloneable<EventBackMoveShop, EventBackStandInBase> {};

// Stands in for the growth reward list: logs what it was asked to show.
class EventCharacterGrowthListPopupStandIn : public IEventCharacterGrowthListPopup {
 public:
  void Open(const std::vector<QuestData>& quests, const std::vector<const EventCharacterGrowthData*>& rows,
            bool sort) override;
};

// The template types of the back screen stand-ins.
void RegisterEventBackStandInTypes();
