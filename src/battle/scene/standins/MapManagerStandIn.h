#pragma once

// STAND-IN for the battle's map manager as the tick, the end tests and the main-phase runs call
// it. Nothing here loads a map: the default answers are those of a map with no entries left and
// no further wave group. A test derives from it to drive an end test. The map-manager issue
// replaces this file.

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

class MapManager {
 public:
  virtual ~MapManager() = default;

  // Entries and battle events of the tick.
  virtual void EarlyAction() {}
  // Timed deploys of the tick.
  virtual void LateAction() {}
  virtual bool IsAllEventFinished(bool /*checkEntry*/, bool /*checkEvent*/) const { return true; }
  // True when a further wave group was opened.
  virtual bool CallNextGroup() { return false; }
  // The lines of the challenge buffs in force.
  virtual std::vector<std::string> GetActivateBuffInfos() const { return {}; }
  // Authored pixel position (y down, from the top-left) to battle position (units from the map
  // centre, y up), for a map of m_mapSize pixels (none loaded here: 0 x 0).
  virtual engine::Vector3 ConvertOriginalPosToOperatePos(engine::Vector3 position) const {
    return {position.x / 100.f - m_mapSize.x / 200.f, m_mapSize.y / 200.f - position.y / 100.f, 0.f};
  }
  engine::Vector2 m_mapSize;
};
