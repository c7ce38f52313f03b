/*
 * Fills the large panel row from the product the base row has looked up. The base set-up supplies
 * the product and the icon cell; the override of the icon step then either places a skin picture
 * or splits the rewards into a main icon and a strip of copies made from a template icon. The
 * copies belong to the row, which destroys them before it builds new ones.
 */
#include "shop/list/cShopListItemOmake.h"

#include "account/possessions/cWalletManager.h"
#include "masterdata/shop/cShopDataTable.h"
#include "ui/icons/wallet/WalletIcons.h"

void cShopListItemOmake::OnCloned(const engine::CloneMap& map) {
  cShopListItemBase::OnCloned(map);
  m_omakeScroll = map(m_omakeScroll);
  m_omakeIcon = map(m_omakeIcon);
  m_rewardCanvasGroup = map(m_rewardCanvasGroup);
  // The extras of the original are not the copy's.
  m_shopRewardItemIcons.clear();
}

void cShopListItemOmake::SetupMainIcon(const std::string& category, const std::string& walletName, int64_t) {
  cShopListItemBase::SetupIcon(category, walletName);
}

void cShopListItemOmake::SetupIcon(const std::string& category, const std::string& walletName) {
  const cShopData* shop = ShopData();
  if (shop == nullptr) return;
  if (shop->IsUnitSkin()) {
    cShopListItemBase::SetupIcon(category, walletName);
    if (m_omakeScroll != nullptr) m_omakeScroll->gameObject()->SetActive(false);
    if (m_shopMainItemIcon != nullptr) {
      m_shopMainItemIcon->transform()->SetLocalPosition({m_skinIconPos.x, m_skinIconPos.y, 0.f});
      m_shopMainItemIcon->transform()->SetLocalScale({m_skinIconScale.x, m_skinIconScale.y, 0.f});
    }
    if (m_rewardCanvasGroup != nullptr) m_rewardCanvasGroup->SetBlocksRaycasts(false);
    return;
  }
  // Rewards with a count of 0 are dropped before the main one is chosen, so the first counted
  // reward becomes the main icon even if it is not first in the product.
  std::vector<const cReward*> counted;
  for (const cReward& reward : shop->ShopRewards())
    if (reward.Count() > 0) counted.push_back(&reward);
  if (counted.empty()) return;
  SetupMainIcon(counted.front()->Category(), counted.front()->Name(), counted.front()->Count());
  counted.erase(counted.begin());
  if (!counted.empty()) SetupExtras(counted);
}

void cShopListItemOmake::SetupExtras(const std::vector<const cReward*>& extras) {
  if (m_omakeScroll != nullptr) m_omakeScroll->gameObject()->SetActive(true);
  if (m_omakeIcon == nullptr) return;
  m_omakeIcon->gameObject()->SetActive(true);
  for (auto& icon : m_shopRewardItemIcons)
    if (icon != nullptr) engine::Destroy(icon->gameObject());
  m_shopRewardItemIcons.clear();
  // Copies go into the scroll's content so that they move with it; without a content they become
  // siblings of the template.
  engine::Transform* parent = m_omakeScroll != nullptr && m_omakeScroll->content() != nullptr
                                  ? static_cast<engine::Transform*>(m_omakeScroll->content().get())
                                  : m_omakeIcon->transform()->parent();
  auto wallets = cWalletManager::Instance();
  for (const cReward* reward : extras) {
    engine::Ref<ShopItemIcon> icon = engine::Instantiate(m_omakeIcon, parent);
    // Without a wallet manager the cell is given null data, but the count below is still set.
    ShowIcon(engine::Ref<cIconBase>(icon.get()),
             wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward->Category(), reward->Name()) : nullptr);
    icon->ActiveItemNumText(true);
    icon->SetupItemNumText(reward->Count());
    m_shopRewardItemIcons.push_back(icon);
  }
  // Hidden only now: the template was active while it was copied, so the copies start out active.
  m_omakeIcon->gameObject()->SetActive(false);
  if (m_omakeScroll != nullptr) m_omakeScroll->SetEnabled(extras.size() > static_cast<size_t>(OMAKE_SCROLL_VIEW_NUM));
}
