/*
 * Derives the pixel scale and the overhang of tall screens from the screen size, read anew at each
 * call, and shifts anchored parts by that overhang.
 */
#include "foundation/screen/CanvasLayout.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

float CanvasLayout::ScreenToCanvasScale() {
  const int shorter = std::min(engine::Screen::width(), engine::Screen::height());
  if (shorter <= 0) return 1.f;
  return std::min(CanvasSize.x, CanvasSize.y) / static_cast<float>(shorter);
}

float CanvasLayout::TallScreenOffset() {
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  if (width <= 0.f) return 0.f;
  // The canvas is fitted by width: 2048 x 1536 has 1.6 pixels per unit, so (1536 - 1152) / 3.2 =
  // 120 units stick out at each end.
  const float unit = width / CanvasSize.x;
  return std::max(0.f, (height - unit * CanvasSize.y) / (unit * 2.f));
}

void CanvasLayout::AdjustTopUi(engine::Ref<engine::Transform> target) {
  if (target == nullptr) return;
  engine::Vector3 p = target->localPosition();
  // The shift adds to the current position, so call this once per placement.
  p.y += TallScreenOffset();
  target->SetLocalPosition(p);
}

void CanvasLayout::AdjustBottomUi(engine::Ref<engine::Transform> target) {
  if (target == nullptr) return;
  engine::Vector3 p = target->localPosition();
  p.y -= TallScreenOffset();
  target->SetLocalPosition(p);
}
