#pragma once

#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Renderer.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// A sprite drawn in the world: which sprite (by name, with its size), its tint and flips, and,
// in sliced or tiled mode, the size it is stretched to. Headless: it keeps the values.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
 public:
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode m) { drawMode_ = m; }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 s) { size_ = s; }
  const std::string& sprite() const { return sprite_; }
  Vector2 spriteSize() const { return spriteSize_; }
  // An empty name shows nothing.
  void SetSprite(std::string name, Vector2 size = {}) {
    sprite_ = std::move(name);
    spriteSize_ = size;
  }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool v) { flipX_ = v; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool v) { flipY_ = v; }

 private:
  std::string sprite_;
  Vector2 spriteSize_;
  Vector2 size_;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
