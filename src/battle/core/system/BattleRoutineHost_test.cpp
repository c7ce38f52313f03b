#include "battle/core/system/BattleRoutineHost.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

engine::Routine HostedNothing() { co_return; }

// A named host gets each routine the rules start; without one the routine still runs, on the
// process's hidden host.
TEST(BattleRoutineHost, TheNamedHostGetsTheRulesRoutinesAndWithoutOneTheyStillRun) {
  int given = 0;
  BattleRoutineHost::Set([&given](engine::Routine routine) {
    ++given;
    return CoroutineRunner::Run(std::move(routine));
  });
  EXPECT_NE(BattleRoutineHost::Run(HostedNothing()), nullptr);
  EXPECT_EQ(given, 1);
  BattleRoutineHost::Set(nullptr);
  EXPECT_NE(BattleRoutineHost::Run(HostedNothing()), nullptr);
  EXPECT_EQ(given, 1);
}

}  // namespace
