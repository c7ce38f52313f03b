/*
 * Checks that a property gives a new subscriber its current value and afterwards only real
 * changes. Writes go through SetValue, which compares first, or through the forced variant, which
 * does not. Several tests write from inside a callback, where the order of nested deliveries
 * matters.
 */
#include "engine/rx/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine::rx {
namespace {

TEST(ReactivePropertyTest, SubscribeGetsTheCurrentValueThenOnlyChanges) {
  struct Case {
    const char* name;
    std::vector<int> writes;
    std::vector<int> seen;
  };
  // Each expected list starts with 5, the value delivered on subscribing. In the last case 6, 6,
  // 5, 5, 6 becomes 6, 5, 6, since a write is compared with the value just before it.
  const Case cases[] = {
      {"no writes", {}, {5}},
      {"equal write raises nothing", {5}, {5}},
      {"changes", {6, 7}, {5, 6, 7}},
      {"repeats collapse", {6, 6, 5, 5, 6}, {5, 6, 5, 6}},
  };
  for (const auto& c : cases) {
    ReactiveProperty<int> p(5);
    std::vector<int> seen;
    auto d = p.Subscribe([&](int v) { seen.push_back(v); });
    for (int w : c.writes) p.SetValue(w);
    EXPECT_EQ(seen, c.seen) << c.name;
    EXPECT_EQ(p.Value(), c.writes.empty() ? 5 : c.writes.back()) << c.name;
  }
}

TEST(ReactivePropertyTest, ForceNotifyRaisesAnEqualValue) {
  ReactiveProperty<std::string> p("a");
  std::vector<std::string> seen;
  auto d = p.Subscribe([&](const std::string& v) { seen.push_back(v); });
  p.SetValueAndForceNotify("a");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "a"}));
}

TEST(ReactivePropertyTest, NaNIsNotAChangeFromNaN) {
  ReactiveProperty<float> p(NAN);
  int calls = 0;
  auto d = p.Subscribe([&](float) { ++calls; });
  // NaN == NaN is false, so a plain comparison would raise here; the one call so far is the first
  // delivery.
  p.SetValue(NAN);
  EXPECT_EQ(calls, 1);
  p.SetValue(1.f);
  EXPECT_EQ(calls, 2);
}

TEST(ReactivePropertyTest, AChangeMadeInsideTheFirstCallIsNotMissed) {
  ReactiveProperty<int> p(0);
  std::vector<int> seen;
  auto d = p.Subscribe([&](int v) {
    seen.push_back(v);
    // Runs while Subscribe is still delivering 0. The subscriber is already in the list by then,
    // so the nested write reaches it with 1.
    if (v == 0) p.SetValue(1);
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST(ReactivePropertyTest, ANestedChangeSupersedesTheOuterNotification) {
  ReactiveProperty<int> p(0);
  std::vector<std::string> log;
  auto a = p.Subscribe([&](int v) {
    log.push_back("a" + std::to_string(v));
    if (v == 1) p.SetValue(2);
  });
  auto b = p.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  // Clears the first deliveries, a0 and b0, so that only the writes below are compared.
  log.clear();
  // Delivering 1 calls a, which sets 2; the nested delivery gives 2 to a and b. The outer loop
  // then sees a changed generation and stops before giving 1 to b.
  p.SetValue(1);
  // b gets the newer value and never the stale one after it.
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2"}));
  EXPECT_EQ(p.Value(), 2);
}

TEST(ReactivePropertyTest, ReadOnlyViewFollowsTheProperty) {
  ReactiveProperty<int> p(1);
  ReadOnlyReactiveProperty<int> view = p.ReadOnly();
  std::vector<int> seen;
  auto d = view.Subscribe([&](int v) { seen.push_back(v); });
  p.SetValue(2);
  EXPECT_EQ(view.Value(), 2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  // The view shares the property's subscriber list, so disposing here empties it for p as well.
  d.Dispose();
  EXPECT_FALSE(p.HasObservers());
}

TEST(ReactivePropertyTest, WhereOverAPropertyFiltersTheFirstValueToo) {
  ReactiveProperty<int> p(1);
  std::vector<int> seen;
  auto d = p.Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) { seen.push_back(v); });
  p.SetValue(2);
  p.SetValue(3);
  p.SetValue(4);
  EXPECT_EQ(seen, (std::vector<int>{2, 4}));
}

}  // namespace
}  // namespace engine::rx
