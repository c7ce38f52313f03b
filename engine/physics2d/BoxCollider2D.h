#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A box of the given size, turned with the transform, scaled by its x and y scales.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 s) { size_ = {s.x > 0.f ? s.x : 0.f, s.y > 0.f ? s.y : 0.f}; }  // negatives and NaN become 0

 protected:
  void FillLocalShape(detail::Shape2D& s, Vector2 absScale) const override;

 private:
  Vector2 size_ = Vector2::one();
};

}  // namespace engine
