#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The battle state after one tick, as one number.
struct BattleTickHash {
  int tick = 0;
  uint64_t hash = 0;
};

// The hash of the running battle's rule state: a live run and its replay agree on every tick
// exactly when their hashes do. The client's record mode, the headless runner and the tests all
// take it from here, so that they compare the same thing.
class BattleStateHash {
 public:
  // The state now: time, core life, kills, the generator; every unit, enemy and token (index,
  // position, life, buffs with their time left, a unit's skill charges and timers); every talent
  // activation counted so far (and so the talents' counters); the deploy-cost pool and its refill count, the bars'
  // cool-downs and stock; area buffs; missiles in flight; and the commands carried out so far with their outcome (refused
  // summons too), so that a command applied at another tick changes the hash of the first tick
  // where the runs differ.
  static uint64_t Now();
  // One number for a whole run's hashes.
  static uint64_t Digest(const std::vector<BattleTickHash>& hashes);
  // The first tick where the two lists differ (also by length); none when equal.
  static std::optional<int> FirstDifference(const std::vector<BattleTickHash>& a, const std::vector<BattleTickHash>& b);
};
