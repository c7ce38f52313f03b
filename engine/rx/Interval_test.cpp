/*
 * Steps a test world through frames of chosen length and compares the values an interval stream
 * gave. The fixture gathers the values and their real times, while the tests vary the time scale,
 * the frame length and the way a timer ends. Expected counts follow from the summed frame times.
 */
#include "engine/rx/Interval.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/rx/Subject.h"
#include "engine/testing/World.h"

namespace engine::rx {
namespace {

class Owner : public Behaviour {};

class IntervalTest : public ::testing::Test {
 protected:
  testing::World world;
  std::vector<std::int64_t> ticks;
  std::vector<float> at;  // real time of each tick
  // The caller must keep the returned handle or tie it to an owner, because dropping it ends the
  // subscription.
  Disposable Listen(Observable<std::int64_t> timer) {
    return timer.Subscribe([this](std::int64_t v) {
      ticks.push_back(v);
      at.push_back(Time::realtimeSinceStartup());
    });
  }
};

TEST_F(IntervalTest, RealTimeFiresOnceASecondWhileTheTimeScaleIsZeroAndEndsWithItsOwner) {
  auto go = GameObject::Create("timer owner");
  auto owner = go->AddComponent<Owner>();
  Time::SetTimeScale(0.f);
  Listen(Interval(1.0, true)).AddTo(owner);
  world.Step(25, 0.1f);  // 2.5 s
  // Values fall due at 1 s and 2 s; the third, at 3 s, lies beyond the 2.5 s stepped.
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1}));
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 1.0f, 0.01f);
  EXPECT_NEAR(at[1], 2.0f, 0.01f);
  Destroy(owner);  // ends with the next frame
  world.Step(30, 0.1f);
  EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(IntervalTest, ScaledTimeFreezesWithTheTimeScale) {
  auto d = Listen(Interval(1.0, false));
  world.Step(15, 0.1f);  // 1.5 s scaled
  EXPECT_EQ(ticks.size(), 1u);
  Time::SetTimeScale(0.f);
  world.Step(30, 0.1f);
  EXPECT_EQ(ticks.size(), 1u);
  Time::SetTimeScale(2.f);
  world.Step(5, 0.1f);  // 1 s scaled
  // Scaled time since subscribing is 1.5 + 0 + 5 * 0.1 * 2 = 2.5 s, so the value due at 2 s has
  // come and the one due at 3 s has not.
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1}));
}

TEST_F(IntervalTest, AFrameLongerThanThePeriodGivesOneValue) {
  struct Case {
    const char* name;
    double period;
    std::vector<float> frames;
    std::size_t expected;
  };
  // Forty frames of 0.025 s make 1 s, which holds two periods of 0.5 s. After the 5 s frame the
  // next value needs another full second, which the two 0.5 s frames supply.
  const Case cases[] = {
      {"steady frames add up without drift", 0.5, std::vector<float>(40, 0.025f), 2},
      {"one long frame", 1.0, {5.f}, 1},
      {"long frame then a full period", 1.0, {5.f, 0.5f, 0.5f}, 2},
      {"zero period fires each frame", 0.0, {0.1f, 0.1f, 0.1f}, 3},
      {"negative period fires each frame", -1.0, {0.1f, 0.1f}, 2},
  };
  for (const auto& c : cases) {
    ticks.clear();
    // The handle dies at the end of each pass, so the timer of one case cannot tick in the next.
    auto d = Listen(Interval(c.period, true));
    for (float f : c.frames) world.Step(1, f);
    EXPECT_EQ(ticks.size(), c.expected) << c.name;
  }
}

TEST_F(IntervalTest, DisposingInsideATickStopsItAndOthersGoOn) {
  // Declared ahead of the subscription because the callback disposes it by reference.
  Disposable first;
  first = Interval(1.0, true).Subscribe([&](std::int64_t) {
    ticks.push_back(100);
    first.Dispose();
  });
  auto second = Listen(Interval(1.0, true));
  world.Step(25, 0.1f);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 0, 1}));
}

TEST_F(IntervalTest, AThrowingSubscriberIsLoggedAndTheTimerGoesOn) {
  int calls = 0;
  auto d = Interval(1.0, true).Subscribe([&](std::int64_t) {
    ++calls;
    throw std::runtime_error("tick failed");
  });
  world.Step(25, 0.1f);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(world.HasLog("tick failed"));
}

TEST_F(IntervalTest, AWorldResetStopsEveryTimerAndTimersWorkAfterIt) {
  auto d = Listen(Interval(1.0, true));
  world.Step(15, 0.1f);
  ASSERT_EQ(ticks.size(), 1u);
  {
    testing::World fresh;  // resets the statics
    // The handle d is still held, so the missing value comes from the reset and not from a
    // disposal.
    world.Step(15, 0.1f);
    EXPECT_EQ(ticks.size(), 1u);
    auto again = Listen(Interval(1.0, true));
    fresh.Step(15, 0.1f);
    EXPECT_EQ(ticks.size(), 2u);
  }
}

}  // namespace
}  // namespace engine::rx
