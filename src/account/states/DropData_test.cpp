/*
 * Exercises the pick-up marks of DropData through its public methods. Each drop gets its own slot
 * number, so that two drops of the same item can be told apart in the results.
 */
#include "account/states/DropData.h"

#include <gtest/gtest.h>

namespace {

ServerData::DropItemData Drop(int slot, std::string rid) {
  ServerData::DropItemData d;
  d.slot = slot;
  d.item = ServerData::ItemData(std::move(rid), 1);
  return d;
}

// Reduces drops to their slots, which keeps the expectations short and still shows the order.
std::vector<int> Slots(const std::vector<ServerData::DropItemData>& drops) {
  std::vector<int> out;
  for (const auto& d : drops) out.push_back(d.slot);
  return out;
}

TEST(DropDataTest, PickedUpDropsOfTheQuestStartAreReportedInListOrder) {
  DropData drops;
  drops.SetDropItemList({Drop(1, "item.a"), Drop(2, "item.b"), Drop(3, "item.a")});
  EXPECT_EQ(drops.GetDropItemCount(), 0);
  EXPECT_TRUE(drops.AddDropItem("item.a"));
  EXPECT_TRUE(drops.AddDropItem("item.b"));
  // The second item.a, slot 3, stays out until it is picked up itself.
  EXPECT_EQ(Slots(drops.GetDropItemArray()), (std::vector<int>{1, 2}));
  EXPECT_TRUE(drops.AddDropItem("item.a"));   // the second entry of the same item
  EXPECT_FALSE(drops.AddDropItem("item.a"));  // none left
  EXPECT_FALSE(drops.AddDropItem("item.c"));
  EXPECT_EQ(Slots(drops.GetDropItemArray()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(drops.GetDropItemCount(), 3);
}

TEST(DropDataTest, ClearingAndRefillingStartsUnpicked) {
  DropData drops;
  EXPECT_FALSE(drops.AddDropItem("item.a"));
  drops.SetDropItemList({Drop(1, "item.a")});
  ASSERT_TRUE(drops.AddDropItem("item.a"));
  // The refill holds item.a again, so a mark left over from the first list would show in the
  // count.
  drops.SetDropItemList({Drop(4, "item.a"), Drop(5, "item.b")});
  EXPECT_EQ(drops.GetDropItemCount(), 0);
  EXPECT_EQ(drops.Entries().size(), 2u);
  drops.ClearDropItem();
  EXPECT_TRUE(drops.Entries().empty());
  EXPECT_FALSE(drops.AddDropItem("item.a"));
}

}  // namespace
