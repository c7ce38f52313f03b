/*
 * Exercises the battle's talks, its story routines and its input cover with the story side
 * replaced by a recording probe. The fixture binds that probe in the service locator, so what the
 * tested code asks of its neighbours ends up in the probe's vectors. A story ends when a test
 * calls Finish, which runs the stored take-finish callback. The routine tests also switch
 * advExists between world steps, playing the story scene's appearance and removal as two events
 * separate from Finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/scene/talk/BattleCoverPage.h"
#include "battle/scene/talk/BattleTalkEvent.h"
#include "battle/scene/talk/IBattleTalkNeighbours.h"
#include "battle/scene/talk/TalkTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/quest/QuestData.h"

namespace {

using Timing = CharacterType::ParamActionTiming;
using Log = std::vector<std::string>;
using talk_test::ProbeTalkNeighbours;

class BattleTalkTest : public ::testing::Test, public scene_test::SceneFixture {
 protected:
  // The phase is put to Main because the tests expect a finished story to lead back to it. TakeLog
  // comes last and drops what the set-up logged, so the first TickRan sees just its own tick.
  BattleTalkTest() : talk(scene) {
    ServiceLocator::Bind<IBattleTalkNeighbours>(neighbours);
    map->InitScrollCamera(nullptr);
    scene->ChangePhase(eGamePhase::Main);
    TakeLog();
  }
  // Tells whether a fixed update got as far as the weather. The log is taken before world.Step, so
  // entries written by the step cannot count as part of the tick.
  bool TickRan() {
    scene->ActFixedUpdate();
    const Log log = TakeLog();
    world.Step();
    return std::find(log.begin(), log.end(), "Weather") != log.end();
  }

  // Kept under its concrete type so the tests can reach the recorded vectors, while the locator
  // sees the same object through the interface.
  std::shared_ptr<ProbeTalkNeighbours> neighbours = std::make_shared<ProbeTalkNeighbours>();
  BattleTalkEvent talk;
};

// A parameter list plays when it has two entries and entry 0 equals the number of the timing: 1
// goes with Create, 2 with Dead and 5 with None. So {1, 7} plays story 7 at Create and does
// nothing at Dead, while {1} and {} do nothing at all.
TEST_F(BattleTalkTest, ParamExecPlaysOnlyAListOfTwoWhoseFirstEntryNamesTheTiming) {
  neighbours->others[7] = {"story_seven", 0};
  struct Case {
    Timing timing;
    std::vector<int> param;
    bool plays;
  };
  for (const Case& c : {Case{Timing::Create, {1, 7}, true}, Case{Timing::Dead, {2, 7}, true},
                        Case{Timing::Create, {2, 7}, false}, Case{Timing::Dead, {1, 7}, false},
                        Case{Timing::Create, {1}, false}, Case{Timing::Dead, {}, false}, Case{Timing::None, {5, 7}, true}}) {
    SCOPED_TRACE(::testing::PrintToString(c.param));
    // Cleared for each case, so the count below is 1 or 0 for this case alone.
    neighbours->advCalls.clear();
    talk.ParamExec(c.timing, c.param);
    EXPECT_EQ(neighbours->advCalls.size(), c.plays ? 1u : 0u);
    EXPECT_EQ(scene->Phase(), c.plays ? eGamePhase::Event : eGamePhase::Main);
    // Does nothing when no story has set a callback, so the check for Main below holds for the
    // silent cases too.
    neighbours->Finish();
    EXPECT_EQ(scene->Phase(), eGamePhase::Main);
  }
}

TEST_F(BattleTalkTest, AfterAnEnemyStoryTheHeldPhaseComesBackAndTheBattleRunsOn) {
  neighbours->others[3] = {"s3", 0};
  for (eGamePhase held : {eGamePhase::Main, eGamePhase::Start}) {
    SCOPED_TRACE(static_cast<int>(held));
    // The phase to come back to varies, so a restore that always chose Main would fail in the
    // Start pass.
    scene->RestorePhase(held);
    // Starts from a stopped clock, so the true read after ParamExec must have been set by the call
    // itself.
    scene->SetTimeUpdateFlag(false);
    talk.ParamExec(Timing::Create, {1, 3});
    EXPECT_TRUE(scene->TimeUpdateFlag());
    EXPECT_EQ(scene->Phase(), eGamePhase::Event);
    EXPECT_FALSE(TickRan());  // held in Event while the story plays
    neighbours->Finish();
    EXPECT_EQ(scene->Phase(), held);
    EXPECT_TRUE(TickRan());
  }
}

// The walk goes from row to row by next_id. From 1 it visits 1, 2 and 3, then meets 1 again and
// ends with a, b, c; from 10 it takes x and ends because 11 has no row.
TEST_F(BattleTalkTest, TheEnemyStoryListFollowsNextIdsAndStopsAtALoopOrAMissingRow) {
  neighbours->others[1] = {"a", 2};
  neighbours->others[2] = {"b", 3};
  neighbours->others[3] = {"c", 1};    // back to the start
  neighbours->others[10] = {"x", 11};  // 11 is missing
  talk.ParamExec(Timing::Dead, {2, 1});
  ASSERT_EQ(neighbours->advCalls.size(), 1u);
  EXPECT_EQ(neighbours->advCalls[0], (std::vector<std::string>{"a", "b", "c"}));
  // The digits are isCanvas, isBgmStop and isRestartBgm: an enemy story asks for the music restart
  // only.
  EXPECT_EQ(neighbours->advFlags[0], "001");
  neighbours->Finish();
  talk.ParamExec(Timing::Dead, {2, 10});
  EXPECT_EQ(neighbours->advCalls.back(), std::vector<std::string>{"x"});
  neighbours->Finish();
  // No row at all: no story, and the phase stays.
  talk.ParamExec(Timing::Dead, {2, 99});
  // Still the two calls made for ids 1 and 10.
  EXPECT_EQ(neighbours->advCalls.size(), 2u);
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);
}

TEST_F(BattleTalkTest, ATalkHidesAndBlocksTheBattleUntilTheStorySceneIsTakenAway) {
  auto zone = engine::GameObject::Create("PlayerInfoZone");
  auto cost = engine::GameObject::Create("SortieCost");
  auto gone = engine::GameObject::Create("Gone");
  talk.SetTalkingHideObjCanvasList(zone);
  talk.SetTalkingHideObjCanvasList(cost);
  talk.SetTalkingHideObjCanvasList(gone);
  // Destroyed while still registered: hiding and restoring must both get past an entry whose
  // object is gone.
  engine::DestroyImmediate(gone);
  // Registration has to leave a CanvasGroup on the object, and the alpha checks below dereference
  // it, hence the assertion that stops the test.
  ASSERT_NE(zone->GetComponent<engine::CanvasGroup>(), nullptr);

  bool called = false;
  // Starts as true, so the false checked later can only come from the callback having run while
  // the collider was off.
  bool colliderAtCallback = true;
  talk.PlayTalkEvent("chapter_1", true, [&] {
    called = true;
    colliderAtCallback = map->BackGroundColl()->activeSelf();
  });
  EXPECT_EQ(neighbours->advCalls, std::vector<std::vector<std::string>>{{"chapter_1"}});
  // The middle digit is the true given as isBgmStop; the talk is not a canvas one and asks for the
  // music restart.
  EXPECT_EQ(neighbours->advFlags, Log{"011"});
  EXPECT_TRUE(talk.IsTalking());
  EXPECT_FALSE(map->BackGroundColl()->activeSelf());
  EXPECT_EQ(zone->GetComponent<engine::CanvasGroup>()->alpha(), 0.f);
  EXPECT_EQ(cost->GetComponent<engine::CanvasGroup>()->alpha(), 0.f);
  EXPECT_EQ(neighbours->raycaster, std::vector<bool>{false});
  ASSERT_EQ(neighbours->opened.size(), 1u);
  EXPECT_EQ(neighbours->opened[0].second, PageParentType::Main);
  EXPECT_FALSE(called);

  neighbours->Finish();
  EXPECT_TRUE(called);
  EXPECT_FALSE(colliderAtCallback);  // the callback comes before the map takes touches again
  // The page that is closed must be the very one opened for the talk, compared by object name.
  EXPECT_EQ(neighbours->closed, Log{neighbours->opened[0].first});
  EXPECT_TRUE(map->BackGroundColl()->activeSelf());
  EXPECT_EQ(zone->GetComponent<engine::CanvasGroup>()->alpha(), 1.f);
  EXPECT_EQ(neighbours->raycaster, (std::vector<bool>{false, true}));
  EXPECT_FALSE(talk.IsTalking());
}

// With nobody to end the story, waiting would leave the battle blocked for good. The callback has
// to run inside the call and the map collider must stay on.
TEST_F(BattleTalkTest, WithoutTheStoryNeighboursATalkCallsBackAtOnce) {
  ServiceLocator::Unbind<IBattleTalkNeighbours>();
  bool called = false;
  talk.PlayTalkEvent("c", false, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(map->BackGroundColl()->activeSelf());
}

TEST_F(BattleTalkTest, CallBeforeAdvPlaysTheListThenEntersTheBattle) {
  // The save files' keys are settings.
  engine::Settings::SetCurrent(
      engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
  // The probe returns this list whatever scenario it is asked about, so "s1" is missing from the
  // expected list, which is the chapter followed by s2 and s3.
  neighbours->nextList = {"s2", "s3"};
  engine::RoutineHandle run = scene->StartRoutine(BattleTalkEvent::CallBeforeAdv("ch", "s1", 42, true, "tx", false, true));
  world.Step();
  ASSERT_EQ(neighbours->advCalls.size(), 1u);
  EXPECT_EQ(neighbours->advCalls[0], (Log{"ch", "s2", "s3"}));
  EXPECT_EQ(neighbours->advFlags[0], "111");
  // The story scene exists for two steps and is then gone. That alone must not move the battle on;
  // the take-finish callback is needed as well.
  neighbours->advExists = true;
  world.Step(2);
  neighbours->advExists = false;
  world.Step(2);
  auto movedToGame = [] {
    const auto& logged = engine::Debug::Captured();
    return std::any_of(logged.begin(), logged.end(), [](const engine::LogEntry& e) { return e.message == "Move:Game"; });
  };
  EXPECT_FALSE(movedToGame());  // the end flag is not set yet
  neighbours->Finish();
  world.Step(2);
  // The quest id passed to the routine has to be in the SelectQuest save by the time the move to
  // the game is logged.
  EXPECT_EQ(cSaveUtl::Load(cSaveUtl::SaveKind::SelectQuest, 0), 42);
  EXPECT_TRUE(movedToGame());
  EXPECT_FALSE(run.IsRunning());
}

// The story list is built like the one before a battle: the chapter id, then the probe's next
// list. MoveNextScene must wait for Finish even after the story scene has gone.
TEST_F(BattleTalkTest, BtlAfterAdvPlaysTheQuestsClosingStoryThenMovesOn) {
  auto row = std::make_shared<cQuestData>();
  row->afr_btl_story_chapter_id = "after_ch";
  row->afr_btl_story_id = "after_1";
  neighbours->nextList = {"after_2"};
  scene->StartRoutine(BattleTalkEvent::BtlAfterAdv(QuestData(row, nullptr)));
  world.Step();
  ASSERT_EQ(neighbours->advCalls.size(), 1u);
  EXPECT_EQ(neighbours->advCalls[0], (Log{"after_ch", "after_2"}));
  neighbours->advExists = true;
  world.Step();
  neighbours->advExists = false;
  world.Step();
  EXPECT_EQ(neighbours->movedNext, 0);
  neighbours->Finish();
  world.Step(2);
  EXPECT_EQ(neighbours->movedNext, 1);
}

// Builds on the talk fixture for its bound probe, which records the cover's page being opened and
// closed.
class BattleCoverPageTest : public BattleTalkTest {
 protected:
  BattleCoverPage cover;
};

// Requests are counted: two opens make 2, the first close leaves 1 and the cover stays, the second
// reaches 0 and removes it.
TEST_F(BattleCoverPageTest, TwoOpensAndOneCloseKeepTheCoverUpTheSecondCloseRemovesIt) {
  cover.OpenCoverPage();
  cover.OpenCoverPage();
  ASSERT_TRUE(cover.IsCoverUp());
  EXPECT_EQ(neighbours->opened.size(), 1u);  // one cover for both requests
  EXPECT_EQ(neighbours->opened[0].first, "CoverPage");
  EXPECT_EQ(neighbours->opened[0].second, PageParentType::TopPopup);
  EXPECT_TRUE(cover.IsTakingTouches());
  engine::Ref<engine::GameObject> object = cover.CoverObject();
  // Fully transparent, yet it takes touches: the cover blocks input without being seen.
  EXPECT_EQ(object->GetComponent<engine::Image>()->color().a, 0.f);
  cover.CloseCoverPage();
  EXPECT_TRUE(cover.IsCoverUp());
  cover.CloseCoverPage();
  EXPECT_FALSE(cover.IsCoverUp());
  EXPECT_EQ(neighbours->closed, Log{"CoverPage"});
  world.Step();
  // The reference held by the test compares equal to null once the step has carried out the
  // destruction.
  EXPECT_TRUE(object == nullptr);
}

// Pass-through requests are counted as well, even with no cover up. The count goes 1, 2, 1, 0
// here, and touches are taken again only at 0.
TEST_F(BattleCoverPageTest, PassThroughRequestsLetTouchesThroughUntilWithdrawn) {
  cover.IncrementDisableCoverPage();  // before the cover exists
  cover.OpenCoverPage();
  EXPECT_FALSE(cover.IsTakingTouches());
  cover.IncrementDisableCoverPage();
  cover.DecrementDisableCoverPage();
  EXPECT_FALSE(cover.IsTakingTouches());
  cover.DecrementDisableCoverPage();
  EXPECT_TRUE(cover.IsTakingTouches());
  // Removing the cover forgets any pass-through still asked for.
  cover.IncrementDisableCoverPage();
  cover.CloseCoverPage();
  EXPECT_EQ(cover.DisableCount(), 0);
  cover.OpenCoverPage();
  EXPECT_TRUE(cover.IsTakingTouches());
}

TEST_F(BattleCoverPageTest, ClearRemovesTheCoverWhateverTheCount) {
  for (int i = 0; i < 3; ++i) cover.OpenCoverPage();
  cover.IncrementDisableCoverPage();
  cover.ClearCoverPage();
  EXPECT_FALSE(cover.IsCoverUp());
  EXPECT_EQ(cover.CallCount(), 0);
  EXPECT_EQ(cover.DisableCount(), 0);
  // After the clear one open and one close must balance; a count left over from the three opens
  // would keep the cover up.
  cover.OpenCoverPage();
  cover.CloseCoverPage();
  EXPECT_FALSE(cover.IsCoverUp());
}

}  // namespace
