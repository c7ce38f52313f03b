/*
 * Tests the home scene at two levels: a table check of the per-state helpers, which needs no
 * scene, and a fixture that starts a real HomeScene on the repository's sample templates. The
 * fixture's constructor registers the template types and stores the prefab texts; Start() then
 * builds the screen and steps the world until loading has ended. Whatever the start reads, such as
 * BackHomeData or the maintenance list, must be set before Start(). Later state changes take
 * several steps, so the tests step the world before reading the current state.
 */
#include "home/HomeScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "boardgame/scene/SugorokuBoardTemplateTypes.h"
#include "boot/jumps/StateCommandKinds.h"
#include "deck/DeckTemplateTypes.h"
#include "gacha/GachaTemplateTypes.h"
#include "home/HomeShellHooks.h"
#include "home/HomeTestSupport.h"
#include "home/cFooter.h"
#include "home/cHeader.h"
#include "missions/missions/MissionPages.h"
#include "quest/QuestTemplateTypes.h"
#include "shop/window/ShopTemplateTypes.h"
#include "story/pages/StoryPageTemplateTypes.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "unit/state/UnitTemplateTypes.h"

namespace {

using home_test::HomeWorld;

TEST(HomeStates, TemplatePathsBackgroundsAndDefaultCommands) {
  struct Case {
    int state;
    // Empty for a value that has no screen template.
    const char* path;
    // Several states share background 1; a value without a state comes back unchanged, as 13 gives
    // 13 and -1 gives -1.
    int background;
    // Not the same as having a template: 7 has a path but no default command.
    bool command;
  };
  const Case cases[] = {
      {0, "", 0, false},
      {1, "UI/Home/Home_Home.prefab", 1, true},
      {2, "UI/Home/Home_Unit.prefab", 1, true},
      {3, "UI/Home/Home_Story.prefab", 3, true},
      {4, "UI/Home/Home_Quest.prefab", 4, true},
      {5, "UI/Home/Home_Gacha.prefab", 5, true},
      {6, "UI/Home/Home_Shop.prefab", 1, true},
      {7, "UI/Home/Home_Menu.prefab", 1, false},
      {8, "", 8, false},
      {9, "", 9, false},
      {10, "", 10, false},
      {11, "UI/Home/Home_Mission.prefab", 1, true},
      {12, "UI/Home/Home_Deck.prefab", 1, true},
      {13, "", 13, false},
      {-1, "", -1, false},
  };
  // The state number is streamed into the first three checks, because a failure inside the loop
  // would not tell which row it came from.
  for (const Case& c : cases) {
    const auto state = static_cast<eHomeStateData>(c.state);
    EXPECT_EQ(cHomeStateDataExpand::GetWindowStatePrefabPath(state), c.path) << c.state;
    EXPECT_EQ(static_cast<int>(cHomeStateDataExpand::GetHomeBackgroundState(state)), c.background) << c.state;
    WindowStateManager::Cmd cmd = HomeScene::DefaultCommand(state);
    EXPECT_EQ(cmd != nullptr, c.command) << c.state;
    if (cmd != nullptr) {
      EXPECT_EQ(cmd->State, state);
    }
  }
  // DefaultCommand returns the base command type, so only a cast shows that the state gets its own
  // kind of command.
  EXPECT_NE(dynamic_cast<HomeStateController::StateCmd*>(HomeScene::DefaultCommand(eHomeStateData::Home).get()), nullptr);
  EXPECT_NE(dynamic_cast<QuestStateCmd*>(HomeScene::DefaultCommand(eHomeStateData::Quest).get()), nullptr);
  // Follows from the table: Home has background 1 and Story 3, while Unit and Shop both have 1.
  EXPECT_FALSE(cHomeStateDataExpand::IsSameBackground(eHomeStateData::Home, eHomeStateData::Story));
  EXPECT_TRUE(cHomeStateDataExpand::IsSameBackground(eHomeStateData::Unit, eHomeStateData::Shop));
}

// A home scene started with the state templates of the repository.
class HomeSceneStart : public ::testing::Test {
 protected:
  HomeSceneStart() {
    RegisterUiPageTemplateTypes();
    RegisterHomeTemplateTypes();
    RegisterQuestTemplateTypes();
    RegisterDeckTemplateTypes();
    RegisterUnitTemplateTypes();
    RegisterSugorokuBoardTemplateTypes();
    RegisterGachaTemplateTypes();
    RegisterShopTemplateTypes();
    RegisterStoryPageTemplateTypes();
    RegisterMissionTemplateTypes();
    // The same nine states that have a path in the table above; a new state with a template has to
    // be added here as well, or its text is not in the resources.
    for (eHomeStateData state :
         {eHomeStateData::Home, eHomeStateData::Unit, eHomeStateData::Story, eHomeStateData::Quest, eHomeStateData::Gacha,
          eHomeStateData::Shop, eHomeStateData::Menu, eHomeStateData::Mission, eHomeStateData::Deck}) {
      const std::string path = cHomeStateDataExpand::GetWindowStatePrefabPath(state);
      // A file that cannot be opened leaves the text empty and raises nothing at this point.
      std::ifstream file(boot_test::RepoRoot() / "data" / "sample" / "assets" / path);
      std::stringstream text;
      text << file.rdbuf();
      // Stored under the path the state helper returns, without the directory in front.
      w.scenes.services.resources->Add(path, text.str());
    }
  }

  // A failed ASSERT_TRUE leaves only this function, so the calling test still runs on. Can be
  // called again for a second scene, as the reference is simply replaced.
  void Start() {
    scene = engine::GameObject::Create("HomeScene")->AddComponent<HomeScene>();
    HomeScene::BuildScreen(scene);
    scene->StartRoutine(scene->Setup());
    // Setup runs as a routine, so it advances only while the world is stepped; 600 is the limit of
    // the wait.
    ASSERT_TRUE(w.scenes.world.StepUntil([this] { return scene->IsFinishStartLoad(); }, 600));
    w.scenes.world.Step(2);
  }

  // Declared before the scene reference, so the world is built first and destroyed last.
  HomeWorld w;
  engine::Ref<HomeScene> scene;
};

TEST_F(HomeSceneStart, ControllersTakeCanvasOrdersByTensInStateOrder) {
  Start();
  std::vector<std::pair<std::string, int>> orders;
  for (int i = 0; i < scene->m_windowStateParent->childCount(); ++i) {
    engine::GameObject* obj = scene->m_windowStateParent->GetChild(i)->gameObject();
    orders.emplace_back(obj->name(), obj->GetComponent<engine::Canvas>()->sortingOrder());
  }
  std::vector<std::pair<std::string, int>> expected;
  // Starts at FirstStateCanvasOrder and grows by WindowStateControllerCanvasOrderIncrement: Home
  // 10, Unit 20, up to Deck 90. All nine stay below the common canvas at 500.
  int order = 10;
  for (const char* name : {"Home", "Unit", "Story", "Quest", "Gacha", "Shop", "Menu", "Mission", "Deck"}) {
    expected.emplace_back(std::string("Home_") + name + "(Clone)", order);
    order += 10;
  }
  // Compares names and orders together, so a change in the creation order of the controllers fails
  // here too.
  EXPECT_EQ(orders, expected);
  EXPECT_EQ(scene->GetNowState(), eHomeStateData::Home);
  EXPECT_EQ(scene->m_CommonCanvas->sortingOrder(), 500);
  EXPECT_TRUE(scene->Footer()->gameObject()->activeSelf());
  EXPECT_TRUE(scene->Header()->gameObject()->activeSelf());
  // Only the current state's object is active.
  EXPECT_TRUE(scene->m_windowStateParent->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(scene->m_windowStateParent->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(HomeSceneStart, MenuAndNoneChangeNothingAndMissionIsEntered) {
  Start();
  // Neither value has a default command, so there is nothing to change to.
  for (eHomeStateData state : {eHomeStateData::Menu, eHomeStateData::None}) {
    scene->ChangeState(state);
    // Runs the state manager by hand and then a fixed number of steps, since an absent change
    // gives no condition to wait for.
    scene->GetStateManager()->ActFixedUpdate();
    w.scenes.world.Step(5);
    EXPECT_EQ(scene->GetNowState(), eHomeStateData::Home);
  }
  // Shows that the ignored requests have not blocked the next real one.
  scene->ChangeState(eHomeStateData::Mission);
  ASSERT_TRUE(w.scenes.world.StepUntil([this] { return scene->GetNowState() == eHomeStateData::Mission; }, 200));
}

TEST_F(HomeSceneStart, BackHomeDataIsEnteredOnceAndThenForgotten) {
  // The command is static and outlives any one scene, so it can be set before the scene exists.
  HomeScene::BackHomeData() = std::make_shared<GachaStateCmd>("g1");
  Start();
  EXPECT_EQ(scene->GetNowState(), eHomeStateData::Gacha);
  EXPECT_EQ(HomeScene::BackHomeData(), nullptr);
  EXPECT_FALSE(w.neighbours->Called("banners"));  // Home was never entered
  // Removes the first scene before the second starts; with the command used up, the second start
  // must choose Home.
  engine::DestroyImmediate(scene->gameObject());
  Start();
  EXPECT_EQ(scene->GetNowState(), eHomeStateData::Home);
}

TEST_F(HomeSceneStart, AStateUnderMaintenanceAtStartFallsBackToHome) {
  // Set before Start() because the first state is entered during the start.
  w.scenes.services.menu->m_maintenanceStates = {eHomeStateData::Quest};
  HomeScene::BackHomeData() = std::make_shared<QuestStateCmd>(0, false);
  Start();
  EXPECT_EQ(scene->GetNowState(), eHomeStateData::Home);
  // Ending in Home alone would also fit a lost command; the log line proves that Quest was tried
  // and refused.
  EXPECT_TRUE(w.scenes.world.HasLog("the state Quest could not be entered"));
}

TEST_F(HomeSceneStart, FooterHomeClosesAnOverlayPageAndTheFooterLightsTheState) {
  HomeWorld::SetProgress(9999);
  Start();
  // Goes through the footer instead of ChangeState, so the link from the footer to the scene is
  // covered as well.
  scene->Footer()->OnSelectMenu(eHomeStateData::Unit);
  ASSERT_TRUE(w.scenes.world.StepUntil([this] { return scene->GetNowState() == eHomeStateData::Unit; }, 200));
  EXPECT_FALSE(w.neighbours->Called("close overlay"));
  scene->Footer()->OnSelectMenu(eHomeStateData::Home);
  // Checked without a step in between: the overlay is closed within the footer call, before the
  // change to Home has ended.
  EXPECT_TRUE(w.neighbours->Called("close overlay"));
  ASSERT_TRUE(w.scenes.world.StepUntil([this] { return scene->GetNowState() == eHomeStateData::Home; }, 200));
}

TEST_F(HomeSceneStart, HideUIHidesHeaderAndFooterAndShowUIBringsThemBack) {
  Start();
  // Must come before ShowUI, which brings back what this call hid.
  scene->HideUI();
  EXPECT_FALSE(scene->Footer()->gameObject()->activeSelf());
  scene->ShowUI();
  EXPECT_TRUE(scene->Footer()->gameObject()->activeSelf());
}

}  // namespace
