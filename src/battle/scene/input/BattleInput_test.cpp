#include "battle/scene/input/BattleInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/scene/talk/TalkTestSupport.h"
#include "battle/stage/replay/GameRecorder.h"
#include "engine/input/Input.h"
#include "foundation/core/Global.h"

namespace {

using Log = std::vector<std::string>;
using View = IBattleInputParts::eSelectView;
using Range = IBattleInputParts::eRangeKind;

// Both names carry the prefixes BattleInput matches on; without them a tap would fall through as
// an unknown collider.
const char* kUnit = "PlayerManager_1";
const char* kPoint = "SummonPoint_3";

const char* ViewName(View v) {
  switch (v) {
    case View::PlayerInfoZone: return "Info";
    case View::PlayerActionView: return "Action";
    case View::PlayerRangeView: return "Range";
  }
  // Reached only by a value outside the three views, as the switch has no default.
  return "?";
}

// The defaults describe an idle battle: the unit exists and can move, no skill is ready and
// nothing blocks input. Const queries leave no entry, so the log shows requested actions and not
// how often a state was read.
class ProbeInputParts : public IBattleInputParts {
 public:
  Log log;
  std::set<std::string> players{kUnit};
  std::set<std::string> skillReady;
  std::set<std::string> movable{kUnit};
  std::set<std::string> pickedUp;
  bool touchTalent = false;
  std::string waitingEvent;
  bool moveBan = false;
  bool buttonCover = false;
  bool uiOver = false;
  bool pageBack = false;
  bool actionView = true;
  bool selectable = true;
  // Keeps the deploy-point callback so that a test decides when, and with which argument, it runs.
  std::function<void(bool)> pointDone;

  bool ExistsPlayer(const std::string& n) const override { return players.count(n) != 0; }
  bool IsActiveSkillNoticeIcon(const std::string& n) const override { return skillReady.count(n) != 0; }
  bool IsMovePossible(const std::string& n) const override { return movable.count(n) != 0; }
  // Logs before answering, so a "TouchTalent" entry means the input asked, even when the answer
  // was false.
  bool QueueTouchTalent() override {
    log.push_back("TouchTalent");
    return touchTalent;
  }
  bool IsTutorialWaitingEvent(const std::string& e) const override { return e == waitingEvent; }
  bool IsMoveBan() const override { return moveBan; }
  bool IsTutorialButtonCoverActive() const override { return buttonCover; }
  bool IsCanvasCoverName(const std::string& n) const override { return n == "CanvasCover"; }
  bool IsUiOverPlayer(const std::string&) const override { return uiOver; }
  bool PageBackAction() override {
    log.push_back("PageBack");
    return pageBack;
  }
  void OnMenuButton() override { log.push_back("Pause"); }
  void SelectPlayer(View v, const std::string& n) override { log.push_back(std::string("Select ") + ViewName(v) + " " + n); }
  void CancelSelect(View v) override { log.push_back(std::string("Cancel ") + ViewName(v)); }
  void CancelTargetSelect() override { log.push_back("CancelTarget"); }
  bool HasPlayerActionView() const override { return actionView; }
  bool IsActionViewSelectable() const override { return selectable; }
  void SelectSummonPoint(const std::string& p, std::function<void(bool)> done) override {
    log.push_back("UsePoint " + p);
    pointDone = std::move(done);
  }
  void ExecutePlayerSkill(const std::string& n) override { log.push_back("Skill " + n); }
  void ExecutePickupMovePoint(const std::string& n) override { log.push_back("PickupPoints " + n); }
  void DropoffMovePoint() override { log.push_back("DropoffPoints"); }
  bool IsSummonPointPickUp(const std::string& p) const override { return pickedUp.count(p) != 0; }
  void SetGraspIconData(const std::string& n) override { log.push_back("Grasp " + n); }
  void DestroyGraspIconUnitImage() override { log.push_back("GraspImageGone"); }
  void ShowMoveRouteOnTouch(const std::string& p) override { log.push_back("Route " + p); }
  void EndMoveRouteGuide() override { log.push_back("RouteEnd"); }
  void RefreshMoveRouteInfo(const std::string& held) override { log.push_back("RouteInfo " + held); }
  // Ranges are logged as their enum numbers; the HUD test expects 1 for Skill, 2 for ClassAction
  // and 0 for None.
  void DrawSkillRange(Range r) override { log.push_back("Range " + std::to_string(static_cast<int>(r))); }
  void SwitchIconScrollContents(bool members) override { log.push_back(members ? "Members" : "Deck"); }
  void SetIconScrollShown(bool shown) override { log.push_back(shown ? "BarShown" : "BarHidden"); }
  void UpdateViews() override { log.push_back("UpdateViews"); }
  void SetKillNumber(int n) override { log.push_back("Kills " + std::to_string(n)); }
};

class BattleInputTest : public ::testing::Test, public scene_test::SceneFixture {
 protected:
  // The SceneFixture base is built before the members, so scene is ready when input takes it.
  BattleInputTest() : input(scene) {
    ServiceLocator::Bind<IBattleInputParts>(inputParts);
    ServiceLocator::Bind<IBattleTalkNeighbours>(stories);
    scene->ChangePhase(eGamePhase::Main);
    // This is the scene's log, separate from the probe's; emptying it keeps the setup out of later
    // checks.
    TakeLog();
  }
  // Hands over the entries and leaves the log empty, so each call covers only what came after the
  // previous one.
  Log Take() { return std::exchange(inputParts->log, {}); }
  // A lone tap on the unit, resolved after the double-tap window.
  Log TapAndWait(const std::string& name) {
    input.ActOnClick(name);
    world.Step(12);  // 0.4 s of unscaled time
    return Take();
  }
  // Imports a record with no units and no actions, enough for the recorder to report a replay.
  void Replay() {
    ASSERT_EQ(GameRecorder::Instance()->Import(
                  R"({"version":"18","battleVersion":62,"questId":1,"questMode":0,"seed":1,"tMenuRank":0,"tMenus":[],)"
                  R"("team":{"units":[],"bom":{"invId":0,"cardId":0},"rented":false,)"
                  R"("bomStaticBuff":{"enabled":false,"possNum":0,"lvSum":0}},"action":[],"possessionUnitDatas":[]})",
                  "log", {}),
              GameRecorderData::eImportStatus::Success);
    ASSERT_TRUE(GameRecorder::Instance()->IsReplay());
  }

  std::shared_ptr<ProbeInputParts> inputParts = std::make_shared<ProbeInputParts>();
  std::shared_ptr<talk_test::ProbeTalkNeighbours> stories = std::make_shared<talk_test::ProbeTalkNeighbours>();
  BattleInput input;
};

// The order is that of the view loop in OnPlayerSingleClick.
const Log kSelectAll{"Select Info PlayerManager_1", "Select Action PlayerManager_1", "Select Range PlayerManager_1"};
// The order is that of SetCancelSelectPlayer with all three flags set.
const Log kCancelAll{"Cancel Info", "Cancel Action", "Cancel Range"};

// The talent is asked at the moment of the tap, while the selection appears only once the window
// has passed. The state stays Click in between.
TEST_F(BattleInputTest, ALoneTapSelectsTheUnitInEveryViewAfterTheDoubleTapWindow) {
  EXPECT_TRUE(input.ActOnClick(kUnit));
  EXPECT_EQ(input.GetPlayerClickState(), PlayerClickState::Click);
  EXPECT_EQ(Take(), Log{"TouchTalent"});
  world.Step(12);
  EXPECT_EQ(Take(), kSelectAll);
  EXPECT_EQ(input.GetPlayerClickState(), PlayerClickState::None);
}

TEST_F(BattleInputTest, UnitInputIsNotUsedInAReplayWithTwoFingersOrWhileTheTutorialWaitsForADeploy) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    // Undoes the setup, since the next case begins with a tap that must be accepted.
    std::function<void()> cleanup;
  };
  // The replay comes last: nothing ends a replay within a battle.
  for (const Case& c :
       {Case{"tutorial", [this] { inputParts->waitingEvent = "SUMMON_UNIT"; }, [this] { inputParts->waitingEvent.clear(); }},
        Case{"two fingers",
             [this] {
               // The block starts above one touch, so two fingers are the smallest number that
               // triggers it.
               engine::Input::BeginTouch(0, {100.f, 100.f});
               engine::Input::BeginTouch(1, {300.f, 100.f});
               world.Step();
               ASSERT_EQ(engine::Input::touchCount(), 2);
             },
             [this] {
               engine::Input::EndTouch(0);
               engine::Input::EndTouch(1);
               world.Step(2);
             }},
        Case{"replay", [this] { Replay(); }, [] {}}}) {
    SCOPED_TRACE(c.what);
    // Unblocked, the same tap is taken.
    ASSERT_TRUE(input.ActOnClick(kUnit));
    // Lets the accepted tap resolve now; otherwise its selection could land in the log checked
    // after the setup.
    world.Step(12);
    ASSERT_EQ(Take(), (Log{"TouchTalent", kSelectAll[0], kSelectAll[1], kSelectAll[2]}));
    c.setup();
    Take();
    // Even the background is refused, because the block is tested before any name is matched.
    for (const char* sender : {kUnit, kPoint, "BackGroundCollider"}) EXPECT_FALSE(input.ActOnClick(sender)) << sender;
    EXPECT_FALSE(input.ActOnLongClickMove(kUnit));
    // Gives a wrongly accepted tap time to resolve, so the empty log also rules out a late
    // selection.
    world.Step(12);
    EXPECT_EQ(Take(), Log{}) << "nothing is selected, used or picked up";
    EXPECT_EQ(input.GetPlayerClickState(), PlayerClickState::None);
    EXPECT_TRUE(input.LongClickPlayer().empty());
    c.cleanup();
  }
}

// Unlike taps, the back key does not consult the unit-input block. The probe's page action
// declines by default, so the call goes on to the menu.
TEST_F(BattleInputTest, DuringAReplayTheBackKeyStillReachesThePagesAndThePause) {
  Replay();
  EXPECT_TRUE(input.ActOnBackFunction());
  EXPECT_EQ(Take(), (Log{"PageBack", "Pause"}));
}

TEST_F(BattleInputTest, AnEnemyTouchTalentTakesTheTapOnlyInMainAndNotOnACover) {
  inputParts->touchTalent = true;
  EXPECT_TRUE(input.ActOnClick(kUnit));
  EXPECT_EQ(Take(), Log{"TouchTalent"});
  EXPECT_EQ(input.GetPlayerClickState(), PlayerClickState::None);  // the unit beneath got nothing

  // The cover's name skips the talent and matches no other branch, so the tap is not used and
  // nothing is logged.
  EXPECT_FALSE(input.ActOnClick("CanvasCover"));
  EXPECT_EQ(Take(), Log{});
  // While suspended, the talent is not asked, but the background branch still cancels the
  // selection and the target.
  GameSystem::Instance()->Suspend();
  input.ActOnClick("BackGroundCollider");
  EXPECT_EQ(Take(), (Log{"Cancel Info", "Cancel Action", "Cancel Range", "CancelTarget"}));
  GameSystem::Instance()->Resume();
  // Outside Main the unit branch only resets the state, so neither the talent nor a selection is
  // logged.
  scene->ChangePhase(eGamePhase::Start);
  input.ActOnClick(kUnit);
  EXPECT_EQ(Take(), Log{});
}

// The talent entry shows that the tap was accepted at first. The dialog is checked only when the
// lone tap resolves, and the state must then return to None.
TEST_F(BattleInputTest, ATapOnAUnitUnderADialogDoesNotSelectIt) {
  inputParts->uiOver = true;
  EXPECT_EQ(TapAndWait(kUnit), Log{"TouchTalent"});
  EXPECT_EQ(input.GetPlayerClickState(), PlayerClickState::None);
}

TEST_F(BattleInputTest, ADoubleTapStartsAReadySkillAndOnlyDropsThePendingTapOtherwise) {
  input.ActOnClick(kUnit);
  // Twelve steps are 0.4 s, so three are 0.1 s, and the second tap falls inside the window.
  world.Step(3);
  input.ActOnClick(kUnit);
  // Waits out a whole window to show that neither tap turns into a lone tap afterwards.
  world.Step(12);
  EXPECT_EQ(Take(), (Log{"TouchTalent", "TouchTalent"})) << "not ready: no skill and no selection";
  EXPECT_EQ(input.GetPlayerClickState(), PlayerClickState::None);

  inputParts->skillReady.insert(kUnit);
  input.ActOnClick(kUnit);
  world.Step(3);
  input.ActOnClick(kUnit);
  world.Step(12);
  // Each of the two taps asks for the talent once, then the skill starts before the views are
  // cancelled.
  Log expected{"TouchTalent", "TouchTalent", "Skill PlayerManager_1"};
  expected.insert(expected.end(), kCancelAll.begin(), kCancelAll.end());
  EXPECT_EQ(Take(), expected);
}

// A tap during a hold ends the LongClick state and selects nothing, but keeps the held name. The
// phase is still Main, so the talent is asked as usual.
TEST_F(BattleInputTest, OutsideMainOrWhileHoldingATapOnAUnitOnlyResetsTheClickState) {
  ASSERT_TRUE(input.ActOnLongClickMove(kUnit));
  ASSERT_EQ(input.GetPlayerClickState(), PlayerClickState::LongClick);
  Take();
  EXPECT_TRUE(input.ActOnClick(kUnit));
  EXPECT_EQ(input.GetPlayerClickState(), PlayerClickState::None);
  world.Step(12);
  EXPECT_EQ(Take(), Log{"TouchTalent"});
  EXPECT_EQ(input.LongClickPlayer(), kUnit);  // remembered until a cancel
  input.OnCancelSelectPlayer();
  EXPECT_TRUE(input.LongClickPlayer().empty());
}

TEST_F(BattleInputTest, HoldingAMovableUnitPicksUpItsPointsAndAnImmovableOneNothing) {
  EXPECT_TRUE(input.ActOnLongClickMove(kUnit));
  // Old points are dropped and views cancelled before the new pick-up, matching the order in
  // ActOnLongClickMove.
  Log expected{"DropoffPoints"};
  expected.insert(expected.end(), kCancelAll.begin(), kCancelAll.end());
  expected.insert(expected.end(), {"PickupPoints PlayerManager_1", "Grasp PlayerManager_1"});
  EXPECT_EQ(Take(), expected);
  EXPECT_EQ(input.GetPlayerClickState(), PlayerClickState::LongClick);
  // The entry carries the held name, which shows that the pick-up stored it.
  input.ActChangeMoveRouteInfo();
  EXPECT_EQ(Take(), Log{"RouteInfo PlayerManager_1"});
  // Returns the state to None; otherwise the next hold would end at the state check and never
  // reach the test for movability.
  input.ResetLongClick();

  inputParts->movable.clear();
  EXPECT_TRUE(input.ActOnLongClickMove(kUnit));
  const Log taken = Take();
  // Only the pick-up entry is counted, because dropping old points and cancelling views still
  // happen for an immovable unit.
  EXPECT_EQ(std::count(taken.begin(), taken.end(), "PickupPoints PlayerManager_1"), 0);
  EXPECT_TRUE(input.LongClickPlayer().empty());
  EXPECT_EQ(input.GetPlayerClickState(), PlayerClickState::None);

  // The unit is made movable again, so the ban alone explains the refusal.
  inputParts->moveBan = true;
  inputParts->movable.insert(kUnit);
  EXPECT_FALSE(input.ActOnLongClickMove(kUnit));
  EXPECT_FALSE(input.ActOnLongClickMove(kPoint));
}

// The tap itself only passes the point on. The grasp image, the selection and the target go when
// the callback runs, here called by hand with true to include the target.
TEST_F(BattleInputTest, ADeployPointTapHandsThePointToTheActionViewWhoseCallbackCancels) {
  EXPECT_TRUE(input.ActOnClick(kPoint));
  EXPECT_EQ(Take(), (Log{"TouchTalent", "UsePoint SummonPoint_3"}));
  ASSERT_TRUE(inputParts->pointDone);
  inputParts->pointDone(true);
  Log expected{"GraspImageGone"};
  expected.insert(expected.end(), kCancelAll.begin(), kCancelAll.end());
  expected.push_back("CancelTarget");
  EXPECT_EQ(Take(), expected);

  // With no action view the point's tap still counts as used, while a name that fits no branch
  // does not.
  inputParts->actionView = false;
  EXPECT_TRUE(input.ActOnClick(kPoint));
  EXPECT_FALSE(input.ActOnClick("SomethingElse"));
}

TEST_F(BattleInputTest, PressingAPickedUpPointShowsTheRouteAndReleasingEndsIt) {
  // The point is not picked up yet, so pressing it shows no route.
  input.ActOnDown(kPoint);
  EXPECT_EQ(Take(), Log{});
  inputParts->pickedUp.insert(kPoint);
  input.ActOnDown(kPoint);
  input.ActOnUp(kPoint);
  EXPECT_EQ(Take(), (Log{"Route SummonPoint_3", "RouteEnd"}));
  // The point is still picked up, so only the unselectable action view keeps the route away.
  inputParts->selectable = false;
  input.ActOnDown(kPoint);
  EXPECT_EQ(Take(), Log{});
}

// The expected log shows how far each call got. The cover and story cases have a page ready to go
// back, yet their logs are empty, so the block must come before the page action. In the start case
// the page is asked, but the menu stays shut outside Main.
TEST_F(BattleInputTest, TheBackKeyPrefersPagesOpensThePauseInMainAndIsBlockedByRunsCoversAndStories) {
  struct Case {
    const char* what;
    bool pageBack, buttonCover, adv;
    eGamePhase phase;
    bool used;
    Log log;
  };
  for (const Case& c : {Case{"pause", false, false, false, eGamePhase::Main, true, {"PageBack", "Pause"}},
                        Case{"page", true, false, false, eGamePhase::Main, true, {"PageBack"}},
                        Case{"start", false, false, false, eGamePhase::Start, false, {"PageBack"}},
                        Case{"tutorial cover", true, true, false, eGamePhase::Main, false, {}},
                        Case{"story", true, false, true, eGamePhase::Main, false, {}}}) {
    SCOPED_TRACE(c.what);
    inputParts->pageBack = c.pageBack;
    inputParts->buttonCover = c.buttonCover;
    stories->advExists = c.adv;
    // Set for every case, because the start case leaves a phase other than Main behind.
    scene->RestorePhase(c.phase);
    EXPECT_EQ(input.ActOnBackFunction(), c.used);
    EXPECT_EQ(Take(), c.log);
  }
}

TEST_F(BattleInputTest, TheBackKeyIsNotUsedDuringAMainPhaseFunctionRun) {
  GameSystem::Instance()->AddMainPhaseEvent(
      RegisterMainPhaseFunction(eSimultaneousPattern::Single, [](std::shared_ptr<MainPhaseFunctionData>) -> engine::Routine {
        // Yields ten times so that the run is still in progress after the single update below.
        for (int i = 0; i < 10; ++i) co_yield nullptr;
      }));
  scene->ActFixedUpdate();
  ASSERT_TRUE(scene->IsMainPhaseFunctionCalling());
  EXPECT_FALSE(input.ActOnBackFunction());
  // The empty log shows that the page action was not even asked.
  EXPECT_EQ(Take(), Log{});
}

// Four presses from speed 1 give 2, 3, 1 and 2, which covers the wrap and the step after it. The
// time scale must match the last speed, and each press cancels the selection once, hence four
// "Cancel Info" entries.
TEST_F(BattleInputTest, TheSpeedButtonCyclesOneTwoThreeAndBackToOne) {
  std::vector<int> speeds;
  for (int i = 0; i < 4; ++i) {
    input.OnSpeedButton();
    speeds.push_back(scene->GameSpeed());
  }
  EXPECT_EQ(speeds, (std::vector<int>{2, 3, 1, 2}));
  EXPECT_EQ(Global::GetTimeScale(), 2.f);
  const Log taken = Take();
  EXPECT_EQ(std::count(taken.begin(), taken.end(), "Cancel Info"), 4);
}

TEST_F(BattleInputTest, HudTogglesAndRangeButtons) {
  input.OnAutoSkillButton();
  EXPECT_TRUE(input.IsAutoSkill());
  input.OnAutoSkillButton();
  EXPECT_FALSE(input.IsAutoSkill());
  input.OnSwitchBattleMemberButton();
  input.OnSwitchBattleMemberButton();
  input.OnSkillButtonDown();
  input.OnClassActionButtonDown();
  input.OnSkillButtonExit();
  input.OnMoveButtonDown();
  input.OnClassActionButtonExit();
  input.SelectUnit(true);
  input.SelectUnit(false);
  // The first member toggle turns the flag on and the second turns it off. The auto-skill presses
  // leave no entry, since they go to the scene. The three exit and move handlers each clear the
  // range, and selecting a unit hides the bar.
  EXPECT_EQ(Take(),
            (Log{"Members", "Deck", "Range 1", "Range 2", "Range 0", "Range 0", "Range 0", "BarHidden", "BarShown"}));
}

TEST_F(BattleInputTest, PerFrameUpdatesStopScrollingWhileSuspendedAndShowTheKills) {
  GameSystem::Instance()->AddKillCount();
  input.ActUpdate();
  EXPECT_EQ(Take(), (Log{"UpdateViews", "Kills 1"}));
  // While the battle runs, scrolling is left alone and the scene's log stays empty.
  EXPECT_EQ(TakeLog(), Log{});
  GameSystem::Instance()->Suspend();
  input.ActUpdate();
  EXPECT_EQ(TakeLog(), Log{"ScrollOff"});
  // In phase None the update returns at once, so the single pair of entries below comes from the
  // suspended update, which still refreshed the views and kills.
  scene->RestorePhase(eGamePhase::None);
  input.ActUpdate();
  EXPECT_EQ(Take(), (Log{"UpdateViews", "Kills 1"}));
}

}  // namespace
