/*
 * Tests the everyone's-kill lookups against small tables built in the fixture's constructor, with
 * a fake player that maps data ids to event ids and a clock fixed at 2024/05/10 12:00:00. The
 * database is a singleton, so tables set by one test stay in it until the next SetTables() or
 * Init(). Tests adjust the fake's map or the event table before a lookup, which builds its record
 * from their current content.
 */
#include "masterdata/event/EveryonesKillEventDataBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "masterdata/tables/LookupTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;
using K = eEveryonesKillEventRewardType;
using masterdata_test::MasterDataPlayerFake;

// No dates are set here, and a row without them counts as open.
cEveryonesKillEventData Event(int id, int dataId, int rewards, int episodes) {
  cEveryonesKillEventData row;
  row.id = id;
  row.dataId = dataId;
  row.name = "raid " + std::to_string(dataId);
  row.price_category = "item";
  row.price_name = "raid_ticket";
  row.price = 2;
  row.reward_table_id = rewards;
  row.episode_table_id = episodes;
  return row;
}

cEveryonesKillEventReward Reward(int id, int group, K kind, int64_t target) {
  cEveryonesKillEventReward row;
  row.id = id;
  row.reward_table_id = group;
  row.reward_kind = kind;
  row.target_num = target;
  // The count equals the row id, so a test can tell from Reward.Count() which row it got.
  row.reward = cReward("point", "stone", id);
  return row;
}

class EveryonesKillEventDataBaseTest : public ::testing::Test {
 protected:
  EveryonesKillEventDataBaseTest() : player(MasterDataPlayerFake::Install()) {
    masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0));
    data = std::make_shared<cEveryonesKillEventDataTable>();
    // Row ids 1 and 2 differ from data ids 100 and 200, so a lookup by the wrong id shows. Event
    // 100 uses reward group 7 and episode group 8, which exist below; event 200 asks for group 9,
    // which neither table has.
    data->table = {Event(1, 100, 7, 8), Event(2, 200, 9, 9)};
    // Ends event 100 before the fixed clock, so GetEnableEvent must pass over it and take event
    // 200.
    data->table[0].ed_date = "2024/05/01 00:00:00";
    auto rewards = std::make_shared<cEveryonesKillEventRewardTable>();
    rewards->table.resize(1);
    rewards->table[0].rewardData = {Reward(1, 7, K::TOTAL_COUNT, 50), Reward(2, 7, K::EVERYONE_COUNT, 1000),
                                    Reward(3, 7, K::TOTAL_COUNT, 10), Reward(4, 7, K::MAX_COUNT, 5)};
    auto episodes = std::make_shared<cEveryonesKillEventEpisodeTable>();
    episodes->table.resize(1);
    episodes->table[0].episodeData.resize(2);
    // The second episode gets no group id, yet the group is found and both of its episodes are
    // returned.
    episodes->table[0].episodeData[0].episode_table_id = 8;
    episodes->table[0].episodeData[0].story_id = 31;
    episodes->table[0].episodeData[1].story_id = 32;
    auto quests = std::make_shared<cEveryonesKillEventQuestTable>();
    quests->table = {{1, 5001, 40}};
    EveryonesKillEventDataBase::Instance()->SetTables(data, rewards, episodes, quests);
  }

  // Declared first, so it is set up before the fake player and torn down after it.
  engine::testing::World world;
  std::shared_ptr<MasterDataPlayerFake> player;
  std::shared_ptr<cEveryonesKillEventDataTable> data;
};

TEST_F(EveryonesKillEventDataBaseTest, RecordByDataIdWithRewardsPerKindInRowOrder) {
  player->eventIdsByTable[100] = 42;
  const auto record = EveryonesKillEventDataBase::Instance()->GetData(100);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->ID, 100);
  EXPECT_EQ(record->EventId, 42);
  EXPECT_EQ(record->TicketName, "raid_ticket");
  EXPECT_EQ(record->TicketNum, 2);
  const auto* total = record->GetRewardDataFromType(K::TOTAL_COUNT);
  ASSERT_NE(total, nullptr);
  ASSERT_EQ(total->size(), 2u);
  EXPECT_EQ((*total)[0].ID, 1);  // row order, not sorted by threshold
  EXPECT_EQ((*total)[1].TargetCount, 10);
  EXPECT_EQ(record->GetRewardDataFromType(K::EVERYONE_COUNT)->size(), 1u);
  EXPECT_EQ(record->GetRewardDataFromType(K::MAX_COUNT)->at(0).Reward.Count(), 4);
  ASSERT_TRUE(record->GetEpisodeList().has_value());
  EXPECT_EQ(record->GetEpisodeList()->at(1).story_id, 32);
  EXPECT_FALSE(EveryonesKillEventDataBase::Instance()->GetData(1).has_value());  // by data id, not row id
}

TEST_F(EveryonesKillEventDataBaseTest, MissingGroupsAndEventGiveEmptyListsAndOneLoggedLine) {
  engine::Debug::ClearCaptured();
  const auto record = EveryonesKillEventDataBase::Instance()->GetData(200);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->EventId, 0);
  ASSERT_EQ(masterdata_test::ErrorCount(), 1);
  EXPECT_EQ(engine::Debug::Captured().back().message, "イベントリストに紐づけられたIDが設定されていません : 200");
  EXPECT_EQ(record->GetRewardList().size(), 3u);
  EXPECT_TRUE(record->GetRewardDataFromType(K::TOTAL_COUNT)->empty());
  EXPECT_FALSE(record->GetEpisodeList().has_value());
}

TEST_F(EveryonesKillEventDataBaseTest, EnabledEventAndQuestTargets) {
  player->eventIdsByTable[200] = 43;
  const auto enabled = EveryonesKillEventDataBase::Instance()->GetEnableEvent();
  ASSERT_TRUE(enabled.has_value());
  EXPECT_EQ(enabled->ID, 200);
  // The database shares this table, so the change is seen without another SetTables(). A broken
  // start date closes event 200, with one error logged.
  data->table[1].st_date = "broken";
  engine::Debug::ClearCaptured();
  EXPECT_FALSE(EveryonesKillEventDataBase::Instance()->GetEnableEvent().has_value());
  EXPECT_EQ(masterdata_test::ErrorCount(), 1);

  EXPECT_EQ(EveryonesKillEventDataBase::Instance()->GetMaxTargetInEventQuest(5001), 40);
  EXPECT_EQ(EveryonesKillEventDataBase::Instance()->GetMaxTargetInEventQuest(5002), 0);
}

TEST(EveryonesKillEventDataBaseInitTest, WithoutTablesEverythingAnswersNone) {
  masterdata_test::MasterDataWorld w;
  engine::Debug::ClearCaptured();
  // Init() replaces whatever tables an earlier test left; with none in the cache, each of the four
  // loads logs an error.
  EveryonesKillEventDataBase::Instance()->Init();
  EXPECT_EQ(masterdata_test::ErrorCount(), 4);
  EXPECT_FALSE(EveryonesKillEventDataBase::Instance()->GetData(100).has_value());
  EXPECT_FALSE(EveryonesKillEventDataBase::Instance()->GetEnableEvent().has_value());
  EXPECT_EQ(EveryonesKillEventDataBase::Instance()->GetMaxTargetInEventQuest(5001), 0);
}

}  // namespace
