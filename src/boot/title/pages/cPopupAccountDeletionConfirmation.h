#pragma once

#include <functional>

#include "foundation/messages/eMessage.h"
#include "ui/pages/WindowCreatePage.h"

// The second confirmation of the local account deletion; its delete button runs the wipe and
// reports how it went.
class cPopupAccountDeletionConfirmation : public WindowCreatePage {
 public:
  static constexpr int MessageOrder = 1050;

  void Setup(std::function<bool()> deleteAccount);
  void OnDelete();
  void OnClose() { Close(); }
  void ShowMessageDialog(eMessage msg);

 private:
  std::function<bool()> deleteAccount;
};
