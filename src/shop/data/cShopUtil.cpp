/*
 * Decides whether a product's rewards still fit the player's holdings, and opens the purchase
 * dialog that suits its payment type. The two functions are independent: opening a dialog does not
 * run the cap check, so a caller that wants it must call it first. Dialogs are reached through the
 * bound interface, and results come back later through callbacks.
 */
#include "shop/data/cShopUtil.h"

#include "account/possessions/cWalletManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/data/PurchaseDetailWindows.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"
#include "ui/icons/wallet/WalletIcons.h"

bool cShopUtil::CheckPriceItemMaxValueOver(const cShopData& shopData) {
  for (const auto& [reward, room] : shopData.GetPriceRewardMaxValueLimit()) {
    // Any positive room passes; only a reward with zero or less can stop the purchase.
    if (room > 0) continue;
    const std::string& category = reward.Category();
    if (category == "unit" || category == "bom") continue;
    if (shopData.present_box && !cWalletManager::IsStone(category)) continue;
    // Raw name and cap 0 are the fallback, kept when there is no wallet manager or no icon data
    // for the reward.
    std::string name = reward.Name();
    int64_t cap = 0;
    if (auto wallets = cWalletManager::Instance()) {
      if (auto icon = WalletIcons::CreateIconData(*wallets, category, reward.Name())) {
        name = icon->IconName();
        cap = icon->GetMaxPossNum();
      }
    }
    const MessageData message = cMessageExpand::GetMessage(eMessage::CAVEAT_POSSESSION_MAX_TEXT, {name, cap, std::string()});
    WindowPopupPage::Open(message, WindowPopupPage::Ok, [](engine::Ref<WindowPopupPage> page) {
      if (page == nullptr) return;
      if (auto pages = WindowPageManager::Instance())
        pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::Main);
    });
    // Returning at the first full reward keeps it to one popup, even when several rewards are
    // full.
    return false;
  }
  return true;
}

void cShopUtil::OpenPurchaseDetailWindow(const cShopData& shopData, int orderInLayer, std::function<void(int)> onPurchase,
                                         WindowPageController::ParentType parentType, bool showResult) {
  std::shared_ptr<IPurchaseDetailWindows> windows = PurchaseDetailWindows::Find();
  if (windows == nullptr) return;
  if (shopData.IsPlatformPayment()) {
    // The id is copied because the callback runs later, when the shopData reference may no longer
    // be valid.
    const int shopId = shopData.id;
    // Capturing windows keeps the dialogs object alive until the callback needs it to show the
    // result.
    windows->OpenPlatformPointPage(parentType, orderInLayer, shopId,
                                   [windows, onPurchase, parentType, showResult, shopId, orderInLayer](int number) {
                                     if (onPurchase) onPurchase(number);
                                     if (showResult) windows->OpenPlatformPointResult(shopId, number, parentType, orderInLayer);
                                   });
    return;
  }
  const int shopId = shopData.id;
  // The row is looked up again by id on completion; if it is gone, onPurchase has still run and
  // just the result window is left out.
  windows->OpenExchangeDetail(parentType, orderInLayer, shopId, [shopId, onPurchase, orderInLayer, parentType, showResult](int number) {
    if (onPurchase) onPurchase(number);
    if (!showResult) return;
    if (const cShopData* row = ShopDataBase::Instance()->GetData(shopId))
      WindowPurchaseBase::OpenPurchaseResult(*row, number, orderInLayer, parentType);
  }, false);
}
