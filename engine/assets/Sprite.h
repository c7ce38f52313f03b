#pragma once

#include "engine/assets/Texture2D.h"

#include <memory>

namespace engine {

// A frame of a picture. Holds its texture, so the texture lives as long as the sprite.
class Sprite final : public Asset {
 public:
  Sprite(std::string name, std::shared_ptr<Texture2D> texture, PixelRect rect, PivotPoint pivot)
      : Asset(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot) {}

  static std::shared_ptr<Sprite> FromTexture(const std::shared_ptr<Texture2D>& texture) {
    const TextureMetadata& m = texture->Metadata();
    PixelRect rect = m.rect.value_or(PixelRect{0, 0, static_cast<float>(m.width), static_cast<float>(m.height)});
    return std::make_shared<Sprite>(texture->Name(), texture, rect, m.pivot.value_or(PivotPoint{}));
  }

  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  const PixelRect& Rect() const { return rect_; }
  const PivotPoint& Pivot() const { return pivot_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  PixelRect rect_;
  PivotPoint pivot_;
};

}  // namespace engine
