// The result screens made from the shipped templates: the flow from a record to its pages, and
// the end of a watched replay.
#include <gtest/gtest.h>

#include "battle/core/system/GameSystem.h"
#include "battle/hud/timeline/BattleTimelineTracks.h"
#include "foundation/core/ServiceLocator.h"
#include "quest/result/ResultPages.h"
#include "quest/result/ResultTemplateTypes.h"
#include "quest/result/ResultTestSupport.h"
#include "quest/result/WindowPageResultReplay.h"
#include "quest/result/WindowPageResultSummary.h"
#include "quest/result/killcount/WindowPageResultTargetCount.h"
#include "quest/result/victory/WindowPageResultVictory.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// The cast to int lets the tests compare against plain literals without a signed and unsigned
// mismatch.
template <class T>
int Count() {
  return static_cast<int>(engine::FindObjectsOfType<T>().size());
}

// Shared base of the record and replay tests. The page world is a member, so it exists before
// SetUp hangs the result pages under its main transform, and each test gets a fresh world and a
// finish counter at zero.
class ResultScreenFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both registrations come before any page is opened, because the templates refer to components
    // and timeline tracks by name. They run again for each test of the process.
    RegisterResultTemplateTypes();
    RegisterBattleTimelineTracks();
    ServiceLocator::Bind<IResultPages>(std::make_shared<ResultPages>());
    ServiceLocator::Bind<IResultNeighbours>(std::make_shared<result_test::RecordingNeighbours>());
    pages.pages->SetPageParent(WindowPageManager::ParentType::Result, pages.main->transform());
    GameSystem& battle = *GameSystem::Instance();
    battle.SetCoreLife(100);
    battle.Evaluate(100);
  }
  // Counts the covers of the CanvasCover kind only: 1 means the screen is covered, 0 means it is
  // clear.
  int Covers() const { return pages.covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover); }

  uipages_test::PageWorld pages;
  int finished = 0;
};

// The same record drives both pages: its call type starts as Victory and reads Summary once the
// victory page has gone, which is how the test sees the hand-over.
TEST_F(ResultScreenFlowTest, AVictoryRecordShowsTheVictoryPageThenTheSummaryUnderItsCover) {
  auto data = result_test::Record(eResultPagePrefabData::Victory, std::make_shared<ServerData::FinishQuestResponseData>(), 1,
                                  &finished);
  WindowPageResult::OpenResult(data, eMessage::BATTLE_LOG_SIZE_OVER);
  // Two steps are enough to create the page but not to finish its timeline, so the cover can be
  // checked while the victory still plays.
  pages.world.Step(2);
  EXPECT_EQ(Count<WindowPageResultVictory>(), 1);
  EXPECT_EQ(Covers(), 1) << "the cover is up while the victory plays";
  EXPECT_EQ(Count<WindowPageResultSummary>(), 0);
  pages.world.StepSeconds(3.f);
  EXPECT_EQ(Count<WindowPageResultVictory>(), 0) << "the victory page went";
  EXPECT_EQ(Covers(), 0);
  EXPECT_EQ(data->CallType, cResultData::Summary);
  // The call type has already changed by now, but the summary page is asserted only after the
  // world has settled.
  pages.Settle();
  ASSERT_EQ(Count<WindowPageResultSummary>(), 1);
  // The finish action must not run while the summary is still open.
  EXPECT_EQ(finished, 0);
}

TEST_F(ResultScreenFlowTest, AnEndlessRecordShowsOnlyTheKillCountPage) {
  auto data = result_test::Record(eResultPagePrefabData::EndlessVictory,
                                  std::make_shared<ServerData::FinishQuestResponseData>(), 1, &finished);
  // The first number is the one shown: 40 comes back as the text "40" below.
  data->SetEndlessData(40, 30);
  WindowPageResult::OpenResult(data, std::nullopt);
  pages.world.StepSeconds(3.f);
  auto kills = engine::FindObjectsOfType<WindowPageResultTargetCount>();
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0]->m_killCountText->text(), "40");
  EXPECT_TRUE(kills[0]->m_nextButtonRoot->activeSelf());
  // Calls the handler directly, as the button would. The steps after it give the page time to go
  // before it is counted.
  kills[0]->OnNextButton();
  pages.world.Step(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Count<WindowPageResultTargetCount>(), 0);
  EXPECT_EQ(Count<WindowPageResultSummary>(), 0);
}

// Adds a quest builder to the inherited setup, since a replay is opened from quest data and not
// from a result record.
class ReplayResultTest : public ResultScreenFlowTest {
 protected:
  static QuestData Quest(bool endless, bool training) {
    auto row = std::make_shared<cQuestData>();
    row->id = 5;
    row->isEndless = endless;
    QuestData quest(row, nullptr);
    // The endless flag is set on the shared row, the training flag on the quest data itself.
    quest.SetIsTrainingEvent(training);
    return quest;
  }
};

TEST_F(ReplayResultTest, ALostReplayShowsTheReplayPageAndLowersTheCoverAtOnce) {
  // The test raises the cover itself, so a count of 0 later proves that opening the replay result
  // lowered it.
  pages.covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, true);
  WindowPageResultReplay::Open(Quest(false, false), false, [this] { ++finished; });
  pages.world.Step(2);
  auto replays = engine::FindObjectsOfType<WindowPageResultReplay>();
  ASSERT_EQ(replays.size(), 1u);
  EXPECT_EQ(Count<WindowPageResultVictory>(), 0);
  EXPECT_EQ(Covers(), 0);
  // No step is needed here: the finish action runs inside OnClose.
  replays[0]->OnClose();
  EXPECT_EQ(finished, 1);
}

// Both pages exist together: the training victory plays while the replay page is already there.
// The cover raised by the test stays up until the victory ends, and only the replay's close button
// would run the finish action.
TEST_F(ReplayResultTest, AWonTrainingReplayPlaysItsVictoryAndLowersTheCoverAtItsEnd) {
  pages.covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, true);
  WindowPageResultReplay::Open(Quest(false, true), true, [this] { ++finished; });
  pages.world.Step(3);
  EXPECT_EQ(Count<WindowPageResultReplay>(), 1);
  EXPECT_EQ(Count<WindowPageResultTrainingEventVictory>(), 1);
  EXPECT_EQ(Covers(), 1);
  pages.world.StepSeconds(3.f);
  EXPECT_EQ(Count<WindowPageResultTrainingEventVictory>(), 0);
  EXPECT_EQ(Covers(), 0);
  EXPECT_EQ(finished, 0) << "the replay stays until its close button";
}

TEST_F(ReplayResultTest, AnEndlessReplayShowsTheKillCountPageAndNeverTheReplayPage) {
  // With no record to carry it, the count is read from the battle system, so it is set before
  // opening: 77 gives the text "77".
  GameSystem::Instance()->SetTargetKillCount(77);
  WindowPageResultReplay::Open(Quest(true, false), true, [this] { ++finished; });
  pages.world.StepSeconds(3.f);
  EXPECT_EQ(Count<WindowPageResultReplay>(), 0);
  auto kills = engine::FindObjectsOfType<WindowPageResultTargetCount>();
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0]->m_killCountText->text(), "77");
  kills[0]->OnNextButton();
  pages.world.Step(3);
  EXPECT_EQ(finished, 1);
}

}  // namespace
