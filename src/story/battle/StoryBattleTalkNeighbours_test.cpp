/*
 * Checks the battle talk's links to the rest of the game: the story lookup, the hook that runs
 * when a scene change ends, the page that holds the back key and the way out of the battle. The
 * fixture gives each test a fresh world and a fresh StoryBattleTalkNeighbours, and a test installs
 * the tables or services it needs before calling in. Exit calls are recorded by a probe bound in
 * ServiceLocator, so whole call sequences can be compared.
 */
#include "story/battle/StoryBattleTalkNeighbours.h"

#include <gtest/gtest.h>

#include "battle/scene/end/standins/BattleEndNeighboursStandIn.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/quest/QuestData.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "ui/pages/WindowPage.h"

namespace {

OtherStoryData Other(int id, const std::string& scenario, int next) {
  OtherStoryData row;
  row.id = id;
  row.scenario_name = scenario;
  row.next_id = next;
  return row;
}

// Notes the way out of the battle.
class ProbeEnd : public BattleEndNeighboursStandIn {
 public:
  // The returned flag picks the branch: true means the tutorial has taken the exit, so neither of
  // the other two calls may follow.
  bool TutorialMoveNextScene() override {
    log.push_back("Tutorial");
    return tutorialTakesOver;
  }
  void SetAfterRecomend() override { log.push_back("AfterRecomend"); }
  void MoveHomeScene() override { log.push_back("Home"); }
  bool tutorialTakesOver = false;
  std::vector<std::string> log;
};

class StoryBattleTalkNeighboursTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  StoryBattleTalkNeighbours neighbours;
};

TEST_F(StoryBattleTalkNeighboursTest, OtherStoriesComeFromTheStoryTablesAndAMissingRowIsNone) {
  StoryDataBaseTables::Tables tables;
  auto other = std::make_shared<OtherStoryDataTable>();
  other->table = {Other(5, "other_005", 6), Other(6, "other_006", 0)};
  tables.other = other;
  // The tables must be in place before the lookup. Ids 5 and 6 have rows and 7 has none, so 7 must
  // give an empty result, not a default row.
  StoryDataBaseTables::Instance()->SetTables(tables);

  const auto found = neighbours.GetOtherStory(5);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->scenario_name, "other_005");
  EXPECT_EQ(found->next_id, 6);
  EXPECT_FALSE(neighbours.GetOtherStory(7));
}

TEST_F(StoryBattleTalkNeighboursTest, WithoutASceneChangerTheStoryEndRunsAtOnceSoTheBattleIsNotLeftBlocked) {
  int ran = 0;
  // This test sets up no scene changer, so the callback has to run inside this call; a count of
  // exactly 1 also rules out a second run.
  neighbours.SetTakeFinishFunction([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "no scene changer"));
  EXPECT_FALSE(neighbours.IsAdvSceneExists());
}

TEST_F(StoryBattleTalkNeighboursTest, TheBlockingPageAnswersTheBackKeyAsUsed) {
  auto object = engine::GameObject::Create("TalkEventPage");
  neighbours.OpenBlockingPage(object, PageParentType::Main);
  const engine::Ref<WindowPage> page = object->GetComponent<WindowPage>();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->GetBackAction());
  EXPECT_TRUE(page->GetBackAction()());
  neighbours.OpenBlockingPage(nullptr, PageParentType::Main);  // nothing to block with: no crash
}

TEST_F(StoryBattleTalkNeighboursTest, AfterTheClosingStoryTheTutorialTakesOverOrThePlayerGoesHome) {
  auto end = std::make_shared<ProbeEnd>();
  ServiceLocator::Bind<IBattleEndNeighbours>(end);
  const QuestData quest(std::make_shared<cQuestData>(), nullptr);

  neighbours.MoveNextScene(quest);
  EXPECT_EQ(end->log, (std::vector<std::string>{"Tutorial", "AfterRecomend", "Home"}));

  // The same probe serves both runs, so the first run's three entries must go before the second
  // sequence is compared.
  end->log.clear();
  end->tutorialTakesOver = true;
  neighbours.MoveNextScene(quest);
  EXPECT_EQ(end->log, std::vector<std::string>{"Tutorial"});
}

}  // namespace
