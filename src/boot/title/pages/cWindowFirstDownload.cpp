#include "boot/title/pages/cWindowFirstDownload.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"

namespace pav::ui::title {

void cWindowFirstDownload::Setup(const std::string& dlSize, std::function<void()> onDownload) {
  auto text = engine::text::TryFormat(m_mainTextTemplate, dlSize);
  if (!text) engine::Debug::LogError("title: the first-download text is not a format: " + m_mainTextTemplate);
  m_mainText = text.value_or(m_mainTextTemplate);
  m_onDownload = std::move(onDownload);
}

void cWindowFirstDownload::OnDownloadButtn() {
  if (!m_open) return;
  m_open = false;
  if (m_onDownload) m_onDownload();
}

}  // namespace pav::ui::title
