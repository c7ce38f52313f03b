#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A one-line text entry. Text set in code or typed is filtered by the content type and cut to the
// character limit (code points; 0 = no limit). A click while interactable asks the platform's
// native text input (when one is installed) for a new text; its answer changes the text and ends
// the edit.
class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
 public:
  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
  };

  struct NativeInputRequest {
    std::string text;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    bool secure = false;  // password or pin
  };
  // Receives the request and a completion to call once with the entered text, or with nothing
  // when the dialog was dismissed. The completion may run later (a dialog is asynchronous).
  using NativeInputHandler = std::function<void(const NativeInputRequest&, std::function<void(std::optional<std::string>)>)>;
  static void SetNativeInputHandler(NativeInputHandler h);
  static bool hasNativeInputHandler();

  const std::string& text() const { return text_; }
  void SetText(std::string t) { Set(std::move(t), true); }
  void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }
  int characterLimit() const { return limit_; }
  void SetCharacterLimit(int n);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType t);
  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }

  UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  bool isFocused() const { return focused_; }
  // Starts an edit (opening the native input when installed).
  void ActivateInputField();
  // Ends the edit in progress: onEndEdit with the current text.
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;

  // What the content type and limit leave of a text.
  static std::string Validate(const std::string& text, ContentType type, int limit);

 protected:
  void OnDisable() override;

 private:
  void Set(std::string t, bool notify);

  std::string text_;
  int limit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  bool readOnly_ = false;
  bool focused_ = false;
  int editSerial_ = 0;
  UIEvent<const std::string&> onValueChanged_;
  UIEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
