#pragma once

#include <functional>

#include "boot/title/AccountDeleter.h"
#include "ui/pages/WindowCreatePage.h"

class cToggleButton;
namespace engine {
class Button;
class Text;
}  // namespace engine

// Shows the account the deletion would remove; its delete button is pressable only while the
// confirmation tick is on.
class cPopupAccountDeletion : public WindowCreatePage {
 public:
  engine::Ref<engine::Text> idText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> rankText;
  engine::Ref<engine::Text> stoneText;
  engine::Ref<cToggleButton> confirmToggle;
  engine::Ref<engine::Button> deleteButton;

  void Setup(const AccountDeleter::AccountData& data, std::function<bool()> deleteAccount);
  // Closes this popup and opens the second confirmation.
  void OnDelete();
  void OnClose() { Close(); }

 private:
  std::function<bool()> deleteAccount;
};
