#pragma once

#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point;         // where the ray enters the collider (the origin when it starts inside)
  float distance = 0.f;  // from the origin
  float fraction = 0.f;  // distance / cast length (0 for an unbounded cast)
};

// Queries over the colliders that take part, read from the transforms at the moment of the call.
class Physics2D {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  // The collider with the lowest depth (z) containing the point; empty when none.
  static Ref<Collider2D> OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
  // All of them, lowest depth first.
  static std::vector<Ref<Collider2D>> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);

  // Every collider the ray crosses within distance, nearest first (ties: lower depth first).
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              int layerMask = kDefaultRaycastLayers);
  // Every collider crossed along the segment from start to end, nearest to start first.
  static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int layerMask = kDefaultRaycastLayers);

  // Whether a layer (0..31) is in a mask; other layers are in none.
  static bool InMask(int layer, int layerMask);
};

}  // namespace engine
