/*
 * Puts a title, a message and a choice of buttons into the objects the setters stored, leaving
 * null ones alone, and describes the result for DialogMonitor.
 */
#include "ui/dialogs/cPopupTextPage.h"

#include "engine/ui/Canvas.h"

void cPopupTextPage::UpdateText(const std::string& text) {
  if (m_text != nullptr) m_text->SetText(text);
}

void cPopupTextPage::SetOrderInLayer(int orderInLayer) {
  if (auto canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(orderInLayer);
}

void cPopupTextPage::ApplyTexts(const std::string& title, const std::string& message) {
  if (title.empty()) {
    if (m_title != nullptr) m_title->SetActive(false);
    if (m_text != nullptr) {
      auto p = m_text->transform()->localPosition();
      p.y += 30.f;
      m_text->transform()->SetLocalPosition(p);
    }
  } else if (m_titleText != nullptr) {
    m_titleText->SetText(title);
  }
  UpdateText(message);
}

void cPopupTextPage::ApplyLayout(int layout) {
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    if (m_buttons[i] == nullptr) continue;
    // A button beyond the end of m_buttonLayouts gets flag 0 and so is shown for every layout.
    // With flags 1, 2 and 4, a layout of 3 shows the first two buttons and hides the third, as 3 &
    // 4 is 0.
    const int flag = i < m_buttonLayouts.size() ? m_buttonLayouts[i] : 0;
    m_buttons[i]->gameObject()->SetActive(flag == 0 || (layout & flag) != 0);
  }
}

std::optional<DialogMonitor::Dialog> cPopupTextPage::DescribeDialog() const {
  DialogMonitor::Dialog dialog;
  dialog.page = gameObject()->name();
  // The title is left out while its object is hidden, since the label may still hold an old text.
  if (m_title == nullptr || m_title->activeSelf()) dialog.title = DialogMonitor::Shown(m_titleText);
  dialog.message = DialogMonitor::Shown(m_text);
  for (const auto& button : m_buttons) {
    if (std::optional<std::string> shown = DialogMonitor::ButtonLabel(button)) dialog.buttons.push_back(*shown);
  }
  return dialog;
}
