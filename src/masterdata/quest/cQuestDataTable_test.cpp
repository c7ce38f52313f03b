/*
 * Checks the availability rules of a quest row and three small tables used beside it: guide lines,
 * synopsis messages and probability images. Date and weekday cases rest on the fixture's clock,
 * Friday 10 May 2024 at noon. Some tests ask a bare row directly; those that involve
 * prerequisites, release groups or player records go through Load first.
 */
#include "masterdata/quest/cQuestDataTable.h"

#include <gtest/gtest.h>

#include "masterdata/quest/QuestTestSupport.h"
#include "masterdata/quest/cQuestGuideMessageDataTable.h"
#include "masterdata/quest/cQuestSynopsisMessageDataTable.h"
#include "masterdata/quest/oQuestProbability.h"

namespace {

using quest_test::QuestWorld;

class QuestRowTest : public QuestWorld {
 protected:
  // The group number ties conditions to a quest's releaseCondId, and the meaning of the values
  // depends on the type.
  static cQuestReleaseCondition Cond(int id, int group, eQuestReleaseConditionCategory type, std::vector<int> values) {
    cQuestReleaseCondition c;
    c.id = id;
    c.condition_id = group;
    c.check_type = type;
    c.check_values = std::move(values);
    return c;
  }
};

// The cases sit one second around noon to pin both borders: the open time belongs to the period
// and the close time does not.
TEST_F(QuestRowTest, OpenAndCloseTimesAgainstNow) {
  struct Case {
    const char* open;
    const char* close;
    bool released;
  };
  const Case cases[] = {
      {"", "", true},
      {"2024/05/10 12:00:00", "", true},   // open time equal to now is open
      {"", "2024/05/10 12:00:00", false},  // close time equal to now is closed
      {"2024/05/10 12:00:01", "", false},
      {"", "2024/05/10 12:00:01", true},
      {"2024/05/01 00:00:00", "2024/05/09 00:00:00", false},
  };
  for (const auto& c : cases) {
    auto q = Quest(1);
    q.openTime = c.open;
    q.closeTime = c.close;
    EXPECT_EQ(q.IsReleased(), c.released) << c.open << " .. " << c.close;
  }
}

// The unreadable close time shuts quest 2 alone and leaves its neighbours listed. The list is
// asked for twice, yet one error is expected, because the row remembers that its text is broken.
TEST_F(QuestRowTest, BrokenDateMakesOnlyThatRowOutOfTermAndLogsOnce) {
  auto broken = Quest(2);
  broken.closeTime = "not a date";
  quests.table = {Quest(1), broken, Quest(3)};
  Load();
  w.world.ClearLogs();
  EXPECT_EQ(Ids(QuestDataBase::Instance()->GetAllReleasedQuests()), (std::vector<int>{3, 1}));
  EXPECT_EQ(Ids(QuestDataBase::Instance()->GetAllReleasedQuests()), (std::vector<int>{3, 1}));
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "quest_data id 2"));
}

TEST_F(QuestRowTest, SpecialChallengeChapterIsShifted) {
  EXPECT_EQ(Quest(1, eQuestCategory::SpecialChallenge, 5).Chapter(), 1005);
  EXPECT_EQ(Quest(1, eQuestCategory::Daily, 5).Chapter(), 5);
}

// The sub-story row names chapter 8. Both quests are board-game quests without dates, so the
// chapter alone makes the difference.
TEST_F(QuestRowTest, BoardGameQuestsAreReleasedOnlyInSubStoryChapters) {
  subStories.table = {{1, 70, 8, 0, "", "", ""}};
  Load();
  EXPECT_FALSE(Quest(1, eQuestCategory::Sugoroku, 7).IsReleased());
  EXPECT_TRUE(Quest(1, eQuestCategory::Sugoroku, 8).IsReleased());
}

// With a maximum of 3, a count of 2 is still free and 3 is limited. "Game_Clear" differs in case
// and therefore sets no limit, even at nine wins.
TEST_F(QuestRowTest, PlayLimits) {
  struct Case {
    const char* timing;
    int tries;
    int clears;
    bool limited;
  };
  const Case cases[] = {
      {"game_clear", 9, 2, false}, {"game_clear", 3, 3, true},  {"game_try", 3, 0, true},
      {"game_try", 2, 0, false},   {"Game_Clear", 9, 9, false}, {"", 9, 9, false},
  };
  for (const auto& c : cases) {
    auto q = Quest(1);
    q.questlimit_timing = c.timing;
    q.questlimit_max_times = 3;
    quests.table = {q};
    Load();
    const cQuestData& row = quests.table.front();
    EXPECT_EQ(row.IsLimit(c.tries, c.clears), c.limited) << c.timing << " " << c.tries << "/" << c.clears;
    // Nothing else restricts this row, so unlocked has to be the exact opposite of limited.
    EXPECT_EQ(row.IsUnlocked(c.tries, c.clears), !c.limited) << c.timing;
  }
}

// Opens the gates one after another, so each failed check has a single cause. The group needs both
// of its conditions: quest 1, and the story given by the pair 2 and 77.
TEST_F(QuestRowTest, UnlockNeedsLevelPrerequisiteAndReleaseGroup) {
  auto q = Quest(2);
  q.needRank = 10;
  q.needQuestIndex = 1;
  q.releaseCondId = 5;
  quests.table = {Quest(1), q};
  cQuestReleaseConditionTable group;
  group.releaseConditionData = {Cond(1, 5, eQuestReleaseConditionCategory::Quest, {1}),
                                Cond(2, 5, eQuestReleaseConditionCategory::Scenario, {2, 77})};
  conditions.table = {group};
  Load();
  // Refers into the fixture's vector, so quests.table must not grow while the row is in use.
  const cQuestData& row = quests.table[1];
  player->level = 9;
  Record(1, 1, 1, 1);
  EXPECT_FALSE(row.IsUnlocked(0, 0));  // level
  player->level = 10;
  EXPECT_FALSE(row.IsUnlocked(0, 0));  // the story of the group is unread
  player->read = {{2, 77}};
  EXPECT_TRUE(row.IsUnlocked(0, 0));
  // Replaces the record with one that still has a win but no rank, which the prerequisite does not
  // accept.
  Record(1, 1, 1, 0);
  EXPECT_FALSE(row.IsUnlocked(0, 0));  // prerequisite without a rank
}

// A scenario condition takes two values and gets one here. It counts as unmet and keeps the quest
// locked, instead of being ignored.
TEST_F(QuestRowTest, ReleaseConditionWithTooFewValuesIsNotMet) {
  auto q = Quest(2);
  q.releaseCondId = 5;
  quests.table = {q};
  cQuestReleaseConditionTable group;
  group.releaseConditionData = {Cond(1, 5, eQuestReleaseConditionCategory::Scenario, {2})};
  conditions.table = {group};
  Load();
  w.world.ClearLogs();
  EXPECT_FALSE(QuestDataBase::Instance()->GetDataFromId(2).IsUnlocked());
  EXPECT_FALSE(QuestDataBase::Instance()->GetDataFromId(2).IsUnlocked());
  EXPECT_TRUE(QuestDataBase::Instance()->GetAllUnlockedQuests().empty());
  EXPECT_EQ(ErrorCount(), 1);  // logged once, however often it is asked
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "quest_release_condition id 1"));
}

// A flag set for today admits the quest even when the term says no. An unset flag does not exclude
// it by itself: the term is asked next, and without a term id the quest is within its time.
TEST_F(QuestRowTest, WeekdayFlagsAndTerms) {
  std::vector<bool> mondayOnly(7, false);
  mondayOnly[1] = true;
  std::vector<bool> fridayOnly(7, false);
  fridayOnly[5] = true;
  struct Case {
    std::vector<bool> weeks;
    std::string term;
    std::optional<bool> termNow;
    bool within;
  };
  const Case cases[] = {
      {{}, "", std::nullopt, true},
      {fridayOnly, "t", false, true},  // today's flag decides
      {mondayOnly, "t", true, true},   // not today: the term decides
      {mondayOnly, "t", false, false},
      {mondayOnly, "", std::nullopt, true},
      {std::vector<bool>(7, true), "t", false, false},  // all set: the term decides
      {{}, "missing", std::nullopt, false},             // no template: out of term
      {{true, true}, "", std::nullopt, true},           // a short list reads no further
  };
  for (const auto& c : cases) {
    auto q = Quest(1);
    q.unlockWeeks = c.weeks;
    q.termId = c.term;
    // Drops the template of the previous case; otherwise a case meant to have none could find it.
    player->termsNow.clear();
    if (c.termNow) player->termsNow[c.term] = *c.termNow;
    EXPECT_EQ(q.IsWithinTerm(), c.within) << c.term << " " << c.weeks.size();
  }
}

// Start and end are the same instant, and that instant is inside. One second later is outside, so
// the end is inclusive here, unlike a quest's close time. An unreadable end date closes the line.
TEST_F(QuestRowTest, GuideLinesHoldBothEnds) {
  cQuestGuideMessageData line;
  line.start_date = "2024/05/10 12:00:00";
  line.end_date = "2024/05/10 12:00:00";
  EXPECT_TRUE(line.IsInPeriod(now));
  EXPECT_FALSE(line.IsInPeriod(now + engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond)));
  line.end_date = "garbage";
  EXPECT_FALSE(line.IsInPeriod(now));
}

// The row shows its text for quest 3 and watches quest 5: one win there switches the message. A
// quest without a row gives an empty text.
TEST_F(QuestRowTest, SynopsisSwitchesAfterTheTargetClear) {
  quests.table = {Quest(5)};
  Load();
  auto table = std::make_shared<cQuestSynopsisMessageDataTable>();
  table->table = {{1, 3, 5, "before", "after"}};
  const QuestSynopsisMessageData synopsis(table);
  EXPECT_EQ(synopsis.GetMessage(3), "before");
  Record(5, 1, 1);
  EXPECT_EQ(synopsis.GetMessage(3), "after");
  EXPECT_EQ(synopsis.GetMessage(4), "");
}

// The id of the range holding the percentage replaces {0} in the path. Ranges include both ends,
// so 30 belongs to the first. The flag swaps in image 9 at 100 but changes nothing at 30, and 101
// lies in no range and gives an empty path.
TEST_F(QuestRowTest, ProbabilityImages) {
  oQuestProbability set;
  set.ImagePath = "Quest/Prob/prob_{0}.png";
  set.FirstProbabilityImageId = 9;
  set.QuestProbabilityDataList = {{1, 0, 30}, {2, 31, 100}};
  EXPECT_EQ(set.GetProbabilityImagePath(100, true), "Quest/Prob/prob_9.png");
  EXPECT_EQ(set.GetProbabilityImagePath(100, false), "Quest/Prob/prob_2.png");
  EXPECT_EQ(set.GetProbabilityImagePath(30, true), "Quest/Prob/prob_1.png");
  EXPECT_EQ(set.GetProbabilityImagePath(101, false), "");
}

}  // namespace
