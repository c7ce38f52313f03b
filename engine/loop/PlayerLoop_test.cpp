/*
 * Checks the order of work inside a frame, and the time, quit and log behaviour around it. Most
 * tests register systems or components that note when they ran, step the test world by whole
 * frames and compare the notes. Callbacks capture locals or the fixture by reference, so they must
 * not run after their test has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/MainThread.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class PlayerLoopTest : public ::testing::Test {
 protected:
  testing::World world;
  std::vector<std::string> log;
};

// The phases are registered last to first, so the expected order can only come from the frame
// itself and not from the order of registration.
TEST_F(PlayerLoopTest, SystemsRunAtTheirPhaseAroundComponents) {
  struct Marker : Behaviour {
    std::vector<std::string>* out = nullptr;
    void FixedUpdate() override { out->push_back("c.FixedUpdate"); }
    void Update() override { out->push_back("c.Update"); }
    void LateUpdate() override { out->push_back("c.LateUpdate"); }
  };
  auto m = GameObject::Create("m")->AddComponent<Marker>();
  m->out = &log;
  const std::vector<std::pair<LoopPhase, std::string>> phases = {
      {LoopPhase::PostLateUpdate, "PostLateUpdate"},
      {LoopPhase::PreLateUpdate, "PreLateUpdate"},
      {LoopPhase::Update, "Update"},
      {LoopPhase::PreUpdate, "PreUpdate"},
      {LoopPhase::EarlyUpdate, "EarlyUpdate"},
      {LoopPhase::FixedUpdate, "FixedUpdate"},
      {LoopPhase::Initialization, "Initialization"},
  };
  for (const auto& [phase, name] : phases) PlayerLoop::AddSystem(phase, name, [this, n = name] { log.push_back(n); });
  // Expected between FixedUpdate and EarlyUpdate, because the queue is delivered just before the
  // EarlyUpdate systems.
  MainThread::Post([this] { log.push_back("posted"); });
  // Destroyed before the first frame, so none of the component's entries may show up in the log.
  Destroy(m->gameObject());
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Initialization", "FixedUpdate", "posted", "EarlyUpdate", "PreUpdate", "Update",
                                           "PreLateUpdate", "PostLateUpdate"}));
  EXPECT_TRUE(PlayerLoop::HasSystem("Update"));
}

TEST_F(PlayerLoopTest, ComponentsRunBeforeTheSystemsOfTheirPhase) {
  struct Marker : Behaviour {
    std::vector<std::string>* out = nullptr;
    void FixedUpdate() override { out->push_back("c.FixedUpdate"); }
    void Update() override { out->push_back("c.Update"); }
    void LateUpdate() override { out->push_back("c.LateUpdate"); }
  };
  auto m = GameObject::Create("m")->AddComponent<Marker>();
  m->out = &log;
  PlayerLoop::AddSystem(LoopPhase::FixedUpdate, "physics", [this] { log.push_back("physics"); });
  PlayerLoop::AddSystem(LoopPhase::Update, "tweens", [this] { log.push_back("tweens"); });
  PlayerLoop::AddSystem(LoopPhase::PreLateUpdate, "ui", [this] { log.push_back("ui"); });
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"c.FixedUpdate", "physics", "c.Update", "tweens", "c.LateUpdate", "ui"}));
}

// The post happens in frame 1 during Update, after that frame has already taken its due callbacks.
// Frame 2 takes it over at its start and delivers it, so delivered becomes 2.
TEST_F(PlayerLoopTest, PostedCallbacksArriveOnALaterFrame) {
  int delivered = 0;
  PlayerLoop::AddSystem(LoopPhase::Update, "poster", [&] {
    if (Time::frameCount() == 1) MainThread::Post([&] { delivered = Time::frameCount(); });
  });
  world.Step();
  EXPECT_EQ(delivered, 0);
  EXPECT_EQ(MainThread::PendingCount(), 1);
  world.Step();
  EXPECT_EQ(delivered, 2);
}

TEST_F(PlayerLoopTest, SystemsCanBeRemovedAndAreClearedByAReset) {
  int runs = 0;
  auto id = PlayerLoop::AddSystem(LoopPhase::PreUpdate, "counter", [&] { ++runs; });
  world.Step();
  // The step that follows must leave runs at 1.
  EXPECT_TRUE(PlayerLoop::RemoveSystem(id));
  world.Step();
  EXPECT_EQ(runs, 1);
  PlayerLoop::AddSystem(LoopPhase::PreUpdate, "left", [&] { ++runs; });
  {
    // Starting another world clears the loop's systems, even though the fixture's world still
    // exists.
    testing::World fresh;
    EXPECT_FALSE(PlayerLoop::HasSystem("left"));
  }
}

TEST_F(PlayerLoopTest, TimeAdvancesPerFrameAndInsideFixedSteps) {
  float fixedDelta = 0, fixedNow = 0;
  // Inside a fixed step, deltaTime and time describe that step and not the frame. The variables
  // keep the values of the last step that ran.
  PlayerLoop::AddSystem(LoopPhase::FixedUpdate, "probe", [&] {
    fixedDelta = Time::deltaTime();
    fixedNow = Time::time();
  });
  world.Step(2, 0.05f);
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_NEAR(Time::time(), 0.1f, 1e-6);
  EXPECT_FLOAT_EQ(fixedDelta, 1.f / 30.f);
  // Two frames of 0.05 s make 0.1 s, which holds three fixed steps of 1/30 s, so the last step
  // sees 3/30.
  EXPECT_NEAR(fixedNow, 3.f / 30.f, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.1f, 1e-6);
  // Scale 2 turns a 0.05 s frame into a deltaTime of 0.1, while the unscaled value stays 0.05.
  Time::SetTimeScale(2.f);
  world.Step(1, 0.05f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
}

TEST_F(PlayerLoopTest, StepUntilAndStepSeconds) {
  world.StepSeconds(1.f);
  // One second takes 30 frames, so the world's usual step is 1/30 s.
  EXPECT_EQ(Time::frameCount(), 30);
  // From frame 30 the condition holds after 5 more frames, within the limit of 10. The call
  // further down never meets its condition and answers false when its 3 frames are used up.
  EXPECT_TRUE(world.StepUntil([] { return Time::frameCount() >= 35; }, 10));
  EXPECT_EQ(Time::frameCount(), 35);
  EXPECT_FALSE(world.StepUntil([] { return false; }, 3));
}

TEST_F(PlayerLoopTest, QuitIsRecordedAndEndsTheRealtimeLoop) {
  int quits = 0;
  Application::quitting().Add([&] { ++quits; });
  // A high rate keeps the real sleeps near 1 ms per frame, so the test stays short.
  Application::SetTargetFrameRate(1000);
  PlayerLoop::AddSystem(LoopPhase::Update, "quit", [] {
    if (Time::frameCount() == 3) Application::Quit(4);
  });
  // Quit is called in the Update of frame 3. That frame still finishes and is counted, and the
  // loop sees the request before starting a fourth, long before the limit of 100.
  EXPECT_EQ(PlayerLoop::RunRealtime(100), 3);
  EXPECT_TRUE(Application::isQuitRequested());
  EXPECT_EQ(Application::exitCode(), 4);
  EXPECT_EQ(quits, 1);
}

TEST_F(PlayerLoopTest, LogSwitchAndCapture) {
  Debug::Log("one");
  Debug::LogWarning("two");
  Debug::LogError("three");
  Debug::LogException(std::runtime_error("four"));
  // Stops the test on a wrong count, because the lines below index into the list.
  ASSERT_EQ(world.Logs().size(), 4u);
  EXPECT_EQ(world.Logs()[1].type, LogType::Warning);
  EXPECT_EQ(world.Logs()[3].type, LogType::Exception);
  EXPECT_TRUE(world.HasLog(LogType::Error, "three"));
  EXPECT_FALSE(world.HasLog(LogType::Log, "three"));
  // With logging switched off, messages do not reach the world's capture either, so the absence of
  // the text is what is checked.
  Application::SetLogEnabled(false);
  Debug::LogError("hidden");
  EXPECT_FALSE(world.HasLog("hidden"));
  EXPECT_FALSE(Application::persistentDataPath().empty());
  EXPECT_EQ(Application::persistentDataPath(), world.dataDir().string());
}

}  // namespace
}  // namespace engine
