/*
 * Fills a skin popup in one of two modes and keeps a single action for its button. Both modes
 * store that action in m_onChange, and OnChange runs it and then closes the page.
 */
#include "ui/dialogs/WindowChangeSkinPopup.h"

#include "engine/ui/Button.h"

void WindowChangeSkinPopup::Show(const engine::Ref<engine::GameObject>& obj, bool show) {
  if (obj != nullptr) obj->SetActive(show);
}

void WindowChangeSkinPopup::Setup(const std::string& text, bool enableShop, bool ext, std::function<void()> onChange) {
  m_onChange = std::move(onChange);
  if (m_explanation != nullptr) m_explanation->SetText(text);
  // The shop wins when both flags are set, and the ext note then stays as it was. With neither
  // flag, the buttons keep the state the template gave them.
  if (enableShop) {
    Show(m_Shop, true);
    Show(m_Ok, false);
  } else if (ext) {
    if (m_Ok != nullptr) {
      if (auto button = m_Ok->GetComponent<engine::Button>()) button->SetInteractable(false);
    }
    Show(m_Ext, true);
  }
}

void WindowChangeSkinPopup::SetupClose(const std::string& text, std::function<void()> onClose, bool ext) {
  if (m_explanation != nullptr) m_explanation->SetText(text);
  Show(m_Close, true);
  Show(m_Ext, ext);
  Show(m_Shop, false);
  Show(m_Ok, false);
  m_onChange = std::move(onClose);
}

void WindowChangeSkinPopup::OnChange() {
  auto action = m_onChange;  // the action may open another page that replaces this one's state
  if (action) action();
  Close();
}
