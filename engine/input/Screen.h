#pragma once

#include "engine/core/Rect.h"

namespace engine {

// The display. Tests and the headless client set it; the default is a 1280x720 landscape screen.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // The part of the screen not covered by notches or rounded corners, in pixels.
  static Rect safeArea();

  // Sets the size; the safe area becomes the whole screen. Sizes below 1 become 1.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(Rect area);
};

}  // namespace engine
