/*
 * Exercises the pass lookups over small hand-made tables. The fixture installs them in the
 * singleton before each of its tests, with rows laid out so that a wrong scan or order shows:
 * split runs, reward rows with equal keys and a resource id shared by two passes. The last test
 * does without the fixture and fills the cache instead, so that the tables arrive through Init.
 */
#include "masterdata/event/BonusPassDataBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "masterdata/tables/LookupTestSupport.h"

namespace {

cBonusPassTierData Tier(int id, int pass, int tier, int req) {
  cBonusPassTierData row;
  row.id = id;
  row.pass_id = pass;
  row.tier = tier;
  row.req = req;
  return row;
}

cBonusPassTrackRewardData TrackReward(int id, int pass, int track, int tier) {
  cBonusPassTrackRewardData row;
  row.id = id;
  row.pass_id = pass;
  row.track = track;
  row.tier = tier;
  return row;
}

class BonusPassDataBaseTest : public ::testing::Test {
 protected:
  BonusPassDataBaseTest() {
    auto passes = std::make_shared<cBonusPassTable>();
    passes->table.resize(2);
    passes->table[0].id = 1;
    passes->table[0].ref_premium_track_unlock_rid = "item.bnspass.unlock_1";
    passes->table[0].unlock_item_name = "Pass key";
    passes->table[0].unlock_item_text = "Opens the second track";
    passes->table[0].ref_prog_point_rid = "item.bnspass.point_1";
    passes->table[0].prog_point_name = "Pass point";
    passes->table[0].prog_point_text = "Earned in battle";
    passes->table[1].id = 2;
    passes->table[1].ref_prog_point_rid = "item.bnspass.unlock_1";  // the first pass answers first
    passes->table[1].prog_point_name = "Other";
    auto tiers = std::make_shared<cBonusPassTierTable>();
    // By pass the rows read 2, 1, 1, 2, 1, so each pass has a row cut off from its first run.
    tiers->table = {Tier(1, 2, 1, 10), Tier(2, 1, 1, 100), Tier(3, 1, 2, 200), Tier(4, 2, 2, 20), Tier(5, 1, 3, 300)};
    auto rewards = std::make_shared<cBonusPassTrackRewardTable>();
    // Rows 2 and 3 have the same pass, track and tier, so table order alone decides between them.
    rewards->table = {TrackReward(1, 1, 1, 1), TrackReward(2, 1, 2, 1), TrackReward(3, 1, 2, 1), TrackReward(4, 2, 1, 1)};
    BonusPassDataBase::Instance()->SetTables(passes, tiers, rewards);
  }
  // Members are constructed before the constructor's body runs, so the world already exists when
  // the body installs the tables.
  engine::testing::World world;
};

TEST_F(BonusPassDataBaseTest, RowsOfAPassEndAtTheFirstRowOfAnother) {
  const auto tiers = BonusPassDataBase::Instance()->GetTierListByPassId(1);
  ASSERT_EQ(tiers.size(), 2u);  // tier 3 stands apart and is not reached
  EXPECT_EQ(tiers[0]->id, 2);
  EXPECT_EQ(tiers[1]->id, 3);
  // Pass 2 starts at the first row and its run ends at the second, which leaves out the row with
  // id 4.
  EXPECT_EQ(BonusPassDataBase::Instance()->GetTierListByPassId(2).size(), 1u);
  EXPECT_TRUE(BonusPassDataBase::Instance()->GetTierListByPassId(3).empty());
  EXPECT_EQ(BonusPassDataBase::Instance()->GetTrackRewardListByPassId(1).size(), 3u);
}

TEST_F(BonusPassDataBaseTest, PassesAndTrackRewards) {
  ASSERT_NE(BonusPassDataBase::Instance()->Get(2), nullptr);
  EXPECT_EQ(BonusPassDataBase::Instance()->Get(3), nullptr);
  EXPECT_EQ(BonusPassDataBase::Instance()->GetTrackRewardData(1, 2, 1)->id, 2);  // the first match
  EXPECT_EQ(BonusPassDataBase::Instance()->GetTrackRewardData(2, 1, 1)->id, 4);
  // Pass 2 has a row for track 1 and tier 1 only, so a match on two of the three keys must not be
  // enough.
  EXPECT_EQ(BonusPassDataBase::Instance()->GetTrackRewardData(2, 2, 1), nullptr);
}

TEST_F(BonusPassDataBaseTest, NamesOfThePassesOwnItems) {
  struct Case {
    const char* rid;
    const char* name;
    const char* text;
  } cases[] = {{"item.bnspass.unlock_1", "Pass key", "Opens the second track"},
               {"item.bnspass.point_1", "Pass point", "Earned in battle"},
               {"item.bnspass.none", "", ""}};
  for (const auto& c : cases) {
    const auto [name, text] = BonusPassDataBase::Instance()->GetInternalItemInfoByRid(c.rid);
    EXPECT_EQ(name, c.name) << c.rid;
    EXPECT_EQ(text, c.text) << c.rid;
  }
}

TEST(BonusPassDataBaseInitTest, InitTakesTheTablesFromTheCache) {
  masterdata_test::MasterDataWorld w;
  cBonusPassTable passes;
  passes.table.resize(1);
  passes.table[0].id = 9;
  ASSERT_TRUE(masterdata_test::CacheTable(w, pav::database::DataBaseManager::FILE_NAME_BONUS_PASS, passes));
  // Drops what was captured before, so that the count below covers Init alone.
  engine::Debug::ClearCaptured();
  BonusPassDataBase::Instance()->Init();
  // Only the pass table was put in the cache; the tier and reward tables are missed, with one
  // error each.
  EXPECT_EQ(masterdata_test::ErrorCount(), 2);
  // The misses do not keep the table that was found from being installed.
  ASSERT_NE(BonusPassDataBase::Instance()->Get(9), nullptr);
  EXPECT_TRUE(BonusPassDataBase::Instance()->GetTierListByPassId(9).empty());
}

}  // namespace
