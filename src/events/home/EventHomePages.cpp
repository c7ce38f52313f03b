/*
 * Opens and closes the bingo and bonus-pass pages for callers that know them through IEventPages,
 * finding an open bingo page through the page manager.
 */
#include "events/home/EventHomePages.h"

#include <utility>

#include "events/bingo/BingoPage.h"
#include "events/bingo/BingoSheetData.h"
#include "events/bonuspass/BonusPassPage.h"
#include "ui/pages/WindowPageManager.h"

void EventHomePages::OpenBingoPage(std::shared_ptr<const BingoData> bingo, int orderInLayer, std::function<void()> opened) {
  BingoUtil::OpenPage(std::move(bingo), orderInLayer, [opened = std::move(opened)](engine::Ref<BingoPage>) {
    if (opened) opened();
  });
}

bool EventHomePages::CloseBingoPage() {
  engine::Ref<WindowPageManager> manager = WindowPageManager::Instance();
  if (manager == nullptr) return false;
  engine::Ref<BingoPage> page = manager->FindPageType<BingoPage>();
  // A page already closing counts as no page, so a second call during the closing returns false.
  if (page == nullptr || page->IsStartClosing()) return false;
  page->Close();
  return true;
}

void EventHomePages::OpenBonusPassPage(int passId, int orderInLayer) { BonusPassPage::Open(passId, orderInLayer); }
