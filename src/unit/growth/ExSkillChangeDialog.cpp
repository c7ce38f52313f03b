/*
 * Wires the skill selector to its dialog: a press on a locked slot becomes a toast, and a choice
 * closes the dialog before it reaches the owner.
 */
#include "unit/growth/ExSkillChangeDialog.h"

#include "account/battle/PlayerData.h"
#include "foundation/widgets/toast/cToastUtl.h"

void ExSkillChangeDialog::Setup(const PlayerData& player) {
  if (fastToast) cToastUtl::Setup(*fastToast);
  if (!skillChangeView) return;
  engine::Ref<ExSkillChangeDialog> self(this);
  skillChangeView->OnChange = [self](int index) {
    if (self) self->OnChangeButton(index);
  };
  skillChangeView->OnLock = [self](std::string text) {
    if (self) self->PlayToast(text);
  };
  skillChangeView->Setup(player, true);
}

void ExSkillChangeDialog::OnChangeButton(int skillIndex) {
  // Copied first so that nothing is read from the dialog after Close.
  auto onChange = OnChange;
  Close();
  if (onChange) onChange(skillIndex);
}

void ExSkillChangeDialog::PlayToast(const std::string& toastText) {
  m_lastToast = toastText;
  if (fastToast) cToastUtl::Play(*fastToast, toastText);
}
