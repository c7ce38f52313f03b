// The sample world's quest pages: a training event with menus in two groups and one locked, three
// boss levels and two endless quests that close, two normal dungeons sharing a key and a premium
// one, and a dungeon-attack event with missions, a key exchange and growth rewards.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "engine/testing/SourceRoot.h"
#include "masterdata/event/training/EventCharacterGrowth.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "masterdata/shop/cShopDataTable.h"
#include "quest/pages/boss/cQuestStatePageBossChallenge.h"

namespace {

// Reads one sample table from the source tree and returns it by value. Bad JSON or a failed
// conversion records a test failure and gives an empty table. ASSERT macros cannot be used here,
// as they need a function returning void.
template <class T>
T QuestPageSampleTable(const std::string& name) {
  std::ifstream in(engine::testing::SourceRoot() / "data/sample/assets/MdF_Output/Data" / name);
  std::stringstream text;
  text << in.rdbuf();
  // Parses without exceptions, so an error shows up as a discarded value. A file that could not be
  // opened leaves the text empty, which is not valid JSON and is caught by the same check.
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  EXPECT_FALSE(doc.is_discarded()) << name;
  if (doc.is_discarded()) return T{};
  std::vector<std::string> errors;
  auto table = engine::ScriptableAsset(name, doc["type"].get<std::string>(), doc["data"]).As<T>(&errors);
  EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
  return table != nullptr ? *table : T{};
}

class QuestPageSamplesTest : public quest_test::QuestWorld {
 protected:
  // The base fixture is set up first, then the four tables are replaced by the sample files. Load
  // comes last because it has to see the replaced tables.
  void SetUp() override {
    QuestWorld::SetUp();
    quests = QuestPageSampleTable<cQuestDataTable>("quest_data.asset");
    chapters = QuestPageSampleTable<cQuestChapterTable>("quest_chapter_data.asset");
    events = QuestPageSampleTable<cEventDataTable>("event_list_data.asset");
    menus = QuestPageSampleTable<cTrainingEventMenuDataTable>("training_menu.asset");
    Load();
  }
  std::vector<int> QuestIds(eQuestCategory category) const { return Ids(QuestDataBase::Instance()->GetQuest(category)); }
};

TEST_F(QuestPageSamplesTest, TheTrainingEventHasMenusInTwoGroupsAndOneLocked) {
  const cEventData* event = EventDataBase::Instance()->GetEventDataFromTag("training_sample");
  ASSERT_NE(event, nullptr);
  EXPECT_TRUE(EventDataBase::Instance()->IsTrainingEvent(event->id));
  // Compares whole vectors, so the order counts as well as the members: the highest id comes
  // first.
  EXPECT_EQ(Ids(QuestDataBase::Instance()->GetQuestFromChapter(eQuestCategory::Event, event->chapter)),
            (std::vector<int>{7103, 7102, 7101}));
  const TrainingEventDetailViewData view = EventDataBase::Instance()->GetTrainingEventDetailViewData(7101);
  // A set drops duplicates, so its size is the number of distinct groups and not the number of
  // menus.
  std::set<int> groups;
  int locked = 0;
  for (const auto& menu : view.Menus()) {
    groups.insert(menu.Group());
    // The flag adds 0 or 1, which turns the sum into a count of locked menus.
    locked += menu.Locked();
  }
  EXPECT_EQ(groups.size(), 2u);
  EXPECT_EQ(locked, 1);
}

// The page is assembled by hand instead of from its template, so the outcome rests on the sample
// tables and the page code. Both card origins are assigned before Setup runs.
TEST_F(QuestPageSamplesTest, TheBossPageShowsBothClosingEndlessQuestsThenTheHighestBossLevel) {
  engine::Ref<engine::GameObject> root = engine::GameObject::Create("Quest_BossChallenge");
  auto page = root->AddComponent<cQuestStatePageBossChallenge>();
  page->m_contentOrigin = engine::GameObject::Create("Card", root->transform())->AddComponent<cQuestBossChallengeContent>();
  page->m_endlessContentOrigin =
      engine::GameObject::Create("Endless", root->transform())->AddComponent<cQuestBossChallengeContent>();
  page->Setup(0, 0, nullptr);
  std::vector<int> shown;
  for (const auto& card : page->Cards()) shown.push_back(card->Quest()->Id());
  // Five quests give three cards: the endless quests 10901 and 10902 each get one, while the three
  // boss levels share a single card for 10302.
  EXPECT_EQ(shown, (std::vector<int>{10901, 10902, 10302}));
}

TEST_F(QuestPageSamplesTest, DungeonsUseTwoKeysAndTheDungeonAttackHasMissionsAnExchangeAndGrowthRewards) {
  EXPECT_EQ(QuestIds(eQuestCategory::NormalDungeon), (std::vector<int>{7602, 7601}));
  EXPECT_EQ(QuestIds(eQuestCategory::PremiumDungeon), (std::vector<int>{7701}));
  // Quests 7601 and 7602 must use the same key, and the premium quest 7701 a different one.
  EXPECT_EQ(QuestDataBase::Instance()->GetDataFromId(7601).ConsumptionItem(),
            QuestDataBase::Instance()->GetDataFromId(7602).ConsumptionItem());
  EXPECT_NE(QuestDataBase::Instance()->GetDataFromId(7601).ConsumptionItem(),
            QuestDataBase::Instance()->GetDataFromId(7701).ConsumptionItem());
  const cEventData* attack = EventDataBase::Instance()->GetEventDataFromTag("dungeon_attack_sample");
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->event_type, cEventData::TypeDungeonAttack);
  const auto missions = QuestPageSampleTable<cMissionDataTable>("mission_data.asset");
  const auto groups = QuestPageSampleTable<cMissionCategoryCollectiveTable>("mission_category_collective_data.asset");
  // Zero means that no group was found. It is ruled out below, before the missions are counted
  // against it.
  int group = 0;
  for (const auto& row : groups.table)
    if (row.event_id == attack->id) group = row.id;
  ASSERT_NE(group, 0);
  int count = 0;
  // The comparison is evaluated before the addition, so each matching row adds 1.
  for (const auto& row : missions.table) count += row.category_collective == group;
  EXPECT_EQ(count, 5);
  const auto shops = QuestPageSampleTable<cShopDataTable>("shop_data.asset");
  const cShopData* exchange = nullptr;
  // Points into shops.table, so it stays valid only while shops lives and its table is unchanged.
  for (const auto& row : shops.table)
    if (row.id == 7250) exchange = &row;
  ASSERT_NE(exchange, nullptr);
  // Shop 7250 is also the id that the dungeon-attack page's template is expected to carry, so the
  // two have to change together.
  EXPECT_EQ(exchange->ShopRewards().front().Name(), "ancient");
  const auto growth = QuestPageSampleTable<EventCharacterGrowthDataTable>("event_character_growth.asset");
  int rewards = 0;
  // Counted like the missions, but matched directly on the event id, with no group in between.
  for (const auto& row : growth.table) rewards += row.event_id == attack->id;
  EXPECT_EQ(rewards, 2);
}

}  // namespace
