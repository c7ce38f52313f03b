#pragma once

#include "home/open/IGachaPages.h"

// The ticket draws and the loot box behind IGachaPages.
class HomeGachaPages : public IGachaPages {
 public:
  engine::Routine PlayTicketGachas(std::string ticketName, std::int64_t held) override;
  std::shared_ptr<CoroutineRunner> OpenLootBox(const Rarity& rarity, int sortingOrder,
                                               std::function<void(engine::Ref<WindowPage>)> opened) override;
};
