#pragma once

#include "engine/core/Vector2.h"

// The size every screen canvas is laid out for, and how screen pixels map onto it.
class CanvasLayout {
 public:
  static constexpr engine::Vector2 CanvasSize{1280.f, 720.f};

  // The size of one screen pixel in canvas units (1 without a screen).
  static float ScreenToCanvasScale();
};
