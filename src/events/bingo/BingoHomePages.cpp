/*
 * Opens and closes the bingo page for callers that need not know the page type.
 */
#include "events/bingo/BingoHomePages.h"

#include <utility>

#include "events/bingo/BingoPage.h"
#include "events/bingo/BingoSheetData.h"
#include "ui/pages/WindowPageManager.h"

void BingoHomePages::OpenBingoPage(std::shared_ptr<const BingoData> bingo, int orderInLayer,
                                   std::function<void()> opened) {
  // The opened page is dropped, and an empty callback is allowed.
  BingoUtil::OpenPage(std::move(bingo), orderInLayer, [opened = std::move(opened)](engine::Ref<BingoPage>) {
    if (opened) opened();
  });
}

bool BingoHomePages::CloseBingoPage() {
  engine::Ref<WindowPageManager> manager = WindowPageManager::Instance();
  if (manager == nullptr) return false;
  engine::Ref<BingoPage> page = manager->FindPageType<BingoPage>();
  // A page already closing counts as not open, so a second call returns false and does not close
  // it twice.
  if (page == nullptr || page->IsStartClosing()) return false;
  page->Close();
  return true;
}
