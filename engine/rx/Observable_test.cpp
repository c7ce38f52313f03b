/*
 * Checks filtering and the default error handling of streams, with a Subject as the source raised
 * by hand. Values pass through the predicate, while completion, errors and disposal must travel
 * through the filter untouched.
 */
#include "engine/rx/Observable.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"
#include "engine/testing/World.h"

namespace engine::rx {
namespace {

TEST(WhereTest, PassesOnlyMatchingValues) {
  struct Case {
    const char* name;
    std::function<bool(const int&)> pred;
    std::vector<int> in;
    std::vector<int> out;
  };
  const Case cases[] = {
      {"even", [](const int& v) { return v % 2 == 0; }, {1, 2, 3, 4}, {2, 4}},
      {"none match", [](const int& v) { return v > 10; }, {1, 2}, {}},
      {"all match", [](const int&) { return true; }, {3, 1, 3}, {3, 1, 3}},
      {"empty predicate passes all", nullptr, {7, 8}, {7, 8}},
  };
  for (const auto& c : cases) {
    Subject<int> s;
    std::vector<int> out;
    // The subject and the handle are made anew for each case, so no subscriber carries over.
    auto d = s.Where(c.pred).Subscribe([&](int v) { out.push_back(v); });
    for (int v : c.in) s.OnNext(v);
    EXPECT_EQ(out, c.out) << c.name;
  }
}

TEST(WhereTest, ChainsAndPassesCompletionAndErrors) {
  Subject<int> s;
  std::vector<std::string> log;
  auto d = s.Where([](int v) { return v > 1; })
               .Where([](int v) { return v < 4; })
               .Subscribe([&](int v) { log.push_back(std::to_string(v)); }, nullptr, [&] { log.push_back("done"); });
  // The first filter drops 1 and the second drops 4, so 2 and 3 arrive before the completion.
  for (int v : {1, 2, 3, 4}) s.OnNext(v);
  s.OnCompleted();
  EXPECT_EQ(log, (std::vector<std::string>{"2", "3", "done"}));

  Subject<int> f;
  bool failed = false;
  // The predicate rejects every value, which shows that an error does not pass through it.
  auto e = f.Where([](int) { return false; }).Subscribe([](int) {}, [&](std::exception_ptr) { failed = true; });
  f.OnError(std::make_exception_ptr(std::runtime_error("x")));
  EXPECT_TRUE(failed);
}

TEST(WhereTest, DisposingTheFilteredSubscriptionUnsubscribesFromTheSource) {
  Subject<int> s;
  auto d = s.Where([](int) { return true; }).Subscribe([](int) {});
  EXPECT_TRUE(s.HasObservers());
  // Where returns the source's own handle, so disposing it removes the entry in s directly.
  d.Dispose();
  EXPECT_FALSE(s.HasObservers());
}

TEST(ObserverTest, AnErrorNobodyHandlesIsLogged) {
  testing::World world;
  Subject<int> s;
  // No onError is given, so the observer falls back to the logging handler.
  auto d = s.Subscribe([](int) {});
  s.OnError(std::make_exception_ptr(std::runtime_error("lost connection")));
  EXPECT_TRUE(world.HasLog(LogType::Error, "lost connection"));
}

}  // namespace
}  // namespace engine::rx
