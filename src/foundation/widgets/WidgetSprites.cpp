/*
 * Passes the widgets' sprite setting and loading on to cImageUtl, so the widgets depend on these
 * two calls.
 */
#include "foundation/widgets/WidgetSprites.h"

#include "foundation/utils/cDisplayUtl.h"

namespace WidgetSprites {

void Apply(engine::Image& image, const engine::Sprite& sprite) { cImageUtl::SetSpriteShown(image, sprite); }

void Load(engine::Ref<engine::Image> image, const std::string& path) {
  cImageUtl::LoadStockOfImageSprite(image, path, nullptr, false);
}

}  // namespace WidgetSprites
