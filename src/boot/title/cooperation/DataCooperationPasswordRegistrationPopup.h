#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/messages/eMessage.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/pages/WindowCreatePage.h"

class PopupInputField;
namespace engine {
class Button;
class Text;
}  // namespace engine

// Sets the transfer password of this account: 8 to 12 letters and digits, typed twice. On the
// server's acceptance the success popup shows the player's code and the password to note down.
class DataCooperationPasswordRegistrationPopup : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/CooperationData/DataCooperationPasswordRegistrationPopup";
  static constexpr int MinLength = 8;
  static constexpr int MaxLength = 12;

  engine::Ref<PopupInputField> passwordInput;
  engine::Ref<PopupInputField> retypePasswordInput;
  engine::Ref<engine::Text> errorMessage;
  engine::Ref<engine::Button> okButton;

  // Loads, sets up and opens the popup (the Other menu's data-link button).
  static std::shared_ptr<CoroutineRunner> Open();

  // The first rule the entries break, or none when they pass; the two entries are compared first.
  static std::optional<eMessage> CheckPassword(const std::string& password, const std::string& retype);
  // 8 to 12 characters, each an ASCII letter or digit.
  static bool IsValidPassword(const std::string& password);

  void Setup();
  void OnInputPassword();
  bool VerifyPassword();
  void OnOk();
  void OnClose() { Close(); }
};
