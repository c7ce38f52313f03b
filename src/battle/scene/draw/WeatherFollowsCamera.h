#pragma once

#include "battle/stage/weather/WeatherObject.h"
#include "engine/core/GameObject.h"

// The weather's visual stays over the view: it moves to the main camera and scales with its size
// whenever the camera's setting changes.
class WeatherFollowsCamera {
 public:
  // Follows each weather the current battle's weather manager shows.
  static void Install();
  // Follows `weather` from now on, scaling from its present size.
  static void Follow(const engine::Ref<WeatherObject>& weather);
};
