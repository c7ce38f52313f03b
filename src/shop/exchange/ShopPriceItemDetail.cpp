/*
 * Fills the price block of a purchase screen in one of two layouts. Stone prices show coin rows
 * whose numbers come from StoneSplit; other prices show the item's name, its price and the held
 * count before and after. Setup switches every group on or off in both layouts, so one block can
 * be set up again for a different kind of product.
 */
#include "shop/exchange/ShopPriceItemDetail.h"

#include "account/possessions/cWalletManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/exchange/WindowExchangeDetail.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

// Takes any component and toggles its game object; a reference left unset is skipped, so a layout
// may lack some of these parts.
template <class T>
void Show(const engine::Ref<T>& c, bool shown) {
  if (c != nullptr && c->gameObject() != nullptr) c->gameObject()->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

std::string Number(int64_t value) { return cMessageExpand::GetMessage(eMessage::SHOP_COMMMA_NUMBER, {value}).message(); }

}  // namespace

void ShopPriceItemDetail::Setup(const cShopData& shopData, bool canPurchase) {
  // A price of 0 makes the after-numbers equal the before-numbers when the purchase is not
  // possible.
  const int64_t price = canPurchase ? shopData.price : 0;
  auto wallets = cWalletManager::Instance();
  if (shopData.IsAnyStonePrice()) {
    const bool paid = shopData.IsPriceStonePaid();
    Show(m_resource, false);
    Show(m_possesseion, false);
    // A price payable only in paid stones hides the free row; the paid row stays visible for
    // either kind of stone price.
    Show(m_freeCoin, !paid);
    Show(m_paidCoin, true);
    Show(m_coinText, true);
    SetText(m_coinText, cMessageExpand::GetMessage(paid ? eMessage::SHOP_EXCHANGE_PAID_COIN_TEXT
                                                        : eMessage::SHOP_EXCHANGE_FREE_COIN_TEXT)
                            .message());
    // Without a wallet manager both holdings count as 0.
    const int64_t freeHeld = wallets != nullptr ? wallets->GetValue("point", "free_coin") : 0;
    const int64_t paidHeld = wallets != nullptr ? wallets->GetValue("point", "paid_coin") : 0;
    const StoneSplit split = StoneSplit::Of(shopData.price_name, 1, price, freeHeld, paidHeld);
    if (split.showFree && m_freeCoin != nullptr) m_freeCoin->SetCost(split.freeBefore, split.freeAfter);
    if (split.showPaid && m_paidCoin != nullptr) m_paidCoin->SetCost(split.paidBefore, split.paidAfter);
    return;
  }
  Show(m_resource, true);
  Show(m_possesseion, true);
  Show(m_freeCoin, false);
  Show(m_paidCoin, false);
  Show(m_coinText, false);
  std::shared_ptr<cIconKeysData> icon =
      wallets != nullptr ? WalletIcons::CreateIconData(*wallets, shopData.price_category, shopData.price_name) : nullptr;
  const int64_t held = icon != nullptr ? icon->GetPossNum() : 0;
  // Shows the real price, not the zeroed one: with 500 held and a price of 120 this reads 120
  // either way, while the after-count reads 380 if purchasable and 500 if not.
  SetText(m_priceItemValueText, Number(shopData.price));
  SetText(m_priceItemNameText, icon != nullptr ? icon->IconName() : shopData.price_name);
  SetText(m_beforePriceItemValueText, Number(held));
  SetText(m_afterPriceItemValueText, Number(held - price));
}

// Each reference is passed through the clone map so that the copy drives its own widgets and not
// the source's. A new reference member has to be added here as well.
void ShopPriceItemDetail::OnCloned(const engine::CloneMap& map) {
  m_freeCoin = map(m_freeCoin);
  m_paidCoin = map(m_paidCoin);
  m_resource = map(m_resource);
  m_possesseion = map(m_possesseion);
  m_priceItemValueText = map(m_priceItemValueText);
  m_priceItemNameText = map(m_priceItemNameText);
  m_beforePriceItemValueText = map(m_beforePriceItemValueText);
  m_afterPriceItemValueText = map(m_afterPriceItemValueText);
  m_coinText = map(m_coinText);
}
