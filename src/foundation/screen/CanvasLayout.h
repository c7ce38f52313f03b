#pragma once

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

// The size every screen canvas is laid out for, and how screen pixels map onto it.
class CanvasLayout {
 public:
  static constexpr engine::Vector2 CanvasSize{1280.f, 720.f};

  // The size of one screen pixel in canvas units (1 without a screen).
  static float ScreenToCanvasScale();

  // How far a screen taller than the canvas shape reaches past the canvas above and below, in
  // canvas units; 0 for a screen of the canvas shape or wider.
  static float TallScreenOffset();
  // Moves a part anchored at the top up, or one anchored at the bottom down, by that reach.
  static void AdjustTopUi(engine::Ref<engine::Transform> target);
  static void AdjustBottomUi(engine::Ref<engine::Transform> target);
};
