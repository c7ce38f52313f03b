/*
 * Checks how EventDataBase joins event, quest, sub-story, menu, growth and sealed-character rows
 * into its answers. Most tests fill the fixture's tables, call Load() and query the shared
 * singleton, with player progress going in afterwards through QuestDataBase::Update. Growth and
 * sealed-character tables are instead handed straight to their parts of the database.
 */
#include "masterdata/event/EventDataBase.h"

#include <gtest/gtest.h>

#include "masterdata/quest/QuestTestSupport.h"

namespace {

using quest_test::QuestWorld;

class EventDataBaseTest : public QuestWorld {
 protected:
  // The id, quest, premise menu, sort key and name vary between tests; the rest is constant. A
  // premise of 0 means that no other menu has to be cleared first.
  static cTrainingEventMenuData Menu(int id, int quest, int premise, int sort, std::string name) {
    return {id, quest, 1, 0, std::move(name), "", 1, premise, sort};
  }
};

TEST_F(EventDataBaseTest, ReleaseAgainstNow) {
  struct Case {
    const char* open;
    const char* close;
    bool released;
  };
  // The expectations put the clock at 2024/05/10 12:00:00: an event closing at that second is
  // over, one opening at it is open, one opening a second later is not. An empty text sets no
  // limit.
  const Case cases[] = {{"", "", true},
                        {"", "2024/05/10 12:00:00", false},
                        {"2024/05/10 12:00:00", "", true},
                        {"2024/05/10 12:00:01", "", false},
                        {"bad", "", false}};
  for (const auto& c : cases) {
    auto e = Event(1, 10);
    e.open_time = c.open;
    e.close_time = c.close;
    events.table = {e};
    Load();
    EXPECT_EQ(EventDataBase::Instance()->GetEventData(1)->IsReleased(), c.released) << c.open << ".." << c.close;
  }
  // By its dates event 2 ended in 2020, but the sub-story row names it in its second column, so
  // IsReleased answers true before it reads any date.
  auto past = Event(2, 11);
  past.close_time = "2020/01/01 00:00:00";
  events.table = {past};
  subStories.table = {{1, 2, 11, 0, "", "", ""}};
  Load();
  EXPECT_TRUE(EventDataBase::Instance()->GetEventData(2)->IsReleased());  // a sub-story event
}

TEST_F(EventDataBaseTest, OwnChapterBeatsAnotherRowsContainedChapter) {
  // Event 1 comes first and contains chapter 7, yet event 2 is expected because 7 is its own
  // chapter. Chapter 8 is no event's own chapter, so the containing event 3 is found.
  auto container = Event(1, 3);
  container.contain_chapters = {7};
  events.table = {container, Event(2, 7), Event(3, 9, cEventData::TypeTraining)};
  events.table[2].contain_chapters = {8};
  Load();
  const auto& db = EventDataBase::Instance();
  EXPECT_EQ(db->GetEventDataFromChapter(7)->id, 2);
  EXPECT_EQ(db->GetEventDataFromChapter(8)->id, 3);
  EXPECT_EQ(db->GetEventDataFromChapter(5), nullptr);
  EXPECT_TRUE(db->IsTrainingEventForChapter(8));
  EXPECT_FALSE(db->IsTrainingEventForChapter(7));
  EXPECT_TRUE(events.table[0].ContainsChapter(7));
}

TEST_F(EventDataBaseTest, FindingAnEventByQuestChapterOrTag) {
  auto tagged = Event(4, 20);
  tagged.tag = "welcome_event";
  events.table = {Event(1, 30), tagged};
  quests.table = {Quest(100, eQuestCategory::Event, 30)};
  Load();
  const auto& db = EventDataBase::Instance();
  // The arguments are quest, chapter and tag, and a later one outranks an earlier one. Quest 100
  // alone leads through its chapter 30 to event 1; adding chapter 20 gives event 4; a tag
  // differing only in case gives null although the chapter would match.
  EXPECT_EQ(db->GetEventData(0, 0, ""), nullptr);
  EXPECT_EQ(db->GetEventData(999, 0, ""), nullptr);
  EXPECT_EQ(db->GetEventData(100, 0, "")->id, 1);
  EXPECT_EQ(db->GetEventData(100, 20, "")->id, 4);
  EXPECT_EQ(db->GetEventData(100, 20, "Welcome_Event"), nullptr);
  EXPECT_EQ(db->GetEventData(0, 0, "welcome_event")->id, 4);
  EXPECT_TRUE(db->IsWelcomeEventCleared());  // chapter 20 has no released quest
}

TEST_F(EventDataBaseTest, AbsentRowsAnswerFalseOrZero) {
  Load();
  const auto& db = EventDataBase::Instance();
  EXPECT_FALSE(db->IsWelcomeEventCleared());
  EXPECT_FALSE(db->IsTrainingEvent(5));
  EXPECT_EQ(db->GetTrainingEventTotalMaxRank(5), 0);
  EXPECT_EQ(db->GetEventPoint(5), 0);
  EXPECT_FALSE(db->CanExchangeEventRewards(5));
  EXPECT_FALSE(db->GetEventShopId(5).has_value());
  EXPECT_FALSE(db->GetEventUnitId(5).has_value());
  EXPECT_FALSE(db->IsClearedTrainingEventMenu(5));
  EXPECT_FALSE(db->IsEventGrowthTargetUnit(5));
  // Premise 42 names no menu row, so the menu stays locked and there is no name to build the
  // unlock text from.
  const auto lonely = Menu(1, 1, 42, 0, "x");
  EXPECT_TRUE(db->IsLockedTrainingEventMenu(lonely));
  EXPECT_EQ(db->GetTrainingEventMenuOpenTermsText(lonely), "");
}

TEST_F(EventDataBaseTest, SubStoryShops) {
  auto e = Event(1, 10);
  // Event 1 has shop 55 of its own, but its sub-story row carries shop 0 and takes precedence.
  // Event 2 has no sub-story row, so its own 66 is answered.
  e.shop_id = 55;
  events.table = {e, Event(2, 11)};
  events.table[1].shop_id = 66;
  subStories.table = {{1, 1, 10, 0, "", "", ""}};
  Load();
  const auto& db = EventDataBase::Instance();
  EXPECT_FALSE(db->IsShopOfSubStoryEvent(0));
  EXPECT_EQ(db->GetEventShopId(1), std::optional<int>(0));  // the sub-story row's 0 wins
  EXPECT_EQ(db->GetEventShopId(2), std::optional<int>(66));
  EXPECT_TRUE(db->IsChapterOfSubStoryEvent(10));
  EXPECT_FALSE(db->IsChapterOfSubStoryEvent(11));
}

TEST_F(EventDataBaseTest, TrainingMenusAndRanks) {
  events.table = {Event(3, 30, cEventData::TypeTraining)};
  // Quests 1 and 2 count toward the event's rank total, 4 + 3 = 7. Quest 3 shares chapter 30 but
  // is a Daily quest, so its rank of 50 must stay out.
  quests.table = {Quest(1, eQuestCategory::Event, 30), Quest(2, eQuestCategory::Event, 30),
                  Quest(3, eQuestCategory::Daily, 30)};
  // Menu 12 stands before 11 in the table, but the view orders by the sort key and puts 11 first.
  // Menu 13 belongs to quest 2 and is left out of quest 1's view.
  menus.table = {Menu(12, 1, 11, 2, "second"), Menu(11, 1, 0, 1, "first"), Menu(13, 2, 0, 0, "other")};
  Load();
  auto a = std::make_shared<ServerData::PlayerQuest>();
  a->questId = 1;
  a->trainingEventBestRank = 4;
  auto b = std::make_shared<ServerData::PlayerQuest>();
  b->questId = 2;
  b->trainingEventBestRank = 3;
  auto c = std::make_shared<ServerData::PlayerQuest>();
  c->questId = 3;
  c->trainingEventBestRank = 50;
  QuestDataBase::Instance()->Update({a, b, c});
  const auto& db = EventDataBase::Instance();
  EXPECT_EQ(db->GetTrainingEventTotalMaxRank(3), 7);
  auto detail = db->GetTrainingEventDetailViewData(1);
  EXPECT_EQ(detail.MaxRank(), 4);
  ASSERT_EQ(detail.Menus().size(), 2u);
  EXPECT_EQ(detail.Menus()[0].Id(), 11);
  EXPECT_FALSE(detail.Menus()[0].Locked());
  EXPECT_EQ(detail.Menus()[0].UnlockDescription(), "");
  EXPECT_TRUE(detail.Menus()[1].Locked());
  EXPECT_EQ(detail.Menus()[1].UnlockDescription(), "first");
  // Clearing menu 11 meets menu 12's premise, so a view requested after the update shows it
  // unlocked.
  a->trainingEventClearedMenuIds = {11};
  QuestDataBase::Instance()->Update({a});
  EXPECT_FALSE(db->GetTrainingEventDetailViewData(1).Menus()[1].Locked());
}

TEST_F(EventDataBaseTest, EventWithoutShopEarnsNothing) {
  events.table = {Event(3, 30, cEventData::TypeTraining)};
  auto q = Quest(1, eQuestCategory::Event, 30);
  // The quest does carry a wallet reward, but event 3 has no shop_id, so no points are counted and
  // the view shows neither points nor exchange attention.
  q.cleartable = cClearRewardTable({{"wallet", "point", 10, 100, 0}});
  quests.table = {q};
  Load();
  player->eventMissions = {3};
  const auto& db = EventDataBase::Instance();
  EXPECT_EQ(db->GetClearRewardEventPoints(QuestDataBase::Instance()->GetDataFromId(1)), 0);
  const auto view = db->GetTrainingEventContentViewData(3);
  EXPECT_FALSE(view.HasExchangeAttention());
  EXPECT_EQ(view.Point(), 0);
  EXPECT_TRUE(view.IsReleasedMission());
  EXPECT_FALSE(view.HasMissionAttention());
}

TEST_F(EventDataBaseTest, GrowthRowsAndTargets) {
  events.table = {Event(1, 10), Event(2, 11)};
  events.table[1].close_time = "2020/01/01 00:00:00";
  Load();
  auto growth = std::make_shared<EventCharacterGrowthDataTable>();
  // Event 1's first row is for card 500, so 500 is its target unit and 501 isn't listed. Event 2
  // is closed and adds nothing.
  growth->table = {{1, 1, 500, 10, "", "", 0, "", ""},
                   {2, 1, 501, 20, "6", "unit.card.501", 0, "", ""},
                   {3, 2, 500, 30, "6", "item.stone", 0, "", ""}};
  auto& db = *EventDataBase::Instance();
  db.CharacterGrowth().SetTable(growth);
  EXPECT_EQ(db.FindReleaseEventCharacterGrowthTargetUnitIds(), std::vector<int>{500});
  EXPECT_TRUE(growth->table[1].IsGetDungeonAttackRewardCharacter());
  EXPECT_TRUE(growth->table[2].IsGetDungeonAttackReward());
  EXPECT_FALSE(growth->table[2].IsGetDungeonAttackRewardCharacter());
  // Card 500's highest step belongs to the closed event 2.
  EXPECT_FALSE(db.IsEventGrowthTargetUnit(500));
  EXPECT_TRUE(db.IsEventGrowthTargetUnit(501));
  EXPECT_EQ(db.GetEventUnitId(1), std::optional<int>(500));
  const auto listed = db.FindEventCharacterGrowthData(std::vector<int>{3, 9, 1});
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[1], nullptr);
  EXPECT_EQ(listed[2]->id, 1);
}

TEST_F(EventDataBaseTest, SealedCharacterRows) {
  auto props = std::make_shared<EventEnhanceCharaPropsDataTable>();
  // Props and mods are looked up separately: event 8 has a mods row but no props row, so its props
  // are null.
  props->table = {{7, 12, 900, 0, 0, 0}};
  auto mods = std::make_shared<EventEnhanceCharaModsDataTable>();
  mods->table = {{7, 1, 1, 0, 0, 100, 0, "locked", 100}, {8, 1, 1, 0, 0, 5, 0, "", 5}, {7, 1, 2, 0, 0, 200, 0, "", 300}};
  auto& db = *EventDataBase::Instance();
  db.EnhanceCharacter().SetTables(props, mods);
  ASSERT_NE(db.GetEnhanceEventProps(7), nullptr);
  EXPECT_EQ(db.GetEnhanceEventProps(7)->reward_card_id, 900);
  EXPECT_EQ(db.GetEnhanceEventProps(8), nullptr);
  EXPECT_EQ(db.GetEnhanceEventMods(7).size(), 2u);
  db.AllClear();
  EXPECT_EQ(db.GetEnhanceEventProps(7), nullptr);
}

}  // namespace
