#include "shop/list/cShopListItemBase.h"

#include <charconv>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/data/cShopUtil.h"
#include "ui/icons/data/cIconKeysData.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

std::string Number(int64_t value) { return cMessageExpand::GetMessage(eMessage::SHOP_COMMMA_NUMBER, {value}).message(); }

bool IsStonePrice(const std::string& name) { return name == "free_coin" || name == "paid_coin" || name == "stone"; }

}  // namespace

const cShopData* cShopListItemBase::ShopData() const { return ShopDataBase::Instance()->GetData(m_ShopKey); }

void cShopListItemBase::OnCloned(const engine::CloneMap& map) {
  m_itemName = map(m_itemName);
  m_itemDescription = map(m_itemDescription);
  m_itemCost = map(m_itemCost);
  m_itemStockDrawRoot = map(m_itemStockDrawRoot);
  m_itemBuyLimitNumber = map(m_itemBuyLimitNumber);
  m_remainingNumber = map(m_remainingNumber);
  m_purchaseButton = map(m_purchaseButton);
  m_disabledObject = map(m_disabledObject);
  m_priceItemName = map(m_priceItemName);
}

void cShopListItemBase::Setup(ShopDataBase::Category category, int key, eMessage) {
  m_Category = category;
  m_ShopKey = key;
  const cShopData* shop = ShopData();
  if (shop == nullptr) return;
  m_isHasSkin = shop->IsUnitSkin() && UserData::Instance()->HasSkin(shop->UnitSkinUnitCardId(), shop->UnitSkinSkinId());
  SetText(m_itemName, shop->name);
  SetText(m_itemDescription, shop->text);
  SetText(m_itemCost, Number(shop->price));
  Show(m_itemStockDrawRoot, shop->buylimit != 0);
  SetText(m_itemBuyLimitNumber, std::to_string(shop->buylimit));
  SetText(m_remainingNumber, std::to_string(shop->BuyRemainingNumber()));
  Show(m_disabledObject, shop->BuyRemainingNumber() == 0 || m_isHasSkin);
  SetupBuyButtonInteractable(*shop);
  std::string priceName = shop->price_name;
  if (auto wallets = cWalletManager::Instance())
    if (auto icon = wallets->CreateIconData(shop->price_category, shop->price_name)) priceName = icon->GetIconName();
  SetText(m_priceItemName, priceName);
}

void cShopListItemBase::SetupBuyButtonInteractable(const cShopData& shop) {
  bool limit = shop.buylimit != 0 && shop.BuyRemainingNumber() < 1;
  if (!limit && shop.iconWalletCategory == "unit") {
    int cardId = 0;
    const auto& name = shop.iconWalletName;
    if (std::from_chars(name.data(), name.data() + name.size(), cardId).ec == std::errc()) {
      auto unit = UserData::Instance()->GetPossUnitFromCardId(cardId);
      limit = unit != nullptr && unit->MaxAwakingCost > 4;
    }
  }
  if (limit) {
    SetButtonInteractable(false, eGrayOutStatus::Limit);
    return;
  }
  // Stones and platform points: a shortage is the purchase dialog's to explain.
  if (shop.IsUnitSkin() || shop.IsPlatformPayment() || IsStonePrice(shop.price_name)) {
    SetButtonInteractable(true, eGrayOutStatus::None);
    return;
  }
  int64_t held = 0;
  if (auto wallets = cWalletManager::Instance()) held = wallets->GetValue(shop.price_category, shop.price_name);
  const bool enough = shop.CanPurchaseNum(held, shop.price) > 0;
  SetButtonInteractable(enough, enough ? eGrayOutStatus::None : eGrayOutStatus::NotEnough);
}

void cShopListItemBase::SetButtonInteractable(bool interactable, eGrayOutStatus status) {
  m_grayOutStatus = status;
  if (m_purchaseButton != nullptr) m_purchaseButton->SetGrayout(!interactable);
}

void cShopListItemBase::OnPurchaseButton() {
  const cShopData* shop = ShopData();
  if (shop == nullptr) return;
  if (m_purchaseButton != nullptr && m_purchaseButton->IsGrayOut()) {
    if (m_grayOutAction) m_grayOutAction(*shop, m_grayOutStatus);
    return;
  }
  if (!cShopUtil::CheckPriceItemMaxValueOver(*shop)) return;
  if (m_isHasSkin) {
    cToastTypeExpand::MakeToast(eToastType::Fast, cMessageExpand::GetMessage(eMessage::EXCHANGE_HAS_ITEM).message());
    return;
  }
  if (m_PurchaseAction) m_PurchaseAction(*shop);
}

void cShopListItemBase::OnInfoButton() {
  if (const cShopData* shop = ShopData(); shop != nullptr && m_InfoAction) m_InfoAction(*shop);
}
