/*
 * Checks the stage periods, the lookups and the behaviour without tables, against a game clock set
 * by hand. The fixture gives the singleton small tables and keeps a writable pointer to the stage
 * table, which each period test refills with its own rows. The last test goes through Init
 * instead, with no tables to find.
 */
#include "masterdata/boardgame/SugorokuDataBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "masterdata/tables/LookupTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;

// Builds a stage that starts on 1 May 2024. An empty end or close text leaves that side of the
// period open.
cSugorokuData Stage(int id, const char* end, const char* close = "", bool myPage = false) {
  cSugorokuData row;
  row.stage_id = id;
  row.start_date = "2024/05/01 00:00:00";
  row.end_date = end;
  row.close_date = close;
  row.my_page_btn = myPage;
  return row;
}

class SugorokuDataBaseTest : public ::testing::Test {
 protected:
  SugorokuDataBaseTest() {
    // Noon on 9 May is the "now" that the dates in the tests are chosen around.
    masterdata_test::SetGameNow(DateTime(2024, 5, 9, 12, 0, 0));
    stages = std::make_shared<cSugorokuTable>();
    auto cells = std::make_shared<cSugorokuCellInfoTable>();
    cells->table.resize(2);
    cells->table[0].cell_category = 2, cells->table[0].ability_id = 1;
    cells->table[1].cell_category = 10100, cells->table[1].ability_id = 4;
    auto quests = std::make_shared<cSugorokuQuestTable>();
    // The values fill id, dice_add and deck_max in declaration order, so the 4 is deck_max.
    quests->table = {{9001, 2, 4}};
    // The database shares this stage table instead of copying it, so a later assignment to
    // stages->table is seen without another SetTables call.
    SugorokuDataBase::Instance()->SetTables(stages, std::make_shared<cSugorokuRewardTable>(), cells, quests);
  }

  engine::testing::World world;
  std::shared_ptr<cSugorokuTable> stages;
};

TEST_F(SugorokuDataBaseTest, TheCurrentStageIsTheOneEndingFirst) {
  // At noon on 9 May stage 3 is over and four remain. Stages 4 and 5 both end at 18:00 that day,
  // before stage 1, and the tie goes to 4 as the earlier row; stage 2 has no end and would win
  // only if no other stage had one.
  stages->table = {Stage(1, "2024/05/10 00:00:00"), Stage(2, ""), Stage(3, "2024/05/08 00:00:00"),
                   Stage(4, "2024/05/09 18:00:00"), Stage(5, "2024/05/09 18:00:00")};
  EXPECT_EQ(SugorokuDataBase::Instance()->GetSessionSugorokuData(false)->stage_id, 4);  // 3 has ended
  EXPECT_EQ(SugorokuDataBase::Instance()->GetSessionSugorokuListData(false).size(), 4u);
  // With no end dates at all, table order decides.
  stages->table = {Stage(6, ""), Stage(7, "")};
  EXPECT_EQ(SugorokuDataBase::Instance()->GetSessionSugorokuData(false)->stage_id, 6);
  // Start and end are the same moment, and it is already past, so no stage is current.
  stages->table = {Stage(8, "2024/05/01 00:00:00")};
  EXPECT_EQ(SugorokuDataBase::Instance()->GetSessionSugorokuData(false), nullptr);
}

TEST_F(SugorokuDataBaseTest, HomeButtonStagesOnlyWhenAsked) {
  // Stage 1 ends sooner but has no home-screen button, so the answer changes from 1 to 2 once the
  // button is required.
  stages->table = {Stage(1, "2024/05/10 00:00:00"), Stage(2, "2024/05/11 00:00:00", "", true)};
  EXPECT_EQ(SugorokuDataBase::Instance()->GetSessionSugorokuData(true)->stage_id, 2);
  EXPECT_EQ(SugorokuDataBase::Instance()->GetSessionSugorokuData(false)->stage_id, 1);
  ASSERT_EQ(SugorokuDataBase::Instance()->GetSessionSugorokuListData(true).size(), 1u);
}

TEST_F(SugorokuDataBaseTest, ReceivableUntilCloseAndABrokenDateIsOutOfTerm) {
  // Both stages ended on 8 May. Stage 1 closes on 12 May, so its rewards are still open on the
  // 9th, while the close date of stage 2 cannot be read.
  stages->table = {Stage(1, "2024/05/08 00:00:00", "2024/05/12 00:00:00"), Stage(2, "2024/05/08 00:00:00", "broken")};
  engine::Debug::ClearCaptured();
  EXPECT_FALSE(SugorokuDataBase::IsSessionSugorokuData(*SugorokuDataBase::Instance()->GetData(1)));
  EXPECT_TRUE(SugorokuDataBase::Instance()->IsReceivable(1));
  EXPECT_FALSE(SugorokuDataBase::Instance()->IsReceivable(2));
  // No row has id 3, so this covers the unknown id.
  EXPECT_FALSE(SugorokuDataBase::Instance()->IsReceivable(3));
  EXPECT_TRUE(SugorokuDataBase::Instance()->ReceivableEventExists());
  // The single error comes from IsReceivable(2). ReceivableEventExists found stage 1 first and did
  // not reach the broken row.
  EXPECT_EQ(masterdata_test::ErrorCount(), 1);
  masterdata_test::SetGameNow(DateTime(2024, 5, 12, 0, 0, 0));  // close is exclusive
  EXPECT_FALSE(SugorokuDataBase::Instance()->ReceivableEventExists());
}

TEST_F(SugorokuDataBaseTest, CellKindsAndQuests) {
  ASSERT_NE(SugorokuDataBase::Instance()->GetCellInfoData(10100), nullptr);
  // The row for category 10100 has ability_id 4, which is ForceBattle.
  EXPECT_EQ(SugorokuDataBase::Instance()->GetCellInfoData(10100)->AbilityType(), eSugorokuAbilityType::ForceBattle);
  EXPECT_EQ(SugorokuDataBase::Instance()->GetCellInfoData(40000), nullptr);
  EXPECT_EQ(SugorokuDataBase::Instance()->GetAllCellInfoData().size(), 2u);
  ASSERT_NE(SugorokuDataBase::Instance()->GetSugorokuQuestData(9001), nullptr);
  EXPECT_EQ(SugorokuDataBase::Instance()->GetSugorokuQuestData(9001)->deck_max, 4);
  EXPECT_EQ(SugorokuDataBase::Instance()->GetSugorokuQuestData(9002), nullptr);
}

TEST(SugorokuDataBaseInitTest, WithoutTablesNothingIsReceivable) {
  masterdata_test::MasterDataWorld w;
  engine::Debug::ClearCaptured();
  SugorokuDataBase::Instance()->Init();
  // One error is logged for each of the four tables that Init asks for.
  EXPECT_EQ(masterdata_test::ErrorCount(), 4);
  EXPECT_FALSE(SugorokuDataBase::Instance()->ReceivableEventExists());
  EXPECT_EQ(SugorokuDataBase::Instance()->GetSessionSugorokuData(false), nullptr);
  EXPECT_EQ(SugorokuDataBase::Instance()->GetCellInfoData(2), nullptr);
}

}  // namespace
