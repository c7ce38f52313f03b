#pragma once

#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "foundation/messages/eMessage.h"

namespace engine {
class Text;
}  // namespace engine

// A display field that opens the one-line text-input dialog when tapped and shows the value, or
// a prompt while it is empty. The value is shown as plain text, never as markup.
class PopupInputField : public engine::Cloneable<PopupInputField> {
 public:
  static constexpr const char* InputDialogPath = "UI/DeckView/DeckView_InputDeckName";

  engine::Ref<engine::Text> text;
  int characterLimit = 12;
  // Raised after every change of the value.
  engine::Action<const std::string&> onValueChanged;

  void Setup(eMessage inputDialogMessage, eMessage noValueMessage, std::optional<eMessage> inputDialogWarningMessage);
  void SetValue(const std::string& value);
  const std::string& Value() const { return value; }
  void SetValueIfChanged(const std::string& newValue);
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int limit) { characterLimit = limit; }
  void BeginInput();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::string value;
  eMessage inputDialogMessage = eMessage::NONE;
  eMessage noValueMessage = eMessage::NONE;
  std::optional<eMessage> inputDialogWarningMessage;
};
