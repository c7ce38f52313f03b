// The road's step runner on its own: steps run back to back within a frame until one waits, and
// a pause (a screen that takes no taps yet) ends the frame's steps without counting as waiting.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RoadDriver.h"

namespace {

TEST(RoadDriverPause, APauseEndsTheFramesStepsAndTheNextFrameGoesOn) {
  RoadDriver driver;
  std::vector<std::string> done;
  // The first tap asks for something that is not under way yet: the screen waits a frame.
  bool asked = false;
  driver.AddOperation("tap", [&done, &asked](const std::string& what, std::string*) {
    done.push_back(what);
    asked = what == "a";
    return RoadDriver::Outcome::Done;
  });
  std::istringstream script("tap a\ntap b\ntap c\n");
  auto steps = RoadDriver::Parse(script, driver.Verbs(), nullptr);
  ASSERT_TRUE(steps.has_value());
  driver.SetSteps(*steps);
  driver.SetPause([&asked] { return asked; });

  driver.Frame();
  EXPECT_EQ(done, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(driver.Waiting().empty());
  asked = false;
  driver.Frame();
  EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(driver.Finished());
}

}  // namespace
