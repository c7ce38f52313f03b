#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/LayoutGroup.h"

class cRectOffsetUtl {
 public:
  static const engine::RectOffset ZeroOffset;
  // A copy of rect shrunk by the offset, for a y axis pointing up.
  static engine::Rect RemoveForUGUI(const engine::RectOffset& offset, const engine::Rect& rect);
};
