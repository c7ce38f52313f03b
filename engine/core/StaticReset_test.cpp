#include "engine/core/StaticReset.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StaticReset, RunsNewestFirstAndKeepsRegistrations) {
  std::vector<int> order;
  engine::RegisterStaticReset([&] { order.push_back(1); });
  engine::RegisterStaticReset([&] { order.push_back(2); });
  engine::ResetAllStatics();
  engine::ResetAllStatics();
  // Other tests in this binary may have registered resets too; look at ours only.
  ASSERT_EQ(order, (std::vector<int>{2, 1, 2, 1}));
}
