#pragma once

#include <functional>
#include <memory>

#include "account/states/shop/eShopWindowType.h"
#include "ui/pages/WindowPageController.h"

// How the gacha screens open the shop's product-list window: on a shop section (and tab), over
// the top-popup layer at a sorting order, not again while one is open; onStartClose runs when
// the window starts closing.
struct GachaPurchaseRequest {
  WindowPageController::ParentType parent = WindowPageController::ParentType::TopPopup;
  int sortingOrder = 0;
  eShopWindowType windowType = eShopWindowType::StonePage;
  int shopTabId = 0;
  bool ignoreIfExistsOpen = true;
  std::function<void()> onStartClose;
};

class IGachaPurchaseWindow {
 public:
  static constexpr const char* kServiceName = "shop purchase window of the gacha screens";
  virtual ~IGachaPurchaseWindow() = default;
  virtual void Open(GachaPurchaseRequest request) = 0;
};

class GachaPurchaseWindow {
 public:
  // Opens through the bound window; with none bound it logs and opens nothing.
  static void Open(GachaPurchaseRequest request);
};
