#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle; the radius grows with the larger of the x and y scales.
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r > 0.f ? r : 0.f; }  // negatives and NaN become 0

 protected:
  void FillLocalShape(detail::Shape2D& s, Vector2 absScale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
