/*
 * Checks BonusPassState together with the records it creates. The test loads small master tables,
 * takes a record before any server answer, then feeds two progressions through Update and creates
 * a new record after each. A record holds a copy of the progress at the moment of CreateData, so a
 * later Update shows only in a record created or synced after it.
 */
#include "account/states/events/BonusPassState.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "masterdata/event/BonusPassDataBase.h"

namespace {

// Pass 1: tiers 1..3 (400, 800, 1200) and a stray tier of pass 1 after pass 2's rows.
void LoadPasses() {
  auto passes = std::make_shared<cBonusPassTable>();
  cBonusPassData pass;
  pass.id = 1;
  pass.ref_shop_id_zuv = 77;
  passes->table = {pass};
  auto tiers = std::make_shared<cBonusPassTierTable>();
  auto tier = [](int passId, int number, int req) {
    cBonusPassTierData row;
    row.pass_id = passId;
    row.tier = number;
    row.req = req;
    return row;
  };
  // The tier 4 row of pass 1 stands behind pass 2's row, outside the first run of pass 1 rows;
  // were it taken in, the record would hold 4 tiers instead of 3.
  tiers->table = {tier(1, 1, 400), tier(1, 2, 800), tier(1, 3, 1200), tier(2, 1, 100), tier(1, 4, 9999)};
  auto rewards = std::make_shared<cBonusPassTrackRewardTable>();
  BonusPassDataBase::Instance()->SetTables(passes, tiers, rewards);
}

pav::api::BonusPassProgression Progress(int tier, int points, bool premiumLocked, int freeReceived, int premiumReceived) {
  pav::api::BonusPassProgression p;
  p.pass_id = 1;
  p.tier = tier;
  p.progression = points;
  p.free_track = pav::api::BonusPassTrackStatus{false, freeReceived, 0};
  p.premium_track = pav::api::BonusPassTrackStatus{premiumLocked, premiumReceived, 0};
  return p;
}

TEST(BonusPassData, ProgressComesFromTheServerAndOnlyUnlockedTracksArePending) {
  engine::testing::World world;
  LoadPasses();
  BonusPassState state;
  auto fresh = state.CreateData(1);
  EXPECT_EQ(fresh->AchievedTier, 0) << "no progression yet";
  EXPECT_TRUE(fresh->GetTrackData(2)->IsLocked);
  EXPECT_EQ(fresh->GetTrackData(2)->ShopId, 77);
  EXPECT_FALSE(fresh->HasPendingReward());
  ASSERT_EQ(fresh->BaseTierDatas.size(), 3u) << "only the first block of the pass's tiers";
  EXPECT_EQ(fresh->GetMaxPoint(), 1200);

  // Tier 3 with 3 received leaves nothing open on track 1; track 2 has received 0 of 3 but is
  // locked.
  state.Update({Progress(3, 1500, true, 3, 0)});
  auto data = state.CreateData(1);
  EXPECT_EQ(data->Point, 1500);
  EXPECT_FALSE(data->HasPendingReward()) << "only the locked track 2 has tiers to receive";
  // Tier 7 against 2 received leaves track 1 with something to take, which is enough although
  // track 2 stays locked.
  state.Update({Progress(7, 1500, true, 2, 1)});
  data = state.CreateData(1);
  EXPECT_TRUE(data->HasPendingReward());
  data->SetAllReceived();
  // Track 1 goes from 2 to the achieved tier 7, not capped at the three loaded tiers.
  EXPECT_EQ(data->GetTrackData(1)->ReceivedTier, 7);
  EXPECT_EQ(data->GetTrackData(2)->ReceivedTier, 1) << "a locked track keeps its value";
  EXPECT_EQ(data->GetBaseTierData(2)->req, 800);
  EXPECT_EQ(data->GetTrackData(3), nullptr);
}

}  // namespace
