/*
 * Loads a sprite onto an image and keeps the image transparent until the sprite has arrived.
 */
#include "ui/icons/standins/cImageUtlStandIn.h"

#include "engine/assets/Sprite.h"
#include "foundation/resources/GeneralResourceLoader.h"

void cImageUtl::LoadStockOfImageSprite(engine::Ref<engine::Image> image, const std::string& path,
                                       std::function<void(engine::Ref<engine::Image>)> callback, bool nativeSize) {
  if (image == nullptr) return;
  // Only the alpha is changed, so the image's tint survives the wait.
  engine::Color hidden = image->color();
  hidden.a = 0.f;
  image->SetColor(hidden);
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (path.empty() || loader == nullptr) {
    if (callback) callback(image);
    return;
  }
  loader->LoadAssetAsync<engine::Sprite>(path, [image, callback, nativeSize](std::shared_ptr<engine::Sprite> sprite) {
    // Tested again because the image can be destroyed while the load is running.
    if (image == nullptr) return;
    if (sprite != nullptr) {
      image->SetSprite(sprite->Name(), engine::Vector2{sprite->Rect().width, sprite->Rect().height});
      // The colour is read afresh, so a tint set during the load is kept.
      engine::Color shown = image->color();
      shown.a = 1.f;
      image->SetColor(shown);
      if (nativeSize) image->SetNativeSize();
    }
    // Also runs when no sprite came; the image then stays transparent.
    if (callback) callback(image);
  });
}
