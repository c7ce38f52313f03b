/*
 * Plays the affordable ticket draws one after another and opens the loot box for callers that know
 * just IGachaPages and WindowPage.
 */
#include "gacha/HomeGachaPages.h"

#include <utility>

#include "gacha/SimpleGachaPlay.h"
#include "gacha/lootbox/GachaLootBoxBase.h"

engine::Routine HomeGachaPages::PlayTicketGachas(std::string ticketName, std::int64_t held) {
  for (const cGachaEnclosureData* gacha : SimpleGachaPlay::TicketGachas(ticketName, held)) {
    if (gacha == nullptr) continue;
    // A fresh play for each gacha starts with its own flags; it lives in the coroutine frame, so
    // it survives the yields below.
    SimpleGachaPlay play;
    play.StartGacha(*gacha);
    while (!play.IsEnd() && !play.IsFailed()) co_yield nullptr;
    // A refused draw ends the run: the next would be refused the same way.
    if (play.IsFailed()) break;
  }
}

std::shared_ptr<CoroutineRunner> HomeGachaPages::OpenLootBox(const Rarity& rarity, int sortingOrder,
                                                             std::function<void(engine::Ref<WindowPage>)> opened) {
  return GachaLootBoxBase::Open(rarity, sortingOrder, [opened = std::move(opened)](engine::Ref<GachaLootBoxBase> box) {
    if (opened) opened(engine::Ref<WindowPage>(box.get()));
  });
}
