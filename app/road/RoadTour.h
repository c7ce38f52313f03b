#pragma once

#include <functional>
#include <string>

#include "RoadDriver.h"

// The second built-in touch script: from the title to the home scene, then each menu and
// sub-menu of the home hub opened once through the entry points the client offers and closed
// again as a player closes it, back home every time. Its operations are installed beside the
// road's own.
class RoadTour {
 public:
  // The name `--script` takes for it.
  static constexpr const char* Name = "tour";
  static const char* Script();

  // homeShown: whether the home scene has shown its first state; echo prints one step's line.
  static void Install(RoadDriver& driver, std::function<bool()> homeShown, std::function<void(const std::string&)> echo);
};
