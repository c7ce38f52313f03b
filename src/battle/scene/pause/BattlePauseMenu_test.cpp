/*
 * Checks what the pause button hands to the pause page and what leaving a battle does to the
 * scene. The tests drive a GameScene from the shared fixture, compare its log of calls, and read
 * the captured setup in parts->pause, whose actions they call directly as the page would. A way
 * out is judged by the phase dropping to None and by a probe that notes whether the home scene or
 * a result was asked for. The closing table checks the choice of the retire page alone, without a
 * scene.
 */
#include "battle/scene/pause/BattlePauseMenu.h"

#include <gtest/gtest.h>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/end/BattleEndReport.h"
#include "battle/scene/end/standins/BattleEndNeighboursStandIn.h"
#include "battle/scene/game/GameSceneTestSupport.h"
#include "boardgame/core/SugorokuBoardTestSupport.h"

namespace {

using scene_test::SceneFixture;
using Log = std::vector<std::string>;

// The endless flag is the one value the tests vary; id and core life are the same for both kinds
// of quest.
QuestData Quest(bool endless) {
  auto row = std::make_shared<cQuestData>();
  row->id = 1;
  row->coreLife = 10;
  row->isEndless = endless;
  return QuestData(row, nullptr);
}

// Notes where the battle end would lead.
class ProbeEndNeighbours : public BattleEndNeighboursStandIn {
 public:
  void OpenResult(const BattleResultRecord&, std::optional<eMessage>) override { log.push_back("OpenResult"); }
  void MoveHomeScene() override { log.push_back("MoveHome"); }
  Log log;
};

// The probe is bound and the scene brought to the Main phase before each test. The last TakeLog
// drops what this setup logged, so a test that compares the log sees its own calls alone.
class BattlePauseMenuTest : public ::testing::Test, public SceneFixture {
 protected:
  BattlePauseMenuTest() {
    ServiceLocator::Bind<IBattleEndNeighbours>(neighbours);
    scene->SetQuestData(Quest(false));
    scene->ChangePhase(eGamePhase::Main);
    TakeLog();
  }
  std::shared_ptr<ProbeEndNeighbours> neighbours = std::make_shared<ProbeEndNeighbours>();
};

TEST_F(BattlePauseMenuTest, TheMenuSuspendsTheBattleAndOpensThePausePage) {
  scene->OnMenuButton();
  EXPECT_TRUE(GameSystem::Instance()->IsSuspended());
  EXPECT_EQ(TakeLog(), Log{"Pause UI/Game/Game_Pause.prefab"});
  EXPECT_FALSE(parts->pause.hideRetryButton);
  EXPECT_EQ(parts->pause.retirePagePrefabName, "");  // the page's own
  EXPECT_FALSE(parts->pause.deckOrganizationRetryAction);
  ASSERT_TRUE(parts->pause.retireAction);
  // The time is read after the menu has opened, so an equal value after ActFixedUpdate shows that
  // the suspended battle did not advance.
  const int time = GameSystem::Instance()->GameTime();
  scene->ActFixedUpdate();
  EXPECT_EQ(GameSystem::Instance()->GameTime(), time);  // no tick while paused
}

TEST_F(BattlePauseMenuTest, AnEndlessQuestHasNoRetryAndItsOwnRetirePage) {
  scene->SetQuestData(Quest(true));
  scene->OnMenuButton();
  EXPECT_TRUE(parts->pause.hideRetryButton);
  EXPECT_EQ(parts->pause.retirePagePrefabName, "UI/Game/Game_EndlessRetire.prefab");
}

TEST_F(BattlePauseMenuTest, TheMenuIsRefusedWhileAMainPhaseFunctionIsCalled) {
  // The function yields ten times, so it is still running after the single update below. That
  // keeps IsMainPhaseFunctionCalling true at the moment the menu button is pressed.
  GameSystem::Instance()->AddMainPhaseEvent(
      {eSimultaneousPattern::Concurrent, [](std::shared_ptr<MainPhaseFunctionData>) -> engine::Routine {
         for (int i = 0; i < 10; ++i) co_yield nullptr;
       }});
  scene->ActFixedUpdate();
  ASSERT_TRUE(scene->IsMainPhaseFunctionCalling());
  TakeLog();
  scene->OnMenuButton();
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
}

TEST_F(BattlePauseMenuTest, RetireStopsTheTickAndGoesHomeWithoutReportOrResult) {
  scene->OnMenuButton();
  parts->pause.retireAction();
  EXPECT_EQ(scene->Phase(), eGamePhase::None);
  // An empty report list and a lone MoveHome together show that retiring skips both the battle
  // report and the result page.
  EXPECT_TRUE(parts->reports.empty());
  EXPECT_EQ(neighbours->log, Log{"MoveHome"});
}

TEST_F(BattlePauseMenuTest, LeavingAReplayStopsTheTickAndGoesHome) {
  scene->OnReplayFinish();
  EXPECT_EQ(scene->Phase(), eGamePhase::None);
  EXPECT_EQ(neighbours->log, Log{"MoveHome"});
  EXPECT_TRUE(parts->reports.empty());
}

TEST_F(BattlePauseMenuTest, DeckRetryOutsideTheBoardGameOnlyStopsTheTick) {
  scene->OnDeckOrganizationRetry();
  EXPECT_EQ(scene->Phase(), eGamePhase::None);
  // This is the scene's log: with no board context set, no "Sugoroku" entry may appear in it.
  EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(BattlePauseMenuTest, ABoardBattlesPauseFollowsItsCellAndRetireOrDeckRetryReturnToTheBoard) {
  using namespace sugoroku_test;
  BindCellInfos();
  // The piece stands on a random cell that chose a forced battle, so the page expected below is
  // the one of the chosen cell, not the plain one.
  GameScene::GetPlayBattleData().SugorokuContext = Board(RandomCell, ForceBattleCell);
  scene->OnMenuButton();
  EXPECT_EQ(TakeLog(), Log{"Pause UI/Game/Game_Pause.prefab"});
  EXPECT_EQ(parts->pause.retirePagePrefabName, "UI/Game/Game_SugorokuRetireForceBattle.prefab");
  EXPECT_FALSE(parts->pause.hideRetryButton);
  ASSERT_TRUE(parts->pause.deckOrganizationRetryAction);
  parts->pause.retireAction();
  EXPECT_EQ(scene->Phase(), eGamePhase::None);
  EXPECT_EQ(TakeLog(), Log{"Sugoroku 0"});
  EXPECT_EQ(neighbours->log, Log{}) << "no home, no result";
  // Retiring has already left the phase at None. Main is set again so that the second None can
  // only come from the deck retry.
  scene->ChangePhase(eGamePhase::Main);
  TakeLog();
  parts->pause.deckOrganizationRetryAction();
  EXPECT_EQ(scene->Phase(), eGamePhase::None);
  EXPECT_EQ(TakeLog(), Log{"Sugoroku 0 restart"});
  // The cell infos live in a singleton that outlasts the test, so they are cleared here to keep
  // them from later tests.
  SugorokuDataBase::Instance()->Clear();
}

TEST(BattlePauseMenuTable, TheBoardGameRetirePageFollowsTheCellAndARandomCellsChoice) {
  using namespace sugoroku_test;
  BindCellInfos();
  struct Case {
    int current;
    int random;
    const char* page;
  };
  // The choice counts only while the piece stands on a random cell: BattleCell with
  // ForceBattleCell chosen keeps the plain page. The boss page needs the piece on the goal itself,
  // so a random cell that chose GoalCell gets the plain page too.
  const Case cases[] = {
      {GoalCell, -1, "UI/Game/Game_SugorokuRetireBoss.prefab"},
      {ForceBattleCell, -1, "UI/Game/Game_SugorokuRetireForceBattle.prefab"},
      {RandomCell, ForceBattleCell, "UI/Game/Game_SugorokuRetireForceBattle.prefab"},
      {RandomCell, GoalCell, "UI/Game/Game_SugorokuRetire.prefab"},
      {RandomCell, -1, "UI/Game/Game_SugorokuRetire.prefab"},
      {RandomCell, 7, "UI/Game/Game_SugorokuRetire.prefab"},  // a choice outside the board
      {BattleCell, ForceBattleCell, "UI/Game/Game_SugorokuRetire.prefab"},
      {UnknownCell, -1, "UI/Game/Game_SugorokuRetire.prefab"},
      {9, -1, "UI/Game/Game_SugorokuRetire.prefab"},  // the piece off the board
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattlePauseMenu::GetSugorokuRetirePrefabName(Board(c.current, c.random).get()), c.page)
        << c.current << " " << c.random;
  }
  // A null context is allowed and gives the plain page.
  EXPECT_EQ(BattlePauseMenu::GetSugorokuRetirePrefabName(nullptr), "UI/Game/Game_SugorokuRetire.prefab");
  SugorokuDataBase::Instance()->Clear();
}

}  // namespace
