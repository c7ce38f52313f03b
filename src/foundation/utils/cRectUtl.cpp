/*
 * Scales rectangles about their centre and maps fractions or anchor numbers to points in them.
 */
#include "foundation/utils/cRectUtl.h"

#include <algorithm>

void cRectUtl::ScaleFromCenter(engine::Rect& rect, engine::Vector2 scale) {
  // Read before the size changes, since the centre depends on it.
  const engine::Vector2 centre = rect.center();
  rect.width *= scale.x;
  rect.height *= scale.y;
  rect.x = centre.x - rect.width * .5f;
  rect.y = centre.y - rect.height * .5f;
}

engine::Vector2 cRectUtl::NormalizedToPoint(const engine::Rect& rectangle, engine::Vector2 normalizedRectCoordinates) {
  const float nx = std::clamp(normalizedRectCoordinates.x, 0.f, 1.f);
  const float ny = std::clamp(normalizedRectCoordinates.y, 0.f, 1.f);
  return {rectangle.xMin() + (rectangle.xMax() - rectangle.xMin()) * nx,
          rectangle.yMin() + (rectangle.yMax() - rectangle.yMin()) * ny};
}

engine::Vector2 cRectUtl::GetPointByTextAnchor(const engine::Rect& rect, int anchor) {
  // The extra + 3 keeps a negative anchor's column within 0..2.
  const int column = ((anchor % 3) + 3) % 3;
  const int row = std::clamp(anchor / 3, 0, 2);
  // Row 0 is the top, hence 1 minus: anchor 5 gives column 2, row 1 and fractions (1, 0.5).
  return NormalizedToPoint(rect, {static_cast<float>(column) * .5f, 1.f - static_cast<float>(row) * .5f});
}
