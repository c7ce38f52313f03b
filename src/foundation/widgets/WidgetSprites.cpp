#include "foundation/widgets/WidgetSprites.h"

#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace WidgetSprites {

void Apply(engine::Image& image, const engine::Sprite& sprite) {
  image.SetSprite(sprite.Name(), engine::Vector2{sprite.Rect().width, sprite.Rect().height});
  engine::Color shown = image.color();
  shown.a = 1.f;
  image.SetColor(shown);
}

void Load(engine::Ref<engine::Image> image, const std::string& path) {
  if (image == nullptr) return;
  engine::Color hidden = image->color();
  hidden.a = 0.f;
  image->SetColor(hidden);
  if (path.empty()) return;
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("widget picture not loaded: no resource loader: " + path);
    return;
  }
  loader->LoadAssetAsync<engine::Sprite>(path, [image](std::shared_ptr<engine::Sprite> sprite) {
    if (image != nullptr && sprite != nullptr) Apply(*image, *sprite);
  });
}

}  // namespace WidgetSprites
