/*
 * Turns requests for shop windows into calls on the window classes and adapts the caller's
 * callbacks to the window type each one hands back. Windows arrive through callbacks, so settings
 * that need the window itself are made there, behind a null test. Nothing is stored here, so the
 * methods can be called in whatever order the caller likes.
 */
#include "shop/window/ShopPages.h"

#include <utility>
#include <vector>

#include "account/states/shop/eShopWindowType.h"
#include "shop/data/cShopUtil.h"
#include "shop/exchange/WindowExchangeDetail.h"
#include "shop/ranch/RanchView.h"
#include "shop/selectbox/ShopSelectBoxView.h"
#include "shop/skin/IconDetailDialog.h"
#include "shop/stamina/WindowPurchaseStaminaConfirmPage.h"
#include "shop/stamina/WindowPurchaseStaminaPage.h"
#include "shop/stepup/ShopFirstPurchaseInductionWindow.h"
#include "shop/top/cShopStatePageMain.h"
#include "shop/window/WindowPurchaseBase.h"

void ShopPages::OpenPurchaseWindow(ParentType parent, int sortingOrder, int shopWindowType, int shopTabId, int shopDataId,
                                   bool isSingleTab, Opened opened) {
  // Stays empty when the caller gave no callback. Wrapping an empty function in the lambda would
  // make a callback that looks set and throws std::bad_function_call once the window arrives.
  WindowPurchaseBase::Callback callback = nullptr;
  if (opened) {
    callback = [opened = std::move(opened)](engine::Ref<WindowPurchaseBase> window) {
      opened(engine::Ref<WindowPage>(window.get()));
    };
  }
  WindowPurchaseBase::Open(parent, sortingOrder, shopWindowType, shopTabId, shopDataId, std::move(callback), true,
                           WindowPurchaseBase::PurchaseWindowType::BasicPage, isSingleTab);
}

void ShopPages::OpenStonePage(int sortingOrder) {
  // A shop main page that is already open switches to its own stone page; a separate window is
  // made only when there is none.
  if (engine::Ref<cShopStatePageMain> shop = cShopStatePageMain::FindOpen()) {
    shop->OpenStonePage();
    return;
  }
  // The nullptr stands in the callback's place, which selects the overload without tab and
  // product. That overload passes 0 for both, so the first tab shown gets selected.
  WindowPurchaseBase::Open(WindowPageController::ParentType::Main, sortingOrder,
                           static_cast<int>(eShopWindowType::StonePage), nullptr, true,
                           WindowPurchaseBase::PurchaseWindowType::BasicPage);
}

void ShopPages::OpenStaminaPurchase(int orderInLayer) { WindowPurchaseStaminaPage::Open(orderInLayer); }

void ShopPages::OpenStaminaConfirm(std::function<void()> retry, int orderInLayer, int purchaseOrder,
                                   std::function<void()> closed, ParentType parent) {
  WindowPurchaseStaminaConfirmPage::Open(std::move(retry), orderInLayer, purchaseOrder, std::move(closed), parent);
}

bool ShopPages::CheckPriceItemMaxValueOver(const cShopData& shop) { return cShopUtil::CheckPriceItemMaxValueOver(shop); }

void ShopPages::OpenExchangeDetail(ParentType parent, int sortingOrder, int shopId,
                                   std::function<void(int exchanges)> exchanged) {
  WindowExchangeDetail::Open(parent, sortingOrder, shopId,
                             [exchanged = std::move(exchanged)](engine::Ref<WindowExchangeDetail> window) {
                               if (window == nullptr) return;
                               // Copied, not moved, because the capture of a non-mutable lambda is
                               // const.
                               window->OnCompleteExchangeEvent = exchanged;
                             });
}

void ShopPages::OpenForcedExchange(ParentType parent, int sortingOrder, int shopId, std::function<bool()> wanted,
                                   std::function<void(engine::Ref<WindowPage>)> confirmed) {
  WindowExchangeDetail::Open(
      parent, sortingOrder, shopId,
      [wanted = std::move(wanted), confirmed = std::move(confirmed)](engine::Ref<WindowExchangeDetail> window) {
        // Asked when the window arrives, not when it was requested, because the answer can change
        // while it loads. An empty wanted counts as yes.
        if (window == nullptr || (wanted && !wanted())) return;
        window->SetEnableInfo(false);
        window->ForceSliderAdd(1);
        engine::Ref<WindowExchangeDetail> exchange = window;
        window->OnForceExChange = [exchange, confirmed] {
          // Handed over as a plain WindowPage, so the caller needs no knowledge of the exchange
          // window's type.
          if (confirmed) confirmed(engine::Ref<WindowPage>(exchange.get()));
        };
      });
}

void ShopPages::OpenSelectBox(const std::string& itemId, int sortingOrder, ParentType parent,
                              std::function<void()> exchanged) {
  ShopSelectBoxView::Open(
      itemId,
      [exchanged = std::move(exchanged)](engine::Ref<ShopSelectBoxView> view) {
        if (view == nullptr) return;
        // The product and rewards are dropped here, as this interface reports only that an
        // exchange took place.
        view->OnCompleteExchange = [exchanged](const cShopData&, const std::vector<cReward>&) {
          if (exchanged) exchanged();
        };
      },
      sortingOrder, parent);
}

void ShopPages::OpenRanchView(int sortingOrder, ParentType parent) {
  pav::ui::ranch::RanchView::Open(nullptr, sortingOrder, parent);
}

void ShopPages::OpenFirstPurchaseInduction() { ShopFirstPurchaseInductionWindow::Open(nullptr, -1); }

void ShopPages::OpenIconDetail(const std::shared_ptr<cIconKeysData>& icon) { IconDetailDialog::Open(icon); }
