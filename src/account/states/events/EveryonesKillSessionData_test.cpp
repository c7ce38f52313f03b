/*
 * Tests Setup and the getters of EveryonesKillSessionData against a small set of master tables.
 * The fixture installs one event with six reward rows; each test then builds a server answer by
 * hand, passes it to Setup and reads the session back. Covered are the thresholds of each kind,
 * the order of the granted rewards, the null answer and an id without an event.
 */
#include "account/states/events/EveryonesKillSessionData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "masterdata/event/EveryonesKillEventDataBase.h"
#include "masterdata/tables/LookupTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/records/client/OtherResponseData.h"

namespace {

using K = eEveryonesKillEventRewardType;
using masterdata_test::MasterDataPlayerFake;

// Every row carries reward table id 7, the same as the event row in the fixture, which ties the
// rewards to the event.
cEveryonesKillEventReward KillRow(int id, K kind, int64_t target) {
  cEveryonesKillEventReward row;
  row.id = id;
  row.reward_table_id = 7;
  row.reward_kind = kind;
  row.target_num = target;
  row.reward = cReward("point", "stone", id);
  return row;
}

// over defaults to 0, which the session reports as not over.
pav::api::ResourceDeliverResult Grant(std::string rid, int inbox, int over = 0) {
  pav::api::ResourceDeliverResult result;
  result.rid = std::move(rid);
  result.inbox = inbox;
  result.over = over;
  return result;
}

// Members are built in declaration order, so the world exists before the master data player is
// installed, and both before the constructor body fills the tables.
class EveryonesKillSessionTest : public ::testing::Test {
 protected:
  EveryonesKillSessionTest() : player(MasterDataPlayerFake::Install()) {
    auto data = std::make_shared<cEveryonesKillEventDataTable>();
    data->table.resize(1);
    data->table[0].id = 1;
    // The tests pass 100 to Setup, so the event is found by dataId and not by the row id 1.
    data->table[0].dataId = 100;
    data->table[0].reward_table_id = 7;
    rewards = std::make_shared<cEveryonesKillEventRewardTable>();
    rewards->table.resize(1);
    // Own total 100 / 500 / 1000 in order; best in one battle listed out of order; all players one.
    rewards->table[0].rewardData = {KillRow(1, K::TOTAL_COUNT, 100),  KillRow(2, K::TOTAL_COUNT, 500),
                                    KillRow(3, K::TOTAL_COUNT, 1000), KillRow(4, K::MAX_COUNT, 1000),
                                    KillRow(5, K::MAX_COUNT, 500),    KillRow(6, K::EVERYONE_COUNT, 10)};
    EveryonesKillEventDataBase::Instance()->SetTables(data, rewards, std::make_shared<cEveryonesKillEventEpisodeTable>(),
                                                      std::make_shared<cEveryonesKillEventQuestTable>());
  }

  engine::testing::World world;
  std::shared_ptr<MasterDataPlayerFake> player;
  std::shared_ptr<cEveryonesKillEventRewardTable> rewards;
  EveryonesKillSessionData session;
};

TEST_F(EveryonesKillSessionTest, ThresholdsGiveReceivedNextAndRemainingPerKindInRowOrder) {
  ServerData::SubdueRaidResponseData answer;
  // The own total sits exactly on the 500 threshold, the best of 600 lies between its two
  // thresholds, and the count of all players equals its only one, so the three kinds cover
  // equality, row order and nothing left.
  answer.progress_of_self = 500;
  answer.progress_of_best = 600;
  answer.progress_of_everyone = 10;
  session.Setup(100, &answer);

  ASSERT_TRUE(session.EventData.has_value());
  EXPECT_TRUE(session.IsReceiveReward(1));
  EXPECT_TRUE(session.IsReceiveReward(2)) << "a count equal to the threshold has reached it";
  EXPECT_FALSE(session.IsReceiveReward(3));
  ASSERT_TRUE(session.IsNextReward(K::TOTAL_COUNT));
  EXPECT_EQ(session.GetNextReward(K::TOTAL_COUNT)->ID, 3);
  EXPECT_EQ(session.GetNextRewardTargetCount(K::TOTAL_COUNT), 1000);
  // 1000 - 500.
  EXPECT_EQ(session.GetNextRewardRemainCount(K::TOTAL_COUNT), 500);

  // 1000 listed before 500 at 600: the first row above the count, not the lowest threshold.
  ASSERT_NE(session.GetNextReward(K::MAX_COUNT), nullptr);
  EXPECT_EQ(session.GetNextReward(K::MAX_COUNT)->ID, 4);
  // Row 5 comes after the row picked as next and still counts as received, so the scan must not
  // stop at the first row above the count.
  EXPECT_TRUE(session.IsReceiveReward(5));

  // Every all-players reward reached: nothing next, no numbers.
  EXPECT_FALSE(session.IsNextReward(K::EVERYONE_COUNT));
  EXPECT_FALSE(session.GetNextRewardTargetCount(K::EVERYONE_COUNT).has_value());
  EXPECT_FALSE(session.GetNextRewardRemainCount(K::EVERYONE_COUNT).has_value());
  EXPECT_EQ(session.GetCheckKillCount(K::MAX_COUNT), 600);
  // A value outside the three kinds matches no case of the switch and falls through to 0.
  EXPECT_EQ(session.GetCheckKillCount(static_cast<K>(9)), 0);
}

TEST_F(EveryonesKillSessionTest, NewRewardsListOwnTotalThenBestThenAllPlayersWithDerivedGrantsInPlace) {
  ServerData::SubdueRaidResponseData answer;
  pav::api::ProgressRewardResult own;
  // The grants nest three deep: the card yields a shard, and the shard yields a coin. The nested
  // grants are filled in before unit is copied into own.rewards; later changes to unit would not
  // reach the answer.
  pav::api::ResourceDeliverResult unit = Grant("unit.card.3", 1);
  unit.derived = {Grant("item.shard", 5, 2)};
  unit.derived[0].derived = {Grant("wallet.coin", 7)};
  own.rewards = {unit, Grant("point.gold", 100)};
  pav::api::ProgressRewardResult best;
  best.rewards = {Grant("point.stone", 3)};
  pav::api::ProgressRewardResult everyone;
  everyone.rewards = {Grant("item.ticket", 1)};
  // Assigned in the reverse of the expected order, so the result can only come from the order
  // GetNewReward fixes.
  answer.rewards_of_everyone = std::vector<pav::api::ProgressRewardResult>{everyone};
  answer.rewards_of_best = std::vector<pav::api::ProgressRewardResult>{best};
  answer.rewards_of_self = std::vector<pav::api::ProgressRewardResult>{own};
  session.Setup(100, &answer);

  std::string order;
  for (const auto& reward : session.GetNewReward()) {
    order += reward.Rid + ":" + std::to_string(reward.Value) + (reward.IsOver ? "!" : "") + " ";
  }
  // Each grant is followed by what it yielded before its sibling comes: card, shard, coin, then
  // gold. The mark after the shard comes from its over of 2.
  EXPECT_EQ(order, "unit.card.3:1 item.shard:5! wallet.coin:7 point.gold:100 point.stone:3 item.ticket:1 ");

  // The next answer replaces the grants as a whole; no answer keeps what there is.
  ServerData::SubdueRaidResponseData quiet;
  session.Setup(100, &quiet);
  EXPECT_TRUE(session.GetNewReward().empty());
  // Planted by hand so that finding 42 again shows that the null answer wrote no counts.
  session.TotalKillCount = 42;
  session.Setup(100, nullptr);
  EXPECT_EQ(session.TotalKillCount, 42);
}

// Setup stores the id and the counts before it finds that there is no event data, so those survive
// while the reward lists stay empty. Even 5000 kills, above every own-total threshold, reach
// nothing here.
TEST_F(EveryonesKillSessionTest, AnIdWithoutEventRowHasNoViewNoNextAndNoReceived) {
  ServerData::SubdueRaidResponseData answer;
  answer.progress_of_self = 5000;
  session.Setup(999, &answer);
  EXPECT_EQ(session.ID, 999);
  EXPECT_EQ(session.TotalKillCount, 5000);
  EXPECT_FALSE(session.EventData.has_value());
  EXPECT_FALSE(session.IsNextReward(K::TOTAL_COUNT));
  EXPECT_FALSE(session.IsReceiveReward(1));
}

}  // namespace
