#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn in a rectangle. The sprite is known by name and size (art is outside the program).
class Image : public Cloneable<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::string& sprite() const { return sprite_; }
  // An empty name clears the sprite; the size is the sprite's size in pixels.
  void SetSprite(std::string name, Vector2 size = {});
  Vector2 spriteSize() const { return spriteSize_; }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);  // clamped to 0..1
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }

  // Sizes the rectangle to the sprite's size; without a sprite it logs a warning and does nothing.
  void SetNativeSize();
  Vector2 preferredSize() const override { return spriteSize_; }

 private:
  std::string sprite_;
  Vector2 spriteSize_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

// A texture drawn in a rectangle, with the part of it shown in uvRect.
class RawImage : public Cloneable<RawImage, Graphic> {
 public:
  const std::string& texture() const { return texture_; }
  void SetTexture(std::string name, Vector2 size = {});
  Vector2 textureSize() const { return textureSize_; }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }
  // Sizes the rectangle to the shown part of the texture.
  void SetNativeSize();
  Vector2 preferredSize() const override { return textureSize_; }

 private:
  std::string texture_;
  Vector2 textureSize_;
  Rect uvRect_{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
