/*
 * Checks both halves of a draw: the context built from the account and the master data, and the
 * flags and pick-up result worked out from it. The answers are prize lists made by hand, with no
 * request sent. Each test puts its gachas into the world before Create looks them up.
 */
#include "gacha/GachaDrawContext.h"

#include <gtest/gtest.h>

#include "gacha/GachaTestSupport.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

namespace {

// The card number becomes the tail of the rid, as in "unit.card.103". The result is handed over as
// the base type, so the tested code has to find the unit fields by a cast.
std::shared_ptr<ServerData::ItemData> UnitPrize(int card, int level = 0, bool dup = false,
                                                std::vector<ServerData::ItemData> dupItems = {}) {
  auto unit = std::make_shared<ServerData::ItemDataUnit>();
  unit->rid = "unit.card." + std::to_string(card);
  unit->count = 1;
  unit->level = level;
  unit->isDup = dup;
  unit->dupItems = std::move(dupItems);
  return unit;
}

class DrawContextTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs on a world that did not
  // load.
  void SetUp() override { ASSERT_TRUE(world.Load()); }
  gacha_test::GachaWorld world;
};

TEST_F(DrawContextTest, NewThenPointUpAndNothingAtFiveAwakenings) {
  // 101 is held at the limit of 5 and 104 at 2, while 103 is not held at all.
  world.Own({{101, 5}, {104, 2}});
  cGachaStateData record;
  auto gacha = gacha_test::Gacha("g.1", "point", "stone", 300);
  world.SetGachas({gacha_test::Group("g", {gacha})});
  auto context = GachaDrawContext::Create(*GachaDataBase::Instance()->GetEnclosure("g.1"), 5, record);
  EXPECT_EQ(context->awakening.at(101), 5);

  // In order: 103 enters the map at 1 as new, its second copy raises it to 2, 101 stays at 5
  // without a flag, and 104 goes from 2 to 3.
  ServerData::ItemDataList prizes = {UnitPrize(103), UnitPrize(103), UnitPrize(101),
                                     UnitPrize(104, 7, true, {{"item.medal", 3}})};
  const auto entries = GachaDrawContext::GetMainPrizes(prizes, context->awakening);
  ASSERT_EQ(entries.size(), 4u);
  struct Flags {
    bool isNew, pointUp;
  } expected[] = {{true, false}, {false, true}, {false, false}, {false, true}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i]->IsNew, expected[i].isNew) << i;
    EXPECT_EQ(entries[i]->IsPointUP, expected[i].pointUp) << i;
  }
  EXPECT_EQ(entries[3]->Level, 7);
  EXPECT_TRUE(entries[3]->IsDup);
  ASSERT_EQ(entries[3]->DupItems.size(), 1u);
  EXPECT_EQ(entries[3]->DupItems[0].rid, "item.medal");
  EXPECT_EQ(context->awakening.at(104), 3);
}

TEST_F(DrawContextTest, PickupsComeFromTheEffectivePrizeTableAndMarkTheDraw) {
  auto prizes = std::make_shared<cGachaPrizeDataTable>();
  // Only the first row can become a pick-up: 104 is not marked, and gold is marked but is no unit.
  prizes->table = {{"p",
                    {{"p", 1, 1, "unit", "103", true, true},
                     {"p", 2, 1, "unit", "104", false, true},
                     {"p", 3, 1, "point", "gold", true, true}}}};
  auto gacha = gacha_test::Gacha("g.1", "point", "stone", 300);
  gacha.prize_table_id = "p";
  gacha.stamp_id = 3;
  world.SetGachas({gacha_test::Group("g", {gacha})}, nullptr, prizes);
  cGachaStateData record;
  auto context = GachaDrawContext::Create(*GachaDataBase::Instance()->GetEnclosure("g.1"), 5, record);
  EXPECT_EQ(context->pickups, std::vector<int>{103});
  ASSERT_TRUE(context->prevStampCardState.has_value()) << "a card with no record yet is an empty one";
  EXPECT_FALSE(context->prevStampCardState->IsCompleted);

  ServerData::DrawGachaResponseData answer;
  answer.mainPrizes = {UnitPrize(104)};
  // 104 is new to the account here, but being new does not make it a pick-up.
  EXPECT_FALSE(context->FillFromAnswer(answer, record));
  answer.mainPrizes = {UnitPrize(104), UnitPrize(103)};
  EXPECT_TRUE(context->FillFromAnswer(answer, record));
  // Two entries and not three: the second answer replaces the main prizes of the first.
  EXPECT_EQ(record.gachaDataArray.size(), 2u);
}

}  // namespace
