/*
 * Insets a rectangle by moving each edge inward by its own offset.
 */
#include "foundation/utils/cRectOffsetUtl.h"

const engine::RectOffset cRectOffsetUtl::ZeroOffset{};

engine::Rect cRectOffsetUtl::RemoveForUGUI(const engine::RectOffset& offset, const engine::Rect& rect) {
  // bottom raises yMin and top lowers yMax, because y points up.
  return engine::Rect::MinMaxRect(
      rect.xMin() + static_cast<float>(offset.left), rect.yMin() + static_cast<float>(offset.bottom),
      rect.xMax() - static_cast<float>(offset.right), rect.yMax() - static_cast<float>(offset.top));
}
