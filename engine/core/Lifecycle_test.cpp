#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReleases.h"
#include "engine/core/Time.h"
#include "engine/core/UpdatePasses.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

std::vector<std::string>* g_calls = nullptr;

// Records every hook with its object's name.
class Recorder : public Cloneable<Recorder> {
 public:
  int fixedCount = 0;
  int updateCount = 0;
  int value = 0;
  Ref<GameObject> target;

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override {
    ++fixedCount;
    Log("FixedUpdate");
  }
  void Update() override {
    ++updateCount;
    Log("Update");
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

  void OnCloned(const CloneMap& map) override { target = map(target); }

 private:
  void Log(const char* hook) {
    if (g_calls) g_calls->push_back(gameObject()->name() + ":" + hook);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() { g_calls = &calls; }
  ~LifecycleTest() override { g_calls = nullptr; }
  std::vector<std::string> calls;
  testing::World world;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossTheFirstFrame) {
  auto go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  world.Step();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  struct Case {
    float frame;
    int frames;
    std::vector<int> fixedAfterEach;
  };
  const std::vector<Case> cases = {
      {1.f / 60.f, 4, {0, 1, 1, 2}},
      {1.f / 30.f, 3, {1, 2, 3}},
      {0.1f, 2, {3, 6}},
      {1.f, 1, {10}},  // capped by the maximum timestep of 1/3 s
  };
  for (const auto& c : cases) {
    testing::World w;
    auto go = GameObject::Create("f");
    auto r = go->AddComponent<Recorder>();
    std::vector<int> seen;
    for (int i = 0; i < c.frames; ++i) {
      w.Step(1, c.frame);
      seen.push_back(r->fixedCount);
    }
    EXPECT_EQ(seen, c.fixedAfterEach) << "frame " << c.frame;
  }
}

TEST_F(LifecycleTest, TimeScaleZeroRunsNoFixedSteps) {
  auto r = GameObject::Create("z")->AddComponent<Recorder>();
  Time::SetTimeScale(0.f);
  world.Step(10);
  EXPECT_EQ(r->fixedCount, 0);
  EXPECT_EQ(r->updateCount, 10);
  EXPECT_FLOAT_EQ(Time::time(), 0.f);
  EXPECT_NEAR(Time::unscaledTime(), 10.f / 30.f, 1e-5);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
  auto go = GameObject::Create("d");
  auto r = go->AddComponent<Recorder>();
  r->SetEnabled(false);
  world.Step();
  EXPECT_EQ(r->updateCount, 0);
  EXPECT_EQ(calls.back(), "d:OnDisable");
  r->SetEnabled(true);
  world.Step();
  EXPECT_EQ(r->updateCount, 1);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "d:Start"), calls.end());
}

TEST_F(LifecycleTest, DestroyAfterAnEarlierComponentWasDisabledLeavesNoStaleUpdate) {
  auto a = GameObject::Create("a")->AddComponent<Recorder>();
  auto b = GameObject::Create("b")->AddComponent<Recorder>();
  auto c = GameObject::Create("c")->AddComponent<Recorder>();
  world.Step();
  a->SetEnabled(false);  // leaves a hole that is compacted at once, moving b and c down
  DestroyImmediate(b->gameObject());
  world.Step(2);
  EXPECT_TRUE(b == nullptr);
  EXPECT_EQ(c->updateCount, 3);
  EXPECT_EQ(a->updateCount, 1);
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsActive) {
  auto parent = GameObject::Create("p");
  parent->SetActive(false);
  auto child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(calls.back(), "c:OnDisable");
  parent->SetActive(true);
  EXPECT_EQ(calls.back(), "c:OnEnable");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "c:Awake"), 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameWithChildren) {
  auto parent = GameObject::Create("p");
  auto child = GameObject::Create("c", parent->transform());
  Ref<Recorder> pr = parent->AddComponent<Recorder>();
  Ref<Recorder> cr = child->AddComponent<Recorder>();
  world.Step();
  calls.clear();
  Destroy(parent);
  EXPECT_TRUE(parent);  // still there until the end of the frame
  EXPECT_TRUE(child);
  world.Step();
  EXPECT_EQ(parent, nullptr);
  EXPECT_EQ(child, nullptr);
  EXPECT_EQ(pr, nullptr);
  EXPECT_EQ(cr, nullptr);
  // No Update after the request; disable and destroy hooks at the destruction.
  EXPECT_EQ(calls, (std::vector<std::string>{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

class alignas(128) WideComponent : public Component {
 public:
  int value = 0;
};
class LargeComponent : public Component {
 public:
  char bytes[4096] = {};
};

// A destroyed object's memory goes to the next object of its size (a spawn after a death), the
// over-aligned transform's too; a class too large or too aligned for the kept blocks is served by
// the heap with its alignment.
TEST_F(LifecycleTest, DestroyedObjectsLeaveTheirMemoryToTheNextOfTheirSize) {
  auto first = GameObject::Create("first");
  Recorder* recorder = first->AddComponent<Recorder>().get();
  const std::vector<const void*> used = {first.get(), first->transform(), recorder};
  Destroy(first);
  world.Step();
  ASSERT_EQ(first, nullptr);

  auto second = GameObject::Create("second");
  auto again = second->AddComponent<Recorder>();
  std::vector<const void*> reused = {second.get(), second->transform(), again.get()};
  EXPECT_TRUE(std::is_permutation(used.begin(), used.end(), reused.begin()));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second->transform()) % alignof(Transform), 0u);
  EXPECT_EQ(again->value, 0);
  EXPECT_EQ(second->name(), "second");

  for (int round = 0; round < 2; ++round) {
    auto wide = second->AddComponent<WideComponent>();
    auto large = second->AddComponent<LargeComponent>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.get()) % 128, 0u);
    EXPECT_EQ(wide->value, 0);
    EXPECT_EQ(large->bytes[4095], 0);
    large->bytes[4095] = 1;
    Destroy(wide.get());
    Destroy(large.get());
    world.Step();
    EXPECT_EQ(wide, nullptr);
  }
}

TEST_F(LifecycleTest, DestroyImmediateActsAtOnce) {
  auto go = GameObject::Create("x");
  auto r = go->AddComponent<Recorder>();
  const int before = LiveObjectCount();
  DestroyImmediate(go);
  EXPECT_EQ(go, nullptr);
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(LiveObjectCount(), before - 3);  // object, transform, recorder
  EXPECT_EQ(calls.back(), "x:OnDestroy");
}

// The count tells a pass that kept resolved pointers whether any handle may have stopped
// resolving: every release moves it, at once for an immediate destroy and at the end of the
// frame for a deferred one; making objects does not.
TEST_F(LifecycleTest, ReleasedObjectCountMovesWithEveryReleaseOnly) {
  const std::uint64_t start = ReleasedObjectCount();
  auto go = GameObject::Create("counted");
  auto r = go->AddComponent<Recorder>();
  auto later = GameObject::Create("later");
  EXPECT_EQ(ReleasedObjectCount(), start);
  DestroyImmediate(r);
  EXPECT_EQ(ReleasedObjectCount(), start + 1);
  Destroy(later);
  EXPECT_EQ(ReleasedObjectCount(), start + 1);  // still there until the end of the frame
  world.Step();
  EXPECT_EQ(ReleasedObjectCount(), start + 3);  // object, transform
  DestroyImmediate(go);
  EXPECT_EQ(ReleasedObjectCount(), start + 5);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
  auto go = GameObject::Create("k");
  auto r = go->AddComponent<Recorder>();
  Destroy(r);
  EXPECT_FALSE(go->GetComponent<Recorder>());  // a dying component is not found any more
  world.Step();
  EXPECT_EQ(r, nullptr);
  EXPECT_TRUE(go);
  Destroy(go->transform());
  EXPECT_TRUE(world.HasLog(LogType::Error, "Transform cannot be destroyed"));
}

// The first instance keeps itself; a later one destroys itself in Awake.
class Single : public Behaviour {
 public:
  static inline Single* instance = nullptr;
  static inline int enables = 0;
  static inline int starts = 0;
  static inline int destroys = 0;

 protected:
  void Awake() override {
    if (instance && instance != this) {
      Destroy(gameObject());
      return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
  }
  void OnEnable() override { ++enables; }
  void Start() override { ++starts; }
  void OnDestroy() override {
    ++destroys;
    if (instance == this) instance = nullptr;
  }
};

TEST_F(LifecycleTest, SingletonDuplicateDestroyedInAwakeRunsNoFurtherHooks) {
  Single::instance = nullptr;
  Single::enables = Single::starts = Single::destroys = 0;
  auto first = GameObject::Create("s1");
  first->AddComponent<Single>();
  auto second = GameObject::Create("s2");
  second->AddComponent<Single>();
  world.Step(2);
  EXPECT_EQ(Single::enables, 1);
  EXPECT_EQ(Single::starts, 1);
  EXPECT_EQ(Single::destroys, 1);  // the duplicate's OnDestroy at its destruction
  EXPECT_EQ(second, nullptr);
  ASSERT_TRUE(first);
  EXPECT_EQ(Single::instance, first->GetComponent<Single>().get());
}

// Types that override some frame hooks, in the ways a type can: directly, inherited, protected
// or private, as a copy.
class LateOnly : public Behaviour {
 protected:
  void LateUpdate() override { g_calls->push_back(gameObject()->name() + ":LateUpdate"); }
};
class UpdateBase : public Behaviour {
 private:
  void Update() override { g_calls->push_back(gameObject()->name() + ":Update"); }
};
class UpdateLeaf : public UpdateBase {};
class Plain : public Behaviour {};
class FixedCopyable : public Cloneable<FixedCopyable> {
 protected:
  void FixedUpdate() override { g_calls->push_back(gameObject()->name() + ":FixedUpdate"); }
};

TEST_F(LifecycleTest, EachPhaseCallsTheComponentsWithItsHookInEnableOrder) {
  auto a = GameObject::Create("a");
  auto b = GameObject::Create("b");
  auto c = GameObject::Create("c");
  auto late = a->AddComponent<LateOnly>();
  b->AddComponent<Plain>();
  b->AddComponent<UpdateLeaf>();
  c->AddComponent<Recorder>();
  auto fixed = GameObject::Create("e")->AddComponent<FixedCopyable>();
  world.Step();
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:FixedUpdate", "e:FixedUpdate", "b:Update", "c:Update", "a:LateUpdate",
                                             "c:LateUpdate"}));

  // Enabled again, a component goes to the end of each list it is in.
  late->SetEnabled(false);
  late->SetEnabled(true);
  auto copy = Instantiate(fixed->gameObject());
  copy->SetName("d");
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:FixedUpdate", "e:FixedUpdate", "d:FixedUpdate", "b:Update", "c:Update",
                                             "c:LateUpdate", "a:LateUpdate"}));
}

// Logs its hooks; its hooks can be said to be idle, and its update may run a call.
class Idler : public Cloneable<Idler> {
 public:
  using Component::kFixedUpdateHook;
  using Component::kLateUpdateHook;
  using Component::kUpdateHook;
  void SetIdle(std::uint8_t hooks) { SetIdleFrameHooks(hooks); }
  std::function<void()> onUpdate;

 protected:
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override {
    Log("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Log("LateUpdate"); }

 private:
  void Log(const char* hook) { g_calls->push_back(gameObject()->name() + ":" + hook); }
};

TEST_F(LifecycleTest, IdleHooksAreSkippedAndWakeInTheirPlace) {
  auto a = GameObject::Create("a")->AddComponent<Idler>();
  auto b = GameObject::Create("b")->AddComponent<Idler>();
  auto c = GameObject::Create("c")->AddComponent<Idler>();
  b->SetIdle(Idler::kUpdateHook | Idler::kLateUpdateHook);
  c->SetIdle(Idler::kFixedUpdateHook);
  world.Step();
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "c:Update", "a:LateUpdate",
                                             "c:LateUpdate"}));

  // Woken during a phase, a later component runs in that phase already, in its own place; one put
  // to idle during it is skipped at once.
  a->onUpdate = [&] {
    b->SetIdle(0);
    c->SetIdle(Idler::kUpdateHook | Idler::kLateUpdateHook);
  };
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate",
                                             "b:LateUpdate"}));
  // Idle hooks stay idle while disabled and enabled again.
  a->onUpdate = nullptr;
  c->SetEnabled(false);
  c->SetEnabled(true);
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate", "a:Update", "b:Update",
                                             "a:LateUpdate", "b:LateUpdate"}));
}

// Over many components (several words of the loop's running bits) with most of them resting, the
// Update pass calls exactly the awake ones in enable order, frame after frame: rests and wakes set
// between frames or by a component's update (a later one then counts in this pass, an earlier one
// from the next), components destroyed (the list compacted) and added.
TEST_F(LifecycleTest, ManyRestingHooksLeaveTheAwakeOnesInTheirOrder) {
  struct Entry {
    Ref<Idler> idler;
    std::string name;
    bool idle = false;
  };
  std::vector<Entry> order;  // enable order
  int made = 0;
  auto add = [&](bool idle) {
    Entry e{GameObject::Create("n" + std::to_string(made++))->AddComponent<Idler>(), "", idle};
    e.name = e.idler->gameObject()->name();
    e.idler->SetIdle(idle ? Idler::kUpdateHook : 0);
    order.push_back(e);
  };
  for (int i = 0; i < 200; ++i) add(i % 5 != 0);
  world.Step();
  std::uint32_t seed = 12345;
  auto next = [&](std::uint32_t below) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % below;
  };
  for (int frame = 0; frame < 40; ++frame) {
    for (int k = 0; k < 12; ++k) {
      Entry& e = order[next(static_cast<std::uint32_t>(order.size()))];
      e.idle = !e.idle;
      e.idler->SetIdle(e.idle ? Idler::kUpdateHook : 0);
    }
    // One awake component flips others, before and after it, during its update.
    const std::size_t driver = next(static_cast<std::uint32_t>(order.size()));
    order[driver].idle = false;
    order[driver].idler->SetIdle(0);
    std::vector<std::size_t> flipped;
    for (int k = 0; k < 6; ++k) flipped.push_back(next(static_cast<std::uint32_t>(order.size())));
    std::sort(flipped.begin(), flipped.end());
    flipped.erase(std::unique(flipped.begin(), flipped.end()), flipped.end());
    std::erase(flipped, driver);
    order[driver].idler->onUpdate = [&order, flipped] {
      for (std::size_t f : flipped) order[f].idler->SetIdle(order[f].idle ? 0 : Idler::kUpdateHook);
    };
    std::vector<std::string> want;
    std::vector<bool> idle;
    for (const Entry& e : order) idle.push_back(e.idle);
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (idle[i]) continue;
      want.push_back(order[i].name + ":Update");
      if (i == driver)
        for (std::size_t f : flipped) idle[f] = !idle[f];
    }
    calls.clear();
    world.Step();
    std::vector<std::string> got;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(got),
                 [](const std::string& c) { return c.ends_with(":Update"); });
    ASSERT_EQ(got, want) << "frame " << frame;
    order[driver].idler->onUpdate = nullptr;
    for (std::size_t f : flipped) order[f].idle = !order[f].idle;
    // Some leave (holes, compacted after the frame) and some come.
    for (int k = 0; k < 3; ++k) {
      const std::size_t gone = next(static_cast<std::uint32_t>(order.size()));
      DestroyImmediate(order[gone].idler->gameObject());
      order.erase(order.begin() + static_cast<std::ptrdiff_t>(gone));
    }
    for (int k = 0; k < 2; ++k) add(next(2) == 0);
    world.Step();  // the new ones start
  }
}

// Components leaving the loops leave holes, which stay until they are half of a list: with few
// holes, with half and with more (removed then), rests, wakes and starts reach each remaining
// component's own entry, and the calls keep enable order.
TEST_F(LifecycleTest, ComponentsKeepTheirPlacesWhileHolesStayAndOnceTheyGo) {
  constexpr int kCount = 20;
  auto updates = [&] {
    std::vector<std::string> got;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(got),
                 [](const std::string& c) { return c.ends_with(":Update"); });
    return got;
  };
  for (const int removed : {1, 9, 10, 11, 19}) {
    SCOPED_TRACE("removed " + std::to_string(removed));
    const std::string tag = std::to_string(removed) + "-";
    std::vector<Ref<Idler>> all;
    for (int i = 0; i < kCount; ++i) all.push_back(GameObject::Create(tag + std::to_string(i))->AddComponent<Idler>());
    world.Step();
    // Spread over the list; every other one destroyed, the rest disabled.
    std::vector<Ref<Idler>> kept, disabled;
    for (int i = 0, gone = 0; i < kCount; ++i) {
      if ((i * 7) % kCount >= removed) {
        kept.push_back(all[static_cast<std::size_t>(i)]);
      } else if (gone++ % 2 == 0) {
        DestroyImmediate(all[static_cast<std::size_t>(i)]->gameObject());
      } else {
        all[static_cast<std::size_t>(i)]->SetEnabled(false);
        disabled.push_back(all[static_cast<std::size_t>(i)]);
      }
    }
    std::vector<std::string> want;
    for (std::size_t k = 0; k < kept.size(); ++k) {
      if (k % 2 == 1)
        kept[k]->SetIdle(Idler::kUpdateHook);
      else
        want.push_back(kept[k]->gameObject()->name() + ":Update");
    }
    auto late = GameObject::Create(tag + "late")->AddComponent<Idler>();
    want.push_back(tag + "late:Update");
    calls.clear();
    world.Step();
    EXPECT_EQ(updates(), want);

    // Woken, the rested ones run in their places again; the disabled ones come back at the end.
    want.clear();
    for (const auto& k : kept) {
      k->SetIdle(0);
      want.push_back(k->gameObject()->name() + ":Update");
    }
    want.push_back(tag + "late:Update");
    for (const auto& d : disabled) {
      d->SetEnabled(true);
      want.push_back(d->gameObject()->name() + ":Update");
    }
    calls.clear();
    world.Step();
    EXPECT_EQ(updates(), want);
    for (const auto& k : kept) DestroyImmediate(k->gameObject());
    for (const auto& d : disabled) DestroyImmediate(d->gameObject());
    DestroyImmediate(late->gameObject());
  }
}

// The loops keep the idle marks in their own lists: a mark set after earlier components left the
// lists (moving the later ones down) still reaches the right place, and marks set while a
// component is out of the lists hold when it comes back.
TEST_F(LifecycleTest, IdleMarksFollowComponentsMovedInTheLoops) {
  auto a = GameObject::Create("a")->AddComponent<Idler>();
  auto b = GameObject::Create("b")->AddComponent<Idler>();
  auto c = GameObject::Create("c")->AddComponent<Idler>();
  auto d = GameObject::Create("d")->AddComponent<Idler>();
  world.Step();
  a->SetEnabled(false);
  b->gameObject()->SetActive(false);
  d->SetIdle(Idler::kUpdateHook);
  c->SetIdle(Idler::kFixedUpdateHook | Idler::kLateUpdateHook);
  b->SetIdle(Idler::kFixedUpdateHook | Idler::kUpdateHook | Idler::kLateUpdateHook);
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"d:FixedUpdate", "c:Update", "d:LateUpdate"}));

  a->SetEnabled(true);
  b->gameObject()->SetActive(true);
  c->SetIdle(0);
  a->SetIdle(Idler::kFixedUpdateHook);
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:FixedUpdate", "d:FixedUpdate", "c:Update", "a:Update", "c:LateUpdate",
                                             "d:LateUpdate", "a:LateUpdate"}));
}

// A pass reaches a component at its place in the Update list, idle or not; the frame times of the
// passes come back in order, whatever runs they were kept in.
TEST_F(LifecycleTest, UpdatePassesReachEachPlaceInTurnWithTheirFrameTimes) {
  auto a = GameObject::Create("a")->AddComponent<Idler>();
  auto b = GameObject::Create("b")->AddComponent<Idler>();
  auto c = GameObject::Create("c")->AddComponent<Idler>();
  world.Step();
  b->SetIdle(Idler::kUpdateHook);
  const std::uint64_t start = detail::UpdatePassesBy(b.get());
  std::vector<std::uint64_t> seen;
  a->onUpdate = [&] { seen.push_back(detail::UpdatePassesBy(b.get()) - start); };
  c->onUpdate = [&] { seen.push_back(detail::UpdatePassesBy(b.get()) - start); };
  const float frames[] = {1.f / 30.f, 1.f / 30.f, 0.05f, 0.f, 1.f / 30.f};
  for (const float seconds : frames) world.Step(1, seconds);
  EXPECT_EQ(seen, (std::vector<std::uint64_t>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5}));
  EXPECT_EQ(detail::UpdatePassesBy(b.get()) - start, 5u);
  std::vector<float> times;
  auto take = [&](float scaled, float, std::uint64_t count) { times.insert(times.end(), count, scaled); };
  detail::ForEachUpdatePassRun(start, start + 5, take);
  EXPECT_EQ(times, (std::vector<float>(std::begin(frames), std::end(frames))));
  times.clear();
  detail::ForEachUpdatePassRun(start + 2, start + 4, take);
  EXPECT_EQ(times, (std::vector<float>{0.05f, 0.f}));
}

// Runs a set hook in one phase; records the others' calls.
// The per-frame lookup finds what GetComponent finds: the first live component of the kind, a
// derived one included, none once the kind's only one is being destroyed.
TEST_F(LifecycleTest, FindComponentByTypeFindsWhatGetComponentFinds) {
  auto go = GameObject::Create("kinds");
  auto plain = go->AddComponent<Plain>();
  auto leaf = go->AddComponent<UpdateLeaf>();
  auto base = go->AddComponent<UpdateBase>();
  const auto same = [&] {
    EXPECT_EQ(FindComponentByType<UpdateBase>(*go), go->GetComponent<UpdateBase>().get());
    EXPECT_EQ(FindComponentByType<Plain>(*go), go->GetComponent<Plain>().get());
    EXPECT_EQ(FindComponentByType<Behaviour>(*go), go->GetComponent<Behaviour>().get());
    EXPECT_EQ(FindComponentByType<Single>(*go), nullptr);
  };
  same();
  EXPECT_EQ(FindComponentByType<UpdateBase>(*go), leaf.get());
  Destroy(leaf);
  same();
  EXPECT_EQ(FindComponentByType<UpdateBase>(*go), base.get());
  Destroy(plain);
  same();
  EXPECT_EQ(FindComponentByType<Plain>(*go), nullptr);
  world.Step();
  same();
}

class PhaseDriver : public Behaviour {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    g_calls->push_back(gameObject()->name() + ":Update");
    if (onUpdate) onUpdate();
  }
};

// Each phase list keeps its own holes and indices: a change made during one phase shows in the
// phases after it, and a stored index made stale by a compaction is still found.
TEST_F(LifecycleTest, PhaseListsFollowEnableDisableAndDestroyDuringAPhase) {
  auto a = GameObject::Create("a")->AddComponent<PhaseDriver>();
  auto b = GameObject::Create("b")->AddComponent<LateOnly>();
  auto c = GameObject::Create("c")->AddComponent<Recorder>();
  auto d = GameObject::Create("d")->AddComponent<LateOnly>();
  world.Step();

  // During Update: c (later in the Update list) is switched off and b's object destroyed; d is
  // switched off and on again, so it moves to the end of the LateUpdate list.
  a->onUpdate = [&] {
    c->SetEnabled(false);
    DestroyImmediate(b->gameObject());
    d->SetEnabled(false);
    d->SetEnabled(true);
  };
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:FixedUpdate", "a:Update", "c:OnDisable", "d:LateUpdate"}));
  EXPECT_TRUE(b == nullptr);

  // c back on goes to the end of its three lists; the compaction after the last frame moved d
  // down in the LateUpdate list, and switching d off must still take it out.
  a->onUpdate = [&] { d->SetEnabled(false); };
  calls.clear();
  c->SetEnabled(true);
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:OnEnable", "c:FixedUpdate", "a:Update", "c:Update", "c:LateUpdate"}));
  a->onUpdate = nullptr;
  d->SetEnabled(true);
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:FixedUpdate", "a:Update", "c:Update", "c:LateUpdate", "d:LateUpdate"}));
}

// Components enabled during a frame wait for their start in every phase, though the lists moved
// meanwhile; started, they run in their own place, an idle hook staying idle.
TEST_F(LifecycleTest, ComponentsEnabledDuringAFrameRunOnceStartedInTheirPlace) {
  auto a = GameObject::Create("a")->AddComponent<PhaseDriver>();
  auto gone = GameObject::Create("gone")->AddComponent<Recorder>();
  GameObject::Create("z")->AddComponent<Recorder>();
  world.Step();
  a->onUpdate = [&] {
    GameObject::Create("b")->AddComponent<Recorder>();
    GameObject::Create("i")->AddComponent<Idler>()->SetIdle(Idler::kUpdateHook);
    DestroyImmediate(gone->gameObject());  // the compaction after the phase moves the new ones down
  };
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"gone:FixedUpdate", "z:FixedUpdate", "a:Update", "b:Awake", "b:OnEnable",
                                             "gone:OnDisable", "gone:OnDestroy", "z:Update", "z:LateUpdate"}));
  a->onUpdate = nullptr;
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"b:Start", "z:FixedUpdate", "b:FixedUpdate", "i:FixedUpdate", "a:Update",
                                             "z:Update", "b:Update", "z:LateUpdate", "b:LateUpdate", "i:LateUpdate"}));
}

// A destroy asked for during a phase (of an object, or of one component) stops the object's
// later hooks at once, in this phase and the ones after it, though it lives to the frame's end.
TEST_F(LifecycleTest, ADestroyAskedForDuringAPhaseStopsTheLaterHooksAtOnce) {
  auto a = GameObject::Create("a")->AddComponent<PhaseDriver>();
  auto parent = GameObject::Create("p");
  auto child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>();
  auto other = GameObject::Create("o")->AddComponent<Recorder>();
  world.Step();
  a->onUpdate = [&] {
    Destroy(parent.get());
    Destroy(other.get());
  };
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:FixedUpdate", "o:FixedUpdate", "a:Update", "c:OnDisable", "c:OnDestroy",
                                             "o:OnDisable", "o:OnDestroy"}));
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheLoopGoesOn) {
  struct Thrower : Behaviour {
    int updates = 0;
    void Update() override {
      ++updates;
      throw std::runtime_error("boom in update");
    }
  };
  auto t = GameObject::Create("t")->AddComponent<Thrower>();
  auto r = GameObject::Create("r")->AddComponent<Recorder>();
  world.Step(2);
  EXPECT_EQ(t->updates, 2);
  EXPECT_EQ(r->updateCount, 2);
  EXPECT_TRUE(world.HasLog(LogType::Exception, "boom in update"));
}

TEST_F(LifecycleTest, InstantiateMakesAnIndependentCopy) {
  auto root = GameObject::Create("root");
  root->SetTag("Enemy");
  root->transform()->SetLocalPosition({1, 2, 0});
  auto child = GameObject::Create("child", root->transform());
  child->SetActive(false);
  auto rec = root->AddComponent<Recorder>();
  rec->value = 7;
  rec->target = child;
  calls.clear();

  auto copy = Instantiate(root);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "root(Clone)");
  EXPECT_EQ(copy->tag(), "Enemy");
  EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 0));
  auto copyRec = copy->GetComponent<Recorder>();
  ASSERT_TRUE(copyRec);
  EXPECT_NE(copyRec, rec);
  EXPECT_EQ(copyRec->value, 7);
  Transform* copyChild = copy->transform()->Find("child");
  ASSERT_NE(copyChild, nullptr);
  EXPECT_FALSE(copyChild->gameObject()->activeSelf());
  EXPECT_EQ(copyRec->target.get(), copyChild->gameObject());  // refs into the tree follow the copy
  EXPECT_EQ(calls, (std::vector<std::string>{"root(Clone):Awake", "root(Clone):OnEnable"}));

  copyRec->value = 9;
  copy->transform()->SetLocalPosition({5, 5, 0});
  EXPECT_EQ(rec->value, 7);
  EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 0));
  DestroyImmediate(copy);
  EXPECT_TRUE(root);
  EXPECT_TRUE(child);
}

TEST_F(LifecycleTest, InstantiateOfAWideTreeMapsEveryRefToItsCopy) {
  // Refs point forward, backward, up and out of the tree: each into the tree must follow the copy.
  auto outside = GameObject::Create("outside");
  auto root = GameObject::Create("root");
  std::vector<Ref<GameObject>> nodes{root};
  for (int i = 0; i < 40; ++i) {
    Transform* parent = nodes[static_cast<std::size_t>(i / 3)]->transform();
    nodes.push_back(GameObject::Create("n" + std::to_string(i), parent));
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    auto rec = nodes[i]->AddComponent<Recorder>();
    rec->value = static_cast<int>(i);
    rec->target = i % 5 == 4 ? outside : nodes[(i * 7 + 3) % nodes.size()];
  }

  auto copy = Instantiate(root);
  ASSERT_TRUE(copy);
  std::vector<GameObject*> copies;
  copy->transform()->Walk([&](Transform& t) { copies.push_back(t.gameObject()); });
  std::vector<GameObject*> originals;
  root->transform()->Walk([&](Transform& t) { originals.push_back(t.gameObject()); });
  ASSERT_EQ(copies.size(), originals.size());
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const auto original = originals[i]->GetComponent<Recorder>();
    const auto copied = copies[i]->GetComponent<Recorder>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->value, original->value);
    EXPECT_EQ(copies[i]->transform()->childCount(), originals[i]->transform()->childCount());
    if (original->target == outside) {
      EXPECT_EQ(copied->target, outside) << i;
      continue;
    }
    const auto at = std::find(originals.begin(), originals.end(), original->target.get());
    ASSERT_NE(at, originals.end());
    EXPECT_EQ(copied->target.get(), copies[static_cast<std::size_t>(at - originals.begin())]) << i;
  }
}

TEST_F(LifecycleTest, ACloneMapAnswersWhatWasAddedAlsoBetweenLookUps) {
  std::vector<Ref<GameObject>> objects;
  for (int i = 0; i < 12; ++i) objects.push_back(GameObject::Create("o" + std::to_string(i)));
  CloneMap map;
  EXPECT_EQ(map.Find(objects[0].get()), nullptr);
  // Added in an order unlike the objects' addresses, looked up while more come.
  for (int i = 11; i >= 6; --i)
    map.Add(objects[static_cast<std::size_t>(i)].get(), objects[static_cast<std::size_t>(11 - i)].get());
  EXPECT_EQ(map.Find(objects[11].get()), objects[0].get());
  EXPECT_EQ(map.Find(objects[0].get()), nullptr);
  map.Add(objects[0].get(), objects[6].get());
  EXPECT_EQ(map.Find(objects[0].get()), objects[6].get());
  for (int i = 11; i >= 6; --i)
    EXPECT_EQ(map.Find(objects[static_cast<std::size_t>(i)].get()), objects[static_cast<std::size_t>(11 - i)].get()) << i;
  EXPECT_EQ(map.Find(objects[3].get()), nullptr);
  EXPECT_EQ(map.Find(nullptr), nullptr);
  // Out-of-tree refs come back as they are.
  EXPECT_EQ(map(objects[3]), objects[3]);
  EXPECT_EQ(map(objects[8]), objects[3]);
}

TEST_F(LifecycleTest, InstantiateOfAComponentWithoutCloneHookLogsAndSkipsIt) {
  struct Plain : Behaviour {};
  auto go = GameObject::Create("plain");
  go->AddComponent<Plain>();
  go->AddComponent<Recorder>();
  auto copy = Instantiate(go);
  EXPECT_TRUE(copy->GetComponent<Recorder>());
  EXPECT_FALSE(copy->GetComponent<Plain>());
  EXPECT_TRUE(world.HasLog(LogType::Error, "has no clone hook"));
}

TEST_F(LifecycleTest, RefsConvertAndCastAndDieWithTheirObject) {
  auto go = GameObject::Create("r");
  Ref<Recorder> rec = go->AddComponent<Recorder>();
  Ref<Behaviour> asBase = rec;
  Ref<Component> asComponent = asBase;
  EXPECT_EQ(asBase, rec);
  EXPECT_EQ(RefCast<Recorder>(asComponent), rec);
  EXPECT_EQ(RefCast<Transform>(asComponent), nullptr);
  DestroyImmediate(go);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(asComponent.get(), nullptr);
  // A new object in the freed slot is not reached through the old handle.
  auto other = GameObject::Create("o");
  other->AddComponent<Recorder>();
  EXPECT_EQ(rec, nullptr);
}

// Refs look their slot up where the slot list lies now: after the list grew (and moved) they
// still reach their objects, and a freed slot reused by a new object stays closed to them.
TEST_F(LifecycleTest, RefsStillResolveAfterTheSlotListGrew) {
  Ref<Recorder> first = GameObject::Create("first")->AddComponent<Recorder>();
  Ref<GameObject> gone = GameObject::Create("gone");
  DestroyImmediate(gone.get());
  std::vector<Ref<GameObject>> made;
  for (int i = 0; i < 3000; ++i) made.push_back(GameObject::Create("n"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameObject()->name(), "first");
  EXPECT_FALSE(gone);
  for (const auto& m : made) ASSERT_TRUE(m);
  EXPECT_EQ(made.back()->name(), "n");
  for (auto& m : made) DestroyImmediate(m.get());
  EXPECT_TRUE(first);
  EXPECT_FALSE(made.front());
}

TEST_F(LifecycleTest, FindObjectOfTypeAnswersTheOldestLiveActiveOne) {
  auto a = GameObject::Create("a");
  auto ra = a->AddComponent<Recorder>();
  auto b = GameObject::Create("b");
  auto rb = b->AddComponent<Recorder>();
  EXPECT_EQ(FindObjectOfType<Recorder>(), ra);
  a->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Recorder>(), rb);
  EXPECT_EQ(FindObjectOfType<Recorder>(true), ra);
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
  Destroy(b);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

// Runs a set hook when destroyed; logs it first.
class DestroyHook : public Behaviour {
 public:
  std::function<void()> onDestroy;

 protected:
  void OnDestroy() override {
    g_calls->push_back(gameObject()->name() + ":OnDestroy");
    if (onDestroy) onDestroy();
  }
};

// A destroy hook that destroys another tree, at once or at the frame's end, while the first is
// being taken down: each tree's hooks run once and nothing is left. Done twice, so the second
// round runs on what the first kept for reuse.
TEST_F(LifecycleTest, DestroyHooksThatDestroyOtherTreesFinishEveryTree) {
  struct Case {
    const char* what;
    bool immediate;      // the first tree by DestroyImmediate, else by Destroy and a frame
    bool hookImmediate;  // the hook destroys the other tree at once, else asks for it
  };
  const Case cases[] = {
      {"immediate, hook immediate", true, true},
      {"immediate, hook asks", true, false},
      {"at the frame's end, hook immediate", false, true},
      {"at the frame's end, hook asks", false, false},
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 2; ++round) {
      const int before = LiveObjectCount();
      auto a = GameObject::Create("a");
      auto a1 = GameObject::Create("a1", a->transform());
      auto a2 = GameObject::Create("a2", a1->transform());
      auto b = GameObject::Create("b");
      auto b1 = GameObject::Create("b1", b->transform());
      for (const auto& g : {a, a2, b, b1}) g->AddComponent<DestroyHook>();
      Ref<GameObject> other = b;
      const bool hookImmediate = c.hookImmediate;
      a1->AddComponent<DestroyHook>()->onDestroy = [other, hookImmediate] {
        if (hookImmediate)
          DestroyImmediate(other);
        else
          Destroy(other);
      };
      world.Step();
      calls.clear();
      if (c.immediate)
        DestroyImmediate(a);
      else
        Destroy(a);
      world.Step();
      const std::vector<std::string> expected =
          hookImmediate
              ? std::vector<std::string>{"a:OnDestroy", "a1:OnDestroy", "b:OnDestroy", "b1:OnDestroy", "a2:OnDestroy"}
              : std::vector<std::string>{"a:OnDestroy", "a1:OnDestroy", "a2:OnDestroy", "b:OnDestroy", "b1:OnDestroy"};
      EXPECT_EQ(calls, expected) << c.what << ", round " << round;
      for (const auto& g : {a, a1, a2, b, b1}) EXPECT_EQ(g, nullptr) << c.what << ", round " << round;
      EXPECT_EQ(LiveObjectCount(), before) << c.what << ", round " << round;
    }
  }
}

// A destroy hook that moves an object out of its own dying tree (to the roots or under a live
// object): the tree's release sees the move, so what was moved lives on, hooks run once.
TEST_F(LifecycleTest, ADestroyHookThatMovesAnObjectOutOfItsDyingTree) {
  struct Case {
    const char* what;
    bool underLive;  // else to the scene's roots
  };
  for (const Case& c : {Case{"to the roots", false}, Case{"under a live object", true}}) {
    const int before = LiveObjectCount();
    auto holder = GameObject::Create("holder");
    auto a = GameObject::Create("a");
    auto a1 = GameObject::Create("a1", a->transform());
    auto a2 = GameObject::Create("a2", a1->transform());
    auto a3 = GameObject::Create("a3", a2->transform());
    for (const auto& g : {a, a2, a3}) g->AddComponent<DestroyHook>();
    Ref<GameObject> moved = a2;
    Transform* to = c.underLive ? holder->transform() : nullptr;
    a1->AddComponent<DestroyHook>()->onDestroy = [moved, to] { moved->transform()->SetParent(to); };
    world.Step();
    calls.clear();
    DestroyImmediate(a);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnDestroy", "a1:OnDestroy", "a2:OnDestroy", "a3:OnDestroy"})) << c.what;
    EXPECT_EQ(a, nullptr) << c.what;
    EXPECT_EQ(a1, nullptr) << c.what;
    ASSERT_NE(a2, nullptr) << c.what;
    ASSERT_NE(a3, nullptr) << c.what;
    EXPECT_EQ(a2->transform()->parent(), to) << c.what;
    EXPECT_EQ(a3->transform()->parent(), a2->transform()) << c.what;
    if (c.underLive) {
      calls.clear();
      DestroyImmediate(holder);
      EXPECT_TRUE(calls.empty()) << c.what;
      EXPECT_EQ(a2, nullptr) << c.what;
      EXPECT_EQ(a3, nullptr) << c.what;
      EXPECT_EQ(LiveObjectCount(), before) << c.what;
    }
  }
}

// Copies Instantiate makes activate together at its end; an Awake among them that instantiates
// again has its own copies activated at once, before the outer ones go on.
class CopyOnAwake : public Cloneable<CopyOnAwake> {
 public:
  static inline GameObject* original = nullptr;

 protected:
  void Awake() override {
    g_calls->push_back(gameObject()->name() + ":Awake");
    if (GameObject* o = std::exchange(original, nullptr)) Instantiate(Ref<GameObject>(o));
  }
};

TEST_F(LifecycleTest, AnInstantiateFromTheAwakeOfACopyActivatesItsOwnCopiesFirst) {
  for (int round = 0; round < 2; ++round) {
    auto source = GameObject::Create("source");
    GameObject::Create("leaf", source->transform())->AddComponent<Recorder>();
    auto outer = GameObject::Create("outer");
    outer->AddComponent<CopyOnAwake>();
    GameObject::Create("second", outer->transform())->AddComponent<Recorder>();
    calls.clear();
    CopyOnAwake::original = source.get();
    auto copy = Instantiate(outer);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer(Clone):Awake", "leaf:Awake", "leaf:OnEnable", "second:Awake",
                                               "second:OnEnable"}))
        << "round " << round;
    EXPECT_EQ(CopyOnAwake::original, nullptr);
    auto inner = GameObject::Find("source(Clone)");
    ASSERT_TRUE(inner) << "round " << round;
    for (const auto& g : {copy, inner, source, outer}) DestroyImmediate(g);
  }
}

TEST_F(LifecycleTest, WorldEndRunsOnDestroyOfEverything) {
  std::vector<std::string> seen;
  g_calls = &seen;
  {
    testing::World w;
    GameObject::Create("w")->AddComponent<Recorder>();
    auto kept = GameObject::Create("kept");
    kept->AddComponent<Recorder>();
    DontDestroyOnLoad(kept);
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), "w:OnDestroy"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "kept:OnDestroy"), seen.end());
  EXPECT_EQ(LiveObjectCount(), 0);
  g_calls = &calls;
}

}  // namespace
}  // namespace engine
