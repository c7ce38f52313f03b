#include "engine/core/StaticReset.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StaticReset, RunsNewestFirstAndKeepsRegistrations) {
  // Registrations stay for the life of the process, so the record they write must too.
  static auto* order = new std::vector<int>();
  engine::RegisterStaticReset([] { order->push_back(1); });
  engine::RegisterStaticReset([] { order->push_back(2); });
  engine::ResetAllStatics();
  engine::ResetAllStatics();
  // Other tests in this binary may have registered resets too; look at ours only.
  ASSERT_EQ(*order, (std::vector<int>{2, 1, 2, 1}));
}
