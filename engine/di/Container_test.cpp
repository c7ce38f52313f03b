/*
 * Checks the dependency container by what its services record about themselves: the fixture's
 * factories hand one shared Journal to each Tracked service, and the tests compare the recorded
 * strings in order. Database is the dependency, Repository pulls it in through the container it is
 * given, and Request stands for a service whose lifetime the test picks. The smaller types provoke
 * special cases, such as a self-dependency or a throwing Dispose. Some tests clear the journal
 * midway, so that the later comparison sees disposal entries only.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::di::Container;
using engine::di::Lifetime;
using engine::di::ResolveError;

// Records construction, Initialize and Dispose of every service in one journal.
struct Journal {
  std::vector<std::string> events;
};

// The constructor body reads the members, not j and n, because both arguments have been moved from
// by then. Nothing here stops a second Initialize, so initializeCount shows a repeat.
struct Tracked {
  Tracked(std::shared_ptr<Journal> j, std::string n) : journal(std::move(j)), name(std::move(n)) {
    journal->events.push_back("new " + name);
  }
  void Initialize() {
    ++initializeCount;
    journal->events.push_back("init " + name);
  }
  void Dispose() { journal->events.push_back("dispose " + name); }
  std::shared_ptr<Journal> journal;
  std::string name;
  int initializeCount = 0;
};

struct Database : Tracked {
  using Tracked::Tracked;
};
struct Repository : Tracked {
  Repository(std::shared_ptr<Journal> j, std::shared_ptr<Database> d)
      : Tracked(std::move(j), "repository"), db(std::move(d)) {}
  std::shared_ptr<Database> db;
};
struct Request : Tracked {
  using Tracked::Tracked;
};

struct IClock {
  virtual ~IClock() = default;
  virtual int Now() const = 0;
};
struct FixedClock : IClock {
  int Now() const override { return 42; }
  void Dispose() { disposed = true; }
  bool disposed = false;
};

struct Plain {};
// Is built from a container, whereas Plain is built from nothing; between them they exercise
// registration without a factory for both constructor shapes.
struct NeedsContainer {
  explicit NeedsContainer(Container& c) : db(c.Resolve<Database>()) {}
  std::shared_ptr<Database> db;
};

class ContainerTest : public ::testing::Test {
 protected:
  // Each factory copies the shared pointer to the journal instead of capturing the fixture. Only
  // Request takes the lifetime passed in; the other two are singletons.
  void RegisterAll(Container& c, Lifetime requestLifetime) {
    c.RegisterSingleton<Database>([j = journal](Container&) { return std::make_shared<Database>(j, "database"); });
    c.RegisterSingleton<Repository>(
        [j = journal](Container& c2) { return std::make_shared<Repository>(j, c2.Resolve<Database>()); });
    c.Register<Request>(requestLifetime, [j = journal](Container&) { return std::make_shared<Request>(j, "request"); });
  }
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ContainerTest, SingletonIsMadeOnceAndInitialisedOnce) {
  Container c;
  RegisterAll(c, Lifetime::Transient);
  c.Build();
  auto a = c.Resolve<Repository>();
  auto b = c.Resolve<Repository>();
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->db, c.Resolve<Database>());
  EXPECT_EQ(a->initializeCount, 1);
  EXPECT_EQ(a->db->initializeCount, 1);
  // The database is initialised before the repository is even constructed, because the nested
  // Resolve inside the repository's factory runs to its end first. Build() with entry points
  // expects another order, see EntryPointsAreBuiltFirstThenInitialisedInOrder.
  EXPECT_EQ(journal->events,
            (std::vector<std::string>{"new database", "init database", "new repository", "init repository"}));
}

TEST_F(ContainerTest, TransientIsNewOnEveryResolveAndEachIsInitialised) {
  Container c;
  RegisterAll(c, Lifetime::Transient);
  auto a = c.Resolve<Request>();
  auto b = c.Resolve<Request>();
  // Both pointers are still held, so different addresses prove two objects and not reused memory.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->initializeCount, 1);
  EXPECT_EQ(b->initializeCount, 1);
}

TEST_F(ContainerTest, ScopedIsOnePerScopeWhileSingletonIsShared) {
  Container root;
  RegisterAll(root, Lifetime::Scoped);
  auto child1 = root.CreateScope();
  auto child2 = root.CreateScope();
  auto r0 = root.Resolve<Request>();
  auto r1 = child1->Resolve<Request>();
  auto r2 = child2->Resolve<Request>();
  EXPECT_EQ(r1, child1->Resolve<Request>());
  EXPECT_NE(r0, r1);
  EXPECT_NE(r1, r2);
  EXPECT_EQ(child1->Resolve<Database>(), child2->Resolve<Database>());
  EXPECT_EQ(child1->Resolve<Database>(), root.Resolve<Database>());
}

TEST_F(ContainerTest, EndingAScopeDisposesWhatItMadeNewestFirst) {
  Container root;
  RegisterAll(root, Lifetime::Scoped);
  root.Resolve<Repository>();  // database, then repository
  {
    auto child = root.CreateScope();
    child->Resolve<Request>();
    journal->events.clear();
  }
  // The child's scoped request goes with the child; singletons stay with the root.
  EXPECT_EQ(journal->events, (std::vector<std::string>{"dispose request"}));
  journal->events.clear();
  root.Dispose();
  EXPECT_EQ(journal->events, (std::vector<std::string>{"dispose repository", "dispose database"}));
  root.Dispose();  // a second end does nothing
  EXPECT_EQ(journal->events.size(), 2u);
}

TEST_F(ContainerTest, ParentEndsItsLiveChildrenFirst) {
  // Held by pointer so that the parent can be destroyed while the child still exists.
  auto root = std::make_unique<Container>();
  RegisterAll(*root, Lifetime::Scoped);
  root->Resolve<Database>();
  auto child = root->CreateScope();
  child->Resolve<Request>();
  journal->events.clear();
  root->Dispose();
  EXPECT_EQ(journal->events, (std::vector<std::string>{"dispose request", "dispose database"}));
  EXPECT_TRUE(child->IsDisposed());
  EXPECT_THROW(child->Resolve<Request>(), ResolveError);
  root.reset();
  child.reset();  // must not touch the destroyed parent
}

TEST_F(ContainerTest, EntryPointsAreBuiltFirstThenInitialisedInOrder) {
  Container c;
  // Registered before the database it needs; this works because the factory runs only in Build(),
  // when both are known.
  c.RegisterEntryPoint<Repository>(
      [j = journal](Container& c2) { return std::make_shared<Repository>(j, c2.Resolve<Database>()); });
  c.RegisterSingleton<Database>([j = journal](Container&) { return std::make_shared<Database>(j, "database"); });
  c.Build();
  EXPECT_EQ(journal->events,
            (std::vector<std::string>{"new database", "new repository", "init database", "init repository"}));
  EXPECT_THROW(c.Build(), ResolveError);
  EXPECT_THROW(c.RegisterSingleton<Plain>(), ResolveError);
}

TEST_F(ContainerTest, UnregisteredTypeIsAClearError) {
  Container c;
  // A try block instead of EXPECT_THROW, because the message is examined too. Searching for a
  // substring accepts a decorated type name as well.
  try {
    c.Resolve<Plain>();
    FAIL() << "resolved an unregistered type";
  } catch (const ResolveError& e) {
    EXPECT_NE(std::string(e.what()).find("Plain"), std::string::npos) << e.what();
  }
  EXPECT_EQ(c.TryResolve<Plain>(), nullptr);
}

TEST_F(ContainerTest, InterfaceRegistrationKeepsTheConcreteHooks) {
  auto c = std::make_unique<Container>();
  c->RegisterSingleton<IClock, FixedClock>();
  auto clock = c->Resolve<IClock>();
  EXPECT_EQ(clock->Now(), 42);
  // clock shares ownership, so the object survives the container and its flag can still be read.
  // IClock has no Dispose, so the flag is set only if the container remembered the concrete type.
  c.reset();
  EXPECT_TRUE(static_cast<FixedClock&>(*clock).disposed);
}

TEST_F(ContainerTest, DefaultFactoryPassesTheContainer) {
  Container c;
  c.RegisterSingleton<Database>([j = journal](Container&) { return std::make_shared<Database>(j, "database"); });
  c.RegisterTransient<NeedsContainer>();
  EXPECT_EQ(c.Resolve<NeedsContainer>()->db, c.Resolve<Database>());
}

TEST_F(ContainerTest, RegisteredInstanceIsNeitherInitialisedNorDisposed) {
  auto db = std::make_shared<Database>(journal, "outside");
  {
    Container c;
    c.RegisterInstance<Database>(db);
    EXPECT_EQ(c.Resolve<Database>(), db);
  }
  // The only entry comes from make_shared above; the container added neither "init" nor "dispose".
  EXPECT_EQ(journal->events, (std::vector<std::string>{"new outside"}));
}

TEST_F(ContainerTest, DuplicateRegistrationInOneScopeIsRefusedButAChildMayOverride) {
  Container root;
  root.RegisterSingleton<Plain>();
  EXPECT_THROW(root.RegisterSingleton<Plain>(), ResolveError);
  auto child = root.CreateScope();
  child->RegisterSingleton<Plain>();
  EXPECT_NE(child->Resolve<Plain>(), root.Resolve<Plain>());
}

// Asks for itself during its own construction, which would recurse without end if the container
// did not notice the cycle.
struct Loop {
  explicit Loop(Container& c) { c.Resolve<Loop>(); }
};

TEST_F(ContainerTest, CycleAndEmptyFactoryAreErrorsNotCrashes) {
  Container c;
  c.RegisterSingleton<Loop>();
  c.RegisterSingleton<Plain>([](Container&) { return std::shared_ptr<Plain>(); });
  EXPECT_THROW(c.Resolve<Loop>(), ResolveError);
  EXPECT_THROW(c.Resolve<Plain>(), ResolveError);
  EXPECT_THROW(c.Resolve<Loop>(), ResolveError);  // nothing half-built was kept
}

struct Faulty {
  void Dispose() { throw std::runtime_error("dispose failed"); }
};

TEST_F(ContainerTest, AFailingDisposeDoesNotStopTheOthers) {
  Container c;
  c.RegisterSingleton<Database>([j = journal](Container&) { return std::make_shared<Database>(j, "database"); });
  c.RegisterSingleton<Faulty>();
  c.Resolve<Database>();
  // Resolved last, so with newest-first disposal it throws before the database has its turn; the
  // journal's last entry then proves that disposal went on.
  c.Resolve<Faulty>();
  EXPECT_THROW(c.Dispose(), std::runtime_error);
  EXPECT_EQ(journal->events.back(), "dispose database");
}

}  // namespace
