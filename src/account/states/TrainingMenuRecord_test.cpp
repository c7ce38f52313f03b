/*
 * Checks that a second save replaces quest 7's menus without touching quest 8, and that an unsaved
 * quest loads empty.
 */
#include "account/states/TrainingMenuRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(TrainingMenuRecord, SaveReplacesAndAnUnsavedQuestLoadsEmpty) {
  TrainingMenuRecord record;
  EXPECT_TRUE(record.Load(7).empty());
  record.Save(7, {1, 2});
  record.Save(8, {3});
  record.Save(7, {4});
  EXPECT_EQ(record.Load(7), std::vector<int>{4});
  EXPECT_EQ(record.Load(8), std::vector<int>{3});
}

}  // namespace
