/*
 * Runs the deletion action given to Setup when the player confirms again, then shows a success or
 * failure message according to the bool it returns.
 */
#include "boot/title/pages/cPopupAccountDeletionConfirmation.h"

#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

void cPopupAccountDeletionConfirmation::Setup(std::function<bool()> deleteAccountFunc) {
  deleteAccount = std::move(deleteAccountFunc);
}

void cPopupAccountDeletionConfirmation::OnDelete() {
  Close();
  // With no action set, the result counts as a failure.
  const bool deleted = deleteAccount ? deleteAccount() : false;
  ShowMessageDialog(deleted ? eMessage::ACCOUNT_DELETION_SUCCESS : eMessage::ACCOUNT_DELETION_FAILURE);
}

void cPopupAccountDeletionConfirmation::ShowMessageDialog(eMessage msg) {
  WindowMessagePopupManager::OpenSimpleOK(MessageOrder, cMessageExpand::GetMessage(msg), nullptr, nullptr);
}
