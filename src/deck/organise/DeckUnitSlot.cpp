/*
 * Fills one slot of a deck screen from a unit and its stored slot data, and sends taps back
 * through callbacks that carry the slot number. Setup decides once whether the slot is filled,
 * shows or hides the parts to match, and then fills them. It keeps the unit, so
 * UpdateAttachAbility can later refresh the sub-skill buttons alone. Each callback may be empty,
 * as it is tested before it is called.
 */
#include "deck/organise/DeckUnitSlot.h"

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/states/units/UserExSkill.h"
#include "home/tutorial/TutorialManager.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"

namespace {

void Show(engine::Component* c, bool on) {
  if (c != nullptr) c->gameObject()->SetActive(on);
}

}  // namespace

void DeckUnitSlot::Setup(int slotIndex, std::shared_ptr<PlayerData> unit, std::shared_ptr<DeckSlotData> slotData,
                         std::function<void(int)> onEmptyClick, std::function<void(int)> onChangeSkill,
                         std::function<void(int)> onToggleSkill, std::function<void(int, int)> onAttachAbility) {
  // All three conditions are needed: a unit that comes with empty slot data still counts as an
  // empty slot.
  const bool hasUnit = unit != nullptr && slotData != nullptr && !slotData->IsEmpty();
  if (Empty != nullptr) Empty->SetActive(!hasUnit);
  Show(Icon.get(), hasUnit);
  Show(SkillChangeButton.get(), hasUnit);
  Show(AutoSkillToggleButton.get(), hasUnit);
  // The parameter may be moved from here, so later code must use m_unit. Clearing it for an empty
  // slot makes UpdateAttachAbility return early.
  m_unit = hasUnit ? std::move(unit) : nullptr;
  m_onEmptyClickAction = std::move(onEmptyClick);
  m_slotIndex = slotIndex;
  for (const auto& button : AttachAbilityButtons) {
    if (button == nullptr) continue;
    // Captures copies, since the handler runs long after Setup's parameters are gone.
    button->OnClickAction = [onAttachAbility, slotIndex](engine::Ref<DeckAttachAbilityButton> b) {
      if (onAttachAbility && b != nullptr) onAttachAbility(slotIndex, b->Index());
    };
    Show(button.get(), hasUnit);
  }
  if (!hasUnit) return;

  if (Icon != nullptr) {
    Icon->Setup(std::make_shared<cIconKeysDataUnit>(eIconType::DeckUnit, m_unit, slotData->Id));
    if (auto view = engine::RefCast<UnitIcon>(Icon->GetIcon())) view->ShowFooterStatus(eUnitIconFaceType::Level);
  }
  const UserExSkill& exSkill = UserData::Instance()->ExSkill();
  if (SkillChangeButton != nullptr) {
    const auto skill = exSkill.GetUserExSkillData(slotData->SkillIndex, *m_unit);
    SkillChangeButton->Setup(skill ? skill->Name : std::string(), exSkill.CanChangeExSkill(slotData->Id));
    SkillChangeButton->OnChange = [onChangeSkill, slotIndex] {
      if (onChangeSkill) onChangeSkill(slotIndex);
    };
  }
  if (AutoSkillToggleButton != nullptr) {
    AutoSkillToggleButton->Setup(slotData->AutoSkill, exSkill.IsAutoSkillEnabled(slotData->Id, slotData.get()));
    AutoSkillToggleButton->OnClick = [onToggleSkill, slotIndex] {
      if (onToggleSkill) onToggleSkill(slotIndex);
    };
  }
  UpdateAttachAbility(slotData->AttachAbilityIds);
  const auto& tutorial = TutorialManager::Instance();
  if (Icon != nullptr && tutorial != nullptr && !tutorial->IsEndTutorial()) Icon->OnIconLongSelectAction = nullptr;
}

void DeckUnitSlot::UpdateAttachAbility(const std::vector<int>& abilityIds) {
  if (m_unit == nullptr) return;
  const int opened = m_unit->OpenedSubSkillSlotCount();
  for (std::size_t i = 0; i < AttachAbilityButtons.size(); ++i) {
    const auto& button = AttachAbilityButtons[i];
    if (button == nullptr) continue;
    // With two opened slots and ids {5, 0, 7, 8}, button 0 gets 5, button 1 gets 0, and buttons 2
    // and 3 are locked whatever their stored ids. A list that is too short gives 0 for the rest.
    if (static_cast<int>(i) < opened) {
      button->Setup(i < abilityIds.size() ? abilityIds[i] : 0);
    } else {
      button->SetupLocked();
    }
  }
}

void DeckUnitSlot::OnEmptyClick() {
  if (m_onEmptyClickAction) m_onEmptyClickAction(m_slotIndex);
}
