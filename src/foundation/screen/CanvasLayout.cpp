#include "foundation/screen/CanvasLayout.h"

#include <algorithm>

#include "engine/input/Screen.h"

float CanvasLayout::ScreenToCanvasScale() {
  const int shorter = std::min(engine::Screen::width(), engine::Screen::height());
  if (shorter <= 0) return 1.f;
  return std::min(CanvasSize.x, CanvasSize.y) / static_cast<float>(shorter);
}
