// Worlds on worker threads: each thread's engine state is its own, so a world run on a worker gives
// what it gives alone on the main thread, and leaves the main thread's world as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/random/Random.h"
#include "engine/rx/Interval.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// std::to_string prints six decimals, so 0.5 becomes "task 0.500000" and traces can be compared as
// plain text.
std::string Stamp(const char* what, double value) { return std::string(what) + " " + std::to_string(value); }

// Logs its frame hooks into a trace shared with the rest of the world. Each hook also draws a
// random number, so the trace depends on the seed and on the order in which the hooks run.
class Stepper : public Behaviour {
 public:
  // Must be set before the first frame, as the hooks use it unchecked.
  Trace* out = nullptr;
  int seed = 0;

 protected:
  void Start() override { StartRoutine(Ticking()); }
  void FixedUpdate() override {
    out->push_back(Stamp("fixed", Time::fixedTime()) + " draw " + std::to_string(Random::Range(0, 1000)));
  }
  void Update() override {
    out->push_back(Stamp("update", Time::time()) + " frame " + std::to_string(Time::frameCount()) + " value " +
                   std::to_string(Random::Value()));
  }

 private:
  Routine Ticking() {
    for (int i = 0; i < 3; ++i) {
      co_yield WaitForSeconds{0.25f};
      out->push_back(Stamp("routine", Time::time()));
    }
  }
};

// The trace is held by pointer across both waits, so it must outlive the task.
Task<void> Delayed(Trace* out) {
  co_await DelayAsync(0.4f);
  out->push_back(Stamp("task", Time::time()));
  co_await NextFrameAsync();
  out->push_back("task frame " + std::to_string(Time::frameCount()));
}

// One small world from nothing: objects with frame hooks, a routine, a task, a tween and a timer,
// all on the virtual clock, and the shared random seeded.
Trace RunSmallWorld(int seed) {
  // Declared before the world, so it is still there while the world tears down the objects and
  // tasks that point to it.
  Trace out;
  testing::World world;
  // Seeded after the world is made, because its constructor resets the statics.
  Random::InitState(seed);
  for (int i = 0; i < 2; ++i) {
    Ref<GameObject> go = GameObject::Create("stepper" + std::to_string(i));
    Ref<Stepper> s = go->AddComponent<Stepper>();
    s->out = &out;
    s->seed = seed;
    // Only the first stepper carries a tween. It runs from 0 to the seed, so the seed shows in its
    // values too.
    if (i == 0) {
      Tween::To<float>(
          go, 0.f, static_cast<float>(seed), 0.5f, [&out](float v) { out.push_back(Stamp("tween", v)); },
          [&out] { out.push_back("tween done"); });
    }
  }
  Delayed(&out).Forget();
  auto timer = rx::Interval(0.3, false).Subscribe([&out](const std::int64_t& n) {
    out.push_back("interval " + std::to_string(n) + " " + std::to_string(Time::time()));
  });
  // 36 frames of 1/30 second make 1.2 seconds, enough for the routine's three 0.25 second waits,
  // the 0.5 second tween, the 0.4 second task and several 0.3 second intervals.
  world.Step(36, 1.f / 30.f);
  timer.Dispose();
  // The closing draw exposes a run that used a different number of random values, even if its
  // other lines match.
  out.push_back("frames " + std::to_string(Time::frameCount()) + " final draw " + std::to_string(Random::NextUInt()));
  return out;
}

TEST(ThreadWorlds, WorkersRunningAtOnceGiveWhatEachGivesAloneAndLeaveTheMainWorldAlone) {
  // Seed 3 appears twice, so traces 0 and 2 must be equal, while 0 and 1 must differ.
  const std::vector<int> seeds = {3, 17, 3, 41};
  std::vector<Trace> alone;
  // These runs finish before mainWorld exists, since a World made on the same thread would reset
  // its state.
  for (int seed : seeds) alone.push_back(RunSmallWorld(seed));
  // Two steppers over 36 frames write 72 update lines, so passing 100 takes the other sources as
  // well.
  ASSERT_GT(alone[0].size(), 100u);
  for (const char* kind : {"fixed ", "update ", "routine ", "task ", "tween ", "tween done", "interval "}) {
    EXPECT_TRUE(std::any_of(alone[0].begin(), alone[0].end(), [kind](const std::string& line) {
      return line.starts_with(kind);
    })) << kind;
  }
  EXPECT_EQ(alone[0], alone[2]);
  EXPECT_NE(alone[0], alone[1]);

  // The main thread's own world, part way through, while the workers run.
  testing::World mainWorld;
  Random::InitState(99);
  Ref<GameObject> keeper = GameObject::Create("main keeper");
  mainWorld.Step(5);
  const int frames = Time::frameCount();
  const double time = Time::timeAsDouble();
  // The generator's state is saved rather than a drawn value, as a draw would itself move the
  // generator on.
  const Random::State drawn = Random::GetState();
  const std::size_t logs = mainWorld.Logs().size();

  // Sized beforehand, so each worker assigns its own element and the vector never reallocates
  // under the others.
  std::vector<Trace> together(seeds.size());
  {
    std::vector<std::thread> workers;
    std::atomic<int> ready{0};
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      // The index is captured by value because the loop changes it while workers run. The rest is
      // shared by reference and outlives the join below.
      workers.emplace_back([&, i] {
        // All start together, so their worlds overlap.
        ++ready;
        while (ready.load() < static_cast<int>(seeds.size())) std::this_thread::yield();
        together[i] = RunSmallWorld(seeds[i]);
      });
    }
    for (auto& w : workers) w.join();
  }
  for (std::size_t i = 0; i < seeds.size(); ++i) EXPECT_EQ(together[i], alone[i]) << "seed " << seeds[i];

  EXPECT_EQ(Time::frameCount(), frames);
  EXPECT_EQ(Time::timeAsDouble(), time);
  const Random::State now = Random::GetState();
  EXPECT_EQ(now.x, drawn.x);
  EXPECT_EQ(now.w, drawn.w);
  EXPECT_EQ(mainWorld.Logs().size(), logs);
  ASSERT_TRUE(keeper != nullptr);
  EXPECT_EQ(GameObject::Find("main keeper"), keeper.get());
  // An object made by a worker must not be found from this thread.
  EXPECT_EQ(GameObject::Find("stepper0"), nullptr);
  mainWorld.Step(1);
  EXPECT_EQ(Time::frameCount(), frames + 1);
}

// Counts its own destruction, but only where a counter was set, so an instance on another thread
// leaves the count alone.
struct EndProbe {
  std::atomic<int>* freed = nullptr;
  ~EndProbe() {
    if (freed != nullptr) ++*freed;
  }
};

class DestroyProbe : public Behaviour {
 public:
  std::atomic<int>* destroyed = nullptr;

 protected:
  void OnDestroy() override { ++*destroyed; }
};

TEST(ThreadWorlds, AWorkerThatEndsWithoutCleaningUpDestroysItsObjectsAndFreesItsStates) {
  std::atomic<int> freed{0};
  std::atomic<int> destroyed{0};
  // No World is made here, so nothing in the body destroys the objects or resets the tasks. That
  // is left to the end of the thread.
  std::thread worker([&] {
    // The first use on this thread makes the instance that its end must free.
    engine::ThreadStatic<EndProbe>().freed = &freed;
    Ref<GameObject> go = GameObject::Create("left behind");
    go->AddComponent<DestroyProbe>()->destroyed = &destroyed;
    PlayerLoop::RunFrame(1.f / 30.f);
    // Still waiting when the thread ends.
    auto waiting = []() -> Task<void> { co_await DelayAsync(10.f); };
    waiting().Forget();
    Tween::To<float>(go, 0.f, 1.f, 5.f, [](float) {});
  });
  // The thread's own state is torn down before join returns, so both counts are final here.
  worker.join();
  EXPECT_EQ(destroyed.load(), 1);
  EXPECT_EQ(freed.load(), 1);
  // The main thread's probe is another one, made fresh here.
  EXPECT_EQ(engine::ThreadStatic<EndProbe>().freed, nullptr);
}

}  // namespace
}  // namespace engine
