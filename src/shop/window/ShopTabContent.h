#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"

class cShopTab;

// One tab button of a product-list window: the tab row it stands for, its caption and its "new"
// mark.
class ShopTabContent : public engine::Cloneable<ShopTabContent> {
 public:
  void Setup(const cShopTab& tab);
  // Keeps the tab, shows its name and the mark.
  void Setup(const cShopTab& tab, bool isNew);
  void SetTabText(const std::string& text);
  void ActiveAttention(bool active);
  // The tab row as it is in the tables now; null when it is gone.
  const cShopTab* ShopTab() const;
  int TabId() const { return m_shopTab; }
  const engine::Ref<cToggleButtonBase>& TabToggleButton() const { return m_tabToggleButton; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<cToggleButtonBase> m_tabToggleButton;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::GameObject> m_attention;

 private:
  // The tab's id: the row itself is read anew, as the tables may be replaced.
  int m_shopTab = 0;
};
