#pragma once

#include "engine/core/Vector2.h"

// Where a group page puts its standing picture; resource 0 takes the first pick-up unit.
struct cGachaStandingPictureData {
  bool enableStandingPicture = false;
  int resourceId = 0;
  engine::Vector2 position{0.f, 0.f};
  engine::Vector2 mulScale{1.f, 1.f};
};
