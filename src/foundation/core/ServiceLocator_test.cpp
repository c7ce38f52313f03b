/*
 * Drives the service registry through its static calls: binding, finding, listing and unbinding by
 * interface type. Each test holds a World while it does so, and the World's captured log is what
 * Errors searches. The bindings are not owned by the test body, so the second test opens another
 * World to show that it starts with none.
 */
#include "foundation/core/ServiceLocator.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/testing/World.h"

namespace {

class IGreeter {
 public:
  static constexpr const char* kServiceName = "greeter";
  virtual ~IGreeter() = default;
  virtual int Greet() const = 0;
};

class Greeter : public IGreeter {
 public:
  explicit Greeter(int n) : m_n(n) {}
  int Greet() const override { return m_n; }

 private:
  int m_n;
};

class IClock {
 public:
  static constexpr const char* kServiceName = "clock";
  virtual ~IClock() = default;
};

// Counts matching errors rather than just finding one, so a message logged twice fails the
// log-once check.
int Errors(const engine::testing::World& world, const std::string& text) {
  int n = 0;
  for (const auto& entry : world.Logs())
    if (entry.type == engine::LogType::Error && entry.message.find(text) != std::string::npos) ++n;
  return n;
}

TEST(ServiceLocator, AnUnboundLookupLogsOnceAndAnswersNone) {
  engine::testing::World world;
  EXPECT_EQ(ServiceLocator::Find<IGreeter>(), nullptr);
  EXPECT_EQ(ServiceLocator::Find<IGreeter>(), nullptr);
  // Two misses give one error: only the first miss is reported.
  EXPECT_EQ(Errors(world, "no greeter is bound"), 1);
  EXPECT_FALSE(ServiceLocator::IsBound<IGreeter>());

  ServiceLocator::Bind<IGreeter>(std::make_shared<Greeter>(3));
  ASSERT_NE(ServiceLocator::Find<IGreeter>(), nullptr);
  EXPECT_EQ(ServiceLocator::Find<IGreeter>()->Greet(), 3);
  // Unbinding reports the next miss again.
  ServiceLocator::Unbind<IGreeter>();
  EXPECT_EQ(ServiceLocator::Find<IGreeter>(), nullptr);
  // The count runs over the whole world's log: one miss before the binding and one after Unbind
  // make 2.
  EXPECT_EQ(Errors(world, "no greeter is bound"), 2);
}

TEST(ServiceLocator, BindingsTellRealFromStandInAndEndWithTheWorld) {
  {
    engine::testing::World world;
    ServiceLocator::BindStandIn<IClock>(std::make_shared<IClock>(), "wall clock");
    ServiceLocator::Bind<IGreeter>(std::make_shared<Greeter>(1));
    ServiceLocator::Bind<IGreeter>(std::make_shared<Greeter>(2));  // a rebinding replaces
    const auto bindings = ServiceLocator::Bindings();
    // Three binding calls leave two entries, as greeter was bound twice. The ASSERT stops the test
    // before a shorter list is indexed.
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(bindings[0].service, "clock");
    EXPECT_EQ(bindings[0].kind, ServiceLocator::eKind::StandIn);
    EXPECT_EQ(bindings[0].what, "wall clock");
    EXPECT_EQ(bindings[1].service, "greeter");
    EXPECT_EQ(bindings[1].kind, ServiceLocator::eKind::Real);
    EXPECT_EQ(ServiceLocator::Find<IGreeter>()->Greet(), 2);
    ASSERT_TRUE(ServiceLocator::BindingOf("clock").has_value());
    EXPECT_FALSE(ServiceLocator::BindingOf("calendar").has_value());
  }
  engine::testing::World next;
  EXPECT_TRUE(ServiceLocator::Bindings().empty());
  EXPECT_FALSE(ServiceLocator::IsBound<IGreeter>());
}

}  // namespace
