#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/Text.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/lists/ScrollContentBase.h"
#include "ui/widgets/rewards/ReceivedRewardListNode.h"

// The row view of a received-reward list: the reward's icon, name and count.
class ReceivedRewardListItem : public engine::Cloneable<ReceivedRewardListItem, ScrollContentBase<ReceivedRewardListNode>> {
 public:
  // Set on the screen template.
  engine::Ref<cIconBase> m_iconBase;
  engine::Ref<engine::Text> m_itemNameText;
  engine::Ref<engine::Text> m_countText;

  // Without a key the name is emptied and the icon keeps what it showed; the count always shows.
  void Setup(std::shared_ptr<cIconKeysData> iconData, std::int64_t count);

  void OnCloned(const engine::CloneMap& map) override {
    m_iconBase = map(m_iconBase);
    m_itemNameText = map(m_itemNameText);
    m_countText = map(m_countText);
  }
};
