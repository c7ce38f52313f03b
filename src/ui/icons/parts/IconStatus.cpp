/*
 * Hides an image by making its colour clear rather than deactivating its object, and restores the
 * colour on showing.
 */
#include "ui/icons/parts/IconStatus.h"

#include "ui/icons/standins/cImageUtlStandIn.h"

void IconStatus::Hide(const engine::Ref<engine::Image>& image) {
  // A second Hide must stop here, or it would save the clear colour as the one to restore.
  if (image == nullptr || !visibleImage) return;
  imageColor = image->color();
  image->SetColor(engine::Color::clear());
  visibleImage = false;
}

void IconStatus::Show(const engine::Ref<engine::Image>& image, const std::string& path) {
  if (image == nullptr) return;
  if (!visibleImage) image->SetColor(imageColor);
  visibleImage = true;
  if (path != nowSpritePath) {
    nowSpritePath = path;
    cImageUtl::LoadStockOfImageSprite(image, path);
  }
}
