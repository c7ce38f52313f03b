/*
 * Writes a title and a message into labels found by their path under the page; a path or text
 * component that is missing is skipped without an error.
 */
#include "ui/dialogs/WindowLongTextViewPage.h"

#include "engine/ui/Text.h"

namespace {

void SetAt(engine::Transform* root, const char* path, const std::string& text) {
  engine::Transform* t = root->Find(path);
  if (t == nullptr) return;
  if (auto label = t->gameObject()->GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace

void WindowLongTextViewPage::Setup(const std::string& title, const std::string& message) {
  SetAt(transform(), "Title/Text", title);
  SetAt(transform(), "MessageView/Mask/Text", message);
}
