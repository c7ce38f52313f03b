/*
 * Opens a purchase section for a gacha request and runs onStartClose when that page starts to
 * close, or at once when the callback brings no page.
 */
#include "shop/window/ShopGachaPurchaseWindow.h"

#include "shop/window/WindowPurchaseBase.h"

void ShopGachaPurchaseWindow::Open(GachaPurchaseRequest request) {
  // Copied so that the callback has its own, independent of the request parameter's lifetime.
  auto onStartClose = request.onStartClose;
  WindowPurchaseBase::Open(
      request.parent, request.sortingOrder, static_cast<int>(request.windowType), request.shopTabId, 0,
      [onStartClose](engine::Ref<WindowPurchaseBase> page) {
        if (page == nullptr) {
          // Nothing opened: the caller refreshes from what the player holds, unchanged.
          if (onStartClose) onStartClose();
          return;
        }
        if (onStartClose) page->AddStartCloseFunction(onStartClose);
      },
      request.ignoreIfExistsOpen, WindowPurchaseBase::PurchaseWindowType::BasicPage);
}
