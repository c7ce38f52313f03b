#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

class cRectUtl {
 public:
  static void ScaleFromCenter(engine::Rect& rect, engine::Vector2 scale);
  // Fractions are clamped to 0..1 from the minimum to the maximum corner.
  static engine::Vector2 NormalizedToPoint(const engine::Rect& rectangle, engine::Vector2 normalizedRectCoordinates);
  // anchor: 0 upper left .. 8 lower right, row by row.
  static engine::Vector2 GetPointByTextAnchor(const engine::Rect& rect, int anchor);
};
