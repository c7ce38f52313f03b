/*
 * Drives the wait with a fake animator whose state and time are set by hand, polling keepWaiting
 * directly without an engine loop.
 */
#include "foundation/routines/WaitForAnimation.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

class FakeAnimator : public cAnimatorStateSource {
 public:
  // Read with at(), which throws for a layer that was not set, so a query for the wrong layer
  // cannot pass unnoticed.
  std::map<int, int> hash;
  std::map<int, float> time;
  int CurrentStateHash(int layerNo) const override { return hash.at(layerNo); }
  float CurrentNormalizedTime(int layerNo) const override { return time.at(layerNo); }
};

TEST(WaitForAnimationTest, WaitsUntilTheStatePlayedOnceOrChanged) {
  auto animator = std::make_shared<FakeAnimator>();
  animator->hash = {{0, 11}, {1, 22}};
  animator->time = {{0, 0.2f}, {1, 0.f}};
  WaitForAnimation wait(animator, 1);
  EXPECT_TRUE(wait.keepWaiting());
  animator->time[1] = 0.99f;
  EXPECT_TRUE(wait.keepWaiting());
  animator->time[0] = 1.f;  // another layer does not matter
  EXPECT_TRUE(wait.keepWaiting());
  animator->time[1] = 1.f;
  EXPECT_FALSE(wait.keepWaiting());

  animator->time[1] = 0.f;
  // A new wait is needed to record 22 as its state; the change to 23 then ends it although the
  // time is still 0.
  WaitForAnimation changed(animator, 1);
  animator->hash[1] = 23;
  EXPECT_FALSE(changed.keepWaiting());
}

TEST(WaitForAnimationTest, InitSetsTheWatchedStateAndNoAnimatorEndsTheWait) {
  auto animator = std::make_shared<FakeAnimator>();
  animator->hash = {{0, 5}};
  animator->time = {{0, 0.5f}};
  // With no animator the constructor queries nothing, and Init can supply one later.
  WaitForAnimation wait(nullptr, 0);
  EXPECT_FALSE(wait.keepWaiting());
  wait.Init(animator, 0, 6);
  EXPECT_FALSE(wait.keepWaiting());  // the layer is not in state 6
  wait.Init(animator, 0, 5);
  EXPECT_TRUE(wait.keepWaiting());
}

}  // namespace
