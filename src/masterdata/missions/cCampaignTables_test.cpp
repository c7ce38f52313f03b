/*
 * Checks lookups and time windows of the event, bingo, bonus pass, login bonus and board tables.
 * Tests fill rows in memory or parse small JSON texts, then query them through the tables' own
 * methods. The fixture pins the game clock to noon on a fixed day, so term checks compare their
 * date texts with a known moment.
 */
#include "masterdata/missions/cCampaignTables.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "masterdata/boardgame/cSugorokuTables.h"
#include "masterdata/missions/cLoginBonusTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;

class CampaignTest : public ::testing::Test {
 protected:
  // The world member is constructed before this body runs, so the engine test world exists when
  // the clock is set.
  CampaignTest() { masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0)); }
  engine::testing::World world;
};

TEST_F(CampaignTest, GroupsAreKeyedByTheirFirstElementOnly) {
  // The first group is empty and must be passed over. The second holds 5 and 6 but answers to 5,
  // so asking for 6 reaches the third group, whose episode has id 3.
  const auto episodes = engine::json::ReadAs<cEveryonesKillEventEpisodeTable>(engine::json::Json::parse(R"({"table":[
      {"episodeData": []},
      {"episodeData": [{"id": 1, "episode_table_id": 5}, {"id": 2, "episode_table_id": 6}]},
      {"episodeData": [{"id": 3, "episode_table_id": 6}]}]})"));
  ASSERT_NE(episodes.GetData(5), nullptr);
  EXPECT_EQ(episodes.GetData(6)->episodeData.front().id, 3);
  EXPECT_EQ(episodes.GetData(0), nullptr);
  EXPECT_EQ(episodes.GetData(5)->episodeData.front().releaseId, -1);
}

TEST_F(CampaignTest, BingoLineByTypeAndIndex) {
  cBingoLineDataTable group;
  // Type is the third value and index the fourth; the first and last rows each match just one half
  // of the pair (1, 2).
  group.lineData = {{1, 9, 0, 2, {}}, {2, 9, 1, 2, {}}, {3, 9, 1, 0, {}}};
  ASSERT_NE(group.GetLineData(1, 2), nullptr);
  EXPECT_EQ(group.GetLineData(1, 2)->id, 2);
  EXPECT_EQ(group.GetLineData(3, 0), nullptr);
  cBingoLineTable lines;
  lines.table = {group};
  EXPECT_EQ(lines.GetLineDataTable(9), &lines.table[0]);
}

TEST_F(CampaignTest, BingoRunsFromItsStartWithoutEnd) {
  cBingoData bingo;
  bingo.start_dt = "2024/05/01 00:00:00";
  EXPECT_TRUE(bingo.IsRunning());
  EXPECT_EQ(bingo.EndDateTime(), std::nullopt);
  // Reusing the object checks that a changed text is read again and the earlier result is not
  // kept.
  bingo.start_dt = "2024/05/11 00:00:00";
  EXPECT_FALSE(bingo.IsRunning());
}

TEST_F(CampaignTest, KeyedLookups) {
  cEveryonesKillEventDataTable events;
  events.table.resize(2);
  events.table[0].id = 1;
  events.table[0].dataId = 40;
  events.table[1].id = 40;
  events.table[1].dataId = 41;
  // 40 is the dataId of one row and the id of the other; getting id 1 back proves that the key is
  // dataId.
  EXPECT_EQ(events.GetData(40)->id, 1);
  cEveryonesKillEventQuestTable quests;
  quests.table = {{1, 500, 30}};
  EXPECT_EQ(quests.GetQuestData(500)->maxTarget, 30);
  EXPECT_EQ(quests.GetQuestData(1), nullptr);
  cBingoSheetTable sheets;
  sheets.table = {{1, 7, {5, 6}}};
  EXPECT_EQ(sheets.GetData(7)->sheet_num_list.size(), 2u);
  const auto passes = engine::json::ReadAs<cBonusPassTable>(
      engine::json::Json::parse(R"({"table":[{"id":3,"ref_shop_id_zuv":77,"layout_id":2}]})"));
  ASSERT_NE(passes.Get(3), nullptr);
  EXPECT_EQ(passes.Get(3)->PremiumShopId(), 77);
  EXPECT_EQ(passes.Get(3)->LayoutPath(), "BonusPass/Layout/Layout_2/BonusPassPage.prefab");
}

TEST_F(CampaignTest, LoginBonusTerms) {
  cLoginBonus always;
  EXPECT_FALSE(always.HasTerm());
  EXPECT_TRUE(always.IsInTerm());
  cLoginBonus ended;
  // Equal to the pinned time, and the end is exclusive, so the term is already over.
  ended.end_dt = "2024/05/10 12:00:00";
  EXPECT_FALSE(ended.IsInTerm());
  cLoginBonus broken;
  // Month 13 cannot be parsed: the sheet still counts as having a term, but is not in it.
  broken.start_dt = "2024/13/45 00:00:00";
  EXPECT_FALSE(broken.IsInTerm());
  EXPECT_TRUE(broken.HasTerm());
}

TEST_F(CampaignTest, LoginBonusCellListByItsFirstCell) {
  cLoginBonusCellTable cells;
  cells.table.resize(2);
  cells.table[1].dayData.resize(2);
  cells.table[1].dayData[0].id = 10;
  cells.table[1].dayData[1].id = 11;
  EXPECT_EQ(cells.GetCellList(10), &cells.table[1]);
  EXPECT_EQ(cells.GetCellList(11), nullptr);
  EXPECT_EQ(cells.GetCellList(0), nullptr);  // the empty list never matches
}

TEST_F(CampaignTest, BoardCellsAndBackConnections) {
  std::vector<cSugorokuCellData> board(3);
  board[0].id = 1;
  board[0].connections = {3};
  board[1].id = 2;
  board[1].connections = {3};
  board[2].id = 3;
  board[2].values = {4, 5};
  cSugorokuCellData::FillBackConnections(board);
  // Cells 1 and 2 both lead to 3, so 3 gets their ids in board order.
  EXPECT_EQ(board[2].back_connections, (std::vector<int>{1, 2}));
  EXPECT_TRUE(board[0].back_connections.empty());
  EXPECT_EQ(board[0].value(), 0);
  EXPECT_EQ(board[2].value(), 4);
}

TEST_F(CampaignTest, BoardStageTerms) {
  cSugorokuData stage;
  stage.start_date = "2024/05/01 00:00:00";
  stage.end_date = "2024/05/05 00:00:00";
  EXPECT_FALSE(stage.IsPlayable());
  EXPECT_TRUE(stage.IsRewardReceivable());  // no close date: receivable from the start on
  // Rewards can outlive play: the stage ended on the 5th but stays receivable until this close
  // date, which the clock has also passed.
  stage.close_date = "2024/05/08 00:00:00";
  EXPECT_FALSE(stage.IsRewardReceivable());
  cSugorokuTable stages;
  stages.table = {stage};
  stages.table[0].stage_id = 8;
  EXPECT_NE(stages.GetData(8), nullptr);
  cSugorokuCellInfoData info;
  info.ability_id = 7;
  EXPECT_EQ(info.AbilityType(), eSugorokuAbilityType::Warp);
}

}  // namespace
