// The battle input, talks and cover reached through the scene and its bound parts.

#include "battle/hud/input/BattleInputParts.h"

#include <gtest/gtest.h>

#include "battle/hud/BattleSceneParts.h"
#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/scene/input/BattleInput.h"
#include "battle/scene/talk/BattleCoverPage.h"
#include "battle/scene/talk/BattleTalkEvent.h"
#include "battle/scene/talk/TalkTestSupport.h"
#include "battle/stage/points/SummonPointsTestSupport.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "foundation/screen/CanvasCoverManager.h"

namespace {

using scene_test::SceneFixture;
using Log = std::vector<std::string>;

// Runs a real scene against a real BattleInputParts with no views attached, so these tests also
// cover the paths where a view is missing.
class BattleInputPartsTest : public ::testing::Test, public SceneFixture {
 protected:
  BattleInputPartsTest() {
    // The members' initialisers have run before this body, so the bound part already exists, and
    // so does the scene from the base fixture.
    ServiceLocator::Bind<IBattleInputParts>(input);
    auto row = std::make_shared<cQuestData>();
    row->id = 1;
    row->coreLife = 10;
    scene->SetQuestData(QuestData(row, nullptr));
  }
  // The back key as the scene's input hook receives it.
  bool Back() { return scene->OnBackFunction(""); }

  std::shared_ptr<BattleInputParts> input = std::make_shared<BattleInputParts>();
};

TEST_F(BattleInputPartsTest, TheBackKeyInMainOpensThePauseOnlyInMain) {
  scene->ChangePhase(eGamePhase::Start);
  // Throws away what the phase change itself logged, so the comparison below sees only the back
  // key's own entries.
  TakeLog();
  EXPECT_FALSE(Back());
  EXPECT_EQ(TakeLog(), Log{});

  scene->ChangePhase(eGamePhase::Main);
  TakeLog();
  EXPECT_TRUE(Back());
  EXPECT_EQ(TakeLog(), Log{"Pause UI/Game/Game_Pause.prefab"});
  EXPECT_TRUE(GameSystem::Instance()->IsSuspended());
}

TEST_F(BattleInputPartsTest, TheSpeedButtonOnTheSceneGoesFromThreeBackToOne) {
  const std::vector<std::pair<int, int>> steps = {{1, 2}, {2, 3}, {3, 1}};
  for (const auto& [from, to] : steps) {
    // Each row sets its own starting speed, so a failed step doesn't upset the next one. The last
    // row is the wrap from 3 to 1.
    scene->ChangeGameSpeed(from);
    scene->Input().OnSpeedButton();
    EXPECT_EQ(scene->GameSpeed(), to) << "from " << from;
  }
}

// The order of the stages matters: the first checks need a battle with no units and no cover
// manager, and the manager made halfway through stays for the rest of the test.
TEST_F(BattleInputPartsTest, UnitsArePickedOnlyByTheirColliderNamesAndTheCoverIsKnownByName) {
  EXPECT_FALSE(input->ExistsPlayer("PlayerManager_0"));  // none deployed
  EXPECT_FALSE(input->ExistsPlayer(BattleCoverPage::CoverPageName));
  EXPECT_FALSE(input->IsMovePossible("PlayerManager_0"));
  EXPECT_FALSE(world.HasLog(engine::LogType::Error, "CoverPage"));  // not looked up as a unit
  // Screen covers are the screen-cover manager's; the battle's own talk cover page is none of them.
  EXPECT_FALSE(input->IsCanvasCoverName("ScreenCover"));  // no manager
  const auto covers = engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
  covers->SetCoverObjects({{CanvasCoverManager::Type::CanvasCover, engine::GameObject::Create("ScreenCover")}});
  EXPECT_TRUE(input->IsCanvasCoverName("ScreenCover"));
  EXPECT_FALSE(input->IsCanvasCoverName(BattleCoverPage::CoverPageName));
  EXPECT_FALSE(input->IsCanvasCoverName("SummonPoint_1"));
  // No views attached yet: the deploy-point tap is not taken and nothing is drawn.
  EXPECT_FALSE(input->HasPlayerActionView());
  EXPECT_FALSE(input->IsActionViewSelectable());
  EXPECT_FALSE(input->IsSummonPointPickUp("SummonPoint_1"));
  // These two calls have no expectation to meet; they pass by returning with every view missing.
  input->UpdateViews();
  input->DrawSkillRange(IBattleInputParts::eRangeKind::Skill);
}

// The base constructor has already bound the input part, so scene, input, scene parts and talk are
// all in place before a test body starts.
class SceneTalkTest : public BattleInputPartsTest {
 protected:
  SceneTalkTest() {
    ServiceLocator::Bind<IBattleSceneParts>(parts);
    ServiceLocator::Bind<IBattleTalkNeighbours>(talk);
  }
  std::shared_ptr<BattleSceneParts> parts = std::make_shared<BattleSceneParts>();
  std::shared_ptr<talk_test::ProbeTalkNeighbours> talk = std::make_shared<talk_test::ProbeTalkNeighbours>();
};

TEST_F(SceneTalkTest, ATalkEventPlaysItsChapterAndEndsWhenTheStorySceneIsTakenAway) {
  int ended = 0;
  parts->PlayTalkEvent("story_1", "chapter_1", true, [&] { ++ended; });
  // Stops the test here if the chapter was not asked for, since the checks below rely on a talk
  // that is under way.
  ASSERT_EQ(talk->advCalls, (std::vector<std::vector<std::string>>{{"chapter_1"}}));
  EXPECT_EQ(talk->advFlags, Log{"011"});
  EXPECT_TRUE(scene->TalkEvent().IsTalking());
  EXPECT_EQ(ended, 0);
  // The end callback waits for this: the counter is 0 while the talk runs and exactly 1
  // afterwards, so a callback fired early or twice would show.
  talk->Finish();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(scene->TalkEvent().IsTalking());
}

// Opens and closes are balanced like a count: 2 opens less 1 close leave 1 and the cover stays up,
// and the second close brings it to 0. A plain on/off flag would fail the first check.
TEST_F(SceneTalkTest, TwoCoverOpensAndOneCloseKeepTheCoverUp) {
  parts->SetCoverPage(true);
  parts->SetCoverPage(true);
  parts->SetCoverPage(false);
  EXPECT_TRUE(scene->CoverPage().IsCoverUp());
  parts->SetCoverPage(false);
  EXPECT_FALSE(scene->CoverPage().IsCoverUp());
}

// A unit under a screen cover: a tap on it belongs to the UI only where a UI element lies over it.
class BattleInputPartsOverlayTest : public ::testing::Test {
 protected:
  // The set-up is done here and not in a constructor because ASSERT_TRUE returns from its
  // function, which only works in one that returns void.
  void SetUp() override {
    ASSERT_TRUE(units.loaded);
    players_test::PlayersWorld::Budget(100, 10);
    covers = engine::GameObject::Create("Covers")->AddComponent<CanvasCoverManager>();
    engine::Screen::SetResolution(1280, 720);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto canvas = engine::GameObject::Create("Dialog");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    // Without a main camera a world point is its screen point: the panel lies over (0..3, 0..3).
    auto panel = engine::GameObject::Create("Panel", canvas->transform());
    auto rect = panel->AddComponent<engine::RectTransform>();
    // Both anchors and the pivot sit in the same corner, so the size delta is the panel's full
    // size and not an amount added to a stretched one.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({3, 3});
    rect->SetAnchoredPosition({0, 0});
    panel->AddComponent<engine::Image>();
    units.tables.w.world.Step(1);
  }
  engine::Ref<Player> DeployAt(float x, float y) {
    auto point = std::make_shared<SummonPoint>(eSummonPointType::Near, engine::Vector3{x, y, 0.f});
    point->m_id = next++;
    table.push_back(point);
    // The whole table is installed again with each deployment, so points made earlier remain
    // beside the new one. The first call uses id 1, the second id 2.
    points_test::Install(table);
    return players_test::PlayersWorld::Deploy(players_test::PlayersWorld::Unit(), point);
  }

  players_test::PlayersWorld units;
  BattleInputParts input;
  engine::Ref<CanvasCoverManager> covers;
  std::vector<std::shared_ptr<SummonPoint>> table;
  int next = 1;
};

// Both conditions are tried apart: (1, 1) lies inside the 3 by 3 panel and (50, 50) outside it,
// each under the same cover, and then the cover is taken away while the panel stays.
TEST_F(BattleInputPartsOverlayTest, ATapOnAUnitBelongsToTheUiOnlyUnderACoverAndAUiElement) {
  const engine::Ref<Player> under = DeployAt(1.f, 1.f);
  const engine::Ref<Player> open = DeployAt(50.f, 50.f);
  ASSERT_NE(under, nullptr);
  ASSERT_NE(open, nullptr);
  EXPECT_FALSE(input.IsUiOverPlayer(under->gameObject()->name())) << "nothing is laid over the battle";
  covers->SetActiveCover(CanvasCoverManager::Type::Connecting, true);
  EXPECT_TRUE(input.IsUiOverPlayer(under->gameObject()->name()));
  EXPECT_FALSE(input.IsUiOverPlayer(open->gameObject()->name())) << "no UI element over it";
  // The cover is still up here, so the false answer comes from the unknown unit name alone.
  EXPECT_FALSE(input.IsUiOverPlayer("PlayerManager_99"));
  covers->SetActiveCover(CanvasCoverManager::Type::Connecting, false);
  EXPECT_FALSE(input.IsUiOverPlayer(under->gameObject()->name()));
}

}  // namespace
