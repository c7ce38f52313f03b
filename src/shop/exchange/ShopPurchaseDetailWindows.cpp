/*
 * Implements the shop's purchase dialogs on top of the concrete windows. Each Open call passes a
 * callback that receives the opened window and attaches the caller's completion handler to it, so
 * nothing is hooked up until the window exists.
 */
#include "shop/exchange/ShopPurchaseDetailWindows.h"

#include "masterdata/shop/ShopDataBase.h"
#include "shop/exchange/WindowExchangeDetail.h"
#include "shop/point/WindowPurchaseZuvPointItemPage.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

namespace {
// A fixed layer for the key check popup, independent of the orderInLayer given by the opener.
constexpr int kExSkillKeyCheckOrder = 1760;
}  // namespace

void ShopPurchaseDetailWindows::OpenPlatformPointPage(WindowPageController::ParentType parentType, int orderInLayer,
                                                      int shopId, OnComplete onComplete) {
  WindowPurchaseZuvPointItemPage::Open(
      parentType, orderInLayer, shopId,
      [onComplete = std::move(onComplete)](engine::Ref<WindowPurchaseZuvPointItemPage> page) {
        // A null page means there is nothing to attach to, and onComplete is then never called.
        if (page != nullptr) page->OnCompletePurchase = onComplete;
      });
}

// With an opener at layer 100 the result appears at 150. An id without a shop row shows nothing.
void ShopPurchaseDetailWindows::OpenPlatformPointResult(int shopId, int number, WindowPageController::ParentType parentType,
                                                        int orderInLayer) {
  // The page sat 50 above its opener; its result dialogs sit 50 above the page.
  if (const cShopData* shop = ShopDataBase::Instance()->GetData(shopId))
    WindowPurchaseZuvPointItemPage::ShowPurchaseResult(parentType, *shop, number, orderInLayer + 50);
}

void ShopPurchaseDetailWindows::OpenExchangeDetail(WindowPageController::ParentType parentType, int orderInLayer, int shopId,
                                                   OnComplete onComplete, bool checkExSkillKeyUnit) {
  WindowExchangeDetail::Open(
      parentType, orderInLayer, shopId,
      [onComplete = std::move(onComplete), checkExSkillKeyUnit](engine::Ref<WindowExchangeDetail> window) {
        if (window == nullptr) return;
        window->OnCompleteExchangeEvent = onComplete;
        if (!checkExSkillKeyUnit) return;
        engine::Ref<WindowExchangeDetail> page = window;
        // Replaces the direct exchange with a question: the detail window closes first, then the
        // popup receives the exchange as a function to run later.
        window->ConfirmExchange = [page](std::function<void()> exchange) {
          if (page != nullptr) page->Close();
          WindowMessagePopupManager::OpenExSkillKeyUnitCheckPopup(kExSkillKeyCheckOrder, std::move(exchange));
        };
      });
}
