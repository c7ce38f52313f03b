/*
 * Puts the download size into the dialog's main text and starts the download on the first press.
 * Setup also clears the pressed mark, so a dialog that is set up again accepts one more press.
 */
#include "boot/title/pages/cWindowFirstDownload.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace pav::ui::title {

void cWindowFirstDownload::Setup(const std::string& dlSize, std::function<void()> onDownload) {
  auto text = engine::text::TryFormat(m_mainTextTemplate, dlSize);
  if (!text) engine::Debug::LogError("title: the first-download text is not a format: " + m_mainTextTemplate);
  // A template that cannot be formatted is shown as it stands, so the dialog still has a text.
  m_mainText = text.value_or(m_mainTextTemplate);
  m_onDownload = std::move(onDownload);
  m_pressed = false;
  if (engine::Transform* label = transform()->Find(MainTextPath)) {
    if (engine::Ref<engine::Text> t = label->gameObject()->GetComponent<engine::Text>()) t->SetText(m_mainText);
  }
}

void cWindowFirstDownload::OnDownloadButtn() {
  // One download per dialog, however often the button is hit before it has closed.
  if (m_pressed) return;
  // Set before the action runs, so a press arriving during the action is ignored too.
  m_pressed = true;
  if (m_onDownload) m_onDownload();
  Close();
}

}  // namespace pav::ui::title
