/*
 * Tests routines through a simulated world: each test starts coroutines on a host component, steps
 * whole frames and checks what ran and when. The bodies report through a shared log, counters or
 * flags, so a check can tell both the order of the steps and the frame they fell in. Starting a
 * routine already runs its first step, so the expected values count one step before any
 * world.Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class Host : public Behaviour {};

// The world is declared first, so it exists before the object and component are created and is
// destroyed after the references to them.
class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : go(GameObject::Create("host")), host(go->AddComponent<Host>()) {}
  testing::World world;
  Ref<GameObject> go;
  Ref<Host> host;
  std::vector<std::string> log;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNextFrameWaitsAFrame) {
  // The log comes in as a parameter, which is kept in the coroutine frame; a capture would live in
  // the lambda object instead.
  auto body = [](std::vector<std::string>& out) -> Routine {
    out.push_back("a");
    co_yield nullptr;
    out.push_back("b");
    co_yield NextFrame{};
    out.push_back("c");
  };
  auto h = host->StartRoutine(body(log));
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(h.IsRunning());
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(host->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, NestedRoutineResumesTheOuterOneTheMomentItEnds) {
  auto inner = [](std::vector<std::string>& out) -> Routine {
    out.push_back("inner start");
    co_yield WaitForSeconds{1.f};
    out.push_back("inner end");
  };
  // The captured reference to inner is valid because both lambdas outlive all the steps of this
  // test.
  auto outer = [&inner](std::vector<std::string>& out, int& endFrame) -> Routine {
    out.push_back("outer start");
    co_yield inner(out);
    out.push_back("outer end");
    endFrame = Time::frameCount();
  };
  int endFrame = -1;
  host->StartRoutine(outer(log, endFrame));
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
  world.Step(29);
  // After 29 frames about 0.967 s have passed, so the one-second wait still holds and only the two
  // start entries exist.
  EXPECT_EQ(log.size(), 2u);
  world.Step();  // 30 frames of 1/30 s: one second
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
  EXPECT_EQ(endFrame, 30);
}

TEST_F(RoutineTest, DisablingOrDeactivatingOrDestroyingTheHostEndsItsRoutinesAtOnce) {
  // Its destructor runs only when the coroutine frame is destroyed, which shows that the frame was
  // freed and not just left suspended.
  struct Tracker {
    bool* alive;
    ~Tracker() { *alive = false; }
  };
  auto body = [](bool* alive, int* steps) -> Routine {
    Tracker t{alive};
    for (;;) {
      ++*steps;
      co_yield nullptr;
    }
  };
  for (int mode = 0; mode < 3; ++mode) {
    testing::World w;
    auto g = GameObject::Create("h");
    auto b = g->AddComponent<Host>();
    bool alive = true;
    int steps = 0;
    auto h = b->StartRoutine(body(&alive, &steps));
    w.Step();
    // One step ran inside StartRoutine and one in the frame just stepped.
    EXPECT_EQ(steps, 2);
    if (mode == 0) b->SetEnabled(false);
    if (mode == 1) g->SetActive(false);
    if (mode == 2) Destroy(g);
    EXPECT_FALSE(alive) << "mode " << mode;  // the frame (and its locals) ended right away
    EXPECT_FALSE(h.IsRunning());
    // Three more frames must add nothing, even if the ended routine was still queued.
    w.Step(3);
    EXPECT_EQ(steps, 2);
  }
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
  auto counter = [](int* n) -> Routine {
    for (;;) {
      ++*n;
      co_yield nullptr;
    }
  };
  int a = 0, b = 0;
  auto ha = host->StartRoutine(counter(&a));
  host->StartRoutine(counter(&b));
  host->StopRoutine(ha);
  world.Step(2);
  // Routine a ran only its first step before it was stopped; b ran that step plus one in each of
  // two frames, 1 + 2 = 3.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  host->StopAllRoutines();
  world.Step();
  EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveHostIsRefused) {
  go->SetActive(false);
  bool ran = false;
  auto body = [](bool* r) -> Routine {
    *r = true;
    // The co_return makes this lambda a coroutine although it never waits; its body does not start
    // until the first resume, so a refused start leaves ran false.
    co_return;
  };
  auto h = host->StartRoutine(body(&ran));
  EXPECT_FALSE(ran);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(world.HasLog(LogType::Error, "not active and enabled"));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealtimeWaits) {
  auto wait = [](bool realtime, bool* done) -> Routine {
    if (realtime)
      co_yield WaitForSecondsRealtime{0.5f};
    else
      co_yield WaitForSeconds{0.5f};
    *done = true;
  };
  bool scaledDone = false, realDone = false;
  host->StartRoutine(wait(false, &scaledDone));
  host->StartRoutine(wait(true, &realDone));
  // Both deadlines were set before the scale changed. Scaled time now stands still, so that wait
  // keeps its full 0.5 s while the realtime one runs out.
  Time::SetTimeScale(0.f);
  world.StepSeconds(1.f);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  Time::SetTimeScale(1.f);
  world.StepSeconds(0.5f);
  EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, WaitKindsResumeAtTheirPointOfTheFrame) {
  struct Marker : Behaviour {
    std::vector<std::string>* out = nullptr;
    void FixedUpdate() override { out->push_back("FixedUpdate"); }
    void Update() override { out->push_back("Update"); }
    void LateUpdate() override { out->push_back("LateUpdate"); }
  };
  auto m = GameObject::Create("m")->AddComponent<Marker>();
  // The callbacks write through out, so it must be set before the first Step.
  m->out = &log;
  auto body = [](std::vector<std::string>& out) -> Routine {
    co_yield WaitForFixedUpdate{};
    out.push_back("after fixed");
    co_yield WaitForEndOfFrame{};
    out.push_back("end of frame");
  };
  world.Step();  // Marker starts
  // Drops the entries of the starting frame, so the check below sees exactly one frame.
  log.clear();
  host->StartRoutine(body(log));
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "after fixed", "Update", "LateUpdate", "end of frame"}));
}

TEST_F(RoutineTest, ConditionsCustomWaitsAndHandles) {
  struct Gate : CustomYieldInstruction {
    bool open = false;
    bool keepWaiting() override { return !open; }
  };
  auto gate = std::make_shared<Gate>();
  bool flag = false;
  auto body = [](std::shared_ptr<Gate> g, bool* f, std::vector<std::string>& out) -> Routine {
    // The lambda copies the pointer f, not the flag, so each poll reads the test's current value.
    co_yield WaitUntil{[f] { return *f; }};
    out.push_back("until");
    co_yield WaitWhile{[f] { return *f; }};
    out.push_back("while");
    co_yield g;
    out.push_back("custom");
  };
  auto h = host->StartRoutine(body(gate, &flag, log));
  auto waiter = [](RoutineHandle other, std::vector<std::string>& out) -> Routine {
    co_yield other;
    out.push_back("other ended");
  };
  host->StartRoutine(waiter(h, log));
  world.Step(2);
  EXPECT_TRUE(log.empty());
  flag = true;
  // Only "until" appears: the WaitWhile that follows is queued for the next pass, and it also
  // holds while the flag is true.
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"until"}));
  flag = false;
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"until", "while"}));
  gate->open = true;
  // The body went behind the waiter in the queue when it last yielded. In this pass the waiter is
  // polled first, finds the body still running and stays queued.
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"until", "while", "custom"}));
  EXPECT_FALSE(h.IsRunning());
  world.Step();  // a handle wait sees the end at its next poll
  EXPECT_EQ(log, (std::vector<std::string>{"until", "while", "custom", "other ended"}));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  auto body = []() -> Routine {
    co_yield nullptr;
    // Thrown after a yield, so it surfaces while the player loop resumes the routine and not
    // inside StartRoutine.
    throw std::runtime_error("routine failed");
  };
  auto h = host->StartRoutine(body());
  world.Step();
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(world.HasLog(LogType::Exception, "routine failed"));
}

TEST_F(RoutineTest, ARoutineMayDisableItsOwnHost) {
  auto body = [](Host* self, int* after) -> Routine {
    co_yield nullptr;
    // This ends the routine while it is inside resume, so its frame must survive until the next
    // yield.
    self->gameObject()->SetActive(false);
    ++*after;  // runs on to its next yield
    co_yield nullptr;
    ++*after;
  };
  int after = 0;
  host->StartRoutine(body(host.get(), &after));
  // The first frame raises after to 1; a resume in the second or third would make it 2.
  world.Step(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(host->RunningRoutineCount(), 0);
}

}  // namespace
}  // namespace engine
