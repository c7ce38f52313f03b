/*
 * Fills the first account-deletion popup and passes the deletion action on to the second one.
 * Setup writes the account's values into the labels and ties the delete button to the tick.
 * OnDelete replaces this popup with the confirmation, which receives the stored action and is the
 * one to run it.
 */
#include "boot/title/pages/cPopupAccountDeletion.h"

#include <string>
#include "boot/PanelPopup.h"

#include "boot/title/pages/cPopupAccountDeletionConfirmation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void SetDeletionLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label == nullptr) return;
  // The name is the player's own entry: shown as text, never as markup.
  label->SetRichText(false);
  label->SetText(text);
}

}  // namespace

void cPopupAccountDeletion::Setup(const AccountDeleter::AccountData& data, std::function<bool()> deleteAccountFunc) {
  SetDeletionLabel(idText, data.Code);
  SetDeletionLabel(nameText, data.Nickname);
  SetDeletionLabel(rankText, std::to_string(data.Level));
  SetDeletionLabel(stoneText, std::to_string(data.StonePaid));
  // The button starts disabled and the tick starts off, so the two agree before the first press.
  // Without a toggle the button stays disabled.
  if (deleteButton != nullptr) deleteButton->SetInteractable(false);
  if (confirmToggle != nullptr) {
    confirmToggle->SetState(false);
    engine::Ref<engine::Button> button = deleteButton;
    confirmToggle->SetPressEvent([button](bool state, int) {
      if (button != nullptr) button->SetInteractable(state);
    });
  }
  deleteAccount = std::move(deleteAccountFunc);
}

void cPopupAccountDeletion::OnDelete() {
  Close();
  std::function<bool()> action = deleteAccount;
  // The lambda carries its own copy of the action, so setting up the confirmation page needs
  // nothing from this popup.
  OpenPanelPopup<cPopupAccountDeletionConfirmation>(
      AccountDeleter::ConfirmationPopupPath, [action](cPopupAccountDeletionConfirmation& page) { page.Setup(action); });
}
