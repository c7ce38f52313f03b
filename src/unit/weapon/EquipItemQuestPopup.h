#pragma once

#include <memory>

#include "engine/ui/Text.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "unit/detail/cUnitEquipStatusView.h"
#include "unit/weapon/QuestPopupBase.h"

// The quests where a piece of equipment can be obtained; choosing one remembers the item page's
// Equipment tab and the equipment, so the return from the quest opens this popup again.
class EquipItemQuestPopup : public engine::Cloneable<EquipItemQuestPopup, QuestPopupBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_Equip_Item_Quest_Popup.prefab";

  using QuestPopupBase::Setup;
  void Setup(std::shared_ptr<cIconKeysDataEquip> equipIcon);
  void OnChangeQuestState(const QuestData& selectQuest);

  engine::Ref<cUnitEquipStatusView> m_statusView;
  std::shared_ptr<cIconKeysDataEquip> m_equipIconData;
};

// The same for a plain item; no screen opens it.
class ItemQuestPopup : public engine::Cloneable<ItemQuestPopup, QuestPopupBase> {
 public:
  using QuestPopupBase::Setup;
  void Setup(std::shared_ptr<cIconKeysDataItem> itemIcon);
  void OnChangeQuestState(const QuestData& selectQuest);

  engine::Ref<cIconBase> m_iconBase;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Text> m_possNumText;
  std::shared_ptr<cIconKeysDataItem> m_itemIconData;
};
