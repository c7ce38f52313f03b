#pragma once

#include <utility>

#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/cells/cIconBase.h"

// Sends the grid's taps, long taps and cell drawing to the page's OnIconSelect, OnIconLongSelect
// and OnIconDraw for as long as the page lives.
template <class Page>
void RouteIconEvents(HomeSummonIconController::AddInfo& info, engine::Ref<Page> page) {
  info.IconSelectAction = [page](const cIconKeysDataPtr& icon) {
    if (page != nullptr) page->OnIconSelect(icon);
  };
  info.IconLongSelectAction = [page](const cIconKeysDataPtr& icon) {
    if (page != nullptr) page->OnIconLongSelect(icon);
  };
  info.DrawIconFunction = [page](engine::Ref<cIconBase> icon) {
    if (page != nullptr) page->OnIconDraw(std::move(icon));
  };
}
