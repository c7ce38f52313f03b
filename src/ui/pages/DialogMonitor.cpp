/*
 * Hands descriptions of dialogs to one listener and can build such a description from a page's
 * objects. SetListener and Report share the listener through a resettable static; with none set,
 * Report does nothing. Describe splits a page into message text and button labels and leaves the
 * title empty.
 */
#include "ui/pages/DialogMonitor.h"

#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

struct Watcher {
  DialogMonitor::Listener listener;
};

}  // namespace

void DialogMonitor::SetListener(Listener listener) { engine::ResettableStatic<Watcher>().listener = std::move(listener); }

void DialogMonitor::Report(const Dialog& dialog) {
  // A copy, so a watcher may replace itself.
  Listener listener = engine::ResettableStatic<Watcher>().listener;
  if (listener) listener(dialog);
}

std::string DialogMonitor::Shown(const engine::Ref<engine::Text>& label) {
  // An inactive parent hides the label too, so the whole chain above it counts.
  if (label == nullptr || !label->gameObject()->activeInHierarchy()) return {};
  return label->text();
}

std::optional<std::string> DialogMonitor::ButtonLabel(const engine::Ref<engine::Button>& button,
                                                      const engine::Ref<engine::Text>& label) {
  // Only the button's own flag is checked here, not its parents.
  if (button == nullptr || !button->gameObject()->activeSelf()) return std::nullopt;
  if (label != nullptr && !label->text().empty()) return label->text();
  if (auto own = button->gameObject()->GetComponentInChildren<engine::Text>(true); own != nullptr && !own->text().empty())
    return own->text();
  return button->gameObject()->name();
}

DialogMonitor::Dialog DialogMonitor::Describe(const engine::GameObject& root) {
  Dialog dialog;
  dialog.page = root.name();
  for (const engine::Ref<engine::Text>& label : root.GetComponentsInChildren<engine::Text>()) {
    // Text inside a button is left out of the message, since ButtonLabel picks it up below.
    if (label == nullptr || label->text().empty() || label->GetComponentInParent<engine::Button>() != nullptr) continue;
    if (!dialog.message.empty()) dialog.message += "\n";
    dialog.message += label->text();
  }
  for (const engine::Ref<engine::Button>& button : root.GetComponentsInChildren<engine::Button>()) {
    // A hidden button gives no value and so adds no entry.
    if (std::optional<std::string> shown = ButtonLabel(button)) dialog.buttons.push_back(*shown);
  }
  return dialog;
}
