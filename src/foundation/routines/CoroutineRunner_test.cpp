/*
 * Checks a runner from its first step to each way it can end: completion, failure, disposal, and
 * an owner that is disabled, destroyed or already gone. Small routines write to a log or a
 * counter, and the tests advance the world by frames to see exactly when they resume. Several
 * checks depend on Run taking the first step before it returns.
 */
#include "foundation/routines/CoroutineRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "foundation/routines/cCoroutineUtil.h"

namespace {

using engine::Routine;

class Owner : public engine::Behaviour {};

class CoroutineRunnerTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  // The members are initialised in order: the object needs the world, and the owner is a component
  // of the object.
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("owner");
  engine::Ref<Owner> owner = object->AddComponent<Owner>();
  std::vector<std::string> log;
};

Routine Inner(std::vector<std::string>& log) {
  log.push_back("inner");
  co_yield engine::WaitForSeconds{1.f};
  log.push_back("inner done");
}

Routine Middle(std::vector<std::string>& log) {
  co_yield Inner(log);
  log.push_back("middle done");
}

Routine Outer(std::vector<std::string>& log, int& endFrame) {
  log.push_back("outer");
  co_yield Middle(log);
  log.push_back("outer done");
  endFrame = engine::Time::frameCount();
}

// Steps count from 1, so failAt of 3 throws on the third step and -1 never matches, which leaves
// the routine running until it is stopped.
Routine Steps(std::vector<std::string>& log, int failAt) {
  for (int step = 1;; ++step) {
    log.push_back("step " + std::to_string(step));
    if (step == failAt) throw std::runtime_error("third step failed");
    co_yield nullptr;
  }
}

// The routine keeps a reference to the caller's counter, so the counter must outlive its last
// step.
Routine Forever(int& steps) {
  for (;;) {
    ++steps;
    co_yield nullptr;
  }
}

TEST_F(CoroutineRunnerTest, NestedTasksRunAsOneAndResumeTheOuterAfterTheWait) {
  int endFrame = -1;
  const int startFrame = engine::Time::frameCount();
  auto runner = CoroutineRunner::Run(Outer(log, endFrame));
  ASSERT_NE(runner, nullptr);
  // No frame has passed yet: Run alone carried the task through Outer and Middle to the wait in
  // Inner.
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
  EXPECT_TRUE(runner->IsRunning());
  // The one-second wait takes 30 steps here: after 29 the log is unchanged, and the next one ends
  // it.
  world.Step(29);
  EXPECT_EQ(log.size(), 2u);
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "inner done", "middle done", "outer done"}));
  // If each return to an outer routine cost a frame, this would be startFrame + 32.
  EXPECT_EQ(endFrame, startFrame + 30);  // the same frame the second ended
  EXPECT_FALSE(runner->IsRunning());
  EXPECT_EQ(runner->Error(), nullptr);
}

TEST_F(CoroutineRunnerTest, ExtractCoroutineRunsNestedTasksOnAnyHost) {
  int endFrame = -1;
  owner->StartRoutine(cCoroutineUtil::ExtractCoroutine(Outer(log, endFrame)));
  // Slightly more than the one-second wait, so the result does not hang on the exact frame.
  world.StepSeconds(1.1f);
  EXPECT_EQ(log.back(), "outer done");
  owner->StartRoutine(cCoroutineUtil::ExtractCoroutine(Routine()));  // an empty task ends at once
  EXPECT_EQ(owner->RunningRoutineCount(), 0);
}

TEST_F(CoroutineRunnerTest, DisablingTheOwnerEndsTheTaskWithoutError) {
  int steps = 0;
  auto runner = CoroutineRunner::Run(Forever(steps), owner);
  world.Step(2);
  EXPECT_TRUE(runner->IsRunning());
  owner->SetEnabled(false);
  // Checked before any step: disabling ends the task at once, not on the next frame.
  EXPECT_FALSE(runner->IsRunning());
  const int stepsAtStop = steps;
  world.Step(3);
  EXPECT_EQ(steps, stepsAtStop);
  EXPECT_EQ(runner->Error(), nullptr);
}

TEST_F(CoroutineRunnerTest, DestroyingTheOwnerEndsTheTask) {
  int steps = 0;
  auto runner = CoroutineRunner::Run(Forever(steps), owner);
  engine::Destroy(object);
  // Destroy only requests the destruction, so a step is run before the runner is checked.
  world.Step();
  EXPECT_FALSE(runner->IsRunning());
  runner->Dispose();  // harmless once the owner is gone
}

TEST_F(CoroutineRunnerTest, AnOwnerAlreadyGoneRunsNothing) {
  int steps = 0;
  engine::DestroyImmediate(object);
  auto runner = CoroutineRunner::Run(Forever(steps), owner);
  ASSERT_NE(runner, nullptr);
  EXPECT_FALSE(runner->IsRunning());
  // Not even the first step ran, unlike a start on a live owner.
  EXPECT_EQ(steps, 0);
}

TEST_F(CoroutineRunnerTest, AFailureIsKeptAndHandedToTheWaiterOnce) {
  auto runner = CoroutineRunner::Run(Steps(log, 3));
  int calls = 0;
  std::string message;
  owner->StartRoutine(runner->WaitForComplete([&](std::exception_ptr e) {
    ++calls;
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& error) {
      message = error.what();
    }
  }));
  // Run logs step 1, and the next two frames log steps 2 and 3, the last of which throws. The
  // remaining frames give the waiter time to see the end and would expose a second call.
  world.Step(5);
  EXPECT_EQ(log, (std::vector<std::string>{"step 1", "step 2", "step 3"}));
  EXPECT_FALSE(runner->IsRunning());
  EXPECT_NE(runner->Error(), nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(message, "third step failed");
}

TEST_F(CoroutineRunnerTest, WaitForCompleteWithoutErrorCallsNothing) {
  auto runner = CoroutineRunner::Run(Steps(log, -1));
  bool waited = false;
  bool called = false;
  // The lambda captures nothing and takes all it needs as parameters, because a coroutine copies
  // its parameters into its frame but not the captures of its closure.
  auto waiter = [](std::shared_ptr<CoroutineRunner> r, bool& done, bool& errorSeen) -> Routine {
    co_yield r->WaitForComplete([&errorSeen](std::exception_ptr) { errorSeen = true; });
    done = true;
  };
  owner->StartRoutine(waiter(runner, waited, called));
  world.Step(3);
  EXPECT_FALSE(waited);
  // Disposal ends the task without recording an error, so the waiter finishes and its callback
  // stays unused.
  runner->Dispose();
  EXPECT_FALSE(runner->IsRunning());
  world.Step(2);
  EXPECT_TRUE(waited);
  EXPECT_FALSE(called);
}

TEST_F(CoroutineRunnerTest, NoTaskGivesNoRunner) {
  EXPECT_EQ(CoroutineRunner::Run(Routine()), nullptr);
  EXPECT_EQ(CoroutineRunner::Run(Routine(), owner), nullptr);
}

TEST_F(CoroutineRunnerTest, OwnerlessTasksSurviveASceneLoad) {
  // The scene is empty; it only has to replace the current one.
  engine::SceneManager::RegisterScene("next", [](engine::Scene) {});
  int steps = 0;
  auto runner = CoroutineRunner::Run(Forever(steps));
  engine::SceneManager::LoadScene("next");
  world.Step(2);
  EXPECT_TRUE(runner->IsRunning());
  // One step in Run and one in each of the two frames make at least three.
  EXPECT_GE(steps, 3);
}

}  // namespace
