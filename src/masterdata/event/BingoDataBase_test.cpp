/*
 * Tests the bingo records from joined tables to cached results, with the game clock held at a
 * fixed moment. The fixture puts three campaigns into the singleton before each of its tests,
 * which also clears records left by an earlier one. A separate test outside the fixture goes
 * through Init and the table cache instead.
 */
#include "masterdata/event/BingoDataBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "masterdata/tables/LookupTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;

// The period is left unset, which leaves the campaign running unless a test fills in a date.
cBingoData Campaign(int id, int lineGroup, bool myPage = false) {
  cBingoData row;
  row.id = id;
  row.table_id = lineGroup;
  row.my_page_btn = myPage;
  row.price_category = "item";
  row.price_name = "bingo_ticket";
  row.price = 1;
  row.rewards = cBingoCompleteRewardTable({cReward("point", "stone", 300)});
  return row;
}

cBingoLine Line(int group, int type, int index, int64_t stones) {
  cBingoLine line;
  line.group_id = group;
  line.lineType = type;
  line.lineIndex = index;
  line.reward = cBingoLineRewardTable({cReward("point", "stone", stones)});
  return line;
}

class BingoDataBaseTest : public ::testing::Test {
 protected:
  BingoDataBaseTest() {
    // Running checks compare against this time, so it has to be set for the period tests to be
    // repeatable.
    masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0));
    bingo = std::make_shared<cBingoTable>();
    bingo->table = {Campaign(1, 50), Campaign(2, 60, true), Campaign(3, 50, true)};
    // The end is exclusive: an end equal to the current time means campaign 1 is already over.
    bingo->table[0].end_dt = "2024/05/10 12:00:00";  // ended now
    lines = std::make_shared<cBingoLineTable>();
    lines->table.resize(1);
    // Group 50 serves campaigns 1 and 3, while campaign 2 points at group 60, which has no lines.
    // The last line has row index 6, one past the sheet's 0 to 5, to show that it is dropped.
    lines->table[0].lineData = {Line(50, 0, 0, 10), Line(50, 0, 5, 15), Line(50, 1, 2, 20),
                                Line(50, 2, 0, 30), Line(50, 3, 0, 40), Line(50, 0, 6, 99)};
    sheets = std::make_shared<cBingoSheetTable>();
    // The only sheet belongs to campaign 3, so campaign 2 ends up without numbers.
    sheets->table = {{1, 3, {7, 8, 9}}};
    BingoDataBase::Instance()->SetTables(bingo, lines, sheets);
  }

  engine::testing::World world;
  std::shared_ptr<cBingoTable> bingo;
  std::shared_ptr<cBingoLineTable> lines;
  std::shared_ptr<cBingoSheetTable> sheets;
};

TEST_F(BingoDataBaseTest, RecordCarriesTicketRewardsLinesAndSheet) {
  const auto data = BingoDataBase::Instance()->GetBingoData(3);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->ID(), 3);
  EXPECT_EQ(data->Ticket().name, "bingo_ticket");
  ASSERT_EQ(data->CompleteReward().size(), 1u);
  EXPECT_EQ(data->CompleteReward()[0].Count(), 300);
  EXPECT_EQ(data->SheetNumbers(), (std::vector<int>{7, 8, 9}));
  struct Case {
    int type, index;
    // The three zero cases are a row with no data, the row beyond the sheet and a second diagonal
    // index.
    int64_t stones;  // 0: no line
  } cases[] = {{0, 0, 10}, {0, 5, 15}, {1, 2, 20}, {2, 0, 30}, {3, 0, 40}, {0, 1, 0}, {0, 6, 0}, {2, 1, 0}};
  for (const auto& c : cases) {
    const auto* reward = data->GetLineReward(c.type, c.index);
    if (c.stones == 0) {
      EXPECT_EQ(reward, nullptr) << c.type << "/" << c.index;
    } else {
      ASSERT_NE(reward, nullptr) << c.type << "/" << c.index;
      EXPECT_EQ(reward->at(0).Count(), c.stones);
    }
  }
  // No line group and no sheet: an empty record, not a failure.
  const auto bare = BingoDataBase::Instance()->GetBingoData(2);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->GetLineReward(0, 0), nullptr);
  EXPECT_TRUE(bare->SheetNumbers().empty());
  EXPECT_EQ(BingoDataBase::Instance()->GetBingoData(4), nullptr);
}

TEST_F(BingoDataBaseTest, RecordIsSharedUntilTheNextLoad) {
  const auto first = BingoDataBase::Instance()->GetBingoData(3);
  // Comparing the pointers shows that the same record is returned, not an equal copy.
  EXPECT_EQ(BingoDataBase::Instance()->GetBingoData(3), first);
  bingo->table[2].name = "renamed";  // a new load replaces the tables and forgets the records
  // The fixture shares its table with the singleton, so the rename is already in the row; this
  // call is what drops the cached record.
  BingoDataBase::Instance()->SetTables(bingo, lines, sheets);
  const auto second = BingoDataBase::Instance()->GetBingoData(3);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Name(), "renamed");
}

TEST_F(BingoDataBaseTest, RunningCampaigns) {
  EXPECT_FALSE(BingoDataBase::Instance()->IsSessionBingoData(1));
  EXPECT_TRUE(BingoDataBase::Instance()->IsSessionBingoData(2));
  EXPECT_FALSE(BingoDataBase::Instance()->IsSessionBingoData(9));
  // Campaign 1 has ended, so the first running row in table order is campaign 2.
  EXPECT_EQ(BingoDataBase::Instance()->GetIsSessionBingoData(false)->ID(), 2);
  bingo->table[1].start_dt = "broken";
  bingo->table[0].my_page_btn = true;
  // An empty end means no end, so campaign 1 runs again, whereas the unreadable start above stops
  // campaign 2.
  bingo->table[0].end_dt.clear();
  BingoDataBase::Instance()->SetTables(bingo, lines, sheets);
  engine::Debug::ClearCaptured();
  // The search stops at campaign 1 and never reaches the broken row, so nothing is logged yet.
  EXPECT_EQ(BingoDataBase::Instance()->GetIsSessionBingoData(true)->ID(), 1);
  bingo->table[0].my_page_btn = false;
  // Without its button campaign 1 is passed over, the broken campaign 2 is tested and logged, and
  // campaign 3 is the answer.
  EXPECT_EQ(BingoDataBase::Instance()->GetIsSessionBingoData(true)->ID(), 3);
  EXPECT_EQ(masterdata_test::ErrorCount(), 1);  // the broken row logs once
}

TEST_F(BingoDataBaseTest, ImagePaths) {
  EXPECT_EQ(BingoDataBase::GetButtonImagePath("btn_01"), "Bingo/UI/btn_01.png");
  EXPECT_EQ(BingoDataBase::GetBgPath("bg_01"), "Bingo/Bg/bg_01.png");
  EXPECT_EQ(BingoDataBase::GetTitleLogoImagePath("logo"), "Bingo/TitleLogo/logo.png");
}

TEST(BingoDataBaseInitTest, InitTakesTheThreeTablesAndMissingOnesAreLogged) {
  masterdata_test::MasterDataWorld w;
  cBingoTable bingo;
  bingo.table = {Campaign(5, 1)};
  ASSERT_TRUE(masterdata_test::CacheTable(w, pav::database::DataBaseManager::FILE_NAME_BINGO_DATA, bingo));
  engine::Debug::ClearCaptured();
  BingoDataBase::Instance()->Init();
  // Only the campaign table was cached, so the line and sheet tables log one error each.
  EXPECT_EQ(masterdata_test::ErrorCount(), 2);
  // The campaign is still usable without the other two tables; it merely has no sheet numbers.
  ASSERT_NE(BingoDataBase::Instance()->GetBingoData(5), nullptr);
  EXPECT_TRUE(BingoDataBase::Instance()->GetBingoData(5)->SheetNumbers().empty());
}

}  // namespace
