/*
 * Fills two quest popups, one for a piece of equipment and one for a plain item, from the data
 * behind an icon. Each Setup looks up the matching quests and hands them to QuestPopupBase::Setup
 * with a callback, then fills the popup's own widgets. When an unlocked quest is chosen, the base
 * runs that callback, and OnChangeQuestState saves the quest and the item in UserData before the
 * home screen moves.
 */
#include "unit/weapon/EquipItemQuestPopup.h"
#include "home/other/ItemIconIds.h"

#include "account/mirror/UserData.h"
#include "boot/jumps/StateCommandKinds.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"

namespace {

constexpr int kEquipmentTab = static_cast<int>(OtherItemPageCmd::DefaultState::Equipment);

}  // namespace

void EquipItemQuestPopup::Setup(std::shared_ptr<cIconKeysDataEquip> equipIcon) {
  m_equipIconData = std::move(equipIcon);
  std::vector<QuestData> quests;
  // Without icon data, equipment or a quest database the list stays empty, and the base then shows
  // its no-quest text.
  const auto& equip = m_equipIconData != nullptr ? m_equipIconData->EquipData : nullptr;
  if (equip != nullptr && QuestDataBase::Instance() != nullptr) {
    quests = QuestDataBase::Instance()->GetEquipQuestData(equip->SmeltingCost(), equip->Id());
  }
  // The base keeps the callback after this call returns, so it captures a Ref that is tested
  // before use instead of a bare this.
  engine::Ref<EquipItemQuestPopup> self(this);
  QuestPopupBase::Setup(
      m_equipIconData != nullptr ? m_equipIconData->GetText() : "", quests,
      [self](const QuestData& quest) {
        if (self != nullptr) self->OnChangeQuestState(quest);
      },
      nullptr);
  if (m_statusView != nullptr && m_equipIconData != nullptr)
    m_statusView->Setup(m_equipIconData, eMessage::POSSESS_COUNT_FORMAT);
}

void EquipItemQuestPopup::OnChangeQuestState(const QuestData& selectQuest) {
  const auto& user = UserData::Instance();
  if (user == nullptr || m_equipIconData == nullptr || m_equipIconData->EquipData == nullptr) return;
  // The saved value is ItemId(), while Setup searches the quests by Id() together with the
  // smelting cost.
  user->SaveItemTransQuest(selectQuest.Id(), kEquipmentTab, m_equipIconData->EquipData->ItemId());
}

void ItemQuestPopup::Setup(std::shared_ptr<cIconKeysDataItem> itemIcon) {
  m_itemIconData = std::move(itemIcon);
  std::vector<QuestData> quests;
  if (m_itemIconData != nullptr && QuestDataBase::Instance() != nullptr) {
    quests = QuestDataBase::Instance()->GetItemQuestData(ItemIdOfIcon(*m_itemIconData));
  }
  engine::Ref<ItemQuestPopup> self(this);
  QuestPopupBase::Setup(
      m_itemIconData != nullptr ? m_itemIconData->GetText() : "", quests,
      [self](const QuestData& quest) {
        if (self != nullptr) self->OnChangeQuestState(quest);
      },
      nullptr);
  // The base has already been set up here, so a null icon still gives an empty title and an empty
  // list; only the widgets below keep their earlier content.
  if (m_itemIconData == nullptr) return;
  if (m_iconBase != nullptr) m_iconBase->Setup(m_itemIconData, nullptr, nullptr, true);
  if (m_nameText != nullptr) m_nameText->SetText(m_itemIconData->IconName());
  if (m_possNumText != nullptr) {
    m_possNumText->SetText(
        cMessageExpand::GetMessage(eMessage::POSSESS_COUNT_FORMAT, {m_itemIconData->GetPossNum()}).message());
  }
}

void ItemQuestPopup::OnChangeQuestState(const QuestData& selectQuest) {
  const auto& user = UserData::Instance();
  if (user == nullptr || m_itemIconData == nullptr) return;
  user->SaveItemTransQuest(selectQuest.Id(), kEquipmentTab, ItemIdOfIcon(*m_itemIconData));
}
