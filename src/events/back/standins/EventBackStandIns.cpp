#include "events/back/standins/EventBackStandIns.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void EventBackStandInBase::Setup(int eventId, int chapterId, engine::Ref<cQuestStatePageEvent> ownerPage) {
  EventBackBase::Setup(eventId, chapterId, std::move(ownerPage));
  engine::Debug::Log("event: the back screen " + gameObject()->name() + " of event " + std::to_string(eventId) +
                     " is a stand-in (its screen is not built yet)");
}

void EventCharacterGrowthListPopupStandIn::Open(const std::vector<QuestData>& quests,
                                                const std::vector<const EventCharacterGrowthData*>& rows, bool) {
  engine::Debug::Log("event: the growth reward list of " + std::to_string(rows.size()) + " rewards over " +
                     std::to_string(quests.size()) + " quests is a stand-in");
}

void RegisterEventBackStandInTypes() {
  engine::ComponentRegistry::Register<EventBackCharacterEnhance>("EventBackCharacterEnhance", {});
}
