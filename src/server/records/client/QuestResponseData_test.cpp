/*
 * Checks how the reward holders take over a delivery result and a dropped item, and what the
 * start, finish, skip and choice holders contain before anything fills them. The conversions are
 * compared field by field, the new holders by their zeros, empty texts and unset optionals.
 */
#include "server/records/client/QuestResponseData.h"

#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace ServerData {
namespace {

TEST(QuestHolders, ResultItemTakesValueAndInboxWhateverDerivesFromIt) {
  engine::testing::World world;
  pav::api::ResourceDeliverResult result;
  result.rid = "item.a";
  result.val = 5;
  result.inbox = 1;
  // The nested result has its own id and count, so a conversion that used or added derived results
  // would not give item.a with 5.
  result.derived.push_back(pav::api::ResourceDeliverResult{"item.b", 9, 0, 1, 0, {}, ""});
  const ResultItemData item(result);
  EXPECT_EQ(item.rid, "item.a");
  EXPECT_EQ(item.count, 5);
  EXPECT_EQ(item.inbox, 1);
}

TEST(QuestHolders, DropItemTakesSlotAndOrder) {
  engine::testing::World world;
  const DropItemData drop(pav::api::QuestGameDropItem{3, pav::api::ResourceOrder{"item.drop", 2}});
  EXPECT_EQ(drop.slot, 3);
  EXPECT_EQ(drop.item.rid, "item.drop");
  EXPECT_EQ(drop.item.count, 2);
}

TEST(QuestHolders, NewHoldersStartAsTheServicesExpect) {
  engine::testing::World world;
  const FinishQuestResponseData finish;
  EXPECT_EQ(finish.result, "");
  EXPECT_EQ(finish.rank, 0);
  // Unset is not the same as an empty list: has_value would be true for a list without elements.
  EXPECT_FALSE(finish.auto_generate.has_value());
  EXPECT_FALSE(finish.loot_rewards.has_value());
  EXPECT_FALSE(finish.team_log_key.has_value());
  const SkipQuestResponseData skip;
  EXPECT_EQ(skip.num_of_exec, 0);
  EXPECT_FALSE(skip.auto_generate.has_value());
  const StartQuestResponseData start;
  EXPECT_EQ(start.txid, "");
  EXPECT_FALSE(start.drop_list.has_value());
  EXPECT_FALSE(start.sub_skill_list.has_value());
  const SelectCountData choice;
  EXPECT_EQ(choice.index, 0);
  EXPECT_EQ(choice.count, 0);
}

}  // namespace
}  // namespace ServerData
