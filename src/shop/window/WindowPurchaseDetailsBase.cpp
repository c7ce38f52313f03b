/*
 * Fills the product widgets from one shop row in two passes, the item first and then its price.
 * Setup keeps the row it looked up in m_shopData and calls both passes, which are virtual, so a
 * derived dialog's override runs from there too. Each pass fetches the wallet manager for itself
 * and goes on with a held count of 0 when there is none.
 */
#include "shop/window/WindowPurchaseDetailsBase.h"

#include <algorithm>

#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {
// A dialog may leave any of its labels unbound; the value is then dropped.
void SetDetailsText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}
}  // namespace

const cShopData* WindowPurchaseDetailsBase::Setup(int shopId) {
  m_shopData = ShopDataBase::Instance()->GetData(shopId);
  // The member is already null at this point and both passes are skipped, so the widgets keep
  // whatever they showed before.
  if (m_shopData == nullptr) {
    engine::Debug::LogError("shop: no product " + std::to_string(shopId) + " to show");
    return nullptr;
  }
  SetupItemData(*m_shopData);
  SetupPriceItem(*m_shopData);
  return m_shopData;
}

void WindowPurchaseDetailsBase::SetupCanvas(int sortingOrder) {
  if (m_baseCanvas != nullptr) m_baseCanvas->SetSortingOrder(sortingOrder);
}

void WindowPurchaseDetailsBase::SetupItemData(const cShopData& shopData) {
  auto wallets = cWalletManager::Instance();
  if (wallets != nullptr && m_icon != nullptr)
    m_icon->Setup(WalletIcons::CreateIconData(*wallets, shopData.iconWalletCategory, shopData.iconWalletName));
  SetDetailsText(m_itemName, shopData.name);
  SetDetailsText(m_itemDescription, shopData.text);
  int64_t held = 0;
  if (wallets != nullptr && !shopData.ShopRewards().empty()) {
    // Only the first reward is counted, even when the product gives several.
    const cReward& first = shopData.ShopRewards().front();
    if (auto icon = WalletIcons::CreateIconData(*wallets, first.Category(), first.Name())) held = icon->GetPossNum();
  }
  SetDetailsText(m_itemPoss, cMessageExpand::GetMessage(eMessage::SHOP_COMMMA_NUMBER, {held}).message());
  const bool instant = shopData.IsInstant();
  // An instant product hides both the count and its label, although the count's text has been
  // written above.
  if (m_itemPoss != nullptr) m_itemPoss->gameObject()->SetActive(!instant);
  if (m_itemPossName != nullptr) m_itemPossName->gameObject()->SetActive(!instant);
}

std::shared_ptr<cIconKeysData> WindowPurchaseDetailsBase::SetupPriceItem(const cShopData& shopData) {
  auto wallets = cWalletManager::Instance();
  std::shared_ptr<cIconKeysData> price =
      wallets != nullptr ? WalletIcons::CreateIconData(*wallets, shopData.price_category, shopData.price_name) : nullptr;
  const int64_t held = price != nullptr ? price->GetPossNum() : 0;
  // With 3 left and at least one purchase possible, the labels read 3 and 2; when CanPurchaseNum
  // gives 0, both read 3.
  const int64_t remaining = shopData.BuyRemainingNumber();
  SetDetailsText(m_beforeStockValueText, std::to_string(remaining));
  if (m_stockRoot != nullptr) m_stockRoot->SetActive(shopData.IsBuyLimitItem());
  // The stock after one more purchase, when one is possible.
  SetDetailsText(m_afterStockValueText,
                 std::to_string(remaining - std::min<int64_t>(shopData.CanPurchaseNum(held, shopData.price), 1)));
  SetDetailsText(m_buyLimitValueText, std::to_string(shopData.buylimit));
  return price;
}
