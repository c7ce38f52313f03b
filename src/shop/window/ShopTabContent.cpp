/*
 * Fills a tab button from its tab row, keeping just the row's id; caption and mark are skipped
 * when unset.
 */
#include "shop/window/ShopTabContent.h"

#include "masterdata/shop/ShopDataBase.h"

void ShopTabContent::Setup(const cShopTab& tab) { m_shopTab = tab.id; }

void ShopTabContent::Setup(const cShopTab& tab, bool isNew) {
  Setup(tab);
  SetTabText(tab.tab_name);
  ActiveAttention(isNew);
}

void ShopTabContent::SetTabText(const std::string& text) {
  if (m_nameText != nullptr) m_nameText->SetText(text);
}

void ShopTabContent::ActiveAttention(bool active) {
  if (m_attention != nullptr) m_attention->SetActive(active);
}

const cShopTab* ShopTabContent::ShopTab() const { return ShopDataBase::Instance()->GetShopTabData(m_shopTab); }

void ShopTabContent::OnCloned(const engine::CloneMap& map) {
  // Points the copied references at the clone's own parts; otherwise a new tab would change its
  // template's caption and mark.
  m_tabToggleButton = map(m_tabToggleButton);
  m_nameText = map(m_nameText);
  m_attention = map(m_attention);
}
