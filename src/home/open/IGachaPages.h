#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "masterdata/unit/RarityTable.h"

class CoroutineRunner;
class WindowPage;

// What the item page asks of the gacha: the draws a gacha ticket pays for, and the loot box's
// opening. The gacha implements it; the composition root binds it.
class IGachaPages {
 public:
  static constexpr const char* kServiceName = "gacha pages of home";
  virtual ~IGachaPages() = default;
  // Draws each gacha the held tickets of the name pay for, one after another; a refused draw
  // ends the run.
  virtual engine::Routine PlayTicketGachas(std::string ticketName, std::int64_t held) = 0;
  // The loot box's opening at a rarity; opened runs with the page once it is made (none when it
  // could not be). Answers the loading, or none when nothing loads.
  virtual std::shared_ptr<CoroutineRunner> OpenLootBox(const Rarity& rarity, int sortingOrder,
                                                       std::function<void(engine::Ref<WindowPage>)> opened) = 0;
};
