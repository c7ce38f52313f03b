/*
 * Checks the order in which timers count, update, finish and leave the manager. NoteTimer writes
 * each hook call with its counter into g_events, which the tests compare as text. The fixture
 * empties that list before each test and clears the shared manager after it, so no timer reaches
 * the next test.
 */
#include "battle/core/timers/InGameTimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_events;

class NoteTimer : public InGameTimerBase {
 public:
  NoteTimer(std::string name, int terminal) : InGameTimerBase(terminal), m_name(std::move(name)) {}
  void UpdateAction() override { g_events.push_back(m_name + "@" + std::to_string(Counter())); }
  void FinishAction() override { g_events.push_back(m_name + " end"); }

 private:
  std::string m_name;
};

class InGameTimerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  void TearDown() override { InGameTimerManager::Instance()->Clear(); }
};

TEST_F(InGameTimerManagerTest, TimersFinishOnTheirLastStepAndTheNextOneIsStillHandledInThatPass) {
  auto& timers = *InGameTimerManager::Instance();
  timers.AddTimer(std::make_shared<NoteTimer>("a", 1));
  timers.AddTimer(std::make_shared<NoteTimer>("b", 2));
  timers.Action();
  // Once a is erased, b moves into its index, and the loop looks at that index again, so b still
  // gets its first tick in this pass.
  EXPECT_EQ(g_events, (std::vector<std::string>{"a@1", "a end", "b@1"}));
  timers.Action();
  EXPECT_EQ(g_events.back(), "b end");
  EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(InGameTimerManagerTest, PermanentTimersNeverCountOrEndUntilCleared) {
  auto permanent = std::make_shared<NoteTimer>("p", 0);
  EXPECT_TRUE(permanent->IsPermanent());
  InGameTimerManager::Instance()->AddTimer(permanent);
  for (int i = 0; i < 5; ++i) InGameTimerManager::Instance()->Action();
  // The update hook ran on each of the five steps, yet the counter stayed at 0.
  EXPECT_EQ(g_events.back(), "p@0");
  EXPECT_FALSE(permanent->IsTerminal());
  EXPECT_EQ(InGameTimerManager::Instance()->Count(), 1u);
  InGameTimerManager::Instance()->Clear();
  EXPECT_EQ(InGameTimerManager::Instance()->Count(), 0u);
}

TEST_F(InGameTimerManagerTest, UpdateTimeCountsWithoutTheUpdateHook) {
  NoteTimer timer("t", 2);
  timer.UpdateTime();
  EXPECT_TRUE(g_events.empty());
  // The silent first count made it 1, so this one reaches 2 and is the first to be noted.
  timer.Action();
  EXPECT_TRUE(timer.IsArrivalTerminal());
  timer.Action();  // the count stops at the end
  EXPECT_EQ(g_events, (std::vector<std::string>{"t@2", "t@2"}));
}

}  // namespace
