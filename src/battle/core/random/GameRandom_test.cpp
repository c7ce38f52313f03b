#include "battle/core/random/GameRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/random/Random.h"
#include "engine/time/DateTime.h"

namespace {

class GameRandomTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::ResetAllStatics(); }
};

// Seed 12345 yields the raw words 692788716, 3673367756, 558115199, 1391799970 (pinned by the
// generator's own golden table); the battle draws map them as the range rules say.
TEST_F(GameRandomTest, DrawsFollowTheGeneratorsGoldenSequence) {
  GameRandom::Init(12345);
  EXPECT_EQ(GameRandom::Range(0, 100), 16);
  EXPECT_EQ(GameRandom::Range(0, 100), 56);
  EXPECT_EQ(GameRandom::Range(0, 100), 99);
  EXPECT_EQ(GameRandom::Range(10, 20), 10);
  EXPECT_EQ(GameRandom::GetState(), [] {
    engine::XorShift128 g(12345);
    for (int i = 0; i < 4; ++i) g.NextUInt();
    return g.GetState();
  }());
}

TEST_F(GameRandomTest, TheSameSeedGivesTheSameSequence) {
  auto draw = [] {
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(GameRandom::Range(-50, 50));
    return out;
  };
  GameRandom::Init(-12345);
  const auto first = draw();
  GameRandom::Init(-12345);
  EXPECT_EQ(draw(), first);
  GameRandom::Init(-12344);
  EXPECT_NE(draw(), first);
}

TEST_F(GameRandomTest, IsIsolatedFromTheSharedGenerator) {
  GameRandom::Init(7);
  const int a = GameRandom::Range(0, 1000);
  const int b = GameRandom::Range(0, 1000);

  GameRandom::Init(7);
  engine::Random::InitState(99);
  const auto sharedBefore = engine::Random::GetState();
  EXPECT_EQ(GameRandom::Range(0, 1000), a);
  EXPECT_EQ(engine::Random::GetState(), sharedBefore);  // a battle draw leaves it alone
  engine::Random::Range(0, 1000);                       // a presentation draw in between
  engine::Random::Range(0.0f, 1.0f);
  EXPECT_EQ(GameRandom::Range(0, 1000), b);

  // Seeding does not touch the shared generator either.
  const auto sharedNow = engine::Random::GetState();
  GameRandom::Init(8);
  GameRandom::Init();
  EXPECT_EQ(engine::Random::GetState(), sharedNow);
}

TEST_F(GameRandomTest, RangeBounds) {
  GameRandom::Init(1);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(GameRandom::Range(5, 5), 5);
    EXPECT_EQ(GameRandom::Range(0, 1), 0);
    const int n = GameRandom::Range(0, 100);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 100);
    const float x = GameRandom::Range(-1.5f, 2.5f);
    EXPECT_GE(x, -1.5f);
    EXPECT_LE(x, 2.5f);
  }
  // Equal ends still cost one draw, so draw counts never depend on the data.
  GameRandom::Init(3);
  GameRandom::Range(5, 5);
  engine::XorShift128 g(3);
  g.NextUInt();
  EXPECT_EQ(GameRandom::GetState(), g.GetState());
}

TEST_F(GameRandomTest, FloatRangeReachesBothEnds) {
  // With x = 0 the next word is w ^ (w >> 19): w = 0 gives a word with the 23 low bits clear
  // (min), w = 0x7FFFF0 one with them all set (max).
  GameRandom::SetState({0, 1, 0, 0});
  EXPECT_EQ(GameRandom::Range(2.0f, 4.0f), 2.0f);
  GameRandom::SetState({0, 1, 0, 0x7FFFF0u});
  EXPECT_EQ(GameRandom::Range(2.0f, 4.0f), 4.0f);
}

TEST_F(GameRandomTest, ShuffleDrawsCountMinusOneTimes) {
  for (std::size_t n : {0u, 1u, 2u, 5u, 20u}) {
    SCOPED_TRACE(n);
    std::vector<int> list;
    for (std::size_t i = 0; i < n; ++i) list.push_back(static_cast<int>(i));
    const auto original = list;
    GameRandom::Init(11);
    GameRandom::ShuffleList(list);
    engine::XorShift128 g(11);
    for (std::size_t i = 1; i < n; ++i) g.NextUInt();
    EXPECT_EQ(GameRandom::GetState(), g.GetState());
    if (n <= 1) {
      EXPECT_EQ(list, original);
    }
    auto sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);  // a permutation
  }
}

TEST_F(GameRandomTest, ShuffleGolden) {
  // j = 692788716 % 4 = 0, then 3673367756 % 3 = 2, then 558115199 % 2 = 1.
  std::vector<std::string> list{"a", "b", "c", "d"};
  GameRandom::Init(12345);
  GameRandom::ShuffleList(list);
  EXPECT_EQ(list, (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST_F(GameRandomTest, ClockSeedIsTheLowWordOfLocalTicksAndMayBeNegative) {
  const char* oldTz = std::getenv("TZ");
  const std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  // Ticks whose low 32 bits have the top bit set.
  const int64_t ticks = engine::DateTime(2026, 12, 28, 8, 0, 0).Ticks();
  const int64_t chosen = (ticks & ~int64_t{0xFFFFFFFF}) | int64_t{0x9ABCDEF0};
  const auto reading = engine::DateTime::TryFromTicks(chosen);
  ASSERT_TRUE(reading.has_value());
  engine::DateTime::SetClockSource([reading] { return *reading; });

  const int32_t seed = GameRandom::Init();
  EXPECT_LT(seed, 0);
  EXPECT_EQ(seed, static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(reading->Ticks()))));
  EXPECT_EQ(GameRandom::GetState(), engine::XorShift128(seed).GetState());  // reused as it is

  // The local zone shifts the reading: UTC+9 moves the seed by nine hours of ticks.
  setenv("TZ", "JST-9", 1);
  tzset();
  const int32_t shifted = GameRandom::Init();
  EXPECT_EQ(shifted, engine::XorShift128::SeedFromTicks(reading->Ticks() + 9 * engine::TimeSpan::TicksPerHour));

  engine::DateTime::SetClockSource({});
  if (oldTz) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
