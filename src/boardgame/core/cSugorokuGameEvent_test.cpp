/*
 * Drives single events by hand, without a game, to pin the one-shot rule: a refused Resolve leaves
 * the wait open, and the first successful resolve or abandon settles it for good.
 */
#include "boardgame/core/cSugorokuGameEvent.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace {

TEST(cSugorokuGameEvent, AQuestionResolvesOnlyOnceAnsweredAndASecondResolveChangesNothing) {
  engine::testing::World world;
  cSugorokuLotteryDiceEvent dice(4, true);
  EXPECT_EQ(dice.ResultNumber, 4) << "preset to the server's die";
  // Takes the preset away, which puts the roll back into the unanswered state.
  dice.ResultNumber.reset();
  EXPECT_FALSE(dice.Resolve());
  EXPECT_FALSE(dice.Task().IsCompleted()) << "the roll keeps waiting";
  dice.ResultNumber = 2;
  EXPECT_TRUE(dice.Resolve());
  EXPECT_TRUE(dice.Task().IsCompletedSuccessfully());
  // Once the source is gone the answer is no longer validated.
  dice.ResultNumber.reset();
  EXPECT_TRUE(dice.Resolve()) << "resolving again answers true";
  EXPECT_TRUE(dice.IsResolved());

  cSugorokuSelectBranchEvent branch(3, {5, 6}, {4, 6});
  EXPECT_FALSE(branch.Resolve());
  branch.ResultIndex = 1;
  EXPECT_TRUE(branch.Resolve());

  cSugorokuTurnEndEvent turnEnd;
  EXPECT_EQ(turnEnd.EventType(), eSugorokuGameEvent::TurnEnd);
  turnEnd.Abandon();
  EXPECT_TRUE(turnEnd.Task().IsCanceled()) << "an engine that gives up ends the wait as cancelled";
  EXPECT_TRUE(turnEnd.Resolve());
  EXPECT_TRUE(turnEnd.Task().IsCanceled());
}

}  // namespace
