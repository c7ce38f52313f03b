/*
 * Plays a BattleSceneParts through a simulated frame world and checks the HUD objects, log entries
 * and callbacks it leaves behind. The fixture registers the template types and binds the input
 * parts first; cases that need the HUD then run the set-up coroutine to its end, call the parts
 * and step frames where an effect takes time. Some close the HUD and set it up again on the same
 * parts, which shows what is remembered between battles and what is dropped. The log checks count
 * captured entries by substring, so a repeated complaint shows as a higher number.
 */
#include "battle/hud/BattleSceneParts.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/hud/actionview/PlayerActionView.h"
#include "battle/hud/info/HudInfoTemplateTypes.h"
#include "battle/hud/info/PlayerInfoZone.h"
#include "battle/hud/input/BattleInputParts.h"
#include "battle/hud/target/MapZoomButtonsView.h"
#include "battle/hud/target/SortieDataView.h"
#include "battle/hud/target/TargetInfoZone.h"
#include "battle/hud/windows/BattleTalentWindows.h"
#include "battle/hud/windows/BattleWindowOpener.h"
#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/input/BattleInput.h"
#include "battle/scene/presentation/GameKillCounter.h"
#include "battle/scene/presentation/GameSceneScreen.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/scene/utils/GameStatusPanel.h"
#include "battle/stage/points/SummonPoint.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/scene/SugorokuScene.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Button.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageHelp.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

using uipages_test::PageWorld;

// The members are built before the constructor body runs, so `input` already exists when it is
// bound as the service. The parts are made here but build no HUD until a case runs the set-up
// coroutine.
class BattleScenePartsTest : public ::testing::Test {
 protected:
  BattleScenePartsTest() {
    RegisterHudInfoTemplateTypes();
    ServiceLocator::Bind<IBattleInputParts>(input);
  }
  // The tutorial manager is a singleton, so a step set by one case would otherwise still be in
  // force for the next case in the same process.
  ~BattleScenePartsTest() override { GameTutorialManager::Instance()->Clear(); }

  // Runs a routine on a host until it ends.
  void RunToEnd(engine::Routine routine) {
    // The runner is kept to ask whether the routine has ended, and the wait stops after 200 steps
    // so that a stuck routine fails instead of hanging. A failed ASSERT leaves just this helper,
    // not the calling case, which therefore checks the pointers it needs itself.
    auto runner = CoroutineRunner::Run(std::move(routine));
    w.world.StepUntil([&] { return !runner->IsRunning(); }, 200);
    ASSERT_FALSE(runner->IsRunning());
  }
  // Adds one per captured entry that contains the text, however often the text occurs in it.
  // Passing a bare prefix matches a whole family of messages, a full path just one template.
  int Logged(const std::string& text) const {
    int n = 0;
    for (const auto& entry : engine::Debug::Captured()) n += entry.message.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  // Declared ahead of the parts, so it is built before them and destroyed after them; their
  // destructors still find the world in place.
  PageWorld w;
  std::shared_ptr<BattleInputParts> input = std::make_shared<BattleInputParts>();
  // The real parts; the stand-in only adds the deploy figures' speed and the target-info notice.
  std::shared_ptr<BattleSceneParts> parts = std::make_shared<BattleSceneParts>();
};

TEST_F(BattleScenePartsTest, TheUnitPanelAndTheRouteGuideBuildFromTheirTemplatesHiddenUntilAUnitIsChosen) {
  RunToEnd(parts->SetupBattleHud(false, false));
  ASSERT_NE(parts->InfoZone(), nullptr);
  EXPECT_NE(parts->InfoZone()->m_NameText, nullptr);
  EXPECT_NE(parts->InfoZone()->m_PlayerLifeBarImage, nullptr);
  ASSERT_NE(parts->InfoZone()->mRightSkillInfo, nullptr);
  EXPECT_NE(parts->InfoZone()->mRightSkillInfo->m_SkillNameText, nullptr);
  // The panel's object exists at this point, so this asks about visibility and not about a failed
  // build.
  EXPECT_FALSE(parts->IsPlayerInfoZoneShowing());
  // The text carries no path, so a miss of whichever template would raise the count above zero.
  EXPECT_EQ(Logged("battle HUD: no template"), 0);
}

TEST_F(BattleScenePartsTest, TheHudBuildsWhatHasATemplateAndLogsEachMissingOneOnce) {
  // The built-in templates but the unit panel's.
  const std::filesystem::path root = engine::Resources::Root();
  const std::filesystem::path copy =
      std::filesystem::temp_directory_path() / ("hud-resources-" + std::to_string(::getpid()));
  // The process id in the name keeps test processes running side by side apart. A folder left
  // under the same name has to go first, because the copy below does not overwrite and would throw
  // on an existing file.
  std::filesystem::remove_all(copy);
  std::filesystem::copy(root, copy, std::filesystem::copy_options::recursive);
  // remove() answers false when there was no such file, so the assertion also proves that the
  // template was there to be taken away.
  ASSERT_TRUE(std::filesystem::remove(copy / "UI/Game/Game_PlayerInfoZone.prefab"));
  engine::Resources::SetRoot(copy);
  // Puts the resource root back on leaving the case, also when a failed ASSERT returns early;
  // otherwise later cases would load from a deleted folder. The error_code form of remove_all
  // reports a failure without throwing, since an exception leaving a destructor would end the
  // process.
  struct RootBack {
    std::filesystem::path root, copy;
    ~RootBack() {
      engine::Resources::SetRoot(root);
      std::error_code ec;
      std::filesystem::remove_all(copy, ec);
    }
  } back{root, copy};
  RunToEnd(parts->SetupBattleHud(false, false));
  // One missing template costs just its own view: the target zone and the action view are built
  // although the unit panel is null.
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
  // The set-up hands the action view to the input parts, which it reaches through the service
  // bound by the fixture.
  EXPECT_TRUE(input->HasPlayerActionView());
  EXPECT_EQ(Logged("battle HUD: no template UI/Game/Game_PlayerInfoZone.prefab"), 1);
  // A second set-up (the next battle with the same parts) builds again and logs nothing new.
  parts->CloseBattleHud();
  EXPECT_EQ(parts->TargetZone(), nullptr);
  RunToEnd(parts->SetupBattleHud(false, false));
  // Still one after two set-ups that met the same gap, so the parts remember a reported path
  // across CloseBattleHud.
  EXPECT_EQ(Logged("battle HUD: no template UI/Game/Game_PlayerInfoZone.prefab"), 1);
  EXPECT_NE(parts->TargetZone(), nullptr);
  // Nothing to show or cancel does no harm.
  parts->CancelSelectPlayer();
  parts->SetPlayerIconTrigger(true);
  parts->RefreshPlayerIcons();
}

TEST_F(BattleScenePartsTest, TheEnemyPanelTellsItsShowsAndHidesWhetherTheNoticeCameBeforeOrAfterIt) {
  std::vector<bool> early;
  // Registered while there is no panel yet, so the parts have to keep the notice and pass it on
  // once the set-up has built the zone.
  parts->SetTargetInfoActiveChanged([&](bool active) { early.push_back(active); });
  RunToEnd(parts->SetupBattleHud(false, true));
  const engine::Ref<TargetInfoZone> zone = parts->TargetZone();
  ASSERT_NE(zone, nullptr);
  w.world.Step(1);
  ASSERT_FALSE(early.empty()) << "a hidden panel tells so every frame";
  EXPECT_EQ(early.back(), false);
  // No frame is stepped before the check: choosing a point tells the notice within the call
  // itself.
  zone->SetSelectSummonPoint(std::make_shared<SummonPoint>(eSummonPointType::Near, engine::Vector3{}));
  EXPECT_EQ(early.back(), true);
  std::vector<bool> late;
  // This time the panel already exists, so the new notice has to reach it directly and not wait
  // for another set-up.
  parts->SetTargetInfoActiveChanged([&](bool active) { late.push_back(active); });
  // The count is taken before the cancel. Both the hide and the following frame would add to it if
  // the older notice were still connected.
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
  // The bars have to stand in the hierarchy before the set-up runs, since it chooses the views'
  // parent while building them.
  engine::Ref<engine::GameObject> common = engine::GameObject::Create("Common", top);
  engine::Ref<engine::GameObject> header = engine::GameObject::Create("Header", common->transform());
  engine::Ref<engine::GameObject> footer = engine::GameObject::Create("Footer", common->transform());
  RunToEnd(parts->SetupBattleHud(false, false));
  ASSERT_NE(parts->TargetZone(), nullptr);
  EXPECT_EQ(parts->TargetZone()->transform()->parent(), header->transform());
  EXPECT_GT(footer->transform()->childCount(), 0) << "the deploy-point counter";
  // No map that zooms: no buttons, and nothing to show when the bars come in.
  EXPECT_EQ(parts->MapZoomButtons(), nullptr);
  // A count of zero tells a deliberate absence from a failed load: without a zoomable map the
  // template is not even reported as missing.
  EXPECT_EQ(Logged(BattleSceneParts::MapZoomButtonsPath), 0);
  parts->CloseBattleHud();
  // Without the bars the views go onto the main canvas.
  engine::Destroy(common);
  // The frame between the destruction and the next set-up lets the bars be gone by the time the
  // set-up looks for them.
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
  // The parts existed before this object and are not told about it, so they have to look the
  // camera up when asked. The tag marks it as the main one.
  cameraObject->SetTag("MainCamera");
  engine::Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
  engine::Ref<CameraAdjuster> adjuster = cameraObject->AddComponent<CameraAdjuster>();
  engine::Ref<ScrollCamera> scroll = cameraObject->AddComponent<ScrollCamera>();
  camera->SetOrthographicSize(7.2f);
  cameraObject->transform()->SetLocalPosition({1.5f, -2.f, -10.f});
  EXPECT_FLOAT_EQ(parts->MainCameraPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(parts->MainCameraPosition().y, -2.f);
  EXPECT_FLOAT_EQ(parts->MainCameraOrthographicSize(), 7.2f);
  // The adjuster gives a vector, of which the parts pass on the x component.
  EXPECT_FLOAT_EQ(parts->DefaultOrthographicRateScale(), adjuster->GetDefaultOrthographicRateScale().x);
  parts->SetScrollActive(false);
  EXPECT_FALSE(scroll->Scrollable());
  parts->SetScrollActive(true);
  EXPECT_TRUE(scroll->Scrollable());
}

TEST_F(BattleScenePartsTest, TutorialTemplatesThatAreMissingLeaveTheTutorialWithoutWindow) {
  // The step is set before the templates are asked for, so the routine runs as it would inside
  // that tutorial.
  GameTutorialManager::Instance()->SetStep(GameTutorialManager::Step::Quest_Tutorial);
  RunToEnd(parts->SetupTutorialTemplates());
  // The routine still ends when the window's template is missing. What remains is a null window,
  // an inactive button cover and one log entry.
  EXPECT_EQ(GameTutorialManager::Instance()->MessageWindow, nullptr);
  EXPECT_FALSE(GameTutorialManager::Instance()->GameButtonCover().IsActive());
  EXPECT_EQ(Logged("battle HUD: no template UI/Common/TutorialMessageWindow.prefab"), 1);
}

TEST_F(BattleScenePartsTest, ThePopupClosesOnOkAndAWindowWithoutTemplateClosesAtOnce) {
  // Shared by the three windows below, which raise it to 1, 2 and 3 in turn. A close callback that
  // came too early or twice would show as a wrong number at the next check.
  int closed = 0;
  parts->OpenMessagePopup(static_cast<int>(eMessage::GAME_TITLE), [&] { ++closed; });
  w.Settle();
  engine::Ref<WindowPopupPage> popup = engine::FindObjectOfType<WindowPopupPage>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(closed, 0);
  // Presses the popup's button through its handler; the callback is expected after the frames that
  // follow, once the page has closed.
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

  // With no page to close, the close callback has to come from the failed load itself, or a caller
  // waiting for it would wait forever.
  OpenBattleWindow<WindowPageHelp>(
      "UI/Common/NoSuchWindow.prefab", [](WindowPageHelp&) {}, [&] { ++closed; }, WindowPageManager::Adjunct::None,
      WindowPageManager::ParentType::Main);
  w.Settle();
  EXPECT_EQ(closed, 3);
}

TEST_F(BattleScenePartsTest, TheScreenTakesWhatTheEntryAskedBeforeItCameAndShowsTheEndlessHud) {
  // The entry asks before the late start has loaded the screen.
  parts->SetReplayBlockers(true);
  parts->SetAutoSkillButton(false);
  parts->SetupAutoSkillToggle(true, 4);
  RunToEnd(parts->SetupBattleHud(true, true));
  const engine::Ref<GameSceneScreen>& screen = parts->Screen();
  ASSERT_NE(screen, nullptr);
  // The three requests made while there was no screen were kept by the parts and applied when it
  // arrived: blockers on, button hidden, toggle on with id 4.
  EXPECT_TRUE(screen->m_HeaderReplayBlocker->activeSelf());
  EXPECT_TRUE(screen->m_FooterReplayBlocker->activeSelf());
  EXPECT_FALSE(screen->m_AutoSkillButton->activeSelf());
  ASSERT_NE(screen->m_AutoSkillToggle, nullptr);
  EXPECT_TRUE(screen->m_AutoSkillToggle->ButtonState());
  EXPECT_EQ(screen->m_AutoSkillToggle->Id(), 4);
  // With the screen in place the same call takes effect at once, with no frame stepped in between.
  parts->SetReplayBlockers(false);
  EXPECT_FALSE(screen->m_HeaderReplayBlocker->activeSelf());
  ASSERT_NE(screen->m_SwitchBattleMemberButton, nullptr);
  EXPECT_FALSE(screen->m_SwitchBattleMemberButton->gameObject()->activeSelf());
  parts->ShowSwitchBattleMemberButton();
  EXPECT_TRUE(screen->m_SwitchBattleMemberButton->gameObject()->activeSelf());
  // The button appears in its off state, so showing it does not itself count as a press.
  EXPECT_FALSE(screen->m_SwitchBattleMemberButton->ButtonState());

  parts->SetEnemyCountActive(false);
  parts->SetKillCounterActive(true);
  parts->SetStatusPanelActive(true);
  // The label stops at three digits: 1500 is written as 999, while the count of 12 below goes
  // through unchanged.
  parts->SetKillCounterMax(1500);
  parts->SetKillCounterValue(12);
  // The lines share a single text and are joined by a line break, with none after the last.
  parts->ShowBuffLines({"ATK +10%", "DEF +5%"});
  EXPECT_FALSE(screen->m_EnemyCount->activeSelf());
  EXPECT_TRUE(screen->m_KillCounter->gameObject()->activeSelf());
  EXPECT_TRUE(screen->m_StatusPanel->gameObject()->activeSelf());
  EXPECT_EQ(screen->m_KillCounter->m_maxKillCountText->text(), "999");
  EXPECT_EQ(screen->m_KillCounter->m_currentKillCountText->text(), "12");
  EXPECT_EQ(screen->m_StatusPanel->m_oneColumnText->text(), "ATK +10%\nDEF +5%");
  parts->ShowCoreLife(7);
  parts->ShowTotalEnemyCount(42);
  parts->ShowRewardNumber();
  EXPECT_EQ(screen->m_CoreLifeNumber->text(), "7");
  EXPECT_EQ(screen->m_EnemyCountNumber->text(), "42");
  // No reward has been gained in this case, so the label reads 0 and not an empty text.
  EXPECT_EQ(screen->m_RewardNumber->text(), "0");

  // The next battle's screen starts from what its own entry asks.
  parts->CloseBattleHud();
  EXPECT_EQ(parts->Screen(), nullptr);
  RunToEnd(parts->SetupBattleHud(false, false));
  ASSERT_NE(parts->Screen(), nullptr);
  EXPECT_FALSE(parts->Screen()->m_HeaderReplayBlocker->activeSelf());
  // The first battle hid this button and nobody has asked for it since. Seeing it again proves
  // that closing the HUD drops the kept requests along with the screen.
  EXPECT_TRUE(parts->Screen()->m_AutoSkillButton->activeSelf());
}

TEST_F(BattleScenePartsTest, TheCoreRedZonePlaysOnTheNumberAndItsStopGivesBackWhiteAtScaleOne) {
  EXPECT_FALSE(parts->IsCoreLifeRedZonePlaying()) << "no screen yet";
  // Asked without a screen, the warning is dropped and not kept for later, unlike the replay
  // blockers: after the set-up it is still not playing.
  parts->PlayCoreLifeRedZone();
  RunToEnd(parts->SetupBattleHud(false, false));
  ASSERT_NE(parts->Screen(), nullptr);
  const engine::Ref<engine::Text>& number = parts->Screen()->m_CoreLifeNumber;
  ASSERT_NE(number, nullptr);
  EXPECT_FALSE(parts->IsCoreLifeRedZonePlaying());
  parts->PlayCoreLifeRedZone();
  w.world.Step(60);
  EXPECT_TRUE(parts->IsCoreLifeRedZonePlaying()) << "the warning loops";
  // Sets a look from the middle of the warning by hand, red and 1.4 times as large, so that the
  // stop has something to undo. Green tells the colours apart, being 0 in red and 1 in white.
  number->SetColor({1.f, 0.f, 0.f, 1.f});
  number->transform()->SetLocalScale({1.4f, 1.4f, 1.f});
  parts->StopCoreLifeRedZone();
  EXPECT_FALSE(parts->IsCoreLifeRedZonePlaying());
  EXPECT_FLOAT_EQ(number->color().g, 1.f);
  EXPECT_FLOAT_EQ(number->transform()->localScale().x, 1.f);
}

TEST_F(BattleScenePartsTest, CoreHitsWithoutTheirTemplateLogTheMissOnceAndAskNoMore) {
  const std::string missing = "Btl_CoreLife_SceneDamage.prefab is not found";
  // Two hits in one frame both ask (neither knows yet); once the miss is known, hits ask no more.
  parts->PlayCoreLifeDamage();
  parts->PlayCoreLifeDamage();
  // The load takes frames to finish, and until then the parts cannot know that the template is
  // missing.
  w.world.Step(5);
  EXPECT_EQ(Logged(missing), 2);
  // Three more hits, with frames between them, leave the count at 2.
  for (int hit = 0; hit < 3; ++hit) {
    parts->PlayCoreLifeDamage();
    w.world.Step(5);
  }
  EXPECT_EQ(Logged(missing), 2);
  // Other parts keep their own knowledge: a new battle's parts ask again, once.
  auto next = std::make_shared<BattleSceneParts>();
  next->PlayCoreLifeDamage();
  w.world.Step(5);
  next->PlayCoreLifeDamage();
  w.world.Step(5);
  EXPECT_EQ(Logged(missing), 3);
}

TEST_F(BattleScenePartsTest, TheDefeatEffectPlaysACopyUntilItsTimelineEndsAndKeepsTheMaster) {
  RunToEnd(parts->PlayDefeatEffect());  // no screen: nothing to show
  RunToEnd(parts->SetupBattleHud(false, false));
  ASSERT_NE(parts->Screen(), nullptr);
  auto master = engine::GameObject::Create("DefeatEffect", parts->Screen()->transform());
  std::string error;
  // The timeline has no tracks, so its duration of one second is all that decides how long the
  // effect lasts.
  master->AddComponent<engine::PlayableDirector>()->SetPlayableAsset(
      engine::TimelineAsset::Parse(R"({"name": "lose", "duration": 1.0, "tracks": []})", &error));
  // The master stays inactive, and the search without a flag passes over inactive objects. The
  // shown copy therefore raises that count by exactly one.
  master->SetActive(false);
  parts->Screen()->m_DefeatEffect = master;
  const std::size_t shownBefore = engine::FindObjectsOfType<engine::PlayableDirector>().size();
  // Counts inactive directors too, so a copy that was merely hidden at the end, and not destroyed,
  // would still be noticed.
  const std::size_t allBefore = engine::FindObjectsOfType<engine::PlayableDirector>(true).size();
  auto runner = CoroutineRunner::Run(parts->PlayDefeatEffect());
  w.world.Step(2);
  ASSERT_TRUE(runner->IsRunning());
  EXPECT_EQ(engine::FindObjectsOfType<engine::PlayableDirector>().size(), shownBefore + 1) << "the copy is shown";
  w.world.StepUntil([&] { return !runner->IsRunning(); }, 60);
  EXPECT_FALSE(runner->IsRunning());
  // One more frame lets the copy's destruction take effect before the objects are counted again.
  w.world.Step();
  EXPECT_NE(master, nullptr);
  EXPECT_FALSE(master->activeSelf());
  EXPECT_EQ(engine::FindObjectsOfType<engine::PlayableDirector>(true).size(), allBefore) << "the copy is gone";
}

TEST_F(BattleScenePartsTest, ABoardBattleReturnsToTheBoardGameSceneWithItsEvaluation) {
  // No board-game scene is bound yet, so the call can do no more than log that it has nowhere to
  // return to.
  parts->CallSugorokuFromBattle(0, false);
  EXPECT_EQ(Logged("no board-game scene to return to"), 1);
  ServiceLocator::Bind<ISugorokuScene>(std::make_shared<SugorokuBattleReturn>());
  SugorokuScene::GetResumeData().emplace(cSugorokuContext(), std::nullopt, std::nullopt);
  // An answer is put in beforehand, so the null pointer at the end shows that the call cleared it
  // and not that it was empty from the start.
  SugorokuScene::GetResumeData()->endBattleResponse = std::make_shared<ServerData::EndSugorokuIngameBattleResponseData>();
  parts->CallSugorokuFromBattle(0, true);
  const auto& resume = SugorokuScene::GetResumeData();
  ASSERT_TRUE(resume.has_value());
  EXPECT_EQ(resume->battleEvaluation, 0);
  EXPECT_TRUE(resume->restartBattle);
  EXPECT_EQ(resume->endBattleResponse, nullptr) << "retire and retry carry no battle-end answer";
}

TEST_F(BattleScenePartsTest, ThePhaseAnimationPlaysOnTheScreensHeaderAndFooterAndEndsWhenBothHavePlayedIt) {
  const engine::Ref<GameScene> scene = engine::GameObject::Create("GameScene")->AddComponent<GameScene>();
  RunToEnd(parts->SetupBattleHud(false, false));
  ASSERT_NE(parts->Screen(), nullptr);
  const engine::Ref<engine::Animator>& header = parts->Screen()->m_HeaderAnimasion;
  const engine::Ref<engine::Animator>& footer = parts->Screen()->m_FooterAnimasion;
  ASSERT_NE(header, nullptr);
  ASSERT_NE(footer, nullptr);
  // Victory maps to the state WinOut, which both bars have to enter. The routine then waits for
  // the two animators, so it is run beside the checks and not straight to its end.
  auto runner = CoroutineRunner::Run(parts->SetHeaderFooterAnimation(eGamePhase::Victory));
  w.world.Step();
  EXPECT_TRUE(header->GetCurrentAnimatorStateInfo(0).IsName("WinOut"));
  EXPECT_TRUE(footer->GetCurrentAnimatorStateInfo(0).IsName("WinOut"));
  w.world.Step(10);
  EXPECT_TRUE(runner->IsRunning()) << "half a second of bars";
  w.world.StepUntil([&] { return !runner->IsRunning(); }, 30);
  EXPECT_FALSE(runner->IsRunning());
  // The main phase names no state: the bars stay where they are and nothing is waited for.
  RunToEnd(parts->SetHeaderFooterAnimation(eGamePhase::Main));
  EXPECT_TRUE(header->GetCurrentAnimatorStateInfo(0).IsName("WinOut"));

  // The automatic-skill button switches the scene's automatic skill use on and off.
  const engine::Ref<engine::Button> autoSkill = parts->Screen()->m_AutoSkillButton->GetComponent<engine::Button>();
  ASSERT_NE(autoSkill, nullptr);
  w.world.Step();  // the toggle takes its button at its start
  // One press has to change two things together, the scene's input setting and the toggle's own
  // state; the second press takes the setting back.
  autoSkill->onClick().Invoke();
  EXPECT_TRUE(scene->Input().IsAutoSkill());
  EXPECT_TRUE(parts->Screen()->m_AutoSkillToggle->ButtonState());
  autoSkill->onClick().Invoke();
  EXPECT_FALSE(scene->Input().IsAutoSkill());
  engine::Destroy(scene->gameObject());
}

// The screen's speed buttons step the game speed 1, 2, 3 and back to 1, each showing only the speed
// now set; the kill label follows the battle's kill count.
TEST_F(BattleScenePartsTest, TheSpeedButtonsStepTheGameSpeedAndTheKillLabelFollowsTheKills) {
  const engine::Ref<GameScene> scene = engine::GameObject::Create("GameScene")->AddComponent<GameScene>();
  RunToEnd(parts->SetupBattleHud(false, false));
  ASSERT_NE(parts->Screen(), nullptr);
  const auto& buttons = parts->Screen()->m_GameSpeedButtons;
  ASSERT_EQ(buttons.size(), 3u);
  // Starts from a known speed, on which the expected sequence below depends.
  scene->ChangeGameSpeed(1);
  std::vector<std::pair<int, int>> seen;  // (speed, the one shown button's index)
  for (int press = 0; press < 3; ++press) {
    // Ends as the index of the one visible button, as -1 when none is visible and as -2 when
    // several are. The check for 0 or more rejects both failures.
    int shown = -1;
    for (int i = 0; i < 3; ++i)
      if (buttons[i]->activeSelf()) shown = shown == -1 ? i : -2;
    ASSERT_GE(shown, 0);
    // Pressing the visible button moves the speed on and swaps the button. From speed 1, button 0
    // gives 2, button 1 gives 3 and button 2 gives 1 again.
    buttons[shown]->GetComponent<engine::Button>()->onClick().Invoke();
    seen.emplace_back(scene->GameSpeed(), shown);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 0}, {3, 1}, {1, 2}}));
  // The time scale is global engine state; after the full round it is back at normal speed.
  EXPECT_EQ(engine::Time::timeScale(), 1.f);

  const engine::Ref<engine::Text>& kills = parts->Screen()->m_KillNumber;
  ASSERT_NE(kills, nullptr);
  scene->ChangePhase(eGamePhase::Main);
  // The kill count can only be raised here, so the numbers must ascend: 0 reads the label before a
  // kill, 4 after four of them.
  for (int killed : {0, 4}) {
    while (GameSystem::Instance()->KillCount() < killed) GameSystem::Instance()->AddKillCount();
    // The label is refreshed by the input's update, which is called by hand here in place of a
    // stepped frame.
    scene->Input().ActUpdate();
    EXPECT_EQ(kills->text(), std::to_string(killed));
  }
  engine::Destroy(scene->gameObject());
}

}  // namespace
