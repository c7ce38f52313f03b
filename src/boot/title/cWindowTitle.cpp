#include "boot/title/cWindowTitle.h"

#include "engine/text/Format.h"

namespace pav::ui::title {

void cWindowTitle::Setup(std::function<void()> touchScreenCallback, std::function<void()> infoCallback,
                         bool showButton, const std::string& appVersion, const std::string& abVersion) {
  m_touchScreenCallback = std::move(touchScreenCallback);
  m_infoCallback = std::move(infoCallback);
  m_buttonLayout = showButton;
  m_version = engine::text::TryFormat(m_versionTemplate, appVersion).value_or(m_versionTemplate);
  m_assetBundleVersion =
      engine::text::TryFormat(m_assetBundleVersionTemplate, abVersion).value_or(m_assetBundleVersionTemplate);
}

void cWindowTitle::OnTouchTitle() {
  if (m_touchScreenCallback) m_touchScreenCallback();
}

void cWindowTitle::OnInfoButton() {
  if (m_infoCallback) m_infoCallback();
}

}  // namespace pav::ui::title
