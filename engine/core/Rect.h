/*
 * Stores a rectangle as an origin and a size and answers edge, hit and overlap queries. Sizes may
 * be negative; the edge getters sort that out, and Contains and Overlaps go through them.
 */
#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// Axis-aligned rectangle given by its minimum corner and size (y grows upwards).
struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 pos, Vector2 size) : x(pos.x), y(pos.y), width(size.x), height(size.y) {}

  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * .5f, y + height * .5f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  // A negative width means the rectangle extends left from x: x = 10 with width = -4 gives xMin 6
  // and xMax 10. The y getters do the same with height.
  constexpr float xMin() const { return width < 0.f ? x + width : x; }
  constexpr float yMin() const { return height < 0.f ? y + height : y; }
  constexpr float xMax() const { return width < 0.f ? x : x + width; }
  constexpr float yMax() const { return height < 0.f ? y : y + height; }

  // Min edges included, max edges excluded, as engines hit-test.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Strict comparisons, so rectangles that only share an edge do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
