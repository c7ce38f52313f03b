#pragma once

#include <memory>

#include "engine/ui/Text.h"
#include "home/stone/ExpiredItemNode.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/lists/ScrollContentBase.h"

// One row of the expiring-items list: the currency's icon and name, the expiry date and time and
// the amount. Any label may be missing from a template.
class ExpiredItemListContent : public engine::Cloneable<ExpiredItemListContent, ScrollContentBase<ExpiredItemNode>> {
 public:
  void Setup(const ExpiredItemNode& node, bool notNumX);
  void SetupIconData(const std::shared_ptr<cIconKeysData>& iconKeyData);

  engine::Ref<engine::Text> m_itemNameText;
  engine::Ref<engine::Text> m_dateText;
  engine::Ref<engine::Text> m_timerText;
  engine::Ref<cIconBase> m_iconBase;
  engine::Ref<engine::Text> m_numText;

  void OnCloned(const engine::CloneMap& map) override;
};
