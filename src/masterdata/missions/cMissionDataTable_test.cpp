/*
 * Checks mission counters, panel detection, release terms and the panel record. The game clock is
 * pinned to noon, and the valid term dates sit on that second or one second after it, so an
 * inclusive end or an exclusive start would fail.
 */
#include "masterdata/missions/cMissionDataTable.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;

class MissionTest : public ::testing::Test {
 protected:
  MissionTest() { masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0)); }
  engine::testing::World world;
};

TEST_F(MissionTest, CounterFullName) {
  cMissionData row;
  row.category = eMissionType::Daily;
  EXPECT_EQ(row.CounterFullName(), "");
  row.counterName = "quest_clear";
  EXPECT_EQ(row.CounterFullName(), "2.quest_clear");
}

TEST_F(MissionTest, BestSubjugationCountsAsOne) {
  cMissionData row;
  row.count = 5000;
  EXPECT_EQ(row.Count(), 5000);
  EXPECT_EQ(row.GetConditionCounter(1234), 1234);
  // 50 is ConditionEndlessChallengeBestSubjugation, which turns both goal and counter into 1.
  row.condition = 50;
  EXPECT_EQ(row.Count(), 1);
  EXPECT_EQ(row.GetConditionCounter(1234), 1);
}

TEST_F(MissionTest, OnlyStartDashIsAPanelMission) {
  cMissionData row;
  row.category = eMissionType::BeginnerPanel;
  EXPECT_FALSE(row.IsPanelMission());
  row.category = eMissionType::StartDashPanel;
  EXPECT_TRUE(row.IsPanelMission());
}

TEST_F(MissionTest, ReleasedFromStartUntilBeforeEnd) {
  struct Case {
    const char* start;
    const char* end;
    bool released;
  } cases[] = {{"", "", true},
               {"2024/05/10 12:00:00", "", true},
               {"2024/05/10 12:00:01", "", false},
               {"", "2024/05/10 12:00:00", false},
               {"", "2024/05/10 12:00:01", true},
               {"bad", "", false}};
  // Both row types run through the same cases, so their term rules cannot drift apart here
  // unnoticed.
  for (const auto& c : cases) {
    cMissionData row;
    row.startDate = c.start;
    row.endDate = c.end;
    EXPECT_EQ(row.IsReleased(), c.released) << c.start << " .. " << c.end;
    PanelMissionFrameData frame;
    frame.startDate = c.start;
    frame.endDate = c.end;
    EXPECT_EQ(frame.IsReleased(), c.released) << c.start << " .. " << c.end;
  }
}

TEST_F(MissionTest, PanelFrameAndPanelRecord) {
  PanelMissionFrameData frame;
  frame.resource_name = "Spring";
  EXPECT_EQ(frame.ResourceName(), "Panel/Frame/Spring.prefab");
  std::vector<int> children{1, 2};
  const PanelData panel(3, 4, children, 1715310000, 0);
  // Changing the source vector afterwards shows that the panel holds its own copy.
  children.push_back(9);
  EXPECT_EQ(panel.ListMissionIds(), (std::vector<int>{1, 2}));
  ASSERT_TRUE(panel.StartDate().has_value());
  // 1715310000 is 03:00 UTC, so the expected noon shows a nine hour shift to game time.
  EXPECT_EQ(*panel.StartDate(), DateTime(2024, 5, 10, 12, 0, 0));
  EXPECT_FALSE(panel.EndDate().has_value());
  // The start is the last second of year 9999 in UTC; nine hours more would pass into year 10000,
  // and no date comes back.
  EXPECT_FALSE(PanelData(1, 1, {}, 253402300799, -5).StartDate().has_value());
}

}  // namespace
