/*
 * Drives the music controller with an output that records each music change instead of playing it,
 * so tests can check both the standing requests and the exact sequence of changes. Further tests
 * cover the priority rules, refusals, and a timer that ends its request. The controller and the
 * timer manager are shared instances, so each test sets its output first and clears both at the
 * end.
 */
#include "battle/core/music/InGameBgmController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/music/ChangeBgmTimer.h"
#include "battle/core/timers/InGameTimerManager.h"

namespace {

// Differs from the 101 and 102 the requests use, so a return to the quest's music is recognisable
// in the record.
constexpr int QuestMusic = 7;

class RecordingOutput : public IInGameBgmOutput {
 public:
  bool HasMap() const override { return hasMap; }
  int QuestBgmPrio() const override { return questPrio; }
  int QuestBgmId() const override { return QuestMusic; }
  void ChangeBgm(int bgmId) override { played.push_back(bgmId); }
  bool hasMap = true;
  int questPrio = 0;
  std::vector<int> played;
};

class InGameBgmControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { Controller()->SetOutput(output); }
  void TearDown() override {
    InGameTimerManager::Instance()->Clear();
    InGameBgmController::Instance()->Clear();
  }
  static const std::shared_ptr<InGameBgmController>& Controller() { return InGameBgmController::Instance(); }
  int Play(int bgmId, int prio) {
    // Starts at -1, an id the controller does not hand out, so a call that failed to write the id
    // would be noticed. A refusal and the first accepted request both return 0.
    int uid = -1;
    Controller()->PlayBgm(bgmId, prio, uid);
    return uid;
  }
  std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
};

TEST_F(InGameBgmControllerTest, EndingTheOlderRequestKeepsTheNewerAndEndingTheNewestReturnsToTheQuestMusic) {
  const int a = Play(101, 1);
  const int b = Play(102, 2);
  EXPECT_EQ(output->played, (std::vector<int>{101, 102}));
  Controller()->StopBgmFromUID(a);
  ASSERT_EQ(Controller()->PlayBgmList().size(), 1u);
  EXPECT_EQ(Controller()->PlayBgmList().back().bgmId, 102);
  EXPECT_EQ(output->played.size(), 2u) << "ending an older request leaves the music alone";
  Controller()->StopBgmFromUID(b);
  EXPECT_TRUE(Controller()->PlayBgmList().empty());
  EXPECT_EQ(output->played.back(), QuestMusic);
}

TEST_F(InGameBgmControllerTest, EndingTheNewestFirstDropsEveryRequest) {
  Play(101, 1);
  const int b = Play(102, 2);
  // Request a still stands when b ends, yet its music does not resume: the list is emptied and the
  // quest's music starts.
  Controller()->StopBgmFromUID(b);
  EXPECT_TRUE(Controller()->PlayBgmList().empty());
  EXPECT_EQ(output->played.back(), QuestMusic);
  Controller()->StopBgmFromUID(0);  // the older one is gone already
  // The three changes are 101, 102 and the quest's music; the second stop adds none.
  EXPECT_EQ(output->played.size(), 3u);
}

TEST_F(InGameBgmControllerTest, PriorityRules) {
  struct Case {
    int questPrio, firstPrio, secondPrio;
    bool accepted;
  };
  // With a standing priority of 2, an equal 2 and a higher 3 are accepted and 1 is refused. In the
  // last case 4 is below both the quest's and the first request's 5.
  const Case cases[] = {{0, 2, 2, true}, {0, 2, 1, false}, {0, 2, 3, true}, {5, 5, 4, false}};
  for (const Case& c : cases) {
    // ActClear empties the list but not the id counter, so the id 0 expected below needs a new
    // controller. That one has no output until SetOutput is called again.
    InGameBgmController::Instance()->Clear();
    output = std::make_shared<RecordingOutput>();
    output->questPrio = c.questPrio;
    Controller()->SetOutput(output);
    ASSERT_EQ(Play(101, c.firstPrio), 0) << "request ids start at 0 with each battle";
    int uid = -1;
    EXPECT_EQ(Controller()->PlayBgm(102, c.secondPrio, uid), c.accepted) << c.secondPrio;
    EXPECT_EQ(uid, c.accepted ? 1 : 0);
    EXPECT_EQ(output->played.back(), c.accepted ? 102 : 101);
  }
}

TEST_F(InGameBgmControllerTest, BelowTheQuestPriorityOrWithoutAMapIsRefused) {
  output->questPrio = 3;
  int uid = -1;
  EXPECT_FALSE(Controller()->PlayBgm(101, 2, uid));
  EXPECT_EQ(uid, 0);
  output->hasMap = false;
  // Priority 9 would beat the quest's 3, so the missing map alone causes this refusal.
  EXPECT_FALSE(Controller()->PlayBgm(101, 9, uid));
  EXPECT_TRUE(output->played.empty());
}

TEST_F(InGameBgmControllerTest, AMusicTimerEndsItsRequestOnItsLastStep) {
  int uid = -1;
  ASSERT_TRUE(Controller()->PlayBgm(101, 1, uid));
  InGameTimerManager::Instance()->AddTimer(std::make_shared<ChangeBgmTimer>(uid, 90));
  // Takes 89 of the 90 steps. The request must still stand here; the next step ends it and also
  // removes the timer.
  for (int step = 1; step < 90; ++step) InGameTimerManager::Instance()->Action();
  EXPECT_EQ(Controller()->PlayBgmList().size(), 1u);
  InGameTimerManager::Instance()->Action();
  EXPECT_TRUE(Controller()->PlayBgmList().empty());
  EXPECT_EQ(output->played.back(), QuestMusic);
  EXPECT_EQ(InGameTimerManager::Instance()->Count(), 0u);
}

}  // namespace
