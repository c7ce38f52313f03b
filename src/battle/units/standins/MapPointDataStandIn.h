#pragma once

// STAND-IN for the map layout's route-point record: only the fields the route followers read.
// The map-records issue replaces this file with the loaded record.

#include <optional>
#include <string>

#include "engine/core/Vector2.h"

class cMapPointData1 {
 public:
  engine::Vector2 m_pos;
  std::string m_tag;
  int m_warp = 0;
  int m_wait = 0;
  int m_speed_scale = 0;
  std::optional<int> m_pointId;
};
