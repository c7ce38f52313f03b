/*
 * Draws the state of an equipment slot and decides what a tap on a slot or on the equip-all button
 * leads to. UpdateIconStates works out each icon's state from the owned unit, the held count and
 * the rewards of unlocked quests, and OnIconButton later uses that state to pick its event. The
 * static steps keep no state and act through Hooks: OnSlotSelecting selects, then moves on to
 * OnSingleSlotEquip or a toast, while OnEquipAll gathers the eligible slots for one popup.
 */
#include "unit/detail/cUnitEquipIcon.h"

#include <string>

#include "account/possessions/EquipmentManager.h"
#include "account/units/UnitBasisData.h"
#include "masterdata/quest/QuestDataBase.h"

void cUnitEquipIcon::Setup(int slot, std::shared_ptr<cIconKeysDataEquip> equipIconData) {
  m_SlotIndex = slot;
  m_equipIconData = std::move(equipIconData);
  if (m_iconBase != nullptr && m_equipIconData != nullptr) m_iconBase->Setup(m_equipIconData);
  // The selected flag lives in the icon data, not in this class, so data that arrives already
  // selected is reset here.
  IconSelect(false);
}

void cUnitEquipIcon::IconSelect(bool isSelect) {
  if (m_equipIconData != nullptr) m_equipIconData->Selected = isSelect;
  if (m_iconBase != nullptr) m_iconBase->ViewChangeSelectedFrame();
}

// The first match wins: a filled slot is Count even if another piece is held, and a held piece is
// Plus even if a quest also gives it.
eItemIconFaceType cUnitEquipIcon::GetIconState(bool isEquippedSlot, bool isPossEquip, bool isPossible) {
  if (isEquippedSlot) return eItemIconFaceType::Count;
  if (isPossEquip) return eItemIconFaceType::Plus;
  return isPossible ? eItemIconFaceType::Possible : eItemIconFaceType::ImPossible;
}

void cUnitEquipIcon::SetIconState(eItemIconFaceType state) {
  m_isFullColour = state == eItemIconFaceType::Count;
  if (m_iconBase != nullptr) m_iconBase->SetColorEffectiveness(m_isFullColour);
  if (m_canEquipImage != nullptr) m_canEquipImage->SetActive(state == eItemIconFaceType::Plus);
  if (m_canGetImage != nullptr) m_canGetImage->SetActive(state == eItemIconFaceType::Possible);
  m_equipState = state;
}

void cUnitEquipIcon::OnIconButton() {
  const bool selected = m_equipIconData != nullptr && m_equipIconData->Selected;
  // Equipping takes two taps: the first on a Plus slot raises the selecting event, the next the
  // selected one. Slots in other states raise the selecting event however often they are tapped.
  if (selected && m_equipState == eItemIconFaceType::Plus) {
    if (IconSelectedEvent) IconSelectedEvent(m_SlotIndex);
  } else if (IconSelectingEvent) {
    IconSelectingEvent(m_SlotIndex);
  }
}

bool EquipDialogSteps::IsObtainable(const EquipmentData& equip) {
  const std::string material = equip.SmeltingCost();
  const std::string id = std::to_string(equip.Id());
  for (const QuestData& quest : QuestDataBase::Instance()->GetAllUnlockedQuests()) {
    for (const auto& rewards : {quest.GetClearRewardArrays(), quest.GetDropRewardArrays()}) {
      for (const cProbabilityReward& reward : rewards) {
        // A piece without a smelting material can match only through its own id.
        if ((!material.empty() && reward.IsCategoryItemMuch("item", material)) || reward.IsCategoryItemMuch("equip", id)) {
          return true;
        }
      }
    }
  }
  return false;
}

void EquipDialogSteps::UpdateIconStates(const Icons& icons, const UnitBasisData* owned) {
  for (const auto& [slot, icon] : icons) {
    if (icon == nullptr) continue;
    const auto& data = icon->EquipIconData();
    const bool filled = owned != nullptr && owned->IsEquippedSlot(slot);
    const bool held = data != nullptr && data->GetPossNum() > 0;
    const bool obtainable = data != nullptr && data->EquipData != nullptr && IsObtainable(*data->EquipData);
    icon->SetIconState(cUnitEquipIcon::GetIconState(filled, held, obtainable));
  }
}

void EquipDialogSteps::OnSlotSelecting(const Icons& icons, int slot, int invId, const UnitBasisData* owned,
                                       const Hooks& hooks) {
  // Comes before the checks, so the selection hook runs even when no popup or toast follows.
  if (hooks.selectEquipIcon) hooks.selectEquipIcon(slot);
  const auto found = icons.find(slot);
  if (found == icons.end() || found->second == nullptr) return;
  const auto& data = found->second->EquipIconData();
  if (data != nullptr && data->GetPossNum() > 0) {
    // A held piece whose slot is already filled also gets here; OnSingleSlotEquip then returns
    // without popup or toast.
    OnSingleSlotEquip(icons, slot, invId, owned, hooks);
  } else if (owned == nullptr || !owned->IsEquippedSlot(slot)) {
    if (hooks.playToast) hooks.playToast(eMessage::UNIT_EQUIP_NOT_POSS_EQUIP);
  }
}

void EquipDialogSteps::OnSingleSlotEquip(const Icons& icons, int slot, int invId, const UnitBasisData* owned,
                                         const Hooks& hooks) {
  if (owned != nullptr && owned->IsEquippedSlot(slot)) return;
  EquipList equips;
  for (const auto& [index, icon] : icons) {
    if (icon != nullptr && icon->SlotIndex() == slot) equips.push_back(icon->EquipIconData());
  }
  if (hooks.openEquipPopup) hooks.openEquipPopup(invId, {slot}, std::move(equips), EquipPopupOrder, hooks.completed);
}

void EquipDialogSteps::OnEquipAll(const Icons& icons, int invId, const UnitBasisData* owned, const Hooks& hooks) {
  // Both lists grow together, so the same index means the same slot in each. With slots 0 and 2
  // filled and every piece held, slots becomes 1, 3.
  std::vector<int> slots;
  EquipList equips;
  for (const auto& [index, icon] : icons) {
    if (icon == nullptr || icon->EquipIconData() == nullptr) continue;
    if (icon->EquipIconData()->GetPossNum() <= 0) continue;
    if (owned != nullptr && owned->IsEquippedSlot(icon->SlotIndex())) continue;
    slots.push_back(icon->SlotIndex());
    equips.push_back(icon->EquipIconData());
  }
  // Called even when no slot qualified, with both lists empty.
  if (hooks.openEquipPopup)
    hooks.openEquipPopup(invId, std::move(slots), std::move(equips), EquipPopupOrder, hooks.completed);
}
