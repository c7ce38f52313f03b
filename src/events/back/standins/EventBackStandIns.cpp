#include "events/back/standins/EventBackStandIns.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void EventBackStandInBase::Setup(int eventId, int chapterId, engine::Ref<cQuestStatePageEvent> ownerPage) {
  EventBackBase::Setup(eventId, chapterId, std::move(ownerPage));
  engine::Debug::Log("event: the back screen " + gameObject()->name() + " of event " + std::to_string(eventId) +
                     " is a stand-in (its screen is not built yet)");
}

void RegisterEventBackStandInTypes() {
  engine::ComponentRegistry::Register<EventBackCharacterEnhance>("EventBackCharacterEnhance", {});
  engine::ComponentRegistry::Register<EventBackCharacterGrowth>("EventBackCharacterGrowth", {});
  engine::ComponentRegistry::Register<EventBackEveryonesKill>("EventBackEveryonesKill", {});
  engine::ComponentRegistry::Register<EventBackMoveShop>("EventBackMoveShop", {});
}
