/*
 * Steps a simulated world around InputDoubleClick and compares the recorded actions with the
 * expected ones.
 */
#include "ui/input/InputDoubleClick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace {

struct Clicks {
  // Members are destroyed in reverse order, so input stops its routine while the world still
  // exists.
  engine::testing::World world;
  InputDoubleClick input;
  std::vector<std::string> seen;
  Clicks() {
    input.SingleClickAction = [this](const std::string& s) {
      seen.push_back("single " + s);
      return true;
    };
    input.DoubleClickAction = [this](const std::string& s) {
      seen.push_back("double " + s);
      return true;
    };
  }
};

TEST(InputDoubleClickTest, TwoClicksWithinTheTimeCallOnlyTheDoubleAction) {
  Clicks c;
  c.input.Run("Map");
  c.world.Step(5);
  c.input.Run("Map");
  EXPECT_EQ(c.seen, (std::vector<std::string>{"double Map"}));
  EXPECT_FALSE(c.input.IsClickPending());
  c.world.Step(30);
  EXPECT_EQ(c.seen.size(), 1u) << "no single click follows a double click";
}

TEST(InputDoubleClickTest, OneClickCallsTheSingleActionAboutTheDoubleClickTimeLater) {
  Clicks c;
  c.input.Run("Unit");
  const float start = engine::Time::unscaledTime();
  ASSERT_TRUE(c.world.StepUntil([&] { return !c.seen.empty(); }, 60));
  EXPECT_EQ(c.seen, (std::vector<std::string>{"single Unit"}));
  // The routine compares its time only when resumed, so the call may miss 0.3 s slightly; the
  // tolerance is 2/30, about 0.067 s, to either side.
  EXPECT_NEAR(engine::Time::unscaledTime() - start, c.input.DoubleClickTime(), 2.f / 30.f);
  // The next click starts a new pair.
  c.input.Run("Unit");
  c.input.Run("Unit");
  EXPECT_EQ(c.seen.back(), "double Unit");
}

TEST(InputDoubleClickTest, AClearedFlagDropsThePendingSingleClick) {
  Clicks c;
  c.input.Run("Map");
  // The routine finds the flag lowered when it next resumes and ends before reaching the
  // single-click action.
  c.input.SetClickFlag(false);
  c.world.Step(30);
  EXPECT_TRUE(c.seen.empty());
}

}  // namespace
