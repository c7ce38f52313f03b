/*
 * Drives scenes that record what happens to them in a shared journal, and checks canvases,
 * start-up, input and closing. A test either attaches a scene to an object and gives it a type by
 * hand, or asks the scene changer to move to a registered one and steps the world until a
 * condition holds. Results are then read from the scene, the services and the journal. SceneWorld
 * comes first in the tests that need a working scene, because it installs the services and the
 * changer.
 */
#include "boot/BaseScene.h"

#include <gtest/gtest.h>

#include "boot/BootTestSupport.h"

using namespace boot_test;

namespace {

// The object must exist and carry a canvas, as neither lookup is checked for null here.
int OrderOf(const engine::Ref<engine::GameObject>& canvasObject) {
  return canvasObject->GetComponent<engine::Canvas>()->sortingOrder();
}

// The cases below fill this by position, so the field order must stay main, top, bottom, topPopup;
// swapping two would still compile and compare the wrong canvases.
struct CanvasCase {
  SceneChangeType changeType;
  int main, top, bottom, topPopup;
};

class CanvasOrders : public ::testing::TestWithParam<CanvasCase> {};

TEST_P(CanvasOrders, StandardCanvasesTakeTheOrdersOfHowTheSceneWasEntered) {
  SceneWorld w;
  engine::Ref<engine::GameObject> root = engine::GameObject::Create("Scene");
  engine::Ref<RecordingScene> scene = root->AddComponent<RecordingScene>("S");
  // The type is set before the canvases are read because their expected orders depend on the
  // change type passed here.
  scene->SetSceneType(SceneType::Home, GetParam().changeType, nullptr);
  EXPECT_EQ(OrderOf(scene->GetUICanvasObject(UICanvasType::Main)), GetParam().main);
  EXPECT_EQ(OrderOf(scene->GetUICanvasObject(UICanvasType::Top)), GetParam().top);
  EXPECT_EQ(OrderOf(scene->GetUICanvasObject(UICanvasType::Bottom)), GetParam().bottom);
  EXPECT_EQ(OrderOf(scene->GetUICanvasObject(UICanvasType::TopPopup)), GetParam().topPopup);
  EXPECT_EQ(scene->GetUICanvasObject(UICanvasType::Main)->name(), "UICanvas");
  EXPECT_EQ(scene->GetUICanvasObject(UICanvasType::TopPopup)->name(), "UICanvasPopupTop");
  // The page manager opens pages inside this scene's content nodes.
  EXPECT_EQ(w.services.pages->GetPageParent(PageParentType::Main), scene->GetUICanvas(UICanvasType::Main));
  EXPECT_EQ(w.services.pages->GetPageParent(PageParentType::Main)->gameObject()->name(), "CanvasManagerContent");
}

// Within a case the orders rise from bottom through main and top to the popup. The two ranges do
// not overlap: a put scene's lowest canvas, 1500, still sorts above a moved scene's highest, 1100,
// so a put scene covers the one beneath it.
INSTANTIATE_TEST_SUITE_P(MovedAndPut, CanvasOrders,
                         ::testing::Values(CanvasCase{SceneChangeType::Move, 0, 1050, -100, 1100},
                                           CanvasCase{SceneChangeType::Put, 1600, 1700, 1500, 1710}));

TEST(BaseScene, AMissingCanvasKindIsMadeOnceWithItsDefaultOrder) {
  SceneWorld w;
  engine::Ref<RecordingScene> scene = engine::GameObject::Create("Scene")->AddComponent<RecordingScene>("S");
  scene->SetSceneType(SceneType::Game, SceneChangeType::Move, nullptr);
  engine::Ref<engine::Transform> first = scene->GetUICanvas(UICanvasType::BattleResult);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "CanvasManagerContent");
  engine::Ref<engine::GameObject> canvas = scene->GetUICanvasObject(UICanvasType::BattleResult);
  EXPECT_EQ(canvas->name(), "UICanvasBattleResult");
  EXPECT_EQ(OrderOf(canvas), 700);
  // Asking a second time must give back the same content node instead of building another canvas.
  EXPECT_EQ(scene->GetUICanvas(UICanvasType::BattleResult), first);
  // Counting the scene's direct children by name catches a duplicate canvas that the lookups above
  // would hide by returning the first match.
  int made = 0;
  for (int i = 0; i < scene->transform()->childCount(); ++i)
    made += scene->transform()->GetChild(i)->gameObject()->name() == "UICanvasBattleResult" ? 1 : 0;
  EXPECT_EQ(made, 1);
}

TEST(BaseScene, WithoutASceneChangerTheSceneNeverRegisters) {
  // World and services are built separately because SceneWorld would add the scene changer whose
  // absence is tested.
  engine::testing::World world;
  Services services;
  engine::GameObject::Create("Scene")->AddComponent<RecordingScene>("S");
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "SceneChanger is not create instance"));
}

TEST(BaseScene, BootStringsRunInOrderAndUpdatesWaitForTheEndOfTheStartUpWhileClicksDoNot) {
  SceneWorld w;
  w.changer->MoveScene(SceneType::Game, std::vector<std::string>{"A", "B", "C"});
  // Stops as soon as the start step is journaled. The three boot strings each take further frames,
  // so the start-up is still under way for the checks that follow.
  ASSERT_TRUE(w.world.StepUntil([] { return FindScene("Battle") != nullptr && CountOf("Battle:start") == 1; }));
  engine::Ref<RecordingScene> scene = FindScene("Battle");
  // Input is routed from Setup on, before the start-up has finished.
  EXPECT_FALSE(scene->IsFinishStartLoad());
  w.services.input->Dispatch(InputFunc::Click, "Button");
  EXPECT_EQ(CountOf("Battle:click Button"), 1);

  ASSERT_TRUE(w.world.StepUntil([&] { return scene->IsFinishStartLoad(); }));
  // Checked on the frame the start-up is first seen as finished, so an update that ran during the
  // boot strings would show up as a count above zero.
  EXPECT_EQ(scene->updates, 0);
  EXPECT_EQ(scene->fixedUpdates, 0);
  // A recorded boot action yields twice between its begin and end entries. If B were started
  // before A had ended, the pairs would interleave and the comparison would fail.
  const std::vector<std::string> expected{"Battle:start",        "Battle:boot A begin", "Battle:boot A end",
                                          "Battle:boot B begin", "Battle:boot B end",   "Battle:boot C begin",
                                          "Battle:boot C end",   "Battle:late"};
  std::vector<std::string> pipeline;
  // Entries of other scenes are skipped, and the click is left out because the test itself
  // injected it in the middle of the start-up.
  for (const auto& e : Journal())
    if (e.rfind("Battle:", 0) == 0 && e != "Battle:click Button") pipeline.push_back(e);
  EXPECT_EQ(pipeline, expected);
  w.world.Step(3);
  EXPECT_GT(scene->updates, 0);
  EXPECT_GT(scene->fixedUpdates, 0);
}

TEST(BaseScene, AClickTheMenuStateTakesNeverReachesTheSceneButAPointerUpReachesBoth) {
  // Claims a click by answering true, while a pointer up has no answer to give and so cannot be
  // claimed.
  struct Taker : WindowStateController {
    void ActSetActiveUI(bool) override {}
    bool ActOnClick(const std::string&) override { return true; }
    void ActOnUp(const std::string&) override { Journal().push_back("state up"); }
  };
  SceneWorld w;
  engine::Ref<RecordingScene> scene = engine::GameObject::Create("Scene")->AddComponent<RecordingScene>("S");
  scene->SetSceneType(SceneType::Home, SceneChangeType::Move, nullptr);
  engine::Ref<Taker> home = engine::GameObject::Create("HomeState")->AddComponent<Taker>();
  scene->GetStateManager()->RegisterState(eHomeStateData::Home, home);
  scene->ChangeState(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Home));
  scene->GetStateManager()->ActFixedUpdate();
  // The state change may take several frames, and the input checks mean nothing until the taker is
  // the current state.
  ASSERT_TRUE(w.world.StepUntil([&] { return scene->GetNowState() == eHomeStateData::Home; }));

  // The recording scene answers false to clicks by default, so true can only come from the menu
  // state, and the empty count confirms that the scene was not asked.
  EXPECT_TRUE(scene->OnClick("Button"));
  EXPECT_EQ(CountOf("S:click Button"), 0);
  EXPECT_FALSE(scene->OnUp("Button"));
  EXPECT_EQ(CountOf("state up"), 1);
  EXPECT_EQ(CountOf("S:up Button"), 1);
}

TEST(BaseScene, CloseRemovesTheInputHandlersAndEndsTheMenuState) {
  SceneWorld w;
  w.changer->MoveScene(SceneType::Title, std::nullopt);
  // Waits for the move to settle so that the title's handlers are in place before they are
  // counted.
  ASSERT_TRUE(w.SettleMove());
  engine::Ref<RecordingScene> title = FindScene("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(w.services.input->HandlerCount(InputFunc::Click), 1);
  EXPECT_EQ(w.services.input->HandlerCount(InputFunc::LongClickMove), 1);
  w.changer->MoveScene(SceneType::Home, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  EXPECT_EQ(CountOf("Title:close"), 1);
  // Only the home scene's handlers are left.
  EXPECT_EQ(w.services.input->HandlerCount(InputFunc::Click), 1);
  // A title handler left behind would raise the count above to two and journal this click under
  // the title's label as well.
  w.services.input->Dispatch(InputFunc::Click, "X");
  EXPECT_EQ(CountOf("Title:click X"), 0);
  EXPECT_EQ(CountOf("Home:click X"), 1);
}

}  // namespace
