#pragma once

// STAND-IN for the battle's core markers, as far as target ordering asks them: the marker
// positions set by whoever builds the stage (tests here) and the distance key to the nearest.
// The cores issue replaces this file.

#include <cstdint>
#include <limits>
#include <vector>

#include "battle/units/objects/BattleMath.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Singleton.h"

class CoreManagerStandIn : public Singleton<CoreManagerStandIn> {
 public:
  void SetCorePositions(std::vector<engine::Vector3> positions) { m_corePositions = std::move(positions); }
  // truncate(100 x squared planar distance) to the nearest core; the largest int without cores.
  int GetCoreDistance(engine::Vector3 position) const {
    int best = std::numeric_limits<int>::max();
    for (const engine::Vector3& core : m_corePositions) {
      const float dx = core.x - position.x;
      const float dy = core.y - position.y;
      best = std::min(best, BattleTruncToInt(100.f * (dx * dx + dy * dy)));
    }
    return best;
  }

 private:
  std::vector<engine::Vector3> m_corePositions;
};
