/*
 * Works out the state of each EX skill slot and shows it as unlocked, locked or empty. Setup fills
 * the slots and their lock messages, then may select the slot in use; Select moves the mark and
 * tells the owner through OnSelect. Slots count from 0, and the index in skillViews is also the
 * index in lockMessages.
 */
#include "unit/growth/ExSkillChangeView.h"

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/states/units/UserExSkill.h"
#include "engine/core/GameObject.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

void ShowLock(const ExSkillChangeView::SkillView& view, float alpha) {
  if (!view.lockButton) return;
  view.lockButton->gameObject()->SetActive(true);
  if (auto image = view.lockButton->gameObject()->GetComponent<engine::Image>()) {
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
  }
}

}  // namespace

std::optional<UserExSkillData> ExSkillStateOf(int slot, const PlayerData& playerData, int unitInvId) {
  const auto& user = UserData::Instance();
  if (user == nullptr) return std::nullopt;
  auto state = user->ExSkill().GetUserExSkillData(slot, playerData);
  // The card lookup reads the first owned copy; the unit shown may be another one.
  const auto owned = unitInvId > 0 ? user->GetPossUnitFromInvId(unitInvId) : nullptr;
  // The owned unit overrides level and unlocked flag only if it is the same card and has this
  // slot; otherwise the card's state stands.
  if (state && owned != nullptr && owned->CharaId == playerData.Id() && slot >= 0 &&
      static_cast<std::size_t>(slot) < owned->Skills.size()) {
    state->Level = owned->Skills[static_cast<std::size_t>(slot)].Level;
    state->Unlocked = owned->Skills[static_cast<std::size_t>(slot)].Unlocked;
  }
  return state;
}

// With updateSkillIndex false the selection stays and OnSelect is not called, so a refresh does
// not throw the player back to another slot.
void ExSkillChangeView::Setup(const PlayerData& playerData, bool updateSkillIndex, int unitInvId) {
  lockMessages.assign(skillViews.size(), eMessage::NONE);
  // Slot 0 is the fallback when no unlocked slot holds the unit's SkillId.
  int select = 0;
  for (std::size_t k = 0; k < skillViews.size(); ++k) {
    const SkillView& view = skillViews[k];
    const auto state = ExSkillStateOf(static_cast<int>(k), playerData, unitInvId);
    if (state && state->Unlocked) {
      if (view.view) view.view->Setup(&*state);
      if (view.lockButton) view.lockButton->gameObject()->SetActive(false);
      if (state->Id == playerData.SkillId()) select = static_cast<int>(k);
    } else if (state) {
      if (view.view) view.view->Setup(&*state);
      lockMessages[k] = eMessage::UNIT_EX_SKILL_LOCKED;
      ShowLock(view, LockedAlpha);
    } else {
      lockMessages[k] = eMessage::UNIT_EX_SKILL_NOT_IMPLEMENTED;
      ShowLock(view, NotImplementedAlpha);
    }
  }
  if (updateSkillIndex) Select(select);
}

// Calls OnSelect even if the index is unchanged. The index is not checked: one outside the list
// leaves every mark off.
void ExSkillChangeView::Select(int index) {
  SelectedIndex = index;
  for (std::size_t k = 0; k < skillViews.size(); ++k) {
    if (skillViews[k].selectedImage) skillViews[k].selectedImage->gameObject()->SetActive(static_cast<int>(k) == index);
  }
  if (OnSelect) OnSelect(SelectedIndex);
}

void ExSkillChangeView::OnLockButton(int index) {
  if (!OnLock || index < 0 || static_cast<std::size_t>(index) >= lockMessages.size()) return;
  OnLock(cMessageExpand::GetMessage(lockMessages[static_cast<std::size_t>(index)]).message());
}

void ExSkillChangeView::OnChangeButton() {
  if (OnChange) OnChange(SelectedIndex);
}

void ExSkillChangeView::Lock(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= skillViews.size()) return;
  if (auto button = skillViews[static_cast<std::size_t>(index)].lockButton) button->gameObject()->SetActive(true);
}

// Passes each slot's references through the clone map, so that a copied selector works on its own
// objects.
void ExSkillChangeView::OnCloned(const engine::CloneMap& map) {
  for (SkillView& view : skillViews) {
    view.view = map(view.view);
    view.lockButton = map(view.lockButton);
    view.selectedImage = map(view.selectedImage);
  }
}
