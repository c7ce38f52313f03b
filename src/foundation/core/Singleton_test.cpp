/*
 * Exercises the singleton bases by what happens when their object is cleared, duplicated,
 * destroyed or reached from another world. Small test classes write to namespace-level counters
 * from their hooks and destructors, and the tests read these to tell which ran and in what order.
 * The counters outlive a test, so the fixtures zero them in SetUp and the world test empties its
 * list itself. The tests of StateWorld tables enter one with Exchange and put the previous one
 * back before theirs is destroyed.
 */
#include "foundation/core/Singleton.h"

#include <gtest/gtest.h>

#include <barrier>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"
#include "foundation/core/DIContainerProvider.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/core/WorldSingleton.h"
#include "foundation/core/cSingletonManager.h"

namespace {

// ---- Singleton<T> ----

int g_clears = 0;

class Counter : public Singleton<Counter> {
 public:
  int value = 0;

 protected:
  void ActClear() override { ++g_clears; }
};

class SingletonTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  void SetUp() override { g_clears = 0; }
};

TEST_F(SingletonTest, ClearRunsItsHookOnceAndTheNextInstanceIsFresh) {
  const std::shared_ptr<Counter> first = Counter::Instance();
  first->value = 5;
  EXPECT_EQ(Counter::Instance(), first);
  first->Clear();
  EXPECT_EQ(g_clears, 1);
  const std::shared_ptr<Counter> second = Counter::Instance();
  // `first` is still held, so its memory cannot be reused and a different pointer does prove a new
  // object.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->value, 0);
  EXPECT_EQ(first->value, 5);  // a held reference keeps the old, cleared object

  first->Clear();  // a stale object: its hook runs, the current instance stays
  EXPECT_EQ(g_clears, 2);
  EXPECT_EQ(Counter::Instance(), second);
}

TEST_F(SingletonTest, ClearOfTheOnlyReferenceIsSafe) {
  Counter::Instance()->Clear();  // the slot held the last reference while the hook ran
  // The hook counts in a global, so the result can be read after the object is gone.
  EXPECT_EQ(g_clears, 1);
}

TEST_F(SingletonTest, EveryWorldStartsWithoutInstances) {
  Counter::Instance()->value = 9;
  engine::ResetAllStatics();
  EXPECT_EQ(Counter::Instance()->value, 0);
  // The reset drops the slot without going through Clear, so ActClear does not run.
  EXPECT_EQ(g_clears, 0);
}

// ---- SceneSingleton<T> ----

struct Hooks {
  int awake = 0;
  int destroy = 0;
  int enable = 0;
  int update = 0;
};
// Kept outside the component, so that the counts stay readable after a Manager is destroyed and
// hooks run by a second copy would show up too.
Hooks g_hooks;

class Manager : public SceneSingleton<Manager> {
 protected:
  void ActAwake() override { ++g_hooks.awake; }
  void ActDestroy() override { ++g_hooks.destroy; }
  void OnEnable() override { ++g_hooks.enable; }
  void Update() override { ++g_hooks.update; }
};

class SceneSingletonTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  void SetUp() override {
    g_hooks = {};
    // Each load of this scene adds another Manager, which is how the tests get a duplicate.
    engine::SceneManager::RegisterScene(
        "boot", [](engine::Scene) { engine::GameObject::Create("Managers")->AddComponent<Manager>(); });
    engine::SceneManager::RegisterScene("title", [](engine::Scene) { engine::GameObject::Create("Title"); });
  }
};

TEST_F(SceneSingletonTest, LoadingTheBootSceneTwiceRunsNoHooksOnTheCopies) {
  EXPECT_EQ(Manager::Instance(), nullptr);  // never created by Instance
  engine::SceneManager::LoadScene("boot");
  const engine::Ref<Manager> first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  world.Step();
  // Later checks compare with this snapshot, so they do not depend on how many enables and updates
  // the first load and step cause.
  const Hooks afterFirst = g_hooks;
  EXPECT_EQ(afterFirst.awake, 1);

  engine::SceneManager::LoadScene("title");
  engine::SceneManager::LoadScene("boot");
  world.Step(2);
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(g_hooks.awake, 1);
  EXPECT_EQ(g_hooks.destroy, 0);
  EXPECT_EQ(g_hooks.enable, afterFirst.enable);  // the copy never enabled
  // The boot scene ran twice, yet one Manager is left: the copy is gone and not merely idle.
  EXPECT_EQ(engine::FindObjectsOfType<Manager>(true).size(), 1u);
  EXPECT_EQ(g_hooks.update, afterFirst.update + 2);  // only the first copy updates
}

TEST_F(SceneSingletonTest, DestroyingTheRegisteredOneRunsActDestroyOnce) {
  engine::SceneManager::LoadScene("boot");
  engine::Destroy(Manager::Instance()->gameObject());
  world.Step(2);
  EXPECT_EQ(g_hooks.destroy, 1);
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SceneSingletonTest, TheProviderHandsOutItsContainer) {
  const engine::Ref<DIContainerProvider> provider = engine::GameObject::Create("di")->AddComponent<DIContainerProvider>();
  EXPECT_EQ(DIContainerProvider::Instance(), provider);
  // Null until a scope is assigned; after that the provider answers with the very object the scope
  // holds.
  EXPECT_EQ(provider->CoreContainer(), nullptr);
  provider->coreLifetimeScope = std::make_shared<engine::di::Container>();
  EXPECT_EQ(provider->CoreContainer(), provider->coreLifetimeScope.get());
}

// ---- cSingletonBehaviour<T> ----

int g_awakeImpl = 0;

class Service : public cSingletonBehaviour<Service> {
 protected:
  void AwakeImpl() override { ++g_awakeImpl; }
};

// By the time AwakeImpl runs, Awake has already filled the slot. The nested Create therefore finds
// it taken, logs the error and returns null instead of adding a second component.
class Reentrant : public cSingletonBehaviour<Reentrant> {
 public:
  engine::Ref<Reentrant> created;

 protected:
  void AwakeImpl() override { created = Create(); }
};

class cSingletonBehaviourTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  void SetUp() override { g_awakeImpl = 0; }

  // Counts only parentless objects with the container's name, so a second container built by
  // mistake would give 2.
  static int ContainerRoots() {
    int n = 0;
    for (const auto& t : engine::FindObjectsOfType<engine::Transform>(true)) {
      if (t->gameObject()->name() == cSingletonManager::kContainerName && t->parent() == nullptr) ++n;
    }
    return n;
  }
};

TEST_F(cSingletonBehaviourTest, FirstAccessBuildsOneContainerWithTheManagerAndTheComponent) {
  EXPECT_FALSE(Service::isInstanced());
  // The slot is empty, so Instance calls Create, which adds the component; its Awake registers it
  // and then runs AwakeImpl. The later Instance call finds the slot filled, which keeps
  // g_awakeImpl at 1.
  const engine::Ref<Service> service = Service::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(Service::isInstanced());
  EXPECT_EQ(Service::Instance(), service);
  EXPECT_EQ(g_awakeImpl, 1);
  EXPECT_EQ(ContainerRoots(), 1);
  EXPECT_EQ(engine::FindObjectsOfType<cSingletonManager>(true).size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Service>(true).size(), 1u);
  EXPECT_EQ(service->gameObject()->name(), cSingletonManager::kContainerName);
  EXPECT_NE(service->gameObject()->GetComponent<cSingletonManager>(), nullptr);
}

TEST_F(cSingletonBehaviourTest, ANewcomerStaysUnregisteredAndItsEndLeavesTheRegistration) {
  const engine::Ref<Service> service = Service::Instance();
  // Adding the component directly bypasses Create, so Awake itself meets a filled slot: it logs
  // the marker and returns before AwakeImpl.
  const engine::Ref<Service> newcomer = engine::GameObject::Create("other")->AddComponent<Service>();
  EXPECT_TRUE(world.HasLog("-----+++++"));
  EXPECT_EQ(g_awakeImpl, 1);
  // OnDestroy empties the slot only when it holds the dying component, which the newcomer is not.
  engine::DestroyImmediate(newcomer->gameObject());
  EXPECT_EQ(Service::Instance(), service);
}

TEST_F(cSingletonBehaviourTest, AfterDestructionTheNextAccessMakesANewOne) {
  // Destroys the component and not its game object. The container stays and takes the next
  // Service, hence two AwakeImpl runs but still one root.
  engine::DestroyImmediate(Service::Instance());
  EXPECT_FALSE(Service::isInstanced());
  EXPECT_NE(Service::Instance(), nullptr);
  EXPECT_EQ(g_awakeImpl, 2);
  EXPECT_EQ(ContainerRoots(), 1);
}

TEST_F(cSingletonBehaviourTest, AReentrantCreateIsRefused) {
  const engine::Ref<Reentrant> r = Reentrant::Instance();
  ASSERT_NE(r, nullptr);
  // Only the inner Create is refused; the outer Instance still returns the component.
  EXPECT_EQ(r->created, nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "シングルトンのCreateが無限ループしている可能性があります。"));
}

TEST_F(cSingletonBehaviourTest, TheContainerSurvivesSceneLoads) {
  engine::SceneManager::RegisterScene("next", [](engine::Scene) {});
  const engine::Ref<Service> service = Service::Instance();
  engine::SceneManager::LoadScene("next");
  world.Step();
  // Instance would quietly make a new Service if the load had destroyed the old one, so the
  // comparison with the held reference is what proves survival.
  EXPECT_EQ(Service::Instance(), service);
}

}  // namespace

// ---- WorldSingleton<T> and WorldStatic<T> ----

namespace {

std::vector<std::string> g_freed;

class WorldFirst : public WorldSingleton<WorldFirst> {
 public:
  ~WorldFirst() override { g_freed.push_back("first"); }
  int value = 0;
};

class WorldSecond : public WorldSingleton<WorldSecond> {
 public:
  // Its destructor reaches the first: a neighbour freed later is still there.
  ~WorldSecond() override { g_freed.push_back(WorldFirst::Instance()->value == 7 ? "second saw first" : "second"); }
};

struct WorldCount {
  int n = 0;
};

TEST(WorldSingletonTest, EachWorldHoldsItsOwnAndFreesThemNewestFirst) {
  engine::ResetAllStatics();
  // Emptied after the reset, because the reset may itself free objects whose destructors write
  // here.
  g_freed.clear();
  // These two values go into the thread's own table and must still be 1 after the inner world has
  // come and gone.
  WorldFirst::Instance()->value = 1;
  ++WorldStatic<WorldCount>().n;
  {
    StateWorld world;
    StateWorld* const before = StateWorld::Exchange(&world);
    EXPECT_EQ(WorldFirst::Instance()->value, 0);
    EXPECT_EQ(WorldStatic<WorldCount>().n, 0);
    // WorldSecond's destructor looks for this 7. WorldFirst's slot was made earlier, so Clear,
    // going newest first, frees WorldSecond while WorldFirst still holds 7; a remade WorldFirst
    // would hold 0 and give plain "second".
    WorldFirst::Instance()->value = 7;
    WorldSecond::Instance();
    ++WorldStatic<WorldCount>().n;
    world.Clear();
    EXPECT_EQ(g_freed, (std::vector<std::string>{"second saw first", "first"}));
    EXPECT_EQ(WorldStatic<WorldCount>().n, 0);
    EXPECT_EQ(WorldFirst::Instance()->value, 0);  // made again on use
    // Leaves the world while it still exists, so the lookups below reach the thread's own table
    // again.
    StateWorld::Exchange(before);
  }
  EXPECT_EQ(g_freed.back(), "first");  // the world's destruction freed the remade one
  EXPECT_EQ(WorldFirst::Instance()->value, 1);
  EXPECT_EQ(WorldStatic<WorldCount>().n, 1);
  engine::ResetAllStatics();  // the thread's own world is reset with the statics
  EXPECT_EQ(WorldFirst::Instance()->value, 0);
  EXPECT_EQ(WorldStatic<WorldCount>().n, 0);
}

// Kinds no other test uses, so that their first use is here.
template <int N>
struct RacedKind {
  int n = 0;
};

template <int... N>
bool UseRacedKinds(std::integer_sequence<int, N...>) {
  (++WorldStatic<RacedKind<N>>().n, ...);
  // Looks every kind up again after all were incremented: a lookup that landed in another slot
  // than the first would find 0.
  return ((WorldStatic<RacedKind<N>>().n == 1) && ...);
}

TEST(WorldSingletonTest, AKindFirstUsedByManyThreadsAtOnceIsOneKindInEach) {
  // Every thread enters a world of its own and meets the same new kinds at the same moment: each
  // kind gets one slot for all of them, so what a thread put in it is there when it looks again.
  constexpr int kThreads = 8;
  // Counts the workers alone; the main thread does not wait here but goes on to join them.
  std::barrier start(kThreads);
  // One char per thread, as the packed elements of a vector<bool> share bytes and could not be
  // written at the same time.
  std::vector<char> held(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // `t` is captured by value because the loop goes on changing it. The rest is captured by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      StateWorld world;
      StateWorld* const before = StateWorld::Exchange(&world);
      // Each thread has entered its world before waiting, so the first uses of the kinds follow
      // straight after the release.
      start.arrive_and_wait();
      held[t] = UseRacedKinds(std::make_integer_sequence<int, 48>{}) ? 1 : 0;
      StateWorld::Exchange(before);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(held, std::vector<char>(kThreads, 1));
}

}  // namespace
