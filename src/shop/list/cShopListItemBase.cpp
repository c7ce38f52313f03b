/*
 * Fills one product row of a shop list and answers its taps. Setup stores the product's key, draws
 * the row from the product data and decides whether the purchase button is grayed out and why. The
 * tap handlers look the product up again by that key and do nothing when it is not found.
 * OnPurchaseButton relies on the state left by the last Setup, so a row has to be set up again
 * after a purchase or a balance change. Icon taps go to the owner's action when there is one, else
 * to ShopIconDetail.
 */
#include "shop/list/cShopListItemBase.h"

#include <charconv>
#include <tuple>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/CharacterDataBase.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/data/cShopUtil.h"
#include "shop/list/ShopIconDetail.h"
#include "shop/stepup/ShopStepupWindow.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void Show(const engine::Ref<engine::Text>& text, bool shown) {
  if (text != nullptr && text->gameObject() != nullptr) text->gameObject()->SetActive(shown);
}

// The number is formatted by a message, so its look is decided by the message data and not here.
std::string Number(int64_t value) { return cMessageExpand::GetMessage(eMessage::SHOP_COMMMA_NUMBER, {value}).message(); }

constexpr const char* kBadgePathFormat = "ImgData/Shop_Badge/{0}.png";

// Prices with these names skip the balance check in SetupBuyButtonInteractable.
bool IsStonePrice(const std::string& name) { return name == "free_coin" || name == "paid_coin" || name == "stone"; }

}  // namespace

// Looks the product up on every call and keeps no pointer in the row. Null means the key is not
// known, and callers have to check for it.
const cShopData* cShopListItemBase::ShopData() const { return ShopDataBase::Instance()->GetData(m_ShopKey); }

void cShopListItemBase::OnCloned(const engine::CloneMap& map) {
  m_shopMainItemIcon = map(m_shopMainItemIcon);
  m_itemName = map(m_itemName);
  m_itemDescription = map(m_itemDescription);
  m_itemCost = map(m_itemCost);
  m_itemStockDrawRoot = map(m_itemStockDrawRoot);
  m_itemBuyLimitNumber = map(m_itemBuyLimitNumber);
  m_remainingNumber = map(m_remainingNumber);
  m_purchaseButton = map(m_purchaseButton);
  m_disabledObject = map(m_disabledObject);
  m_priceItemName = map(m_priceItemName);
  m_priceItemCurrency = map(m_priceItemCurrency);
  m_itemNumBg = map(m_itemNumBg);
  m_itemNumText = map(m_itemNumText);
  m_badgeImage = map(m_badgeImage);
  m_daysLeftRoot = map(m_daysLeftRoot);
  m_daysLeftText = map(m_daysLeftText);
  m_soldOutImage = map(m_soldOutImage);
  m_stepupDrawRoot = map(m_stepupDrawRoot);
  m_stepupCountCurrentText = map(m_stepupCountCurrentText);
  m_stepupCountMaxText = map(m_stepupCountMaxText);
  m_stepupButton = map(m_stepupButton);
  m_toast = map(m_toast);
}

void cShopListItemBase::Setup(ShopDataBase::Category category, int key, eMessage) {
  m_Category = category;
  // Stored before the lookup, because ShopData reads it. An unknown key leaves the row with the
  // new key but its former texts.
  m_ShopKey = key;
  const cShopData* shop = ShopData();
  if (shop == nullptr) return;
  SetupIcon(shop->iconWalletCategory, shop->iconWalletName);
  // The user's skins are asked about only for skin products. The result is kept for
  // OnPurchaseButton.
  m_isHasSkin = shop->IsUnitSkin() && UserData::Instance()->HasSkin(shop->UnitSkinUnitCardId(), shop->UnitSkinSkinId());
  SetText(m_itemName, shop->name);
  SetText(m_itemDescription, shop->text);
  const bool showCount = shop->IsShowItemCount();
  Show(m_itemNumBg, showCount);
  Show(m_itemNumText, showCount);
  // The count is that of the first reward. With an empty reward list the text keeps its former
  // value.
  if (showCount && !shop->ShopRewards().empty()) SetText(m_itemNumText, std::to_string(shop->ShopRewards().front().Count()));
  SetText(m_itemCost, Number(shop->price));
  SetupBadge(*shop);
  // A buy limit of 0 means no limit, so the stock area is hidden. Its texts are filled all the
  // same.
  Show(m_itemStockDrawRoot, shop->buylimit != 0);
  SetText(m_itemBuyLimitNumber, std::to_string(shop->buylimit));
  SetText(m_remainingNumber, std::to_string(shop->BuyRemainingNumber()));
  // This overlay is separate from the button's gray-out. An owned skin gets the overlay while its
  // button stays active, so a tap still reaches OnPurchaseButton and is answered with a toast.
  Show(m_disabledObject, shop->BuyRemainingNumber() == 0 || m_isHasSkin || HasUnusableExSkillKey(*shop));
  SetupBuyButtonInteractable(*shop);
  // The raw price name is the fallback when there is no wallet manager or no icon data for the
  // price.
  std::string priceName = shop->price_name;
  if (auto wallets = cWalletManager::Instance())
    if (auto icon = WalletIcons::CreateIconData(*wallets, shop->price_category, shop->price_name))
      priceName = icon->GetIconName();
  // The comparison is with the full-width yen sign. When it matches, the currency object takes the
  // place of the name text.
  const bool yen = priceName == "￥";
  Show(m_priceItemName, !yen);
  Show(m_priceItemCurrency, yen);
  SetText(m_priceItemName, priceName);
  SetupDaysLeft(*shop);
  SetupStepup(*shop);
}

void cShopListItemBase::SetupBadge(const cShopData& shop) {
  // Same badge as last time: the picture is already there.
  if (shop.badge_path == m_badgePath) return;
  if (m_badgeImage != nullptr && m_badgeImage->gameObject() != nullptr) m_badgeImage->gameObject()->SetActive(true);
  std::string path = kBadgePathFormat;
  // Puts the badge name in the place of the three characters {0}. A badge path of "sale" gives
  // ImgData/Shop_Badge/sale.png.
  path.replace(path.find("{0}"), 3, shop.badge_path);
  cImageUtl::LoadStockOfImageSprite(m_badgeImage, path, nullptr, false);
  m_badgePath = shop.badge_path;
}

void cShopListItemBase::SetupDaysLeft(const cShopData& shop) {
  // The row may have shown a product with a term before, so the three objects are switched off
  // explicitly.
  if (!shop.HasTerm()) {
    Show(m_soldOutImage, false);
    Show(m_daysLeftText, false);
    Show(m_daysLeftRoot, false);
    return;
  }
  const auto end = shop.EndAt();
  // A term without an end date counts as no time left, which the next line treats as over.
  const engine::TimeSpan remaining = end.has_value() ? ClientTime::CalcTimeSpanFronNow(end) : engine::TimeSpan::Zero;
  // MaxValue is tested separately because it would otherwise pass as a very long time left.
  const bool over = remaining <= engine::TimeSpan::Zero || remaining == engine::TimeSpan::MaxValue;
  Show(m_soldOutImage, over);
  Show(m_daysLeftText, !over);
  Show(m_daysLeftRoot, !over);
  if (!over) SetText(m_daysLeftText, ExtraDefine::GetTimeLeftText(remaining));
}

void cShopListItemBase::SetupStepup(const cShopData& shop) {
  const bool stepup = shop.IsStepupData();
  Show(m_stepupDrawRoot, stepup);
  // The old rank texts can stay as they are, since they are hidden with their root.
  if (!stepup) return;
  SetText(m_stepupCountCurrentText, std::to_string(shop.stepup_rank));
  SetText(m_stepupCountMaxText, std::to_string(shop.stepup_max));
}

// One key that is not available is enough to mark the whole product, even if its other rewards are
// fine. Rewards that are not such keys are skipped.
bool cShopListItemBase::HasUnusableExSkillKey(const cShopData& shop) {
  for (const cReward& reward : shop.ShopRewards()) {
    if (!cWalletManager::IsExSkillKeyItem(reward.Category(), reward.Name())) continue;
    if (!UserData::Instance()->ExSkill().IsAvailableExSkillKeyItem(reward.Name())) return true;
  }
  return false;
}

// Prefers the row's own toast and uses the shared one when the template has none.
void cShopListItemBase::ShowToast(const std::string& message) {
  if (m_toast != nullptr) {
    m_toast->PlayToast(message);
    return;
  }
  cToastTypeExpand::MakeToast(eToastType::Fast, message);
}

// The order of the checks decides the reason shown. A limit wins over everything, then skins,
// platform payments and stones are let through, and the balance is compared last.
void cShopListItemBase::SetupBuyButtonInteractable(const cShopData& shop) {
  bool limit = shop.buylimit != 0 && shop.BuyRemainingNumber() < 1;
  if (!limit && shop.iconWalletCategory == "unit") {
    int cardId = 0;
    const auto& name = shop.iconWalletName;
    // The wallet name of a unit product is its card id as text, so "205" becomes 205. A name that
    // does not start with a number fails to parse and leaves the limit off.
    if (std::from_chars(name.data(), name.data() + name.size(), cardId).ec == std::errc()) {
      auto unit = UserData::Instance()->GetPossUnitFromCardId(cardId);
      // A unit the player does not own is null and can be bought. For an owned one, a
      // MaxAwakingCost of 4 still allows the purchase and 5 does not.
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
  // Without a wallet manager the balance counts as 0.
  int64_t held = 0;
  if (auto wallets = cWalletManager::Instance()) held = wallets->GetValue(shop.price_category, shop.price_name);
  const bool enough = shop.CanPurchaseNum(held, shop.price) > 0;
  SetButtonInteractable(enough, enough ? eGrayOutStatus::None : eGrayOutStatus::NotEnough);
}

// The button is grayed out but not switched off, because OnPurchaseButton must still receive the
// tap to report the stored status.
void cShopListItemBase::SetButtonInteractable(bool interactable, eGrayOutStatus status) {
  m_grayOutStatus = status;
  if (m_purchaseButton != nullptr) m_purchaseButton->SetGrayout(!interactable);
}

void cShopListItemBase::OnPurchaseButton() {
  const cShopData* shop = ShopData();
  if (shop == nullptr) return;
  // A grayed-out tap ends here whether or not an action is set, so it cannot reach the purchase.
  if (m_purchaseButton != nullptr && m_purchaseButton->IsGrayOut()) {
    if (m_grayOutAction) m_grayOutAction(*shop, m_grayOutStatus);
    return;
  }
  // When this check returns false the tap ends without a toast or an action from this method.
  if (!cShopUtil::CheckPriceItemMaxValueOver(*shop)) return;
  // Needed although the button is active, since SetupBuyButtonInteractable looks at neither owned
  // skins nor keys. The skin flag dates from the last Setup, while the keys are checked afresh.
  if (m_isHasSkin || HasUnusableExSkillKey(*shop)) {
    ShowToast(cMessageExpand::GetMessage(eMessage::EXCHANGE_HAS_ITEM).message());
    return;
  }
  if (m_PurchaseAction) m_PurchaseAction(*shop);
}

void cShopListItemBase::OnInfoButton() {
  if (const cShopData* shop = ShopData(); shop != nullptr && m_InfoAction) m_InfoAction(*shop);
}

void cShopListItemBase::OnStepupButton() {
  const cShopData* shop = ShopData();
  if (shop == nullptr) return;
  WindowPageController::ParentType parentType = WindowPageController::ParentType::TopPopup;
  int sortingOrder = 0;
  // The owner's function supplies both the parent and the sorting order. Without it the window
  // opens as a top popup at the current scene's order, or at 0 when there is no scene.
  if (m_stepupFunc) {
    std::tie(parentType, sortingOrder) = m_stepupFunc();
  } else {
    engine::Ref<SceneChanger> changer = SceneChanger::Instance();
    engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
    sortingOrder = scene != nullptr ? scene->GetActiveOrderInLayer() : 0;
  }
  ShopStepupWindow::Open(parentType, sortingOrder, *shop, nullptr);
}

// Rebuilds a unit icon with battle data made from its id, because ShopIconDetail passes that data
// to the detail windows. Null, other kinds of icon and units whose data cannot be built come back
// unchanged.
std::shared_ptr<cIconKeysData> cShopListItemBase::WithUnitData(std::shared_ptr<cIconKeysData> data) {
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(data);
  if (unit == nullptr) return data;
  const int id = unit->GetUnitId();
  std::shared_ptr<CharacterDataBase> battle;
  if (unit->IsBomUnitIcon())
    battle = GameDataBuilders::CreateBomData(id);
  else
    battle = GameDataBuilders::CreatePlayerData(id);
  if (battle == nullptr) return data;
  return std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, battle, id);
}

void cShopListItemBase::ShowIcon(const engine::Ref<cIconBase>& cell, std::shared_ptr<cIconKeysData> data) {
  if (cell == nullptr) return;
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(data);
  // Support units are left out, so their level footer is not touched.
  const bool unitLevelOff = unit != nullptr && !unit->IsBomUnitIcon();
  cell->Setup(data, nullptr, [unitLevelOff](engine::Ref<SummonIcon> view) {
    // A product's unit has no level of its own to show.
    if (auto icon = engine::RefCast<UnitIcon>(view); icon != nullptr && unitLevelOff)
      icon->ActiveFooterStatus(eUnitIconFaceType::Level, false);
  });
  // The cell has already been set up with the null data at this point. It gets no new tap
  // handlers, since there is nothing to open.
  if (data == nullptr) return;
  engine::Ref<cShopListItemBase> self(this);
  auto tap = [self](const std::shared_ptr<cIconKeysData>& icon) {
    if (self == nullptr) return;
    // The owner's action is looked up at the time of the tap, so it can be assigned after Setup
    // and still take effect.
    if (self->OnIconSelectAction)
      self->OnIconSelectAction(icon);
    else
      self->OnIconSelect(icon);
  };
  cell->OnIconSelectAction = tap;
  // A long press does the same as a tap.
  cell->OnIconLongSelectAction = tap;
}

// Without a wallet manager or an icon cell the row keeps the icon it had.
void cShopListItemBase::SetupIcon(const std::string& category, const std::string& walletName) {
  auto wallets = cWalletManager::Instance();
  if (wallets == nullptr || m_shopMainItemIcon == nullptr) return;
  ShowIcon(engine::Ref<cIconBase>(m_shopMainItemIcon.get()),
           WithUnitData(WalletIcons::CreateIconData(*wallets, category, walletName)));
}

void cShopListItemBase::OnIconSelect(const std::shared_ptr<cIconKeysData>& icon) {
  ShopIconDetail::Options options;
  // Drops a repeated tap on a unit while its window is open or on its way. The login-bonus preview
  // stays off, so such an item shows its simple detail.
  options.ignoreIfDetailOpen = true;
  ShopIconDetail::Open(icon, options);
}
