#pragma once

#include <cstdint>

// The number of a character's unlocked side stories that carry a reward. Stands in until the
// story subsystem answers it; until then no side story is known, so the count is 0.
class OtherStoryRewardsStandIn {
 public:
  static std::int64_t CountUnlockedRewardOtherStories(int /*targetId*/) { return 0; }
};
