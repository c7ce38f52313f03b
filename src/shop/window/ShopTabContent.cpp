#include "shop/window/ShopTabContent.h"

#include "masterdata/shop/ShopDataBase.h"

void ShopTabContent::Setup(const cShopTab& tab, bool isNew) {
  m_tabId = tab.id;
  if (m_nameText != nullptr) m_nameText->SetText(tab.tab_name);
  SetNew(isNew);
}

void ShopTabContent::SetNew(bool isNew) {
  if (m_newMark != nullptr) m_newMark->SetActive(isNew);
}

const cShopTab* ShopTabContent::ShopTab() const { return ShopDataBase::Instance()->GetShopTabData(m_tabId); }

void ShopTabContent::OnCloned(const engine::CloneMap& map) {
  m_toggleButton = map(m_toggleButton);
  m_nameText = map(m_nameText);
  m_newMark = map(m_newMark);
}
