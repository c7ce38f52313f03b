#include <gtest/gtest.h>

#include "battle/core/phases/cGamePhaseExpand.h"
#include "battle/scene/game/GameSceneTestSupport.h"
#include "boot/SceneServiceStandIns.h"
#include "engine/core/Time.h"
#include "masterdata/event/EventDataBase.h"

namespace {

using scene_test::SceneFixture;
using Log = std::vector<std::string>;

// Story ids left empty mean no story, and coreLife is the amount that Victory is graded against.
// The bgmIndex of 12 comes back in the log as Bgm 12.
QuestData Quest(int coreLife, bool endless = false, std::string afterStory = "", std::string afterChapter = "",
                std::string beforeStory = "", std::string beforeChapter = "") {
  auto row = std::make_shared<cQuestData>();
  row->id = 1;
  row->coreLife = coreLife;
  row->isEndless = endless;
  row->bgmIndex = 12;
  row->after_story_id = std::move(afterStory);
  row->after_story_chapter_id = std::move(afterChapter);
  row->before_story_id = std::move(beforeStory);
  row->before_story_chapter_id = std::move(beforeChapter);
  return QuestData(row, nullptr);
}

bool Has(const Log& log, const std::string& entry) { return std::find(log.begin(), log.end(), entry) != log.end(); }

class GameScenePhasesTest : public ::testing::Test, public SceneFixture {
 protected:
  GameScenePhasesTest() {
    ServiceLocator::Bind<ICoverService>(covers);
    ServiceLocator::Bind<IPageService>(pages);
    scene->SetQuestData(Quest(10));
    scene->ChangePhase(eGamePhase::Main);
    TakeLog();
  }
  std::shared_ptr<CoverServiceStandIn> covers = std::make_shared<CoverServiceStandIn>();
  std::shared_ptr<PageServiceStandIn> pages = std::make_shared<PageServiceStandIn>();
  GameSystem& gs = *GameSystem::Instance();
};

TEST_F(GameScenePhasesTest, CoreLifeZeroLosesUnlessEndlessAndComesBeforeTheWin) {
  // Core life 0 and a cleared field in one tick: the loss is tested first. The life stays 0 for
  // the two later parts, where the quest is what differs.
  gs.SetCoreLife(0);
  parts->excludeAll = true;  // the last enemy went in the same tick
  scene->ActFixedUpdate();
  EXPECT_EQ(scene->Phase(), eGamePhase::Defeat);
  EXPECT_EQ(gs.GameTime(), 1);  // the deciding tick counts too

  scene->SetQuestData(Quest(10, true));
  scene->ChangePhase(eGamePhase::Main);
  scene->ActFixedUpdate();
  EXPECT_EQ(scene->Phase(), eGamePhase::Victory);

  // An everyone's-kill event quest also wins when its cores fall.
  cEventDataTable events;
  cEventData event;
  event.id = 5;
  event.chapter = 70;
  event.event_type = cEventData::TypeEveryonesKill;
  events.table.push_back(event);
  EventDataBase::Instance()->SetTables(std::make_shared<cEventDataTable>(events), std::make_shared<cSubStoryDataTable>(),
                                       std::make_shared<cTrainingEventMenuDataTable>());
  auto row = std::make_shared<cQuestData>();
  // Chapter 70 is what ties this quest to the event row above.
  row->chapter = 70;
  scene->SetQuestData(QuestData(row, nullptr));
  ASSERT_TRUE(scene->GetQuestData()->IsEveryoneKillEvent());
  scene->ChangePhase(eGamePhase::Main);
  scene->ActFixedUpdate();
  EXPECT_EQ(scene->Phase(), eGamePhase::Victory);
}

TEST_F(GameScenePhasesTest, ClearedMapCallsTheNextGroupThenWins) {
  parts->excludeAll = true;
  map->groupsLeft = 1;
  // A field without enemies is not enough: the map's events must be over as well before a group is
  // called.
  map->eventsFinished = false;
  scene->ActFixedUpdate();
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);
  EXPECT_FALSE(Has(TakeLog(), "NextGroup"));
  map->eventsFinished = true;
  scene->ActFixedUpdate();
  const Log log = TakeLog();
  EXPECT_TRUE(Has(log, "NextGroup"));
  EXPECT_EQ(log.back(), "BuffLines");
  EXPECT_EQ(parts->buffLines, Log{"buff line"});
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);
  // The one group is used up, so CallNextGroup fails and the fight is won.
  scene->ActFixedUpdate();
  EXPECT_EQ(scene->Phase(), eGamePhase::Victory);
}

TEST_F(GameScenePhasesTest, EndlessWinsPastTheKillLimitOrOnTheForcedEnd) {
  scene->SetQuestData(Quest(10, true));
  parts->excludeAll = true;
  map->groupsLeft = 100;
  // 998 > 999 - 1 is false, so a group is called; 999 passes the test.
  gs.SetTargetKillCount(998);
  scene->ActFixedUpdate();
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);  // groups wrap around
  gs.SetTargetKillCount(999);
  scene->ActFixedUpdate();
  EXPECT_EQ(scene->Phase(), eGamePhase::Victory);

  scene->ChangePhase(eGamePhase::Main);
  // Back to 0, so that the forced end alone can bring the win.
  gs.SetTargetKillCount(0);
  gs.SetBattleEndFlag();
  scene->ActFixedUpdate();
  EXPECT_EQ(scene->Phase(), eGamePhase::Victory);
}

TEST_F(GameScenePhasesTest, ASuddenWinIsUsedUpByOneEndTest) {
  map->groupsLeft = 3;
  parts->excludeAll = false;  // enemies of the new group are on the field
  // The first tick takes the flag and calls one group, 3 to 2; the next two find it false and the
  // field not cleared.
  scene->GetMainPhaseFunctionData()->SuddenlyWinFlag = true;
  scene->ActFixedUpdate();
  scene->ActFixedUpdate();
  scene->ActFixedUpdate();
  EXPECT_EQ(map->groupsLeft, 2);
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);

  scene->GetMainPhaseFunctionData()->SuddenlyLoseFlag = true;
  scene->ActFixedUpdate();
  EXPECT_EQ(scene->Phase(), eGamePhase::Defeat);
}

TEST_F(GameScenePhasesTest, EndOfTheFightStopsInputAndShowsTheHeaderAndFooterThirtyTicksLater) {
  // A scale other than 1 shows that the end of the fight resets the speed.
  engine::Time::SetTimeScale(3.f);
  gs.SetCoreLife(5);
  parts->excludeAll = true;
  scene->ActFixedUpdate();
  ASSERT_EQ(scene->Phase(), eGamePhase::Victory);
  EXPECT_EQ(gs.GetEvaluation(), 2);  // 5 of the quest's 10
  const Log log = TakeLog();
  EXPECT_TRUE(Has(log, "CancelSelect"));
  EXPECT_EQ(log.back(), "ScrollOff");
  EXPECT_EQ(pages->CloseAllCount(), 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(covers->CoverCount(CoverType::CanvasCover), 1);

  // Reserved inside the deciding tick's end tests: its first visit was in that tick.
  for (int i = 0; i < 29; ++i) scene->ActFixedUpdate();
  EXPECT_FALSE(Has(TakeLog(), "HeaderFooter WinOut"));
  scene->ActFixedUpdate();
  const Log shown = TakeLog();
  EXPECT_TRUE(Has(shown, "HeaderFooter WinOut"));
  EXPECT_TRUE(Has(shown, "Motion 4"));

  scene->ChangePhase(eGamePhase::Result);  // leaving the fight's end takes the cover away
  EXPECT_EQ(covers->CoverCount(CoverType::CanvasCover), 0);
}

// Notes the closing of every page in the parts' journal, to see it among the other steps.
class NotingPages : public PageServiceStandIn {
 public:
  explicit NotingPages(scene_test::ProbeParts& parts) : m_parts(parts) {}
  void CloseAllPage() override {
    PageServiceStandIn::CloseAllPage();
    m_parts.Note("CloseAllPage");
  }

 private:
  scene_test::ProbeParts& m_parts;
};

TEST_F(GameScenePhasesTest, TheActionViewSelectionIsCancelledAfterThePagesClose) {
  ServiceLocator::Bind<IPageService>(std::make_shared<NotingPages>(*parts));
  for (eGamePhase end : {eGamePhase::Victory, eGamePhase::Defeat}) {
    // Going back to Main writes ResetScrollStart, so the log is emptied before the exact
    // comparison.
    scene->ChangePhase(eGamePhase::Main);
    TakeLog();
    scene->ChangePhase(end);
    EXPECT_EQ(TakeLog(), (Log{"CancelSelect", "CloseAllPage", "CancelActionViewSelect", "ScrollOff"}))
        << static_cast<int>(end);
  }
}

TEST_F(GameScenePhasesTest, StartWithoutMotionOpensTheFightAtOnce) {
  scene->ChangePhase(eGamePhase::Start);
  TakeLog();
  // No motion is made, so the continuation runs inside this call: empty story ids let
  // CallTalkEvent go straight on to Main. Motion 1 in the log stands for the request alone.
  scene->ActionPhaseObject(eGamePhase::Start, nullptr);
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);
  EXPECT_EQ(TakeLog(), (Log{"Motion 1", "CoverClose", "Se 1034", "Bgm 12", "FlashCores", "ResetScrollStart"}));
}

TEST_F(GameScenePhasesTest, StartMotionHoldsTimeUntilItEndsAndTheOpeningStoryIsOver) {
  // The quest names a story, but m_playScenario is not set here, so the end of the motion leads
  // straight to Main.
  scene->SetQuestData(Quest(10, false, "", "", "b1", "c1"));
  // Stories only when the boot record asks for them; the boot action sets the flag.
  scene->ChangePhase(eGamePhase::Start);
  parts->motions = true;
  int callbacks = 0;
  scene->ActionPhaseObject(eGamePhase::Start, [&] { ++callbacks; });
  ASSERT_EQ(parts->madeMotions.size(), 1u);
  EXPECT_EQ(parts->madeMotions[0]->scale, 0.5f);
  EXPECT_FALSE(scene->TimeUpdateFlag());
  scene->ActFixedUpdate();
  EXPECT_EQ(gs.GameTime(), 0);  // frozen
  parts->madeMotions[0]->End();
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(scene->TimeUpdateFlag());
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);      // no scenario: no story, no opening presentation
  EXPECT_EQ(scene->ReserveTimeFunctionCount(), 0);  // no opening presentation waits for the bars
}

TEST_F(GameScenePhasesTest, VictoryWaitsForTheStarMotionThenReportsFiveTicksLater) {
  parts->motions = true;
  // Set before ChangePhase, which does the grading: 10 of 10 gives three stars.
  gs.SetCoreLife(10);
  scene->ChangePhase(eGamePhase::Victory);
  int callbacks = 0;
  scene->ActionPhaseObject(eGamePhase::Victory, [&] { ++callbacks; });
  EXPECT_TRUE(Has(TakeLog(), "ResultBgm"));  // no closing story: the result music starts now
  ASSERT_EQ(parts->madeMotions.size(), 1u);
  world.StepSeconds(0.6f);
  ASSERT_EQ(parts->madeMotions.size(), 2u);
  EXPECT_EQ(parts->madeMotions[1]->name, "9");  // three stars
  // One end of two, so the continuation waits. The star's end makes it 2 of 2, while the callback
  // runs at each end, hence 2 calls.
  parts->madeMotions[0]->End();
  EXPECT_FALSE(scene->TimeUpdateFlag());  // the star still plays
  parts->madeMotions[1]->End();
  EXPECT_EQ(callbacks, 2);
  EXPECT_TRUE(scene->TimeUpdateFlag());
  // ClosingContinuation reserves the report: five ticks pass without it, the sixth makes it.
  for (int i = 0; i < 5; ++i) scene->ActFixedUpdate();
  EXPECT_TRUE(parts->reports.empty());
  scene->ActFixedUpdate();
  EXPECT_EQ(parts->reports, std::vector<eGamePhase>{eGamePhase::Victory});
}

TEST_F(GameScenePhasesTest, AVictoryMotionShorterThanTheStarDelayStillReportsOnce) {
  parts->motions = true;
  scene->ChangePhase(eGamePhase::Victory);
  scene->ActionPhaseObject(eGamePhase::Victory, nullptr);
  // Ended before the star is counted, 1 of 1, so the continuation already runs here and the star's
  // later end must not repeat it.
  parts->madeMotions[0]->End();
  world.StepSeconds(0.6f);
  ASSERT_EQ(parts->madeMotions.size(), 2u);
  parts->madeMotions[1]->End();
  // Twice the 6 ticks a report takes, so a second one would show, yet short of the 30 after which
  // the header and footer start another presentation.
  for (int i = 0; i < 12; ++i) scene->ActFixedUpdate();
  EXPECT_EQ(parts->reports.size(), 1u);
}

TEST_F(GameScenePhasesTest, WithoutTheScenarioFlagTheClosingStoryIsSkipped) {
  scene->SetQuestData(Quest(10, false, "a1", "c1"));
  scene->ChangePhase(eGamePhase::Victory);
  scene->ActionPhaseObject(eGamePhase::Victory, nullptr);
  // Without the scenario flag the story is skipped and the result music starts at once.
  EXPECT_TRUE(Has(TakeLog(), "ResultBgm"));
  for (int i = 0; i < 6; ++i) scene->ActFixedUpdate();
  EXPECT_EQ(parts->reports.size(), 1u);
}

TEST_F(GameScenePhasesTest, DefeatPlaysItsEffectThenTheMotionThenReports) {
  scene->ChangePhase(eGamePhase::Defeat);
  TakeLog();
  scene->ActionPhaseObject(eGamePhase::Defeat, nullptr);
  // The effect is awaited before the motion is asked for. No motion comes back, so the report is
  // reserved at once.
  EXPECT_EQ(TakeLog(), (Log{"DefeatEffect", "Motion 10"}));
  for (int i = 0; i < 6; ++i) scene->ActFixedUpdate();
  EXPECT_EQ(parts->reports, std::vector<eGamePhase>{eGamePhase::Defeat});
}

TEST_F(GameScenePhasesTest, RedZoneFollowsTheCoreLife) {
  // 4 is just outside the zone and 3 just inside; the closing log shows one start and one stop.
  gs.SetCoreLife(4);
  scene->UpdateCoreLifeAnimation();
  EXPECT_FALSE(parts->redZone);
  gs.DamageCoreLife(1);
  scene->UpdateCoreLifeAnimation();
  EXPECT_TRUE(parts->redZone);
  gs.HealCoreLife(1);
  scene->UpdateCoreLifeAnimation();
  EXPECT_FALSE(parts->redZone);
  EXPECT_EQ(TakeLog(), (Log{"RedZoneOn", "RedZoneOff"}));
}

TEST_F(GameScenePhasesTest, EndlessHudShowsCappedCountsAndHidesUnderTheTargetInfo) {
  auto quest = Quest(10, true);
  // 5000 and later 1200 are above EndlessKillLimit, so both the maximum and the value stop at 999.
  quest.SetTargetMaxkillCount(5000);
  scene->SetQuestData(quest);
  scene->SetupEndless();
  EXPECT_EQ(parts->killCounterMax, 999);
  EXPECT_TRUE(parts->killCounterActive);
  EXPECT_EQ(parts->buffLines, Log{"buff line"});
  scene->OnTargetKillCountChanged(1200);
  EXPECT_EQ(parts->killCounterValue, 999);
  // Calls the handler that SetupEndless registered: the counter hides while the target info shows
  // and comes back after it.
  parts->targetInfoChanged(true);
  EXPECT_FALSE(parts->killCounterActive);
  parts->targetInfoChanged(false);
  EXPECT_TRUE(parts->killCounterActive);
}

TEST(cGamePhaseExpandTest, Tables) {
  struct Case {
    eGamePhase phase;
    const char* animation;
    eBattleMotionData motion;
    const char* result;
    eResultPagePrefabData page;
  };
  // Each phase is checked against four lookups; an empty name or None marks a phase without that
  // part. The quest is null here, so Victory gives the plain page, not the endless one tested
  // below.
  for (const Case& c :
       {Case{eGamePhase::Start, "In", eBattleMotionData::Start, "", eResultPagePrefabData::None},
        Case{eGamePhase::Main, "", eBattleMotionData::None, "", eResultPagePrefabData::None},
        Case{eGamePhase::Victory, "WinOut", eBattleMotionData::Win, "COMPLETE", eResultPagePrefabData::Victory},
        Case{eGamePhase::Defeat, "DefeatOut", eBattleMotionData::Lose, "FAILURE", eResultPagePrefabData::Defeat},
        Case{eGamePhase::Result, "", eBattleMotionData::None, "", eResultPagePrefabData::Delegate},
        Case{eGamePhase::Event, "", eBattleMotionData::None, "", eResultPagePrefabData::None}}) {
    EXPECT_EQ(cGamePhaseExpand::GetAnimationName(c.phase), c.animation);
    EXPECT_EQ(cGamePhaseExpand::GetPhaseAction(c.phase), c.motion);
    EXPECT_EQ(cGamePhaseExpand::GetResultState(c.phase), c.result);
    EXPECT_EQ(cGamePhaseExpand::GetResultType(c.phase, nullptr), c.page);
  }
  const QuestData endless = Quest(1, true);
  EXPECT_EQ(cGamePhaseExpand::GetResultType(eGamePhase::Victory, &endless), eResultPagePrefabData::EndlessVictory);
  EXPECT_EQ(cGamePhaseExpand::GetEvaluationAction(0), eBattleMotionData::None);
  EXPECT_EQ(cGamePhaseExpand::GetEvaluationAction(2), eBattleMotionData::EvaluationStar2);
}

}  // namespace
