/*
 * Tests how mission states merge and read their progress, and how the revision and flagged
 * reminders behave. Missions are built from small master rows and counters, reminders from records
 * in the server's form. The friend badge test joins reminders with a FriendState, as the badge
 * depends on both the time seen and the link times.
 */
#include "account/states/missions/MissionState.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/StatesTestSupport.h"
#include "account/states/missions/FlaggedReminderState.h"
#include "account/states/missions/RevisionedReminderState.h"
#include "account/states/social/FriendState.h"
#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/missions/cMissionDataTable.h"

namespace {

// The category is fixed at 3, which is why the full name of the counter "quest_clear" is
// "3.quest_clear" in the tests.
std::shared_ptr<const cMissionData> Row(int id, int condition, const char* counterName = "", const char* target = "") {
  auto row = std::make_shared<cMissionData>();
  row->id = id;
  row->condition = condition;
  row->category = static_cast<eMissionType>(3);
  row->counterName = counterName;
  row->target = target;
  return row;
}

class MissionStateTest : public ::testing::Test {
 protected:
  engine::testing::World world;
};

// The merge brings a second counter object with the same id. Its value 5 must be written into the
// first object, so that the mission keeps its link and reads 5 instead of 3.
TEST_F(MissionStateTest, MergeKeepsOneItemLinkedToTheFirstCounterObject) {
  const auto row = Row(7, 2, "quest_clear");
  MissionState mine({std::make_shared<MissionItemState>(row, MissionStatus::InProgress)},
                    {std::make_shared<MissionCouner>("3.quest_clear", 3, std::nullopt)});
  const auto firstCounter = mine.Counters().front();
  ASSERT_EQ(mine.GetMissionState(7)->Counter, firstCounter);
  EXPECT_EQ(mine.GetMissionState(7)->Progress(), 3);
  MissionState second({std::make_shared<MissionItemState>(row, MissionStatus::Achieved)},
                      {std::make_shared<MissionCouner>("3.quest_clear", 5, std::nullopt)});
  mine.UpdateMissionStates(second);
  ASSERT_EQ(mine.MissionStates().size(), 1u);
  EXPECT_EQ(mine.GetMissionState(7)->Status, MissionStatus::Achieved);
  EXPECT_EQ(mine.GetMissionState(7)->Counter, firstCounter);
  EXPECT_EQ(mine.GetMissionState(7)->Progress(), 5);
  EXPECT_EQ(mine.Counters().size(), 1u);
  EXPECT_TRUE(mine.AnyAchieved());
}

// A state without a row has mission id 0, so looking up 0 shows that it was not stored. It was
// also the only achieved one, hence AnyAchieved is false.
TEST_F(MissionStateTest, StatesWithoutARowAreLeftOut) {
  MissionState state({std::make_shared<MissionItemState>(nullptr, MissionStatus::Achieved),
                      std::make_shared<MissionItemState>(Row(1, 99), MissionStatus::InProgress)},
                     {});
  EXPECT_EQ(state.MissionStates().size(), 1u);
  EXPECT_EQ(state.GetMissionState(0), nullptr);
  EXPECT_FALSE(state.AnyAchieved());
  state.Clear();
  EXPECT_TRUE(state.MissionStates().empty());
}

// Condition 99 has no case of its own, so only the status decides: 0 in progress, 1 once received.
// A missing row gives 0 even for an achieved mission.
TEST_F(MissionStateTest, ProgressWithoutACounterByCondition) {
  MissionItemState other(Row(1, 99), MissionStatus::InProgress);
  EXPECT_EQ(other.Progress(), 0);
  other.Status = MissionStatus::Received;
  EXPECT_EQ(other.Progress(), 1);
  EXPECT_EQ(MissionItemState(nullptr, MissionStatus::Achieved).Progress(), 0);
  // The source knows only quest 42 as cleared. Target "41" therefore gives 0, and so does "x",
  // which is read as quest 0.
  MissionItemState::QuestClearSource() = [](int questId) { return questId == 42 ? 1 : 0; };
  EXPECT_EQ(MissionItemState(Row(2, 2, "", "42"), MissionStatus::InProgress).Progress(), 1);
  EXPECT_EQ(MissionItemState(Row(3, 2, "", "41"), MissionStatus::InProgress).Progress(), 0);
  EXPECT_EQ(MissionItemState(Row(4, 2, "", "x"), MissionStatus::InProgress).Progress(), 0);
  EXPECT_EQ(MissionItemState(Row(5, 14), MissionStatus::InProgress).Progress(), UserData::Instance()->Level());
}

// The records hold group, id and revision in that order. Revision 0 counts as none, so the battle
// log key has no value until the second update brings 1234. That update holds no friend group, and
// the follower time from the first one must remain.
TEST_F(MissionStateTest, RevisionReminders) {
  RevisionedReminderState state;
  state.Update(RevisionedReminderState::FromRecords({{2, 1, 0, 0}, {1, 1, 1700000000, 0}, {9, 1, 5, 0}}));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "group 9"));
  EXPECT_FALSE(state.GetRevisionOpt(RevisionedReminderBattleLog::SharedLogKey).has_value());
  state.Update(RevisionedReminderState::FromRecords({{2, 1, 1234, 0}}));
  EXPECT_EQ(state.GetRevisionOpt(RevisionedReminderBattleLog::SharedLogKey), 1234);
  using Kind = RevisionedReminderFriend::RevisionedReminderFriendType;
  EXPECT_EQ(state.FriendRevisionedReminderTime(Kind::Follower), ClientTime::FromUnixTimeSeconds(1700000000, true));
  EXPECT_FALSE(state.FriendRevisionedReminderTime(Kind::MutualFollow).has_value());
  EXPECT_TRUE(state.HasFriendGroup());
  EXPECT_FALSE(state.AnyReminderGroupType(RevisionReminderGroupType::EnhanceEventReward));
}

// The bound is inclusive: a follower linked exactly at the seen time still lights the badge, one
// second earlier does not. Kind None asks for both kinds and finds the follower, while
// MutualFollow has no reminder of its own and stays false.
TEST_F(MissionStateTest, FriendBadgeComparesLinkTimesWithTheSeenTime) {
  using Kind = RevisionedReminderFriend::RevisionedReminderFriendType;
  constexpr int64_t seen = 1700000000;
  const auto at = [](int64_t seconds) { return ClientTime::FromUnixTimeSeconds(seconds, true); };
  struct Case {
    std::optional<int64_t> linkedAt;
    Kind asked;
    bool expected;
  };
  const Case cases[] = {
      {seen + 1, Kind::Follower, true},      {seen, Kind::Follower, true}, {seen - 1, Kind::Follower, false},
      {std::nullopt, Kind::Follower, false}, {seen + 1, Kind::None, true}, {seen + 1, Kind::MutualFollow, false},
  };
  for (const auto& c : cases) {
    FriendState friends;
    auto follower = std::make_shared<Friend>();
    follower->UserCode = "f";
    follower->IsFollower = true;
    if (c.linkedAt) follower->LinkedAt = at(*c.linkedAt);
    friends.UpdateByFriends({follower});
    RevisionedReminderState state;
    EXPECT_FALSE(state.IsActiveFriendRevisionedReminderGroup(c.asked, friends));  // no friend group
    // Id 1 in group 1 is the follower reminder, and its revision is the time up to which links
    // were seen.
    state.Update(RevisionedReminderState::FromRecords({{1, 1, static_cast<int>(seen), 0}}));
    EXPECT_EQ(state.IsActiveFriendRevisionedReminderGroup(c.asked, friends), c.expected)
        << (c.linkedAt ? *c.linkedAt - seen : -999) << " kind " << static_cast<int>(c.asked);
  }
}

// Group 3 holds ids 10 and 11, and the first in order is returned. Removing 10 from it brings up
// 11 and leaves id 10 of the friend group alone. An empty update clears the list.
TEST_F(MissionStateTest, FlaggedRemindersAreReplacedWhole) {
  FlaggedReminderState state;
  state.Update({{3, 10, 0}, {3, 11, 0}, {1, 10, 0}});
  EXPECT_EQ(state.GetIdOpt(RevisionReminderGroupType::EnhanceEventReward), 10);
  state.Remove(RevisionReminderGroupType::EnhanceEventReward, 10);
  EXPECT_EQ(state.GetIdOpt(RevisionReminderGroupType::EnhanceEventReward), 11);
  EXPECT_EQ(state.GetIdOpt(RevisionReminderGroupType::Friend), 10);
  state.Update({});
  EXPECT_TRUE(state.Reminders().empty());
}

}  // namespace
