/*
 * Writes the card id to the log and drops the callback uncalled, so an opener hears of no change.
 */
#include "unit/detail/standins/UnitGrowthScreensStandIn.h"

#include <string>

#include "engine/core/Debug.h"

void UnitGrowthScreensStandIn::OpenDressUp(int cardId, const std::string&, int, int, std::function<void()>) {
  engine::Debug::Log("unit growth screens stand-in: dress-up menu of card " + std::to_string(cardId) +
                     " (not built yet)");
}
