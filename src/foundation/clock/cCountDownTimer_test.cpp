/*
 * Checks the countdown against a game clock that the tests move by hand and an engine world that
 * they step for the ticks. The two are separate: changing `now` lets recoveries fall due, and
 * OneSecond lets the routine notice them without moving `now`. Every() plays the recovery
 * schedule, and TestAccount supplies the stamina behind the full check and the full-time text.
 */
#include "foundation/clock/cCountDownTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "foundation/clock/ServerBasedClientTime.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// The account as the countdown sees it; stamina may follow another timer's count.
class TestAccount : public cStaminaAccount {
 public:
  std::function<int()> stamina = [] { return 0; };
  int max = 0;
  int interval = 0;
  int Stamina() const override { return stamina(); }
  int MaxStamina() const override { return max; }
  int StaminaRecoverInterval() const override { return interval; }
};

class cCountDownTimerTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  DateTime now = DateTime(2024, 3, 1, 12, 0, 0);  // game time
  std::shared_ptr<TestAccount> account = std::make_shared<TestAccount>();

  void SetUp() override {
    // The offset is taken off here so that the game time the timer reads comes out as `now`.
    DateTime::SetClockSource([this] { return now - ServerBasedClientTime::OffsetFromUtc; });
  }

  // Recovery every `seconds` after `time`; counts up for each moment already passed.
  cCountDownTimer::CountDownData::NextTimeFn Every(int seconds) {
    return [this, seconds](DateTime time, const std::function<void()>& countUp) {
      DateTime next = time.AddSeconds(seconds);
      // A moment equal to `now` counts as passed, so the answer lies strictly in the future.
      while (next <= now) {
        countUp();
        next = next.AddSeconds(seconds);
      }
      return next;
    };
  }

  // Thirty frames make one second, the interval the tests give their timers, so one call brings
  // one tick.
  void OneSecond() { world.Step(30, 1.f / 30.f); }
};

TEST_F(cCountDownTimerTest, MissedRecoveriesStopAtTheMaximum) {
  account->max = 12;
  account->stamina = [] { return 10; };
  cCountDownTimer timer(account);
  std::vector<int> counts;
  timer.Init(cCountDownTimer::CountDownData(10, 12, 1.f, now, Every(300), nullptr, [&](int n) { counts.push_back(n); }),
             false);
  EXPECT_EQ(timer.GetNum(), 10);

  // The tick is 650 s late: StartCountDown counts the moment at 300 s and Every() those at 600 s
  // and 900 s, but room for 2 stops the count at 12.
  now = now.AddSeconds(3 * 300 + 50);  // three recovery moments pass in the background
  OneSecond();
  EXPECT_EQ(timer.GetNum(), 12);
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), 12);
  EXPECT_EQ(timer.GetMax(), 12);
}

TEST_F(cCountDownTimerTest, MissedRecoveriesFoundAtInitStopAtTheMaximumToo) {
  cCountDownTimer timer(account);
  // With the last update 950 s back, Init itself passes three moments (650, 350 and 50 s ago), so
  // no tick is needed.
  timer.Init(cCountDownTimer::CountDownData(10, 12, 1.f, now.AddSeconds(-3 * 300 - 50), Every(300), nullptr), false);
  EXPECT_EQ(timer.GetNum(), 12);
}

TEST_F(cCountDownTimerTest, ACountAboveTheMaximumIsNotLowered) {
  cCountDownTimer timer(account);
  // Two moments have passed, 350 and 50 s ago, yet the room is 12 - 15 = -3, so nothing is added.
  timer.Init(cCountDownTimer::CountDownData(15, 12, 1.f, now.AddSeconds(-650), Every(300), nullptr), false);
  EXPECT_EQ(timer.GetNum(), 15);
}

TEST_F(cCountDownTimerTest, NormalModeTexts) {
  account->max = 50;
  account->stamina = [] { return 10; };
  cCountDownTimer timer(account);
  std::vector<std::string> texts;
  // The extra 900 ms must not show: the text drops fractions of a second.
  const DateTime next = now + TimeSpan(0, 1, 2, 3, 900);
  timer.Init(cCountDownTimer::CountDownData(
                 10, 50, 1.f, now, [next](DateTime, const std::function<void()>&) { return next; },
                 [&](const std::string& t) { texts.push_back(t); }),
             false);
  timer.StartCountDown(next);
  EXPECT_EQ(texts.back(), "1:02:03");
  // 1 day and 2 hours are joined into 26 hours.
  timer.StartCountDown(now + TimeSpan(26, 0, 0));
  EXPECT_EQ(texts.back(), "26:00:00");
  account->stamina = [] { return 50; };
  timer.StartCountDown(next);
  EXPECT_EQ(texts.back(), "--:--:--");
}

TEST_F(cCountDownTimerTest, FullRecoveryModeCountsToFull) {
  account->max = 13;
  account->interval = 300;
  cCountDownTimer normal(account);
  cCountDownTimer full(account);
  // Both timers share the account, so the point `normal` regains lowers the missing count that
  // `full` reads.
  account->stamina = [&normal] { return normal.GetNum(); };
  std::vector<std::string> texts;
  const DateTime lastPoint = now.AddSeconds(-200);  // the next point is 100 s away
  normal.Init(cCountDownTimer::CountDownData(10, 13, 1.f, lastPoint, Every(300), nullptr), false);
  // Its own count cannot grow (10 of 10), which does not touch the text, as the missing points
  // come from the account.
  full.Init(
      cCountDownTimer::CountDownData(10, 10, 1.f, lastPoint, Every(300), [&](const std::string& t) { texts.push_back(t); }),
      true);
  OneSecond();
  ASSERT_FALSE(texts.empty());
  // 3 missing points at 300 s, less the 200 s already gone: 700 s.
  EXPECT_EQ(texts.back(), "0:11:40");

  now = now.AddSeconds(100);  // the point is regained
  OneSecond();
  EXPECT_EQ(normal.GetNum(), 11);
  now = now.AddSeconds(1);
  OneSecond();
  // 2 points missing and 299 s to the next: 600 - (300 - 299) = 599 s.
  EXPECT_EQ(texts.back(), "0:09:59");
}

TEST_F(cCountDownTimerTest, WithoutDataItAnswersTheEmptyValues) {
  cCountDownTimer timer(account);
  EXPECT_EQ(timer.GetMax(), 0);
  EXPECT_EQ(timer.GetNum(), 0);
  EXPECT_TRUE(timer.IsMax());
  EXPECT_EQ(timer.MakeLimitText(TimeSpan(1, 0, 0)), "--:--:--");
  timer.CntLocalTicket();
  EXPECT_EQ(timer.GetNum(), 0);
}

TEST_F(cCountDownTimerTest, StopEndsTheTicksAndInitKeepsOneTimer) {
  account->max = 50;
  account->stamina = [] { return 1; };
  cCountDownTimer timer(account);
  int ticks = 0;
  const auto data = [&] {
    return cCountDownTimer::CountDownData(1, 50, 1.f, now, Every(300), [&](const std::string&) { ++ticks; });
  };
  timer.Init(data(), false);
  // A second routine would show as two ticks in the second that follows.
  timer.Init(data(), false);  // resynchronised; still one timer
  OneSecond();
  EXPECT_EQ(ticks, 1);
  timer.Stop();
  EXPECT_FALSE(timer.IsTimerRunning());
  OneSecond();
  EXPECT_EQ(ticks, 1);
  timer.Init(data(), false);
  EXPECT_TRUE(timer.IsTimerRunning());
}

TEST_F(cCountDownTimerTest, ALateTickShowsZeroNotNegativeFields) {
  account->max = 50;
  account->stamina = [] { return 1; };
  cCountDownTimer timer(account);
  EXPECT_EQ(timer.MakeLimitText(TimeSpan(0, 0, -2)), "--:--:--");  // no data yet
  timer.Init(cCountDownTimer::CountDownData(1, 50, 1.f, now, Every(300), nullptr), false);
  EXPECT_EQ(timer.MakeLimitText(TimeSpan(0, 0, -2)), "0:00:00");
  // 2 days and 3 hours make 51 hours.
  EXPECT_EQ(timer.MakeLimitText(TimeSpan(2, 3, 4, 5)), "51:04:05");
}

}  // namespace
