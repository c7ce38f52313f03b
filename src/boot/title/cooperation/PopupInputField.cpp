/*
 * Holds a text value, mirrors it in a label and edits it through a dialog. Setup, dialog results
 * and direct calls all go through SetValue, which updates the label before it notifies listeners.
 */
#include "boot/title/cooperation/PopupInputField.h"

#include "boot/PanelPopup.h"
#include "engine/ui/Text.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/naming/cPopupInputDeckName.h"

// Points the copy at its own label and drops the listeners, so editing a clone does not notify
// those of the source.
void PopupInputField::OnCloned(const engine::CloneMap& map) {
  text = map(text);
  onValueChanged.Clear();
}

void PopupInputField::Setup(eMessage inputDialog, eMessage noValue, std::optional<eMessage> inputDialogWarning) {
  inputDialogMessage = inputDialog;
  noValueMessage = noValue;
  inputDialogWarningMessage = inputDialogWarning;
  // Redraws the current value so a new prompt appears at once. Listeners are notified even though
  // the value is the same.
  SetValue(value);
}

void PopupInputField::SetValue(const std::string& newValue) {
  value = newValue;
  if (text != nullptr) {
    text->SetRichText(false);
    text->SetText(value.empty() ? cMessageExpand::GetMessage(noValueMessage).message() : value);
  }
  onValueChanged.Invoke(value);
}

void PopupInputField::SetValueIfChanged(const std::string& newValue) {
  if (newValue != value) SetValue(newValue);
}

void PopupInputField::BeginInput() {
  engine::Ref<PopupInputField> self(this);
  const std::string current = value;
  const int limit = characterLimit;
  const eMessage prompt = inputDialogMessage;
  const std::optional<eMessage> warning = inputDialogWarningMessage;
  // The settings are copied because the dialog may load later, when the field could have changed
  // or gone.
  OpenPanelPopup<cPopupInputDeckName>(InputDialogPath, [self, current, limit, prompt, warning](cPopupInputDeckName& dialog) {
    dialog.Setup(
        prompt, current,
        [self](const std::string& entered) {
          if (self != nullptr) self->SetValue(entered);
        },
        limit, warning);
    dialog.SetDialogType(WebGLNativeInputField::EDialogType::OverlayHtml);
  });
}
