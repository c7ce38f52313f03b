#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"

class cShopTab;

// One tab button of a product-list window: the tab row it stands for, its caption and its "new"
// mark.
class ShopTabContent : public engine::Cloneable<ShopTabContent> {
 public:
  void Setup(const cShopTab& tab, bool isNew);
  void SetNew(bool isNew);
  // The tab row as it is in the tables now; null when it is gone.
  const cShopTab* ShopTab() const;
  int TabId() const { return m_tabId; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<cToggleButtonBase> m_toggleButton;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::GameObject> m_newMark;

 private:
  int m_tabId = 0;
};
