#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A scripted player's deploys, issued through the command layer as a player's taps would be, so
// that a scripted run is recorded and replays like a played one.
class BattleDeployScript {
 public:
  // A deploy of the standby entry at `slot` (its place in the bar, which keeps deployed cards) to the
  // deploy point `pointId`, made before the tick whose battle time is `tick`.
  struct Deploy {
    int tick = 0;
    int slot = 0;
    int pointId = 0;
  };

  // The sample quest's deploys, as "tick:slot:point" items, comma separated.
  static constexpr const char* SampleScript = "30:0:1,120:1:2";
  // None when an item does not read as "tick:slot:point".
  static std::optional<std::vector<Deploy>> Parse(const std::string& text);
  // Issues the deploys of the script from *next on that are due at `tick` in the running battle;
  // a deploy waits, as a player would, until its card is ready and the pool can pay for it.
  static void Issue(const std::vector<Deploy>& script, std::size_t* next, int tick);
};
