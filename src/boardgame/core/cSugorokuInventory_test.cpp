/*
 * Checks the reward records, the item names and the inventory built on both. The first tests pin
 * down merging, sharing and negation in cRewardInventory, which the later ones rely on for their
 * reward counts. The inventory tests then cover the zero limit, and finally one sample turn is
 * read by step, by cell and from a step on, and the result copied.
 */
#include "boardgame/core/cSugorokuInventory.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace {

// Cell 4 at step 10 gives 5 coins; cell 6 at step 12 gives 2 coins and a gem, and has the one item
// entry. In that entry "mystery" is no known name and must be skipped, while "dice" must end up in
// the dice count.
pav::api::SugorokuTurnContext InventoryTestTurn() {
  pav::api::SugorokuTurnContext turn;
  turn.rewards_in_turn = std::vector<pav::api::SugorokuCellReward>{
      {1, 4, 10, std::vector<pav::api::ResourceOrder>{{"item.coin", 5}}},
      {1, 6, 12, std::vector<pav::api::ResourceOrder>{{"item.coin", 2}, {"item.gem", 1}}},
  };
  turn.inv_items_in_turn = std::vector<pav::api::SugorokuCellInvItem>{
      {1, 6, 12, std::vector<pav::api::SugorokuInvItem>{{"fix_dice_3", 1}, {"mystery", 4}, {"dice", 2}}},
  };
  return turn;
}

TEST(cRewardInventory, RecordsMergeByCategoryAndNameAndLeaveAtZeroOrBelowUnlessPermitted) {
  engine::testing::World world;
  // Both rules run through the same steps, which shows that reaching exactly zero removes a record
  // either way and only a result below zero makes a difference.
  for (bool permitMinus : {false, true}) {
    SCOPED_TRACE(permitMinus);
    cRewardInventory inventory(permitMinus);
    inventory.Add("item.coin", 3);
    inventory.Add("item.coin", -3);
    EXPECT_TRUE(inventory.Rewards().empty()) << "3 then -3 leaves no record";

    inventory.Add("item.gem", 1);
    // 1 - 2 is -1: kept as a record if permitted, otherwise removed.
    inventory.Add("item.gem", -2);
    if (permitMinus) {
      ASSERT_EQ(inventory.Rewards().size(), 1u);
      EXPECT_EQ(inventory.Rewards()[0]->Count, -1);
    } else {
      EXPECT_TRUE(inventory.Rewards().empty());
    }
    // Empties the gem record left by the permitting pass, so that the ticket is the single record
    // in both.
    inventory.Clear();
    inventory.Add("item.ticket", -2);
    ASSERT_EQ(inventory.Rewards().size(), 1u) << "a new record keeps its amount either way";
    EXPECT_EQ(inventory.Rewards()[0]->Count, -2);
  }
}

TEST(cRewardInventory, ARecordAddedWholeIsSharedAndNegateFlipsEveryCount) {
  engine::testing::World world;
  cRewardInventory inventory;
  auto reward = std::make_shared<cRewardData>("item", "item.coin", 4);
  inventory.Add(reward);
  EXPECT_EQ(inventory.Rewards()[0], reward);
  // Merges into the record already held, which is the very object this test points to, so its
  // count goes from 4 to 6 outside the inventory too.
  inventory.Add(std::make_shared<cRewardData>("item", "item.coin", 2));
  EXPECT_EQ(reward->Count, 6);
  EXPECT_EQ(inventory.GetReward("item.coin"), reward);
  EXPECT_EQ(inventory.GetReward("item", "item.coin"), reward);
  EXPECT_EQ(inventory.GetReward("item", "Item.coin"), nullptr) << "names compare exactly";
  // The coin record grows from 6 to 7 and the gem gets a new record behind it, hence -7 and -1 in
  // that order after Negate.
  inventory.Add(std::vector<pav::api::ResourceOrder>{{"item.gem", 1}, {"item.coin", 1}});
  inventory.Negate();
  ASSERT_EQ(inventory.Rewards().size(), 2u);
  EXPECT_EQ(inventory.Rewards()[0]->Count, -7);
  EXPECT_EQ(inventory.Rewards()[1]->Count, -1);
}

TEST(cSugorokuItemTypeUtl, ServerNamesMapExactly) {
  // The None rows sit close to valid names: a face past 6, a missing face, a capital letter.
  const std::pair<const char*, eSugorokuItemType> names[] = {
      {"dice", eSugorokuItemType::Dice},
      {"fix_dice_1", eSugorokuItemType::FixDice_1},
      {"fix_dice_6", eSugorokuItemType::FixDice_6},
      {"fix_dice_7", eSugorokuItemType::None},
      {"fix_dice_", eSugorokuItemType::None},
      {"Dice", eSugorokuItemType::None},
      {"", eSugorokuItemType::None},
  };
  for (const auto& [name, type] : names) EXPECT_EQ(cSugorokuItemTypeUtl::Parse(name), type) << name;
  EXPECT_EQ(cSugorokuItemTypeUtl::Parse(std::nullopt), eSugorokuItemType::None);
  // Starts at a value that neither outcome writes, so both the 4 on success and the 0 on failure
  // are seen to be set.
  int face = -1;
  EXPECT_TRUE(cSugorokuItemTypeUtl::TryGetFixDiceNumber(eSugorokuItemType::FixDice_4, face));
  EXPECT_EQ(face, 4);
  EXPECT_FALSE(cSugorokuItemTypeUtl::TryGetFixDiceNumber(eSugorokuItemType::Dice, face));
  EXPECT_EQ(face, 0);
  EXPECT_EQ(cSugorokuItemTypeUtl::GetItemName(eSugorokuItemType::FixDice_2), "fix_dice_2");
  EXPECT_EQ(cSugorokuItemTypeUtl::GetItemName(eSugorokuItemType::Dice), "dice");
  EXPECT_EQ(cSugorokuItemTypeUtl::GetItemName(eSugorokuItemType::None), std::nullopt);
}

TEST(cSugorokuInventory, DiceAndItemsNeverGoNegativeUnlessPermitted) {
  cSugorokuInventory held;
  held.SetDiceCount(-1);
  EXPECT_EQ(held.DiceCount(), 0);
  held.AddItem(eSugorokuItemType::Dice, 3);
  EXPECT_EQ(held.DiceCount(), 3);
  EXPECT_FALSE(held.Items().has_value()) << "the dice are never an item";
  // 3 - 5 would be -2 and is held at 0.
  held.AddDiceCount(-5);
  EXPECT_EQ(held.DiceCount(), 0);
  held.RemoveItem(eSugorokuItemType::FixDice_2, 1);
  EXPECT_EQ(held.GetItemData(eSugorokuItemType::FixDice_2), nullptr) << "removing what is not held changes nothing";
  held.AddItem(eSugorokuItemType::FixDice_2, 2);
  // 2 - 2 erases the record but not the list, so Items() has a value that is empty.
  held.RemoveItem(eSugorokuItemType::FixDice_2, 2);
  EXPECT_EQ(held.GetItemCount(eSugorokuItemType::FixDice_2), 0);
  EXPECT_TRUE(held.Items()->empty());

  cSugorokuInventory difference(true);
  // The same removal that changed nothing above leaves -1 here, because this inventory permits
  // minus.
  difference.RemoveItem(eSugorokuItemType::FixDice_2, 1);
  difference.AddDiceCount(-2);
  EXPECT_EQ(difference.GetItemCount(eSugorokuItemType::FixDice_2), -1);
  EXPECT_EQ(difference.DiceCount(), -2);

  // Merging a whole inventory adds its dice unclamped.
  held.SetDiceCount(1);
  // The dice become 1 + -2 = -1, while the fixed die goes through AddItem, where 0 + -1 is
  // refused.
  held.Add(difference);
  EXPECT_EQ(held.DiceCount(), -1);
  EXPECT_EQ(held.GetItemCount(eSugorokuItemType::FixDice_2), 0);
}

TEST(cSugorokuInventory, TurnRewardsAreTakenByStepCellOrFromAStepOn) {
  engine::testing::World world;
  const auto turn = InventoryTestTurn();
  cSugorokuInventory byStep;
  // Takes both lists of step 12: 2 coins and a gem as two records, one fixed die and two dice.
  EXPECT_TRUE(byStep.AddRewardByStep(turn, 12));
  EXPECT_EQ(byStep.GetItemCount(eSugorokuItemType::FixDice_3), 1);
  EXPECT_EQ(byStep.DiceCount(), 2);
  ASSERT_EQ(byStep.Rewards().size(), 2u);
  // The match is exact, so step 11 does not pick up its neighbours 10 and 12.
  EXPECT_FALSE(byStep.AddRewardByStep(turn, 11));

  cSugorokuInventory byCell;
  EXPECT_TRUE(byCell.AddRewardByCellNumber(turn, 4));
  ASSERT_EQ(byCell.Rewards().size(), 1u);
  EXPECT_EQ(byCell.Rewards()[0]->Count, 5);

  cSugorokuInventory all;
  EXPECT_TRUE(all.AddInTurnReward(turn));
  ASSERT_EQ(all.Rewards().size(), 2u);
  EXPECT_EQ(all.Rewards()[0]->Count, 7) << "coin 5 and 2 merged";
  cSugorokuInventory later;
  // Starting from 11 leaves out the 5 coins of step 10, so just the 2 of step 12 remain.
  EXPECT_TRUE(later.AddInTurnReward(turn, 11));
  EXPECT_EQ(later.Rewards()[0]->Count, 2);
  EXPECT_FALSE(cSugorokuInventory().AddInTurnReward(turn, 13));

  // Built with the opposite rule, so that the change made by CopyFrom shows.
  cSugorokuInventory copy(true);
  copy.CopyFrom(all);
  EXPECT_FALSE(copy.PermitMinus()) << "the copy takes the source's rule";
  // Were the record shared, this coin would raise the source's count to 8 as well.
  copy.AddReward(std::vector<pav::api::ResourceOrder>{{"item.coin", 1}});
  EXPECT_EQ(all.Rewards()[0]->Count, 7) << "the copy's records are its own";
  EXPECT_EQ(copy.Rewards()[0]->Count, 8);
}

}  // namespace
