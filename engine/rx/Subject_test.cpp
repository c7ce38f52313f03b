/*
 * Checks how a subject delivers values, ends, and copes with subscribers that change it from
 * inside a callback. Delivery walks a list of entries; a removed entry is only marked inactive
 * until the outermost delivery is over, and completion or an error empties the list for good. Most
 * of the tests log calls as text, so that order and absence are compared together.
 */
#include "engine/rx/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::rx {
namespace {

TEST(SubjectTest, SubscribersAreCalledInSubscriptionOrder) {
  Subject<int> s;
  std::vector<std::string> log;
  auto a = s.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
  auto b = s.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  auto c = s.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
  s.OnNext(1);
  b.Dispose();
  s.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(SubjectTest, DroppingTheHandleEndsTheSubscription) {
  Subject<int> s;
  int calls = 0;
  {
    auto d = s.Subscribe([&](int) { ++calls; });
    EXPECT_TRUE(s.HasObservers());
  }
  EXPECT_FALSE(s.HasObservers());
  s.OnNext(1);
  EXPECT_EQ(calls, 0);
}

// Disposing inside a callback marks entries inactive and leaves them in place, so the indexes of
// the running loop stay valid. For value 1 the loop skips c by its flag, and the erasing waits
// until the loop has ended.
TEST(SubjectTest, DisposingDuringDeliveryIsSafe) {
  Subject<int> s;
  std::vector<std::string> log;
  Disposable a, b, c;
  // a removes itself and the not yet called c; b keeps going.
  a = s.Subscribe([&](int v) {
    log.push_back("a" + std::to_string(v));
    a.Dispose();
    c.Dispose();
  });
  b = s.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  c = s.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
  s.OnNext(1);
  s.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_TRUE(s.HasObservers());
}

TEST(SubjectTest, ASubscriberAddedDuringDeliveryGetsOnlyLaterValues) {
  Subject<int> s;
  std::vector<int> late;
  Disposable inner;
  auto outer = s.Subscribe([&](int) {
    // A default-made handle counts as disposed, so the inner subscription is made once. The loop
    // fixed its count at 1 before the callback ran, so the new entry misses value 1 and first gets
    // 2.
    if (inner.IsDisposed()) inner = s.Subscribe([&](int v) { late.push_back(v); });
  });
  s.OnNext(1);
  s.OnNext(2);
  EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(SubjectTest, ASubscriberMayDestroyTheSubjectThatCallsIt) {
  auto s = std::make_unique<Subject<int>>();
  int second = 0;
  // Destroys the subject while its OnNext is running. The delivery holds its own reference to the
  // core, so the list and this callback live until the loop ends.
  auto a = s->Subscribe([&](int) { s.reset(); });
  auto b = s->Subscribe([&](int) { ++second; });
  s->OnNext(1);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(second, 1);  // the delivery in progress finishes
  a.Dispose();           // handles outliving the subject are harmless
  b.Dispose();
}

TEST(SubjectTest, CompletionEndsEverySubscriptionAndIsToldToLateSubscribers) {
  Subject<int> s;
  std::vector<std::string> log;
  auto a = s.Subscribe([&](int v) { log.push_back(std::to_string(v)); }, nullptr, [&] { log.push_back("done"); });
  s.OnNext(1);
  s.OnCompleted();
  // Once stopped, the core ignores further values and a second completion, so neither adds to the
  // log.
  s.OnNext(2);
  s.OnCompleted();
  EXPECT_FALSE(s.HasObservers());
  a.Dispose();  // after the end, disposing does nothing
  auto late = s.Subscribe([&](int) { log.push_back("late value"); }, nullptr, [&] { log.push_back("late done"); });
  EXPECT_EQ(log, (std::vector<std::string>{"1", "done", "late done"}));
}

TEST(SubjectTest, CompletingInsideDeliveryStopsTheValueForTheRest) {
  Subject<int> s;
  std::vector<std::string> log;
  auto a = s.Subscribe([&](int v) {
    log.push_back("a" + std::to_string(v));
    // Stopping moves the entries out of the list and tells them the end at once, so "b done" is
    // logged inside a's call. Back in the loop the list is empty, and b never gets value 1.
    s.OnCompleted();
  });
  auto b = s.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); }, nullptr, [&] { log.push_back("b done"); });
  s.OnNext(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b done"}));
}

TEST(SubjectTest, AnErrorReachesEverySubscriberOnceAndLateOnes) {
  Subject<int> s;
  std::vector<std::string> errors;
  auto onError = [&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      errors.push_back(ex.what());
    }
  };
  auto a = s.Subscribe([](int) {}, onError);
  s.OnError(std::make_exception_ptr(std::runtime_error("boom")));
  // The first error is kept and the second ignored, so the late subscriber is told "boom" as well.
  s.OnError(std::make_exception_ptr(std::runtime_error("again")));
  auto late = s.Subscribe([](int) {}, onError);
  EXPECT_EQ(errors, (std::vector<std::string>{"boom", "boom"}));
}

TEST(SubjectTest, AnErrorWithoutAnExceptionIsStillAnError) {
  Subject<int> s;
  bool completed = false, failed = false;
  auto a = s.Subscribe([](int) {}, [&](std::exception_ptr e) { failed = e != nullptr; }, [&] { completed = true; });
  // The core reads a null error as completion, so OnError puts a real exception in its place
  // before stopping.
  s.OnError(nullptr);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(completed);
}

// An exception cuts the delivery short, so c misses value 1. A guard object still lowers the
// delivery depth during unwinding and erases b's entry; with a depth left raised, removed entries
// would pile up.
TEST(SubjectTest, AThrowingSubscriberReachesTheRaiserAndLeavesTheSubjectUsable) {
  Subject<int> s;
  std::vector<std::string> log;
  Disposable b;
  auto a = s.Subscribe([&](int v) {
    log.push_back("a" + std::to_string(v));
    if (v == 1) {
      b.Dispose();  // a removal pending when the exception leaves the delivery
      throw std::runtime_error("bad");
    }
  });
  b = s.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  auto c = s.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
  EXPECT_THROW(s.OnNext(1), std::runtime_error);
  s.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "c2"}));
  c.Dispose();
  a.Dispose();
  EXPECT_FALSE(s.HasObservers());
}

TEST(SubjectTest, AsObservableSharesSubscribers) {
  Subject<Unit> s;
  Observable<Unit> view = s.AsObservable();
  int calls = 0;
  // The view and the subject share one core, so a subscription made through either shows in both.
  auto d = view.Subscribe([&](Unit) { ++calls; });
  EXPECT_TRUE(s.HasObservers());
  s.OnNext(Unit{});
  EXPECT_EQ(calls, 1);
}

TEST(SubjectTest, ADefaultObservableNeverCalls) {
  Observable<int> none;
  auto d = none.Subscribe([](int) { FAIL(); });
  EXPECT_TRUE(d.IsDisposed());
}

}  // namespace
}  // namespace engine::rx
