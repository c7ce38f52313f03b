/*
 * Fills the four image layers of an icon and remembers each path, so that repeated setups with the
 * same key cost no sprite loads.
 */
#include "ui/icons/parts/cIcon.h"

#include "engine/core/GameObject.h"
#include "ui/icons/standins/cImageUtlStandIn.h"

namespace {
// The path is remembered even when the image is null. An empty path that differs from the
// remembered one is also passed to the loader.
void LoadWhenChanged(const engine::Ref<engine::Image>& image, std::string& remembered, const std::string& path) {
  if (path == remembered) return;
  if (image != nullptr) cImageUtl::LoadStockOfImageSprite(image, path);
  remembered = path;
}
}  // namespace

void cIcon::Setup(const std::string& backPath, const std::string& imagePath, const std::string& framePath,
                  const std::string& effectPath) {
  LoadWhenChanged(m_back, m_backPath, backPath);
  LoadWhenChanged(m_image, m_imagePath, imagePath);
  LoadWhenChanged(m_frame, m_framePath, framePath);
  // An empty effect path keeps the previous effect.
  if (!effectPath.empty()) LoadWhenChanged(m_effect, m_effectPath, effectPath);
}

// Switches the effect's whole object on or off; its sprite and remembered path stay as they are.
void cIcon::ShowEffect(bool isShow) {
  if (m_effect != nullptr) m_effect->gameObject()->SetActive(isShow);
}
