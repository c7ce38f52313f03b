#pragma once

// STAND-IN for the battle's map manager as the tick, the end tests and the main-phase runs call
// it. Nothing here loads a map: the default answers are those of a map with no entries left and
// no further wave group. A test derives from it to drive an end test. The map-manager issue
// replaces this file.

#include <string>
#include <vector>

#include "engine/core/Vector2.h"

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
  // The map's width and height in pixels; none without a loaded layout.
  virtual engine::Vector2 GetMapSize() const { return {}; }
  // The lines of the challenge buffs in force.
  virtual std::vector<std::string> GetActivateBuffInfos() const { return {}; }
};
