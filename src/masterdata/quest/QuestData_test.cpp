/*
 * Checks the QuestData record that QuestDataBase hands out, which joins a quest row with the
 * player's result, the matching event and the prize tables. Tests load the tables, update the
 * player's record and only then fetch a QuestData, because it keeps the values of the moment it
 * was fetched. The second fixture builds linked prize tables and follows the walk from one to the
 * next.
 */
#include "masterdata/quest/QuestData.h"

#include <gtest/gtest.h>

#include "masterdata/event/training/SubSkillPrizeTableDataBase.h"
#include "masterdata/quest/QuestTestSupport.h"

namespace {

using quest_test::QuestWorld;

class QuestDataTest : public QuestWorld {};

// The fixture's rate is 50, so 15 becomes 7.5 and is cut to 7. Wins decide, not tries: three tries
// without a win keep the discount, the first win ends it.
TEST_F(QuestDataTest, FirstClearDiscountAppliesUntilTheFirstClear) {
  auto q = Quest(1);
  q.mana = 15;
  quests.table = {q};
  Load();
  EXPECT_EQ(QuestDataBase::Instance()->GetDataFromId(1).mana(), 7);  // no record at all
  Record(1, 0, 3);
  EXPECT_EQ(QuestDataBase::Instance()->GetDataFromId(1).mana(), 7);  // played, never cleared
  Record(1, 1, 4);
  EXPECT_EQ(QuestDataBase::Instance()->GetDataFromId(1).mana(), 15);
}

// Category and name must both be set for the quest to consume an item. No win is recorded here, so
// the full 15 can only come from the consumed item.
TEST_F(QuestDataTest, QuestThatConsumesAnItemGetsNoDiscount) {
  auto q = Quest(1);
  q.mana = 15;
  q.consumption_category = "item";
  q.consumption_name = "ticket";
  quests.table = {q};
  Load();
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(1);
  EXPECT_TRUE(quest.IsConsumption());
  EXPECT_EQ(quest.mana(), 15);
  ASSERT_TRUE(quest.ConsumptionItem().has_value());
  EXPECT_EQ(quest.ConsumptionItem()->second, "ticket");
}

// The rate is the percentage still to be paid: 0 makes the quest free and 100 charges the full
// cost. Costs of zero or less pass through unchanged, and 1 at 50 is cut to 0. The last case needs
// a wide intermediate, as 2000000000 * 100 does not fit in 32 bits.
TEST_F(QuestDataTest, StaminaCostEdgeCases) {
  struct Case {
    int cost;
    int rate;
    int expected;
  };
  const Case cases[] = {{0, 50, 0}, {-3, 50, -3}, {15, 0, 0}, {15, 100, 15}, {1, 50, 0}, {2000000000, 100, 2000000000}};
  for (const auto& c : cases) {
    // The rate lives in the property sheet, so it is loaded anew for each case before the quest is
    // read.
    SetDiscountRate(c.rate);
    auto q = Quest(1);
    q.mana = c.cost;
    quests.table = {q};
    Load();
    EXPECT_EQ(QuestDataBase::Instance()->GetDataFromId(1).mana(), c.expected) << c.cost << " at " << c.rate;
  }
}

// A missing row still yields a usable object. Its getters must cope without a row, returning zero,
// false, null or an empty list, so callers may read it before asking IsValid.
TEST_F(QuestDataTest, MissingRowGivesAnInvalidRecordWithZeroValues) {
  quests.table = {Quest(1)};
  Load();
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(99);
  EXPECT_FALSE(quest.IsValid());
  EXPECT_EQ(quest.Id(), 0);
  EXPECT_EQ(quest.mana(), 0);
  EXPECT_FALSE(quest.IsUnlocked());
  EXPECT_FALSE(quest.IsWithinPlayableTerm());
  EXPECT_EQ(quest.CountupTargets(), nullptr);
  EXPECT_EQ(quest.IsPassedCheckPointTargetCount(), 0);
  EXPECT_TRUE(quest.GetDropRewardArrays().empty());
  EXPECT_EQ(quest.GetSubSkillPrizeTable(true), nullptr);
}

// A story pair is listed as soon as its chapter id is set, even with an empty story id.
// IsStoryQuest is stricter and needs a pair with both parts: s9 with c9 qualifies quest 1, while
// the lone c2 does not qualify quest 2.
TEST_F(QuestDataTest, StoryIdsListPairsWithAChapterButStoryQuestNeedsBoth) {
  auto q = Quest(1);
  q.before_story_chapter_id = "c1";  // no story id
  q.afr_btl_story_id = "s9";
  q.afr_btl_story_chapter_id = "c9";
  quests.table = {q};
  auto plain = Quest(2);
  plain.after_story_chapter_id = "c2";
  quests.table.push_back(plain);
  Load();
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(1);
  // The pair before the quest precedes the one after the battle, and pairs without a chapter are
  // left out.
  EXPECT_EQ(quest.GetStoryIds(), (std::vector<std::vector<std::string>>{{"", "c1"}, {"s9", "c9"}}));
  EXPECT_TRUE(quest.IsStoryQuest());
  EXPECT_FALSE(QuestDataBase::Instance()->GetDataFromId(2).IsStoryQuest());
}

// A checkpoint is passed when the best count reaches it. With 350, the checkpoints 100 and 300 are
// passed and 500 is not, so the highest passed one is 300.
TEST_F(QuestDataTest, KillCheckpointsReachedByTheBestCount) {
  auto q = Quest(1);
  q.isEndless = true;
  q.target_num_check_list = {100, 300, 500};
  q.countup_targets = {7001};
  quests.table = {q};
  Load();
  auto r = std::make_shared<ServerData::PlayerQuest>();
  r->questId = 1;
  r->ec_best_score = 350;
  QuestDataBase::Instance()->Update({r});
  QuestData quest = QuestDataBase::Instance()->GetDataFromId(1);
  EXPECT_EQ(quest.IsPassedCheckPointTargetCount(), 300);
  EXPECT_EQ(quest.GetPassedCheckPointTargetList(), (std::vector<int>{100, 300}));
  // 99 lies just under the first checkpoint, so the answer falls back to 0 and an empty list.
  quest.SetTargetMaxkillCount(99);
  EXPECT_EQ(quest.IsPassedCheckPointTargetCount(), 0);
  EXPECT_TRUE(quest.GetPassedCheckPointTargetList().empty());
  EXPECT_TRUE(quest.IsCountupTargetID(7001));
  EXPECT_FALSE(quest.IsCountupTargetID(7002));
}

// The event is found through the quest's chapter, 40. Its type replaces the quest's own best
// score, 5, by the account-wide count, and also forbids skipping.
TEST_F(QuestDataTest, EveryonesKillQuestTakesTheAccountsBestCount) {
  quests.table = {Quest(1, eQuestCategory::Event, 40)};
  events.table = {Event(9, 40, cEventData::TypeEveryonesKill)};
  Load();
  auto r = std::make_shared<ServerData::PlayerQuest>();
  r->questId = 1;
  r->ec_best_score = 5;
  QuestDataBase::Instance()->Update({r});
  EXPECT_EQ(QuestDataBase::Instance()->GetDataFromId(1).TargetMaxKillCount(), 0);  // mirror holds no state
  // The stored count is 64 bits wide and the getter returns its low 32 bits: 4294967296 + 1234
  // reads as 1234.
  player->everyonesKillMax = (int64_t{1} << 32) + 1234;
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(1);
  EXPECT_TRUE(quest.IsEveryoneKillEvent());
  EXPECT_EQ(quest.EventId(), 9);
  EXPECT_EQ(quest.TargetMaxKillCount(), 1234);
  EXPECT_FALSE(quest.CanSkipQuestCategory());
}

// A later update does not reach a QuestData already held. Code that needs the new counts has to
// fetch the record again.
TEST_F(QuestDataTest, RecordIsASnapshot) {
  quests.table = {Quest(1)};
  Load();
  Record(1, 0, 1);
  const QuestData before = QuestDataBase::Instance()->GetDataFromId(1);
  Record(1, 1, 2);
  EXPECT_EQ(before.ClearCount(), 0);
  EXPECT_EQ(QuestDataBase::Instance()->GetDataFromId(1).ClearCount(), 1);
}

// The plain form lists the quest's own training, 11. The battle form resolves the chosen menu ids
// instead: 101 leads to training 22 and 102 to training 21, and the menus' ranks add up, 2 + 3 =
// 5.
TEST_F(QuestDataTest, BattleFormTakesTheChosenTrainingMenus) {
  auto q = Quest(1, eQuestCategory::Event, 30);
  q.trainingIds = {11};
  quests.table = {q};
  training.table = {{11, 0, -1, -1, {}}, {21, 0, -1, -1, {}}, {22, 0, -1, -1, {}}};
  events.table = {Event(3, 30, cEventData::TypeTraining)};
  cTrainingEventMenuData a{101, 1, 1, 22, "a", "", 2, 0, 0};
  cTrainingEventMenuData b{102, 1, 1, 21, "b", "", 3, 0, 0};
  menus.table = {a, b};
  Load();
  const QuestData ordinary = QuestDataBase::Instance()->GetDataFromId(1);
  ASSERT_TRUE(ordinary.EntryList().has_value());
  EXPECT_EQ(ordinary.EntryList()->size(), 1u);
  // The event exists for this chapter, but without chosen menus the record does not count as a
  // training event.
  EXPECT_FALSE(ordinary.IsTrainingEvent());
  const QuestData battle = QuestDataBase::Instance()->GetBattleDataFromId(1, {102, 101});
  ASSERT_TRUE(battle.TrainingEventEntryList().has_value());
  ASSERT_EQ(battle.TrainingEventEntryList()->size(), 2u);
  EXPECT_EQ(battle.TrainingEventEntryList()->at(0)->id, 21);  // training table order
  EXPECT_TRUE(battle.IsTrainingEvent());
  EXPECT_EQ(battle.TrainingRank(), 5);
}

// Builds prize tables that point to one another, so that the tests can steer the walk through the
// skills already won.
class PrizeChainTest : public QuestWorld {
 protected:
  // Makes a table with two prizes. Only the second names the following table, so winning
  // uniqueSkill is what lets the walk move on; skill 500 is never won in these tests.
  static cSubSkillPrizeTable Table(std::string id, int uniqueSkill, std::string next) {
    cSubSkillPrizeTable t;
    t.id = id;
    t.prizes = {{id, 500, 0, "", true}, {id, uniqueSkill, 1, std::move(next), false}};
    return t;
  }
  // The won map goes from skill id to the number acquired. The record is stored before the quest
  // is fetched, since the returned QuestData would not see a later update.
  QuestData Run(std::vector<cSubSkillPrizeTable> tables, std::map<int32_t, int32_t> won) {
    auto q = Quest(1);
    q.subSkillPrizeTableId = "A";
    quests.table = {q};
    Load();
    cSubSkillPrizeTableCollection collection;
    collection.tables = std::move(tables);
    SubSkillPrizeTableDataBase::Instance()->SetTable(std::make_shared<cSubSkillPrizeTableCollection>(collection));
    auto r = std::make_shared<ServerData::PlayerQuest>();
    r->questId = 1;
    r->subskills = std::move(won);
    QuestDataBase::Instance()->Update({r});
    // Drops messages from loading, so the log checks see only what the test's own calls produce.
    w.world.ClearLogs();
    return QuestDataBase::Instance()->GetDataFromId(1);
  }
};

// With false the quest's own table A is returned; with true the walk starts there. Skills 1 and 2
// are won, so it passes A and B and stops at C, whose skill 3 is still open.
TEST_F(PrizeChainTest, ChainEndsAtTheFirstTableWhosePrizeIsNotWon) {
  const QuestData quest = Run({Table("A", 1, "B"), Table("B", 2, "C"), Table("C", 3, "")}, {{1, 1}, {2, 1}});
  EXPECT_EQ(quest.GetSubSkillPrizeTable(false)->Id(), "A");
  EXPECT_EQ(quest.GetSubSkillPrizeTable(true)->Id(), "C");
  EXPECT_EQ(ErrorCount(), 0);
  // C's prize won too: C names no next table and stays the answer.
  const QuestData all = Run({Table("A", 1, "B"), Table("B", 2, "C"), Table("C", 3, "")}, {{1, 1}, {2, 1}, {3, 2}});
  EXPECT_EQ(all.GetSubSkillPrizeTable(true)->Id(), "C");
  EXPECT_TRUE(all.IsAcquiredUniqueSubSkill());
  EXPECT_EQ(all.GetAcquiredSubSkillCount(3), 2);
}

// A and B name each other and both prizes are won, so nothing but the check for a repeated table
// ends the walk. It stops on B, the last table before A would come round again.
TEST_F(PrizeChainTest, CyclicChainEndsWithAnError) {
  const QuestData quest = Run({Table("A", 1, "B"), Table("B", 2, "A")}, {{1, 1}, {2, 1}});
  const auto table = quest.GetSubSkillPrizeTable(true);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Id(), "B");
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "chain comes back to A"));
}

// Table A is won and names Z, which is not in the collection. The walk logs this and returns A, so
// the caller still gets a table.
TEST_F(PrizeChainTest, MissingNextTableEndsTheWalkWhereItIs) {
  const QuestData quest = Run({Table("A", 1, "Z")}, {{1, 1}});
  EXPECT_EQ(quest.GetSubSkillPrizeTable(true)->Id(), "A");
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "missing next table Z"));
}

}  // namespace
