#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

namespace detail {
// A collider's shape in world space: a circle, or a box turned by an angle.
struct Shape2D {
  bool circle = true;
  Vector2 center;
  float radius = 0.f;  // circle
  Vector2 half;        // box half extents
  float cosA = 1.f, sinA = 0.f;
  float depth = 0.f;  // world z
};
}  // namespace detail

// Base of the 2D colliders. Its place is the GameObject's transform (position, z turn and scale)
// plus an offset; its depth is the transform's world z (lower is nearer, and wins ties). Only
// enabled colliders on active objects take part in queries and triggers; queries use the
// GameObject's layer against a mask.
class Collider2D : public Behaviour {
 public:
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 o) { offset_ = o; }
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool v);

  // World z of the collider, the picking order.
  float depth() const;
  // World centre (offset included).
  Vector2 worldCenter() const;
  bool OverlapPoint(Vector2 point) const;
  // Enabled, on an active object and not being destroyed.
  bool takesPart() const;

  detail::Shape2D WorldShape() const;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other) : Behaviour(other), offset_(other.offset_), isTrigger_(other.isTrigger_) {}

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Shape in the collider's own space, before placement.
  virtual void FillLocalShape(detail::Shape2D& s, Vector2 absScale) const = 0;

 private:
  Vector2 offset_;
  bool isTrigger_ = false;
};

}  // namespace engine
