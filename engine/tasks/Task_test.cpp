/*
 * Runs coroutine tasks against a test world whose clock moves only on Step or StepSeconds, so each
 * expectation is tied to a known frame. A task body runs at once up to its first unfinished await,
 * and later Steps resume it. Most coroutine lambdas here take their state as parameters, which are
 * copied into the coroutine frame; captures would stay in the lambda object, and a resumed body
 * would read them after that object is gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts in a fresh world. The world is
// torn down after the test body's locals, task handles included.
class TaskTest : public ::testing::Test {
 protected:
  testing::World world;
};

Task<int> AddLater(int a, int b) {
  co_await NextFrameAsync();
  co_return a + b;
}

Task<int> Failing() {
  co_await NextFrameAsync();
  throw std::runtime_error("task broke");
}

TEST_F(TaskTest, AwaitsChainAndResultsFlowBack) {
  auto outer = []() -> Task<std::string> {
    int x = co_await AddLater(1, 2);
    int y = co_await AddLater(x, 10);
    co_return std::to_string(y);
  };
  Task<std::string> t = outer();
  EXPECT_FALSE(t.IsCompleted());
  // The first Step finishes AddLater(1, 2) with 3, and outer runs on into the second call, which
  // waits a frame of its own. The second Step then gives 3 + 10 = 13.
  world.Step();
  EXPECT_FALSE(t.IsCompleted());
  world.Step();
  ASSERT_TRUE(t.IsCompletedSuccessfully());
  EXPECT_EQ(t.GetResult(), "13");
}

TEST_F(TaskTest, ExceptionsReachTheAwaiter) {
  std::string caught;
  auto outer = [](std::string* out) -> Task<void> {
    try {
      co_await Failing();
    } catch (const std::runtime_error& e) {
      *out = e.what();
    }
  };
  Task<void> t = outer(&caught);
  world.Step();
  EXPECT_TRUE(t.IsCompletedSuccessfully());
  EXPECT_EQ(caught, "task broke");

  // With no awaiter the exception stays in the task, and GetResult rethrows it.
  Task<int> bare = Failing();
  world.Step();
  EXPECT_TRUE(bare.IsFaulted());
  EXPECT_THROW(bare.GetResult(), std::runtime_error);
}

TEST_F(TaskTest, DelayUsesScaledOrRealTime) {
  auto delay = [](bool realtime) -> Task<void> { co_await DelayAsync(0.5f, realtime); };
  // At scale 0 the scaled clock stands still while real time goes on, so one second of frames ends
  // only the realtime delay. The scaled delay still needs its full 0.5 seconds afterwards.
  Time::SetTimeScale(0.f);
  auto scaled = delay(false);
  auto real = delay(true);
  world.StepSeconds(1.f);
  EXPECT_TRUE(real.IsCompleted());
  EXPECT_FALSE(scaled.IsCompleted());
  Time::SetTimeScale(1.f);
  world.StepSeconds(0.5f);
  EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, TaskBoundToADestroyedOwnerIsCancelled) {
  struct Owner : Behaviour {};
  auto go = GameObject::Create("owner");
  auto owner = go->AddComponent<Owner>();
  bool after = false;
  auto body = [](CancellationToken token, bool* reached) -> Task<void> {
    co_await DelayAsync(10.f, false, token);
    *reached = true;
  };
  Task<void> t = body(owner->GetCancellationTokenOnDestroy(), &after);
  Task<void> viaObject = body(go->GetCancellationTokenOnDestroy(), &after);
  world.Step();
  Destroy(go);
  // Two frames are far short of the 10 second delay, so only cancellation can have ended these
  // tasks.
  world.Step(2);
  EXPECT_TRUE(t.IsCanceled());
  EXPECT_TRUE(viaObject.IsCanceled());
  EXPECT_FALSE(after);
  EXPECT_THROW(t.GetResult(), OperationCanceledException);
}

TEST_F(TaskTest, CancellationSourceAndConditions) {
  CancellationTokenSource cts;
  bool ready = false;
  int registered = 0;
  cts.Token().Register([&] { ++registered; });
  auto until = [](bool* r, CancellationToken tok) -> Task<void> { co_await WaitUntilAsync([r] { return *r; }, tok); };
  // The empty token ties this wait to no source, so the Cancel below must leave it pending.
  auto a = until(&ready, {});
  auto b = until(&ready, cts.Token());
  world.Step();
  cts.Cancel();
  // A second Cancel must not run the registered callback again.
  cts.Cancel();
  EXPECT_EQ(registered, 1);
  world.Step();
  EXPECT_TRUE(b.IsCanceled());
  EXPECT_FALSE(a.IsCompleted());
  ready = true;
  world.Step();
  EXPECT_TRUE(a.IsCompletedSuccessfully());
  // Already cancelled: the wait throws without suspending.
  auto c = until(&ready, cts.Token());
  // The condition already holds here, yet the cancelled token wins over it.
  EXPECT_TRUE(c.IsCanceled());
}

TEST_F(TaskTest, ForgottenFailuresAreLoggedButCancellationIsNot) {
  Failing().Forget();
  CancellationTokenSource cts;
  auto cancelled = [](CancellationToken tok) -> Task<void> { co_await DelayAsync(5.f, false, tok); };
  cancelled(cts.Token()).Forget();
  cts.Cancel();
  world.Step(2);
  EXPECT_TRUE(world.HasLog(LogType::Exception, "task broke"));
  EXPECT_FALSE(world.HasLog("canceled"));
}

TEST_F(TaskTest, CompletionSourceAndWhenAll) {
  TaskCompletionSource<int> a, b;
  auto all = WhenAll(std::vector<Task<int>>{a.Task(), b.Task()});
  int observed = 0;
  all.OnCompleted([&] { ++observed; });
  EXPECT_TRUE(a.TrySetResult(1));
  // The first result stands: the 5 is refused, and the combined result below is {1, 2}.
  EXPECT_FALSE(a.TrySetResult(5));
  EXPECT_FALSE(all.IsCompleted());
  b.TrySetResult(2);
  // No Step is needed, as setting the last result completes the combined task on the spot.
  ASSERT_TRUE(all.IsCompletedSuccessfully());
  EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));
  EXPECT_EQ(observed, 1);

  TaskCompletionSource<> ok, bad;
  auto both = WhenAll(std::vector<Task<>>{bad.Task(), ok.Task()});
  bad.TrySetException(std::make_exception_ptr(std::runtime_error("first")));
  EXPECT_FALSE(both.IsCompleted());  // waits for every task
  ok.TrySetResult();
  EXPECT_TRUE(both.IsFaulted());
}

TEST_F(TaskTest, RunTaskKeepsTheLambdaAlive) {
  int value = 0;
  {
    auto captured = std::make_shared<int>(41);
    // The closure is a temporary that dies with this statement, and the outer shared_ptr goes with
    // the block, while the body reads the captured 41 a frame later. It can do so only if RunTask
    // holds the closure until the task ends.
    RunTask([captured, &value]() -> Task<void> {
      co_await NextFrameAsync();
      value = *captured + 1;
    }).Forget();
  }
  world.Step();
  EXPECT_EQ(value, 42);
}

TEST_F(TaskTest, WorldEndFreesTasksThatNeverFinish) {
  TaskCompletionSource<> never;
  auto waitForever = [](Task<> t) -> Task<void> { co_await t; };
  auto a = waitForever(never.Task());
  auto b = []() -> Task<void> { co_await DelayAsync(1000.f); }();
  EXPECT_GT(detail::WaitingTaskCount(), 0);
  // Leak checking of the sanitizer build confirms the frames are freed at reset.
  world.Step();
  EXPECT_FALSE(a.IsCompleted());
  EXPECT_FALSE(b.IsCompleted());
}

}  // namespace
}  // namespace engine
