/*
 * Sets up each banner area below the home object, inactive ones included, with the home screen's
 * state manager.
 */
#include "quest/banner/QuestBannerHomeEntryNeighbours.h"

#include "home/HomeStateController.h"
#include "quest/banner/EventBannerArea.h"

void QuestBannerHomeEntryNeighbours::SetupEventBannerAreas(HomeStateController& home) {
  for (const engine::Ref<EventBannerArea>& area : home.gameObject()->GetComponentsInChildren<EventBannerArea>(true))
    if (area != nullptr) area->Setup(home.GetStateManager());
}
