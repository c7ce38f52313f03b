/*
 * Checks the quest lookups through the QuestDataBase singleton. A typical test fills the fixture's
 * tables, hands them over with Load, adds player results with Record or Update, and compares what
 * the lookups return. Load passes on copies, so a later edit of a fixture table reaches the
 * singleton only through another Load. Opening and closing times are judged against the fixture's
 * fixed clock, and the expected lists check order as well as content.
 */
#include "masterdata/quest/QuestDataBase.h"

#include <gtest/gtest.h>

#include "masterdata/quest/QuestTestSupport.h"

namespace {

using quest_test::QuestWorld;

class QuestDataBaseTest : public QuestWorld {};

// Id 0 is a quiet miss for GetDataFromId, while 123 logs one error. GetBattleDataFromId is
// stricter and logs even for id 0. The logs are cleared after Load so that the count covers the
// lookups alone.
TEST_F(QuestDataBaseTest, UnknownIdsGiveInvalidRecordsAndOnlyNonZeroLogs) {
  quests.table = {Quest(1)};
  Load();
  w.world.ClearLogs();
  EXPECT_FALSE(QuestDataBase::Instance()->GetDataFromId(0).IsValid());
  EXPECT_EQ(ErrorCount(), 0);
  EXPECT_FALSE(QuestDataBase::Instance()->GetDataFromId(123).IsValid());
  // ASSERT rather than EXPECT, because front() on an empty list would be undefined behaviour.
  ASSERT_EQ(engine::Debug::Captured().size(), 1u);
  EXPECT_EQ(engine::Debug::Captured().front().message, "quest data not found 123");
  EXPECT_FALSE(QuestDataBase::Instance()->GetBattleDataFromId(0, {}).IsValid());
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "quest data not found 0"));
  EXPECT_TRUE(QuestDataBase::Instance()->GetDataFromId(1).IsValid());
}

// No Load here, so the lookups run without tables and must still answer. A chapter without quests
// counts as cleared, while its list is nullopt rather than an empty vector.
TEST_F(QuestDataBaseTest, LookupsBeforeInitAnswerNothing) {
  // This local hides the fixture's table of the same name for the rest of the test.
  const auto& quests = QuestDataBase::Instance();
  EXPECT_TRUE(quests->GetAllUnlockedQuests().empty());
  EXPECT_FALSE(quests->GetDataListByChapter(1).has_value());
  EXPECT_TRUE(quests->IsChapterCleared(1));
  EXPECT_EQ(quests->GetAchievementRateChapterNormal(eQuestCategory::StoryNormal, 1), 0);
  EXPECT_EQ(quests->GetQuestChapterData(3), nullptr);
  EXPECT_EQ(quests->GetQuestRank(3), 0);
}

// Update merges into the records already held. Within one call the last record for a quest wins,
// so quest 5 ends at rank 3, and quest 6, absent from the call, keeps its rank 2.
TEST_F(QuestDataBaseTest, UpdateKeepsTheLaterRecordAndLeavesOthers) {
  quests.table = {Quest(5), Quest(6)};
  Load();
  Record(6, 1, 1, 2);
  auto first = std::make_shared<ServerData::PlayerQuest>();
  first->questId = 5;
  first->rank = 1;
  auto second = std::make_shared<ServerData::PlayerQuest>();
  second->questId = 5;
  second->rank = 3;
  QuestDataBase::Instance()->Update({first, second});
  EXPECT_EQ(QuestDataBase::Instance()->GetQuestRank(5), 3);
  EXPECT_EQ(QuestDataBase::Instance()->GetQuestRank(6), 2);
}

// The server's block uses other names than the player record: record_rating is read back as Rank,
// wins as ClearCount and tries as TryCount.
TEST_F(QuestDataBaseTest, UpdateFromAServerAnswersQuestBlock) {
  quests.table = {Quest(5)};
  Load();
  pav::api::QuestRecord record;
  record.quest_id = 5;
  record.record_rating = 2;
  record.wins = 4;
  record.tries = 6;
  pav::api::ScopedQuestRecord block;
  block.data = std::vector<pav::api::QuestRecord>{record};
  // A block whose data was not set must be passed over without disturbing the records of its
  // neighbour.
  pav::api::ScopedQuestRecord empty;
  QuestDataBase::Instance()->Update(std::vector<pav::api::ScopedQuestRecord>{block, empty});
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(5);
  EXPECT_EQ(quest.Rank(), 2);
  EXPECT_EQ(quest.ClearCount(), 4);
  EXPECT_EQ(quest.TryCount(), 6);
  EXPECT_TRUE(QuestDataBase::Instance()->GetQuestClear(5));
}

// Quest 4 is open but asks for level 99, so it counts as released and not as unlocked. Quest 5
// closed in January 2024, before the fixture's May date, so it is in neither list.
TEST_F(QuestDataBaseTest, ListsAreOrderedByIdDescendingAndFiltered) {
  auto locked = Quest(4);
  locked.needRank = 99;
  auto closed = Quest(5);
  closed.closeTime = "2024/01/01 00:00:00";
  quests.table = {Quest(1), Quest(3), locked, closed, Quest(2, eQuestCategory::Daily)};
  Load();
  const auto& db = QuestDataBase::Instance();
  EXPECT_EQ(Ids(db->GetAllUnlockedQuests()), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(Ids(db->GetAllReleasedQuests()), (std::vector<int>{4, 3, 2, 1}));
  // GetQuest applies the unlock rule on top of the category, which is why 4 and 5 are missing
  // although both are StoryNormal.
  EXPECT_EQ(Ids(db->GetQuest(eQuestCategory::StoryNormal)), (std::vector<int>{3, 1}));
  // With false the base rows come back unfiltered: all five, the locked and the closed one
  // included.
  EXPECT_EQ(db->GetTargetCategoryQuestBaseData(false).size(), 5u);
}

// Chapter lookups compare the effective chapter. Special-challenge quests stored under chapter 2
// answer to 2 + 1000 = 1002, and asking for 2 in that category finds nothing.
TEST_F(QuestDataBaseTest, ChaptersByEffectiveValue) {
  quests.table = {Quest(1, eQuestCategory::SpecialChallenge, 2), Quest(2, eQuestCategory::SpecialChallenge, 2),
                  Quest(3, eQuestCategory::StoryNormal, 2)};
  Load();
  const auto& db = QuestDataBase::Instance();
  EXPECT_EQ(Ids(db->GetQuestFromChapter(eQuestCategory::SpecialChallenge, 1002)), (std::vector<int>{2, 1}));
  EXPECT_TRUE(db->GetQuestFromChapter(eQuestCategory::SpecialChallenge, 2).empty());
  // Tries without a win are enough to make a chapter played.
  Record(1, 0, 1);
  Record(2, 0, 2);
  // Two played quests share the chapter, yet it is listed once.
  EXPECT_EQ(db->GetPlayedChapters(), std::vector<int>{1002});
  EXPECT_TRUE(db->IsChapterPlayed(1002));
  // Chapter 2 holds only quest 3, which has no record.
  EXPECT_FALSE(db->IsChapterPlayed(2));
  EXPECT_FALSE(db->GetDataListByChapter(7).has_value());
  ASSERT_TRUE(db->GetDataListByChapter(2).has_value());
  EXPECT_EQ(db->GetDataListByChapter(2)->size(), 1u);
}

// Wins decide, and only released quests are asked for them. Chapter 4 stays uncleared while quest
// 2 lacks a win; quest 3 opens in 2030 and cannot hold the chapter back.
TEST_F(QuestDataBaseTest, ChapterClearedNeedsEveryReleasedQuestWon) {
  auto closed = Quest(3, eQuestCategory::StoryNormal, 4);
  closed.openTime = "2030/01/01 00:00:00";
  quests.table = {Quest(1, eQuestCategory::StoryNormal, 4), Quest(2, eQuestCategory::StoryNormal, 4), closed};
  Load();
  const auto& db = QuestDataBase::Instance();
  // Chapter 9 has no quests, so nothing is left to win and the answer is true.
  EXPECT_TRUE(db->IsChapterCleared(9));
  Record(1, 1, 1);
  EXPECT_FALSE(db->IsChapterCleared(4));
  Record(2, 2, 2);
  EXPECT_TRUE(db->IsChapterCleared(4));  // the unreleased one does not count
}

// The rate is the ranks earned against three per quest, cut to a whole percent. StoryNormal has
// ranks 3, 2 and none for quest 3, so 5 of 9 gives 55; StoryHard has 3 of 3 and gives 100. A
// chapter without quests gives 0 instead of dividing by zero.
TEST_F(QuestDataBaseTest, AchievementRate) {
  quests.table = {Quest(1), Quest(2), Quest(3), Quest(4, eQuestCategory::StoryHard)};
  Load();
  Record(1, 1, 1, 3);
  Record(2, 1, 1, 2);
  Record(4, 1, 1, 3);
  const auto& db = QuestDataBase::Instance();
  EXPECT_EQ(db->GetAchievementRateChapterNormal(eQuestCategory::StoryNormal, 1), 55);
  EXPECT_EQ(db->GetAchievementRateChapterNormal(eQuestCategory::StoryHard, 1), 100);
  EXPECT_EQ(db->GetAchievementRateChapterNormal(eQuestCategory::StoryNormal, 2), 0);
}

// The level is the last two digits of the id plus one: 30105 gives 5 + 1 = 6 and 30199 gives 99 +
// 1 = 100.
TEST_F(QuestDataBaseTest, BossLevels) {
  EXPECT_EQ(QuestDataBase::GetBossLevelCalc(30105), 6);
  EXPECT_EQ(QuestDataBase::GetBossLevelCalc(30199), 100);
  EXPECT_EQ(QuestDataBase::GetBossLevelCalc(-101), 0);  // the remainder keeps the sign
  auto endless = Quest(502, eQuestCategory::BossChallenge);
  endless.isEndless = true;
  quests.table = {Quest(501, eQuestCategory::BossChallenge), Quest(502, eQuestCategory::BossChallenge),
                  Quest(503, eQuestCategory::BossChallenge), Quest(601, eQuestCategory::BossChallenge)};
  Load();
  const auto list = QuestDataBase::Instance()->GetQuest(eQuestCategory::BossChallenge);
  // Ids that differ only in the last two digits form one boss, and the highest of them is kept:
  // 503 out of 501 to 503, and 601 by itself.
  EXPECT_EQ(Ids(QuestDataBase::GetMaxBossQuestInList(list)), (std::vector<int>{601, 503}));
  // Quest 502 becomes endless. Endless quests stay in the result beside the highest one, so 502
  // now appears although 503 outranks it.
  quests.table[1] = endless;
  Load();
  const auto withEndless = QuestDataBase::Instance()->GetQuest(eQuestCategory::BossChallenge);
  EXPECT_EQ(Ids(QuestDataBase::GetMaxBossQuestInList(withEndless)), (std::vector<int>{601, 503, 502}));
}

// needQuestIndex holds the id of the quest to be finished first, not a position in the table.
// Category None asks for dependents of every category.
TEST_F(QuestDataBaseTest, NeedQuestsNameThePrerequisite) {
  auto next = Quest(2);
  next.needQuestIndex = 1;
  auto other = Quest(3, eQuestCategory::Daily);
  other.needQuestIndex = 1;
  quests.table = {Quest(1), next, other};
  Load();
  // Rank 1 matters here, since the unlock rule wants at least that from a prerequisite.
  Record(1, 1, 1, 1);
  EXPECT_EQ(Ids(QuestDataBase::Instance()->GetNeedQuests(1, eQuestCategory::None)), (std::vector<int>{3, 2}));
  EXPECT_EQ(Ids(QuestDataBase::Instance()->GetNeedQuests(1, eQuestCategory::Daily)), std::vector<int>{3});
}

// Quests 1, 2 and 3 offer the same item through three different reward tables, and quest 4 offers
// equipment. A first-clear reward counts only while the quest has no win.
TEST_F(QuestDataBaseTest, RewardSearchSkipsFirstClearRewardsOfClearedQuests) {
  auto a = Quest(1);
  a.beginningRewardtable = cRewardTable({{"item", "gem", 1}});
  a.recommendLevel = 5;
  auto b = Quest(2);
  b.droptable = cDropRewardTable({{"item", "gem", 1, 10, 0}});
  b.recommendLevel = 9;
  auto c = Quest(3);
  // The item stands twice in this table, but the quest must still be listed once.
  c.cleartable = cClearRewardTable({{"item", "gem", 1, 100, 0}, {"", "gem", 1, 100, 0}});
  c.needRank = 50;  // released but locked
  auto d = Quest(4);
  d.highLevelRewardtable = cHighLevelRewardTable({{"equip", "77", 1}});
  quests.table = {a, b, c, d};
  Load();
  const auto& db = QuestDataBase::Instance();
  // Level 5 comes before level 9 among the unlocked; quest 3 has the lowest level, 1, and still
  // comes last because it is locked.
  EXPECT_EQ(Ids(db->GetItemQuestData("gem")), (std::vector<int>{1, 2, 3}));  // unlocked first, then level
  Record(1, 1, 1);
  EXPECT_EQ(Ids(db->GetItemQuestData("gem")), (std::vector<int>{2, 3}));
  EXPECT_EQ(Ids(db->GetEquipQuestData("smelt", 77)), std::vector<int>{4});
  // The material named by its resource id, as the equipment table names it, or by its wallet name.
  EXPECT_EQ(Ids(db->GetEquipQuestData("item.gem", 0)), (std::vector<int>{2, 3}));
  EXPECT_EQ(Ids(db->GetEquipQuestData("gem", 0)), (std::vector<int>{2, 3}));
  // Empty name and id 0 stand for no search at all and must not match the reward line whose
  // category is empty.
  EXPECT_TRUE(db->GetEquipQuestData("", 0).empty());
  // This lookup does not put unlocked quests first: locked quest 3 precedes quest 2.
  EXPECT_EQ(Ids(db->GetQuestDataByRewardRid("item.gem", false)), (std::vector<int>{3, 2}));
}

TEST_F(QuestDataBaseTest, SkipRules) {
  using C = eQuestCategory;
  EXPECT_TRUE(QuestDataBase::CanSkipQuestCategory(C::StoryNormal));
  EXPECT_FALSE(QuestDataBase::CanSkipQuestCategory(C::StoryHard));
  EXPECT_FALSE(QuestDataBase::CanSkipQuestCategory(C::None));
  EXPECT_FALSE(QuestDataBase::CanSkipQuestCategory(C::BossChallenge));
  EXPECT_FALSE(QuestDataBase::CanSkipQuestCategory(C::SpecialChallenge));
  // A bare number still answers true, so the rule works by naming the refused categories. A
  // category added later can be skipped until it is refused explicitly.
  EXPECT_TRUE(QuestDataBase::CanSkipQuestCategory(static_cast<C>(42)));
  quests.table = {Quest(1, C::Event, 70), Quest(2, C::Event, 71)};
  events.table = {Event(1, 71, 0)};
  Load();
  EXPECT_TRUE(QuestDataBase::Instance()->GetDataFromId(1).CanSkipQuestCategory());  // no event row
  // Chapter 71 does belong to an event, but type 0 places no ban on skipping.
  EXPECT_TRUE(QuestDataBase::Instance()->GetDataFromId(2).CanSkipQuestCategory());
}

// Rows sort by sort_priority, then by id: chapter 4 has priority 0, chapters 2 and 3 share 1, and
// chapter 1 has 2.
TEST_F(QuestDataBaseTest, ChapterRowsOrderedAndFilteredByUnlockedQuests) {
  chapters.table = {{3, eQuestCategory::StoryNormal, "c", "", 1},
                    {1, eQuestCategory::StoryNormal, "a", "", 2},
                    {2, eQuestCategory::StoryNormal, "b", "", 1},
                    {4, eQuestCategory::Daily, "d", "", 0}};
  quests.table = {Quest(1, eQuestCategory::StoryNormal, 2), Quest(2, eQuestCategory::StoryNormal, 1)};
  Load();
  const auto& db = QuestDataBase::Instance();
  std::vector<int> order;
  for (const auto* c : db->GetQuestChapterData()) order.push_back(c->id);
  EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));
  std::vector<int> used;
  for (const auto* c : db->GetCategoryQuestChapterData(eQuestCategory::StoryNormal)) used.push_back(c->id);
  // Chapter 3 drops out because no quest uses it; the rest keep the priority order.
  EXPECT_EQ(used, (std::vector<int>{2, 1}));
  // The plain id list goes by number instead, so 1 comes before 2 here.
  EXPECT_EQ(db->GetCategoryChapterIds(eQuestCategory::StoryNormal), (std::vector<int>{1, 2}));
}

}  // namespace
