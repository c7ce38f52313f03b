/*
 * Plays moves, puts and takes in a SceneWorld and checks the outcome through the changer, the
 * services, the log and the events the scenes record. A change is a routine spread over frames, so
 * a test starts it, steps the world until a condition holds or the move has settled, and then
 * looks at the result. Those waits sit in ASSERT_TRUE: a change that never gets there ends the
 * test before later lines use a scene that is absent.
 */
#include "boot/SceneChanger.h"

#include <gtest/gtest.h>

#include "boot/BootTestSupport.h"
#include "foundation/core/SceneNavigator.h"
#include "foundation/core/ServiceLocator.h"

using namespace boot_test;

namespace {

TEST(SceneChanger, TheLoadingCanvasLiesAt1910DuringAChangeAndIsGoneAfterIt) {
  SceneWorld w;
  w.changer->MoveScene(SceneType::Title, std::nullopt);
  // The canvas lives only while the change runs, so the test has to catch it midway. The sorting
  // order sits on the child named UICanvas, not on the root.
  ASSERT_TRUE(w.world.StepUntil([&] { return w.changer->LoadingCanvas() != nullptr; }));
  engine::Transform* canvas = w.changer->LoadingCanvas()->transform()->Find("UICanvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 1910);
  ASSERT_TRUE(w.SettleMove());
  EXPECT_EQ(w.changer->LoadingCanvas(), nullptr);
  EXPECT_EQ(w.changer->GetNowScene(), FindScene("Title"));
  EXPECT_EQ(CountOf("Title:complete"), 1);
}

TEST(SceneChanger, BootToTitleFadesToBlackAndBackWithoutALoadingCover) {
  SceneWorld w;
  w.changer->MoveScene(SceneType::Title, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  EXPECT_EQ(w.services.covers->Fades(), (std::vector<std::string>{"in", "out"}));
  EXPECT_FALSE(w.services.covers->IsScreenBlack());
  // At boot there is no base scene to leave, so the cover depends on the target alone, and the
  // title's is None.
  EXPECT_FALSE(w.services.covers->IsAnyCoverCalled());
  EXPECT_TRUE(w.world.HasLog("Move:Title"));
}

// One row of the table: the scene left, the target, and the cover expected while the screen is
// black.
struct CoverCase {
  SceneType from;
  SceneType to;
  CoverType expected;
};

class LoadingCovers : public ::testing::TestWithParam<CoverCase> {};

TEST_P(LoadingCovers, TheCoverShownWhileMovingDependsOnTheSceneLeftAndTheTarget) {
  SceneWorld w;
  // The first move only brings up the scene to be left and must settle, or the second would be
  // refused.
  w.changer->MoveScene(GetParam().from, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  w.changer->MoveScene(GetParam().to, std::nullopt);
  ASSERT_TRUE(w.world.StepUntil([&] { return w.services.covers->IsScreenBlack(); }));
  // The routine raises the cover after the fade has ended, so one more step lets it get there.
  w.world.Step();
  for (CoverType t : {CoverType::Tips, CoverType::CanvasCover}) {
    // For Tips the counts must be 1 and 0; for None both must be 0, so a wrong cover fails as well
    // as a missing one.
    const int expected = GetParam().expected == t ? 1 : 0;
    EXPECT_EQ(w.services.covers->CoverCount(t), expected) << CoverTypeName(t);
  }
  ASSERT_TRUE(w.SettleMove());
  EXPECT_FALSE(w.services.covers->IsAnyCoverCalled());
}

// Title to Home has no cover because the title is left, Home to Title because of the target. Game
// to Home proves that Home has a cover of its own, which the first row overrides.
INSTANTIATE_TEST_SUITE_P(Moves, LoadingCovers,
                         ::testing::Values(CoverCase{SceneType::Title, SceneType::Home, CoverType::None},
                                           CoverCase{SceneType::Home, SceneType::Game, CoverType::Tips},
                                           CoverCase{SceneType::Game, SceneType::Home, CoverType::Tips},
                                           CoverCase{SceneType::Home, SceneType::Title, CoverType::None}));

TEST(SceneChanger, AMoveDuringAMoveIsRefusedALaterPutIsAcceptedAndATakeRefused) {
  SceneWorld w;
  w.changer->MoveScene(SceneType::Title, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  w.changer->MoveScene(SceneType::Home, std::vector<std::string>{"home-boot"});
  // Lets the routine run far enough to set the changing flag, on which both refusals below depend.
  w.world.Step();
  ASSERT_TRUE(w.changer->IsChanging());

  w.changer->MoveScene(SceneType::Game, std::vector<std::string>{"battle-boot"});
  // The two literals join without a space, just as the message does. It names Title because the
  // move to Home has not yet replaced the base scene.
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error,
                             "error: scene change multipul"
                             "Title next:Game count:0"));
  // The refused take logs the same opening words, so the earlier entry must go or the next check
  // would pass because of it.
  w.world.ClearLogs();
  w.changer->TakeScene();
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "error: scene change multipul"));
  // PutScene does not look at the changing flag, so this overlay loads beside the running move,
  // and each must end up with its own scene.
  w.changer->PutScene(SceneType::Scenario, std::nullopt);

  ASSERT_TRUE(w.SettleMove());
  // The put has a routine of its own, so its end is awaited separately from the move's.
  ASSERT_TRUE(w.world.StepUntil([] { return FindScene("AdvA") != nullptr && FindScene("AdvA")->IsFinishStartLoad(); }));
  EXPECT_EQ(FindScene("Battle"), nullptr);
  // Asserted first, because two null references would also compare equal in the check below.
  ASSERT_NE(FindScene("Home"), nullptr);
  EXPECT_EQ(w.changer->GetBaseScene(), FindScene("Home"));
}

TEST(SceneChanger, APutsBootStringsReachTheOverlay) {
  SceneWorld w;
  w.changer->MoveScene(SceneType::Home, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  w.changer->PutScene(SceneType::Scenario, std::vector<std::string>{"story"});
  ASSERT_TRUE(w.world.StepUntil([] { return CountOf("AdvA:late") == 1; }));
  EXPECT_EQ(CountOf("AdvA:boot story end"), 1);
  EXPECT_EQ(FindScene("AdvA")->ChangeType(), SceneChangeType::Put);
  // With a single overlay the front of the queue is the scene just put, so it hides Home as the
  // current scene.
  EXPECT_EQ(w.changer->GetNowScene(), FindScene("AdvA"));
}

TEST(SceneChanger, OverlaysLeaveInTheOrderTheyCame) {
  SceneWorld w;
  w.changer->MoveScene(SceneType::Home, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  w.changer->PutScene(SceneType::Scenario, std::nullopt);
  ASSERT_TRUE(w.world.StepUntil([] { return CountOf("AdvA:late") == 1; }));
  w.changer->PutScene(SceneType::GameAdv, std::nullopt);
  ASSERT_TRUE(w.world.StepUntil([] { return CountOf("AdvB:late") == 1; }));
  w.world.Step(2);
  ASSERT_EQ(w.changer->OverlayCount(), 2);
  // Held from before the take, so the later check proves that the very same scene comes to the
  // front.
  engine::Ref<RecordingScene> b = FindScene("AdvB");

  bool started = false;
  bool finished = false;
  w.changer->SetTakeStartFunction([&] { started = true; });
  w.changer->SetTakeFinishFunction([&] { finished = true; });
  // Overlays form a queue, not a stack: AdvA came first and goes first, although AdvB was put
  // after it.
  w.changer->TakeScene();
  ASSERT_TRUE(w.world.StepUntil([] { return FindScene("AdvA") == nullptr; }));
  // The scene can be gone before TakeCanvasAction has ended; these steps let it reach
  // ReturnThisScene and the finish callback.
  w.world.Step(2);
  EXPECT_TRUE(started);
  EXPECT_TRUE(finished);
  EXPECT_EQ(CountOf("AdvA:close"), 1);
  EXPECT_EQ(w.changer->GetNowScene(), b);
  // B's canvases hold the pages again.
  EXPECT_EQ(w.services.pages->GetPageParent(PageParentType::Main), b->GetUICanvas(UICanvasType::Main));

  w.changer->TakeScene();
  ASSERT_TRUE(w.world.StepUntil([] { return FindScene("AdvB") == nullptr; }));
  w.world.Step(2);
  // With the queue empty the base scene is current again and takes the page parents back.
  engine::Ref<RecordingScene> home = FindScene("Home");
  EXPECT_EQ(w.changer->GetNowScene(), home);
  EXPECT_EQ(w.services.pages->GetPageParent(PageParentType::Main), home->GetUICanvas(UICanvasType::Main));
}

TEST(SceneChanger, AForcedMoveAbandonsTheRunningMoveAndLowersItsCover) {
  SceneWorld w;
  w.changer->MoveScene(SceneType::Home, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  w.changer->MoveScene(SceneType::Game, std::nullopt);
  // Waits until the first move holds its cover, so the forced move interrupts it exactly there.
  ASSERT_TRUE(w.world.StepUntil([&] { return w.services.covers->CoverCount(CoverType::Tips) == 1; }));

  w.changer->ForcedMoveScene(SceneType::Title, std::nullopt);
  // The abandoned move's cover is down at once; the new move (from home) raises none for the title.
  EXPECT_EQ(w.services.covers->CoverCount(CoverType::Tips), 0);
  ASSERT_TRUE(w.SettleMove());
  EXPECT_FALSE(w.services.covers->IsAnyCoverCalled());
  EXPECT_NE(FindScene("Title"), nullptr);
  // The first move was stopped before its load began, so its target must not turn up later.
  EXPECT_EQ(FindScene("Battle"), nullptr);
  EXPECT_EQ(w.changer->GetNowScene(), FindScene("Title"));
}

// The layers below boot/ reach the live changer as the scene navigator, and only while it lives.
TEST(SceneChanger, IsTheSceneNavigatorWhileItLivesAndMovesForIt) {
  SceneWorld w;
  ASSERT_EQ(ISceneNavigator::Current(), static_cast<ISceneNavigator*>(w.changer.get()));
  // Before the first move there is no current scene, and the three queries must answer with
  // nothing instead of dereferencing null.
  EXPECT_EQ(ISceneNavigator::Current()->NowSceneType(), std::nullopt);
  EXPECT_EQ(ISceneNavigator::Current()->NowSceneState(), std::nullopt);
  EXPECT_EQ(ISceneNavigator::Current()->NowSceneCanvas(UICanvasType::TopUnitDetail), nullptr);

  ISceneNavigator::Current()->MoveTo(SceneType::Home);
  ASSERT_TRUE(w.SettleMove());
  EXPECT_EQ(ISceneNavigator::Current()->NowSceneType(), SceneType::Home);
  EXPECT_EQ(ISceneNavigator::Current()->NowSceneState(), static_cast<int>(w.changer->GetNowScene()->GetNowState()));
  // No move is running here, so the forced one has nothing to abandon and goes like an ordinary
  // move.
  ISceneNavigator::Current()->ForcedMoveTo(SceneType::Title);
  ASSERT_TRUE(w.SettleMove());
  EXPECT_EQ(w.changer->GetNowScene(), FindScene("Title"));

  // A second changer is a duplicate and leaves the first registered.
  engine::Ref<engine::GameObject> other = engine::GameObject::Create("SecondBoot");
  other->AddComponent<SceneChanger>();
  w.world.Step(1);
  EXPECT_EQ(ISceneNavigator::Current(), static_cast<ISceneNavigator*>(w.changer.get()));

  // Destroys the changer within the call, so the navigator must be unregistered by the next line
  // without another step.
  engine::DestroyImmediate(w.changer->gameObject());
  EXPECT_EQ(ISceneNavigator::Current(), nullptr);
}

TEST(SceneChanger, AfterAMoveTheOverlaysAreForgottenSoTheCurrentSceneIsTheNewOne) {
  SceneWorld w;
  w.changer->MoveScene(SceneType::Home, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  w.changer->PutScene(SceneType::Scenario, std::nullopt);
  ASSERT_TRUE(w.world.StepUntil([] { return CountOf("AdvA:late") == 1; }));
  w.world.Step(2);
  ASSERT_EQ(w.changer->OverlayCount(), 1);

  // The move closes just the scene in front, here AdvA. Home goes with the single load, and the
  // changer then clears its queue.
  w.changer->MoveScene(SceneType::Game, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  EXPECT_EQ(CountOf("AdvA:close"), 1);  // the front scene is the one closed
  EXPECT_EQ(w.changer->OverlayCount(), 0);
  ASSERT_NE(FindScene("Battle"), nullptr);
  EXPECT_EQ(w.changer->GetNowScene(), FindScene("Battle"));
  // The home scene was unloaded without Close; its input handlers went with it.
  EXPECT_EQ(w.services.input->HandlerCount(InputFunc::Click), 1);
}

TEST(SceneChanger, AMoveToASceneThatDoesNotExistEndsWithALoggedErrorAndNoCoverLeft) {
  SceneWorld w;
  w.changer->MoveScene(SceneType::Home, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  w.changer->MoveScene(SceneType::Sugoroku, std::nullopt);  // no "sugoroku" scene is registered
  ASSERT_TRUE(w.SettleMove());
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "scene change failed"));
  EXPECT_FALSE(w.services.covers->IsAnyCoverCalled());
  EXPECT_FALSE(w.services.covers->IsScreenBlack());
  // Accepted only if the failed move has cleared the changing flag.
  w.changer->MoveScene(SceneType::Title, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  EXPECT_NE(FindScene("Title"), nullptr);
}

TEST(SceneChanger, WithoutALoadingCanvasTemplateTheMoveStillHappens) {
  SceneWorld w;
  // Replaces the world's resource service, so the template stays null and ChangeCanvasAction takes
  // its branch without a canvas.
  ServiceLocator::Bind<IResourceService>(std::make_shared<TextResources>());  // knows no templates
  w.changer->MoveScene(SceneType::Title, std::nullopt);
  ASSERT_TRUE(w.SettleMove());
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "no loading canvas"));
  EXPECT_NE(FindScene("Title"), nullptr);
}

}  // namespace
