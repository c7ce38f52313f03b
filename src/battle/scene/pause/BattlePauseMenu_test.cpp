#include "battle/scene/pause/BattlePauseMenu.h"

#include <gtest/gtest.h>

#include "battle/scene/end/BattleEndReport.h"
#include "battle/scene/end/standins/BattleEndNeighboursStandIn.h"
#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/scene/standins/SugorokuContextStandIn.h"
#include "battle/scene/system/GameSystem.h"
#include "masterdata/boardgame/SugorokuDataBase.h"

namespace {

using scene_test::SceneFixture;
using Log = std::vector<std::string>;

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
  EXPECT_EQ(TakeLog(), Log{});
}

TEST(BattlePauseMenuTable, TheBoardGameRetirePageFollowsTheCell) {
  using A = eSugorokuAbilityType;
  struct Case {
    A cell;
    std::optional<A> target;
    const char* page;
  };
  const Case cases[] = {
      {A::Goal, std::nullopt, "UI/Game/Game_SugorokuRetireBoss.prefab"},
      {A::ForceBattle, std::nullopt, "UI/Game/Game_SugorokuRetireForceBattle.prefab"},
      {A::Random, A::ForceBattle, "UI/Game/Game_SugorokuRetireForceBattle.prefab"},
      {A::Random, A::Goal, "UI/Game/Game_SugorokuRetire.prefab"},
      {A::Random, std::nullopt, "UI/Game/Game_SugorokuRetire.prefab"},
      {A::Battle, std::nullopt, "UI/Game/Game_SugorokuRetire.prefab"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BattlePauseMenu::GetSugorokuRetirePrefabName(c.cell, c.target), c.page) << static_cast<int>(c.cell);
}

TEST(BattlePauseMenuTable, TheBoardGameRetirePageReadsTheCellTheContextStandsOnAndTheRandomCellsChoice) {
  auto infos = std::make_shared<cSugorokuCellInfoTable>();
  for (auto [category, ability] : {std::pair{1, eSugorokuAbilityType::Goal}, std::pair{2, eSugorokuAbilityType::ForceBattle},
                                   std::pair{3, eSugorokuAbilityType::Random}}) {
    cSugorokuCellInfoData row;
    row.cell_category = category;
    row.ability_id = static_cast<int>(ability);
    infos->table.push_back(row);
  }
  SugorokuDataBase::Instance()->SetTables(nullptr, nullptr, infos, nullptr);
  cSugorokuContext context;
  for (int category : {3, 2, 1}) {
    cSugorokuCellData cell;
    cell.cell_category = category;
    context.CellDataList.push_back(cell);
  }
  EXPECT_EQ(BattlePauseMenu::GetSugorokuRetirePrefabName(nullptr), "UI/Game/Game_SugorokuRetire.prefab");
  context.CurrentCellIndex = 2;
  EXPECT_EQ(BattlePauseMenu::GetSugorokuRetirePrefabName(&context), "UI/Game/Game_SugorokuRetireBoss.prefab");
  context.CurrentCellIndex = 0;  // a random cell that chose nothing
  EXPECT_EQ(BattlePauseMenu::GetSugorokuRetirePrefabName(&context), "UI/Game/Game_SugorokuRetire.prefab");
  context.RandomCellIndex = 1;
  EXPECT_EQ(BattlePauseMenu::GetSugorokuRetirePrefabName(&context), "UI/Game/Game_SugorokuRetireForceBattle.prefab");
  context.RandomCellIndex = 7;  // outside the board
  EXPECT_EQ(BattlePauseMenu::GetSugorokuRetirePrefabName(&context), "UI/Game/Game_SugorokuRetire.prefab");
  SugorokuDataBase::Instance()->Clear();
}

}  // namespace
