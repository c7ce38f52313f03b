#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/pages/UiNeighbourServices.h"

// An item information block: the icon, the item's name and its description.
class ItemInformationView : public engine::Cloneable<ItemInformationView> {
 public:
  void Setup(const UiNeighbourServices::IconKey& iconKeysData);

  // The icon view, shown through the icon seam.
  engine::Ref<engine::GameObject> m_icon;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Text> m_contentText;
};
