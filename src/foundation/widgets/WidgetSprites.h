#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"

// Picture loading for the widgets' images: hidden while loading, shown once the sprite is set.
namespace WidgetSprites {

void Load(engine::Ref<engine::Image> image, const std::string& path);
// Sets the sprite and shows the image.
void Apply(engine::Image& image, const engine::Sprite& sprite);

}  // namespace WidgetSprites
