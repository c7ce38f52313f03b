/*
 * Exercises the typed message bus with two message types, LogLine and Finished, whose handlers
 * change local variables that the tests then compare. Since a handler runs inside Publish, results
 * can be checked right after the call. The Subscription handles matter as much as the messages: a
 * subscription lasts only as long as its handle, so the tests keep them in variables.
 */
#include "engine/di/MessageBus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::di::MessageBus;
using engine::di::Subscription;

struct LogLine {
  int type = 0;
  std::string text;
};
struct Finished {
  int status = 0;
};

TEST(MessageBus, DeliversInSubscriptionOrderAndOnlyToItsType) {
  MessageBus bus;
  std::vector<std::string> seen;
  auto a = bus.Subscribe<LogLine>([&](const LogLine& m) { seen.push_back("a:" + m.text); });
  auto b = bus.Subscribe<LogLine>([&](const LogLine& m) { seen.push_back("b:" + m.text); });
  auto f = bus.Subscribe<Finished>([&](const Finished& m) { seen.push_back("f:" + std::to_string(m.status)); });
  bus.Publish(LogLine{1, "x"});
  bus.Publish(Finished{200});
  EXPECT_EQ(seen, (std::vector<std::string>{"a:x", "b:x", "f:200"}));
}

TEST(MessageBus, FilterDecidesPerMessage) {
  MessageBus bus;
  std::vector<int> seen;
  auto s = bus.Subscribe<LogLine>([&](const LogLine& m) { seen.push_back(m.type); },
                                  [](const LogLine& m) { return (m.type & 2) != 0; });
  // Bit 1 decides: 2 (10), 3 (11) and 6 (110) have it set, 1 (01) and 4 (100) do not.
  for (int t : {1, 2, 3, 4, 6}) bus.Publish(LogLine{t, ""});
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 6}));
}

TEST(MessageBus, DisposingStopsDeliveryAlsoDuringAPublish) {
  MessageBus bus;
  std::vector<std::string> seen;
  Subscription second;
  // An optional lets the handler destroy its own handle. Both handles are declared before the
  // handler that captures them by reference.
  std::optional<Subscription> first;
  first = bus.Subscribe<LogLine>([&](const LogLine&) {
    seen.push_back("first");
    first.reset();     // disposes itself while running
    second.Dispose();  // and a later one, which must not run
  });
  second = bus.Subscribe<LogLine>([&](const LogLine&) { seen.push_back("second"); });
  auto third = bus.Subscribe<LogLine>([&](const LogLine&) { seen.push_back("third"); });
  bus.Publish(LogLine{});
  bus.Publish(LogLine{});
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "third", "third"}));
  EXPECT_EQ(bus.SubscriberCount<LogLine>(), 1u);
  EXPECT_FALSE(second.IsActive());
  EXPECT_TRUE(third.IsActive());
}

TEST(MessageBus, SubscriberAddedDuringAPublishStartsWithTheNextMessage) {
  MessageBus bus;
  int late = 0;
  std::vector<Subscription> keep;
  auto s = bus.Subscribe<LogLine>([&](const LogLine&) {
    // The guard adds one subscriber only, and keep holds its handle; a discarded handle would
    // unsubscribe at once.
    if (keep.empty()) keep.push_back(bus.Subscribe<LogLine>([&](const LogLine&) { ++late; }));
  });
  bus.Publish(LogLine{});
  EXPECT_EQ(late, 0);
  bus.Publish(LogLine{});
  EXPECT_EQ(late, 1);
}

TEST(MessageBus, HandleEndsWithScopeAndMayOutliveTheBus) {
  auto bus = std::make_unique<MessageBus>();
  int count = 0;
  {
    auto s = bus->Subscribe<Finished>([&](const Finished&) { ++count; });
    bus->Publish(Finished{});
  }
  bus->Publish(Finished{});
  EXPECT_EQ(count, 1);
  Subscription orphan = bus->Subscribe<Finished>([&](const Finished&) { ++count; });
  // Moving empties the source, so only moved still controls the subscription.
  Subscription moved = std::move(orphan);
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_TRUE(moved.IsActive());
  // The bus owns the topics and a handle refers to them weakly, so the handle goes inactive with
  // the bus.
  bus.reset();
  EXPECT_FALSE(moved.IsActive());
  moved.Dispose();  // harmless once the bus is gone
}

}  // namespace
