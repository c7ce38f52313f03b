#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/small/WebGLNativeInputField.h"

// A one-line text input with title, description and character limit; with the check on, a text
// with a forbidden word is refused with a warning and the popup stays open.
class cPopupInputDeckName : public engine::Cloneable<cPopupInputDeckName, WindowCreatePage> {
 public:
  static constexpr int WarningOrder = 3000;
  static constexpr const char* WarningCloseText = "閉じる";

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_desc;
  engine::Ref<WebGLNativeInputField> m_input;
  // Its template text is a format with one placeholder for the limit.
  engine::Ref<engine::Text> m_limit;
  bool m_checkNgWord = false;
  std::function<void(const std::string&)> m_onDecideAction;
  std::string prev;
  // A forbidden-word warning is open.
  bool m_isPopup = false;

  void Setup(eMessage message, const std::string& defaultText, std::function<void(const std::string&)> onDecideAction,
             int limit, std::optional<eMessage> limitMessage = std::nullopt);
  void SetDialogType(WebGLNativeInputField::EDialogType type);
  void SetNgWord(bool flag) { m_checkNgWord = flag; }
  void OnDecide(const std::string& text);
  // The native dialog was cancelled: the text goes back to what it was.
  void OnCancel();
  void OnDecideButton();
  void OnCancelButton();

  // The entered text without line breaks; none when it is empty, unchanged or only white space
  // (the full-width space and other Unicode spaces included): such an edit sends nothing.
  static std::optional<std::string> EditedText(std::string text, const std::string& before);
  // Empty or only white space and ideographic spaces.
  static bool IsBlank(const std::string& text);
  // The new text is not empty, differs from the one before and is not only white space.
  static bool IsUpdate(const std::string& before, const std::string& text);

 protected:
  // The warning popup; closed runs once it has closed.
  virtual void OpenNgWordWarning(std::function<void()> closed);

 private:
  bool IsEnableWord(const std::string& text) const;
};
