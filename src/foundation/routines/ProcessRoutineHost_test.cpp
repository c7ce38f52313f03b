/*
 * Checks which host a routine gets and who may clear the registration. The first test registers a
 * host, starts a routine and deactivates the host before the routine can resume, then starts
 * another with no active host. The second tries to unregister with the wrong object before the
 * right one.
 */
#include "foundation/routines/ProcessRoutineHost.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

class HostForProcessRoutines : public engine::Behaviour {};

// Counts only after a frame's wait, so the count shows whether the routine survived past its
// start.
engine::Routine WaitAFrameThenCount(int& count) {
  co_yield nullptr;
  ++count;
}

TEST(ProcessRoutineHostTest, RoutinesRunOnTheActiveHostAndEndWhenItIsDisabled) {
  engine::testing::World world;
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("Host");
  engine::Ref<HostForProcessRoutines> host = object->AddComponent<HostForProcessRoutines>();
  EXPECT_EQ(ProcessRoutineHost::Active(), nullptr);
  ProcessRoutineHost::Register(engine::Ref<engine::Behaviour>(host.get()));
  EXPECT_EQ(ProcessRoutineHost::Active(), host);

  int count = 0;
  std::shared_ptr<CoroutineRunner> runner = ProcessRoutineHost::Run(WaitAFrameThenCount(count));
  ASSERT_NE(runner, nullptr);
  // Switches off the whole object while the component itself stays enabled; that alone makes the
  // host inactive.
  object->SetActive(false);
  EXPECT_EQ(ProcessRoutineHost::Active(), nullptr) << "an inactive host hosts nothing";
  world.Step(3);
  EXPECT_EQ(count, 0) << "the routine went with its host";

  // With no active host the routine runs on the hidden host.
  std::shared_ptr<CoroutineRunner> hidden = ProcessRoutineHost::Run(WaitAFrameThenCount(count));
  world.Step(3);
  // The single count comes from the second routine; the first did not resume on the hidden host.
  EXPECT_EQ(count, 1);
}

TEST(ProcessRoutineHostTest, OnlyTheRegisteredHostCanLeave) {
  engine::testing::World world;
  engine::Ref<HostForProcessRoutines> first = engine::GameObject::Create("First")->AddComponent<HostForProcessRoutines>();
  engine::Ref<HostForProcessRoutines> other = engine::GameObject::Create("Other")->AddComponent<HostForProcessRoutines>();
  ProcessRoutineHost::Register(engine::Ref<engine::Behaviour>(first.get()));
  ProcessRoutineHost::Unregister(other.get());
  EXPECT_EQ(ProcessRoutineHost::Active(), first);
  ProcessRoutineHost::Unregister(first.get());
  EXPECT_EQ(ProcessRoutineHost::Active(), nullptr);
}

}  // namespace
