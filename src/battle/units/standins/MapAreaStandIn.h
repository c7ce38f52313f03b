#pragma once

// STAND-IN for the battle map's area as the piercing and laser missiles read it: a layout size
// (1280 by 720 unless a caller sets another) centred on the world origin, not the loaded map's.

#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

class MapAreaStandIn {
  // The calling thread's size, set back by a reset of its statics.
  struct MapAreaLayout {
    engine::Vector2 size{1280.f, 720.f};
  };

 public:
  static engine::Vector2& LayoutSize() { return engine::ResettableStatic<MapAreaLayout>().size; }
  static float DiagonalLength() { return std::sqrt(LayoutSize().x * LayoutSize().x + LayoutSize().y * LayoutSize().y); }
  // Inside the area grown by the margin (layout units) on every side, halved as the half-widths are.
  static bool IsInMapAreaPos(engine::Vector3 pos, float margin) {
    const float hx = (LayoutSize().x + margin) / 200.f;
    const float hy = (LayoutSize().y + margin) / 200.f;
    return std::fabs(pos.x) <= hx && std::fabs(pos.y) <= hy;
  }
};
