/*
 * Shows one way to recover stamina and decides whether it can be used now. Setup stores the icon
 * data, price and use action, then fills the widgets; the button state and held count are worked
 * out in a separate step, which the wallet and stamina subscriptions run again on each change. A
 * tap on the button only hands the icon data and price to the stored action, so spending is left
 * to the caller.
 */
#include "shop/list/cShopListItemStamina.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/utils/cDataUtl.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

void cShopListItemStamina::OnCloned(const engine::CloneMap& map) {
  m_icon = map(m_icon);
  m_itemNum = map(m_itemNum);
  m_itemName = map(m_itemName);
  m_itemDescription = map(m_itemDescription);
  m_purchaseButton = map(m_purchaseButton);
  m_daysLeftRoot = map(m_daysLeftRoot);
  m_daysLeftText = map(m_daysLeftText);
}

void cShopListItemStamina::Start() {
  // The callbacks may arrive after the row is destroyed, so they test this reference before they
  // use the row.
  engine::Ref<cShopListItemStamina> self(this);
  if (auto wallets = cWalletManager::Instance())
    wallets->SubScribe(
        [self](const cWalletManager::Batch&) {
          if (self != nullptr) self->UpdateButtonState();
        },
        this);
  UserData::Instance()->SubScribe(
      [self](UserData&) {
        if (self != nullptr) self->UpdateButtonState();
      },
      this, {UserData::Param::Stamina});
}

void cShopListItemStamina::Setup(std::shared_ptr<cIconKeysDataWallet> iconData, UseAction onUseButton, int orderInLayer) {
  m_orderInLayer = orderInLayer;
  // Read before iconData is moved into the member below; after the move the parameter is empty.
  const bool stone = iconData != nullptr && iconData->WalletData != nullptr && iconData->WalletData->IsStone();
  // Stones cost the defined price for one recovery, while any other item is used up one at a time.
  m_staminaPrice = stone ? ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_StaminaPrice) : 1;
  m_onUseButton = std::move(onUseButton);
  m_iconData = std::move(iconData);
  if (m_icon != nullptr) {
    m_icon->Setup(m_iconData);
    engine::Ref<cShopListItemStamina> self(this);
    auto select = [self](const std::shared_ptr<cIconKeysData>& icon) {
      if (self != nullptr) self->OnIconSelect(icon);
    };
    m_icon->OnIconSelectAction = select;
    m_icon->OnIconLongSelectAction = select;
  }
  UpdateButtonState();
  if (m_iconData == nullptr || m_iconData->WalletData == nullptr) return;
  const cWalletTemplate& wallet = m_iconData->WalletData->Data;
  SetText(m_itemName, wallet.wallet_name);
  SetText(m_itemDescription,
          cMessageExpand::GetMessage(eMessage::EXCHANGE_EFF_STAMINA_TEXT, {m_iconData->GetPostionEffText()}).message());
  const auto expire = ClientTime::Parse(wallet.expire_at);
  // A missing or unreadable expiry and one already past both hide the days-left area.
  const bool shown = expire.has_value() && !cDataUtl::IsExpireDate(*expire);
  if (m_daysLeftRoot != nullptr) m_daysLeftRoot->SetActive(shown);
  SetText(m_daysLeftText, wallet.expire_at);
}

void cShopListItemStamina::UpdateButtonState() {
  if (m_iconData == nullptr || m_iconData->WalletData == nullptr) return;
  const auto& wallet = *m_iconData->WalletData;
  auto wallets = cWalletManager::Instance();
  const int64_t held = wallets != nullptr ? wallets->GetValue(wallet.Category(), wallet.Data.name, false) : 0;
  auto user = UserData::Instance();
  // The whole gain must fit under the cap: with 30 stamina and a gain of 50, a cap of 80 allows
  // the use and 79 does not. The sum is compared in 64 bits.
  bool usable = int64_t{user->StaminaMaxCap} >= user->StaminaLevel.Stamina() + m_iconData->EfficacyValue();
  // Too few stones do not grey the button out, so the use action also has to deal with a holding
  // below the price.
  if (!wallet.IsStone()) usable = usable && held >= m_staminaPrice;
  if (m_purchaseButton != nullptr) m_purchaseButton->SetInteractable(usable);
  SetText(m_itemNum, std::to_string(held));
}

void cShopListItemStamina::OnPurchaseButton() {
  if (m_onUseButton) m_onUseButton(m_iconData, m_staminaPrice);
}

void cShopListItemStamina::OnIconSelect(const std::shared_ptr<cIconKeysData>& icon) {
  if (icon != nullptr) icon->OpenSimpleDetailPage(m_orderInLayer, nullptr);
}
