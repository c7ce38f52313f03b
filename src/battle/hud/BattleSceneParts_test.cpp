#include "battle/hud/BattleSceneParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/hud/actionview/PlayerActionView.h"
#include "battle/hud/info/HudInfoTemplateTypes.h"
#include "battle/hud/info/PlayerInfoZone.h"
#include "battle/hud/points/SummonPoint.h"
#include "battle/hud/target/MapZoomButtonsView.h"
#include "battle/hud/target/SortieDataView.h"
#include "battle/hud/target/TargetInfoZone.h"
#include "battle/hud/windows/BattleTalentWindows.h"
#include "battle/hud/windows/BattleWindowOpener.h"
#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/input/BattleInputParts.h"
#include "battle/scene/standins/BattleScenePartsStandIn.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageHelp.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

using uipages_test::PageWorld;

class BattleScenePartsTest : public ::testing::Test {
 protected:
  BattleScenePartsTest() {
    RegisterHudInfoTemplateTypes();
    ServiceLocator::Bind<IBattleInputParts>(input);
  }
  ~BattleScenePartsTest() override { GameTutorialManager::Instance()->Clear(); }

  // Runs a routine on a host until it ends.
  void RunToEnd(engine::Routine routine) {
    auto runner = CoroutineRunner::Run(std::move(routine));
    w.world.StepUntil([&] { return !runner->IsRunning(); }, 200);
    ASSERT_FALSE(runner->IsRunning());
  }
  int Logged(const std::string& text) const {
    int n = 0;
    for (const auto& entry : engine::Debug::Captured()) n += entry.message.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  PageWorld w;
  std::shared_ptr<BattleInputParts> input = std::make_shared<BattleInputParts>();
  // The real parts; the stand-in only adds the camera and the presentations.
  std::shared_ptr<BattleSceneParts> parts = std::make_shared<BattleScenePartsStandIn>();
};

TEST_F(BattleScenePartsTest, TheHudBuildsWhatHasATemplateAndLogsEachMissingOneOnce) {
  RunToEnd(parts->SetupBattleHud(false, false));
  EXPECT_NE(parts->TargetZone(), nullptr);
  EXPECT_EQ(parts->InfoZone(), nullptr);
  ASSERT_NE(parts->ActionView(), nullptr);
  EXPECT_FALSE(parts->ActionView()->gameObject()->activeSelf()) << "shown only for a selected unit";
  ASSERT_NE(parts->ActionView()->m_SkillButton, nullptr);
  ASSERT_NE(parts->ActionView()->m_MoveButton, nullptr);
  ASSERT_NE(parts->ActionView()->m_EvacuateButton, nullptr);
  ASSERT_NE(parts->ActionView()->m_ClassActionMeterObject, nullptr);
  EXPECT_FALSE(parts->IsPlayerInfoZoneShowing());
  EXPECT_FALSE(parts->IsCharacterGraspIconShowing());
  EXPECT_TRUE(input->HasPlayerActionView());
  EXPECT_EQ(Logged("battle HUD: no template UI/Game/Game_PlayerInfoZone.prefab"), 1);
  // A second set-up (the next battle with the same parts) builds again and logs nothing new.
  parts->CloseBattleHud();
  EXPECT_EQ(parts->TargetZone(), nullptr);
  RunToEnd(parts->SetupBattleHud(false, false));
  EXPECT_EQ(Logged("battle HUD: no template UI/Game/Game_PlayerInfoZone.prefab"), 1);
  EXPECT_NE(parts->TargetZone(), nullptr);
  // Nothing to show or cancel does no harm.
  parts->CancelSelectPlayer();
  parts->SetPlayerIconTrigger(true);
  parts->RefreshPlayerIcons();
}

TEST_F(BattleScenePartsTest, TheEnemyPanelTellsItsShowsAndHidesWhetherTheNoticeCameBeforeOrAfterIt) {
  std::vector<bool> early;
  parts->SetTargetInfoActiveChanged([&](bool active) { early.push_back(active); });
  RunToEnd(parts->SetupBattleHud(false, true));
  const engine::Ref<TargetInfoZone> zone = parts->TargetZone();
  ASSERT_NE(zone, nullptr);
  w.world.Step(1);
  ASSERT_FALSE(early.empty()) << "a hidden panel tells so every frame";
  EXPECT_EQ(early.back(), false);
  zone->SetSelectSummonPoint(std::make_shared<SummonPoint>(eSummonPointType::Near, engine::Vector3{}));
  EXPECT_EQ(early.back(), true);
  std::vector<bool> late;
  parts->SetTargetInfoActiveChanged([&](bool active) { late.push_back(active); });
  const std::size_t before = early.size();
  zone->CancelSelect();
  w.world.Step(1);
  EXPECT_EQ(early.size(), before) << "the newer notice replaces the older";
  ASSERT_FALSE(late.empty());
  EXPECT_EQ(late.back(), false);
}

TEST_F(BattleScenePartsTest, TheHudSitsInTheScenesBarsAndTheZoomButtonsOnlyComeWithAZoomableMap) {
  // An inert battle scene (no scene changer) whose top canvas carries the header and footer.
  const engine::Ref<GameScene> scene = engine::GameObject::Create("GameScene")->AddComponent<GameScene>();
  engine::Transform* top = scene->GetUICanvas(UICanvasType::Top).get();
  ASSERT_NE(top, nullptr);
  engine::Ref<engine::GameObject> common = engine::GameObject::Create("Common", top);
  engine::Ref<engine::GameObject> header = engine::GameObject::Create("Header", common->transform());
  engine::Ref<engine::GameObject> footer = engine::GameObject::Create("Footer", common->transform());
  RunToEnd(parts->SetupBattleHud(false, false));
  ASSERT_NE(parts->TargetZone(), nullptr);
  EXPECT_EQ(parts->TargetZone()->transform()->parent(), header->transform());
  EXPECT_GT(footer->transform()->childCount(), 0) << "the deploy-point counter";
  // No map that zooms: no buttons, and nothing to show when the bars come in.
  EXPECT_EQ(parts->MapZoomButtons(), nullptr);
  parts->HeaderFooterAnimDisplayObj();
  EXPECT_EQ(Logged(BattleSceneParts::MapZoomButtonsPath), 0);
  parts->CloseBattleHud();
  // Without the bars the views go onto the main canvas.
  engine::Destroy(common);
  w.world.Step(1);
  RunToEnd(parts->SetupBattleHud(false, false));
  ASSERT_NE(parts->TargetZone(), nullptr);
  EXPECT_EQ(parts->TargetZone()->transform()->parent(), scene->GetUICanvas(UICanvasType::Main).get());
  parts->CloseBattleHud();
}

TEST_F(BattleScenePartsTest, TheMapCameraIsTheScrollCameraOnTheMainCamera) {
  // No camera: the battle runs unscrolled at the origin.
  parts->SetScrollActive(true);
  parts->ResetScrollStartPosition();
  EXPECT_EQ(parts->MainCameraPosition().x, 0.f);
  EXPECT_EQ(parts->MainCameraOrthographicSize(), 0.f);
  EXPECT_EQ(parts->DefaultOrthographicRateScale(), 1.f);

  engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  engine::Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
  engine::Ref<CameraAdjuster> adjuster = cameraObject->AddComponent<CameraAdjuster>();
  engine::Ref<ScrollCamera> scroll = cameraObject->AddComponent<ScrollCamera>();
  camera->SetOrthographicSize(7.2f);
  cameraObject->transform()->SetLocalPosition({1.5f, -2.f, -10.f});
  EXPECT_FLOAT_EQ(parts->MainCameraPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(parts->MainCameraPosition().y, -2.f);
  EXPECT_FLOAT_EQ(parts->MainCameraOrthographicSize(), 7.2f);
  EXPECT_FLOAT_EQ(parts->DefaultOrthographicRateScale(), adjuster->GetDefaultOrthographicRateScale().x);
  parts->SetScrollActive(false);
  EXPECT_FALSE(scroll->Scrollable());
  parts->SetScrollActive(true);
  EXPECT_TRUE(scroll->Scrollable());
}

TEST_F(BattleScenePartsTest, TutorialTemplatesThatAreMissingLeaveTheTutorialWithoutWindow) {
  GameTutorialManager::Instance()->SetStep(GameTutorialManager::Step::Quest_Tutorial);
  RunToEnd(parts->SetupTutorialTemplates());
  EXPECT_EQ(GameTutorialManager::Instance()->MessageWindow, nullptr);
  EXPECT_FALSE(GameTutorialManager::Instance()->GameButtonCover().IsActive());
  EXPECT_EQ(Logged("battle HUD: no template UI/Common/TutorialMessageWindow.prefab"), 1);
}

TEST_F(BattleScenePartsTest, ThePopupClosesOnOkAndAWindowWithoutTemplateClosesAtOnce) {
  int closed = 0;
  parts->OpenMessagePopup(static_cast<int>(eMessage::GAME_TITLE), [&] { ++closed; });
  w.Settle();
  engine::Ref<WindowPopupPage> popup = engine::FindObjectOfType<WindowPopupPage>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(closed, 0);
  popup->OnDecideButton();
  w.Settle();
  EXPECT_EQ(closed, 1);

  // The help window's template exists; a page whose template is missing releases its caller.
  parts->OpenHelpWindow(3, [&] { ++closed; });
  w.Settle();
  engine::Ref<WindowPageHelp> help = engine::FindObjectOfType<WindowPageHelp>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(closed, 1);
  help->Close();
  w.Settle();
  EXPECT_EQ(closed, 2);

  OpenBattleWindow<WindowPageHelp>(
      "UI/Common/NoSuchWindow.prefab", [](WindowPageHelp&) {}, [&] { ++closed; }, WindowPageManager::Adjunct::None,
      WindowPageManager::ParentType::Main);
  w.Settle();
  EXPECT_EQ(closed, 3);
}

}  // namespace
