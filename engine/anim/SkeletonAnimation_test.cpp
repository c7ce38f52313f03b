#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/Crossing.h"
#include "engine/anim/RestingSkeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

constexpr const char* kSkeleton = R"({
  "name": "hero",
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 5, "y": 0}
  ],
  "slots": [{"name": "tail", "bone": "root", "attachment": "tail1"}],
  "skins": [
    {"name": "default", "attachments": {"tail": ["tail1", "tail2"]}},
    {"name": "gold", "attachments": {"tail": ["tail_gold"]}}
  ],
  "animations": [
    {"name": "attack", "duration": 1.0,
     "events": [{"name": "hit", "time": 0.35, "int": 7, "float": 0.5, "string": "hand"},
                {"name": "end", "time": 1.0}],
     "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 20}]}},
     "attachments": {"tail": [{"time": 0.5, "name": "tail2"}]}},
    {"name": "idle", "duration": 0.5, "events": [{"name": "step", "time": 0.0}]}
  ]
})";

struct Fixture : ::testing::Test {
  testing::World world;
  Ref<SkeletonAnimation> anim;
  void SetUp() override {
    auto go = GameObject::Create("unit");
    anim = go->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(anim->Load(kSkeleton));
  }
};

struct ScaleCase {
  const char* name;
  float timeScale;
  int expectedFrame;  // frame (1-based, 1/30 s each) whose step crosses 0.35 s of track time
};

class EventTiming : public Fixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(EventTiming, EventFiresInTheTickThatCrossesItsTimeOnce) {
  auto entry = anim->state()->SetAnimation(0, "attack", false);
  ASSERT_TRUE(entry);
  entry->timeScale = GetParam().timeScale;
  std::vector<int> frames;
  SkeletonEvent seen;
  entry->Event.Add([&](TrackEntry&, const SkeletonEvent& e) {
    if (e.name == "hit") {
      frames.push_back(Time::frameCount());
      seen = e;
    }
  });
  const int start = Time::frameCount();
  world.Step(40);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0] - start, GetParam().expectedFrame);
  EXPECT_EQ(seen.intValue, 7);
  EXPECT_FLOAT_EQ(seen.floatValue, 0.5f);
  EXPECT_EQ(seen.stringValue, "hand");
}

// 0.35 s is 10.5 frames at scale 1 and 5.25 frames at scale 2.
INSTANTIATE_TEST_SUITE_P(Scales, EventTiming, ::testing::Values(ScaleCase{"Normal", 1.f, 11}, ScaleCase{"Double", 2.f, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fixture, EndEventFiresBeforeCompleteAndCompleteOnceForOneShot) {
  auto entry = anim->state()->SetAnimation(0, "attack", false);
  std::vector<std::string> order;
  entry->Event.Add([&](TrackEntry&, const SkeletonEvent& e) { order.push_back(e.name); });
  entry->Complete.Add([&](TrackEntry&) { order.push_back("complete"); });
  anim->state()->Complete.Add([&](TrackEntry&) { order.push_back("state-complete"); });
  for (int i = 0; i < 30; ++i) anim->Update(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"hit", "end", "complete", "state-complete"}));
  EXPECT_TRUE(entry->isComplete());
  EXPECT_FLOAT_EQ(entry->animationTime(), 1.f);
}

TEST_F(Fixture, LoopingCompletesEachLoopAndRefiresStartEvents) {
  auto entry = anim->state()->SetAnimation(0, "idle", true);
  int completes = 0, steps = 0;
  entry->Complete.Add([&](TrackEntry&) { ++completes; });
  entry->Event.Add([&](TrackEntry&, const SkeletonEvent&) { ++steps; });
  for (int i = 0; i < 10; ++i) anim->Update(0.2f);  // 2 s: four loops of 0.5 s
  EXPECT_EQ(completes, 4);
  EXPECT_EQ(steps, 5);  // at 0, 0.5, 1.0, 1.5 and 2.0
}

TEST_F(Fixture, LargeStepFiresEveryLoopInOrder) {
  auto entry = anim->state()->SetAnimation(0, "idle", true);
  std::vector<std::string> order;
  entry->Event.Add([&](TrackEntry&, const SkeletonEvent& e) { order.push_back(e.name); });
  entry->Complete.Add([&](TrackEntry&) { order.push_back("complete"); });
  anim->Update(1.25f);
  EXPECT_EQ(order, (std::vector<std::string>{"step", "complete", "step", "complete", "step"}));
}

TEST_F(Fixture, MomentsRunTheHookBeforeCallbacksOnlyWhenSomeoneListens) {
  // A loop of idle crosses its start event and its end; whichever of the four lists listens is
  // called, and the hook runs once before it; with nobody listening it never runs.
  enum Where { kNone, kEntryEvent, kStateEvent, kEntryComplete, kStateComplete };
  for (const Where where : {kNone, kEntryEvent, kStateEvent, kEntryComplete, kStateComplete}) {
    auto go = GameObject::Create("other");
    auto other = go->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(other->Load(kSkeleton));
    AnimationState& state = *other->state();
    auto entry = state.SetAnimation(0, "idle", true);
    int heard = 0;
    if (where == kEntryEvent) entry->Event.Add([&](TrackEntry&, const SkeletonEvent&) { ++heard; });
    if (where == kStateEvent) state.Event.Add([&](TrackEntry&, const SkeletonEvent&) { ++heard; });
    if (where == kEntryComplete) entry->Complete.Add([&](TrackEntry&) { ++heard; });
    if (where == kStateComplete) state.Complete.Add([&](TrackEntry&) { ++heard; });
    int hooks = 0;
    for (int i = 0; i < 3; ++i)
      state.Update(
          0.3f, [](void* n) { ++*static_cast<int*>(n); }, &hooks);
    const bool events = where == kEntryEvent || where == kStateEvent;
    EXPECT_EQ(heard, where == kNone ? 0 : events ? 2 : 1) << where;  // events at 0 and 0.5; one end
    EXPECT_EQ(hooks, where == kNone ? 0 : events ? 2 : 1) << where;
  }
}

TEST_F(Fixture, SeekThenApplyMovesTheBoneAtOnce) {
  auto entry = anim->state()->SetAnimation(0, "attack", false);
  anim->Update(0.f);
  Bone* hand = anim->skeleton()->FindBone("hand");
  ASSERT_TRUE(hand);
  // arm at (10, 0) turned 90 degrees: the hand lies 5 above it.
  EXPECT_NEAR(hand->worldX, 10.f, 1e-4f);
  EXPECT_NEAR(hand->worldY, 5.f, 1e-4f);
  entry->SetTrackTime(0.5f);
  anim->Update(0.f);
  EXPECT_NEAR(hand->worldY, 15.f, 1e-4f);  // arm moved up by 10
  EXPECT_EQ(anim->skeleton()->FindSlot("tail")->attachment, "tail2");
}

TEST_F(Fixture, SeekSkipsJumpedEventsButFiresTheOneAtTheNewTime) {
  auto entry = anim->state()->SetAnimation(0, "attack", false);
  std::vector<std::string> names;
  entry->Event.Add([&](TrackEntry&, const SkeletonEvent& e) { names.push_back(e.name); });
  entry->SetTrackTime(0.35f);
  anim->Update(0.1f);
  entry->SetTrackTime(0.9f);
  anim->Update(0.f);
  EXPECT_EQ(names, (std::vector<std::string>{"hit"}));
}

TEST_F(Fixture, QueuedAnimationStartsWhenThePreviousEnds) {
  anim->state()->SetAnimation(0, "attack", false);
  auto next = anim->state()->AddAnimation(0, "idle", true, 0.f);
  ASSERT_TRUE(next);
  anim->Update(0.9f);
  EXPECT_EQ(anim->state()->GetCurrent(0)->animation()->name, "attack");
  anim->Update(0.2f);
  EXPECT_EQ(anim->state()->GetCurrent(0), next);
  EXPECT_NEAR(next->trackTime(), 0.1f, 1e-5f);
}

TEST_F(Fixture, CallbackThatReplacesTheAnimationStopsTheOldOne) {
  auto entry = anim->state()->SetAnimation(0, "attack", false);
  int oldEvents = 0;
  entry->Event.Add([&](TrackEntry&, const SkeletonEvent& e) {
    ++oldEvents;
    if (e.name == "hit") anim->state()->SetAnimation(0, "idle", true);
  });
  anim->Update(2.f);
  EXPECT_EQ(oldEvents, 1);
  EXPECT_EQ(anim->state()->GetCurrent(0)->animation()->name, "idle");
}

TEST_F(Fixture, DestroyingTheObjectInACallbackIsSafe) {
  auto entry = anim->state()->SetAnimation(0, "attack", false);
  entry->Event.Add([&](TrackEntry&, const SkeletonEvent&) { DestroyImmediate(anim->gameObject()); });
  anim->Update(2.f);
  EXPECT_TRUE(anim == nullptr);
}

TEST_F(Fixture, DestroyingTheObjectFromAnyCallbackEndsTheStepThere) {
  // Whichever callback destroys the object, the step goes no further (the sanitizers catch a
  // freed component being read) and nothing else is called.
  struct Case {
    const char* what;
    int where;  // 0 entry event, 1 state event, 2 entry complete, 3 state complete, 4 update local
  };
  const Case cases[] = {
      {"entry event", 0}, {"state event", 1}, {"entry complete", 2}, {"state complete", 3}, {"update local", 4}};
  for (const Case& c : cases) {
    auto go = GameObject::Create("victim");
    Ref<SkeletonAnimation> victim = go->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(victim->Load(kSkeleton));
    auto entry = victim->state()->SetAnimation(0, "attack", false);
    int after = 0;
    auto kill = [&] { DestroyImmediate(victim->gameObject()); };
    switch (c.where) {
      case 0: entry->Event.Add([&](TrackEntry&, const SkeletonEvent&) { kill(); }); break;
      case 1: victim->state()->Event.Add([&](TrackEntry&, const SkeletonEvent&) { kill(); }); break;
      case 2: entry->Complete.Add([&](TrackEntry&) { kill(); }); break;
      case 3: victim->state()->Complete.Add([&](TrackEntry&) { kill(); }); break;
      default: victim->UpdateLocal.Add([&](SkeletonAnimation&) { kill(); }); break;
    }
    // The state's own callbacks run after the entry's: never once the object is gone.
    if (c.where == 0) victim->state()->Event.Add([&](TrackEntry&, const SkeletonEvent&) { ++after; });
    if (c.where == 2) victim->state()->Complete.Add([&](TrackEntry&) { ++after; });
    victim->Update(2.f);
    EXPECT_TRUE(victim == nullptr) << c.what;
    EXPECT_EQ(after, 0) << c.what;
  }
}

TEST_F(Fixture, LaterTracksPlayAfterTrackZeroAndAClearStopsThemAll) {
  AnimationState& state = *anim->state();
  std::vector<std::string> fired;
  auto record = [&](TrackEntry& e, const SkeletonEvent& ev) {
    fired.push_back(std::to_string(e.trackIndex()) + ":" + ev.name);
  };
  state.Event.Add(record);
  ASSERT_TRUE(state.SetAnimation(2, "attack", false));
  EXPECT_EQ(state.trackCount(), 3);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.CurrentEntry(1), nullptr);
  EXPECT_EQ(state.CurrentEntry(3), nullptr);
  ASSERT_TRUE(state.SetAnimation(0, "attack", false));
  anim->Update(0.4f);
  EXPECT_EQ(fired, (std::vector<std::string>{"0:hit", "2:hit"})) << "tracks in order within a step";
  // Track 1 queued on an empty track waits its delay; then plays after track 0 and before 2.
  ASSERT_TRUE(state.AddAnimation(1, "idle", false, 0.1f));
  EXPECT_EQ(state.trackCount(), 3);
  fired.clear();
  anim->Update(0.2f);
  EXPECT_EQ(fired, (std::vector<std::string>{"1:step"}));
  // A clear from track 0's end fires nothing more on the later tracks in that step.
  state.GetCurrent(0)->Complete.Add([&](TrackEntry&) { state.ClearTracks(); });
  fired.clear();
  anim->Update(1.f);
  EXPECT_EQ(fired, (std::vector<std::string>{"0:end"}));
  EXPECT_EQ(state.trackCount(), 0);
  for (int track = 0; track < 3; ++track) EXPECT_EQ(state.CurrentEntry(track), nullptr) << track;
  // The state plays again from empty.
  ASSERT_TRUE(state.SetAnimation(1, "idle", true));
  EXPECT_EQ(state.trackCount(), 2);
  fired.clear();
  anim->Update(0.f);
  EXPECT_EQ(fired, (std::vector<std::string>{"1:step"}));
}

TEST_F(Fixture, ReloadingInACallbackFinishesTheStepOnTheOldSkeleton) {
  // A reload drops the only shares of the state and skeleton the step works on: they must live
  // until the step ends (the sanitizers catch a freed pair), and the new pair is left unposed.
  struct Case {
    const char* what;
    bool inUpdateLocal;
  };
  for (const Case c : {Case{"event", false}, Case{"update local", true}}) {
    anim->state()->SetAnimation(0, "attack", false);
    const Skeleton* before = anim->skeleton();
    int reloads = 0;
    auto reload = [&] {
      if (reloads++ == 0) {
        ASSERT_TRUE(anim->Load(kSkeleton));
      }
    };
    std::optional<Action<SkeletonAnimation&>::Id> local;
    if (c.inUpdateLocal) {
      local = anim->UpdateLocal.Add([&](SkeletonAnimation&) { reload(); });
    } else {
      anim->state()->GetCurrent(0)->Event.Add([&](TrackEntry&, const SkeletonEvent&) { reload(); });
    }
    anim->Update(0.4f);  // crosses "hit" at 0.35
    EXPECT_EQ(reloads, 1) << c.what;
    EXPECT_NE(anim->skeleton(), before) << c.what;
    EXPECT_EQ(anim->state()->CurrentEntry(0), nullptr) << c.what;
    EXPECT_FLOAT_EQ(anim->skeleton()->FindBone("arm")->worldY, 0.f) << c.what;
    if (local) anim->UpdateLocal.Remove(*local);
    anim->Update(0.1f);  // the new pair runs on its own
  }
}

TEST_F(Fixture, EntryStampChangesExactlyWhenACurrentEntryIsReplaced) {
  AnimationState& state = *anim->state();
  std::vector<std::uint64_t> seen{state.entryStamp()};
  auto changed = [&] {
    const std::uint64_t now = state.entryStamp();
    const bool fresh = std::find(seen.begin(), seen.end(), now) == seen.end();
    seen.push_back(now);
    return fresh;
  };
  state.SetAnimation(0, "idle", true);
  EXPECT_TRUE(changed()) << "set";
  state.AddAnimation(0, "attack", false, 0.f);
  EXPECT_FALSE(changed()) << "queued behind the current entry";
  anim->Update(0.2f);
  EXPECT_FALSE(changed()) << "time only";
  state.CurrentEntry(0)->SetTrackTime(0.1f);
  EXPECT_FALSE(changed()) << "seek";
  anim->Update(0.5f);  // idle ends, the queued attack takes over
  ASSERT_EQ(state.CurrentEntry(0)->animation()->name, "attack");
  EXPECT_TRUE(changed()) << "queue";
  state.AddAnimation(1, "idle", true, 0.f);
  EXPECT_TRUE(changed()) << "added on an empty track";
  state.SetAnimation(0, "nope", true);
  EXPECT_FALSE(changed()) << "unknown animation";
  state.ClearTracks();
  EXPECT_TRUE(changed()) << "clear";
  // Another state (a reload) never starts on a stamp seen before.
  ASSERT_TRUE(anim->Load(kSkeleton));
  EXPECT_TRUE(std::find(seen.begin(), seen.end(), anim->state()->entryStamp()) == seen.end());
}

// The mirror is compared with the stamp after every kind of change a state makes, and after each
// way its state can be replaced or go away.
TEST_F(Fixture, StampMirrorHoldsTheStateStampAfterEveryChange) {
  EntryStampMirror mirror;
  EXPECT_EQ(mirror.stamp(), 0u);
  mirror.Bind(anim->state());
  auto same = [&](const char* what) {
    ASSERT_EQ(mirror.state(), anim->state()) << what;
    EXPECT_EQ(mirror.stamp(), anim->state()->entryStamp()) << what;
  };
  same("bound");
  struct Step {
    const char* what;
    void (*run)(SkeletonAnimation&);
  };
  const Step steps[] = {
      {"set", [](SkeletonAnimation& a) { a.state()->SetAnimation(0, "idle", true); }},
      {"queued", [](SkeletonAnimation& a) { a.state()->AddAnimation(0, "attack", false, 0.f); }},
      {"time", [](SkeletonAnimation& a) { a.Update(0.2f); }},
      {"end of the entry: the queued one takes over", [](SkeletonAnimation& a) { a.Update(0.5f); }},
      {"end of a one-shot", [](SkeletonAnimation& a) { a.Update(2.f); }},
      {"added on an empty track", [](SkeletonAnimation& a) { a.state()->AddAnimation(1, "idle", true, 0.f); }},
      {"mix",
       [](SkeletonAnimation& a) {
         a.state()->SetAnimation(0, "attack", false)->mixDuration = 0.2f;
         a.state()->AddAnimation(0, "idle", true, -0.3f);
         a.Update(0.8f);
       }},
      {"unknown animation", [](SkeletonAnimation& a) { a.state()->SetAnimation(0, "nope", true); }},
      {"set from a callback",
       [](SkeletonAnimation& a) {
         a.state()->SetAnimation(0, "attack", false)->Complete.Add([&a](TrackEntry&) {
           a.state()->SetAnimation(0, "idle", true);
         });
         a.Update(1.5f);
       }},
      {"clear", [](SkeletonAnimation& a) { a.state()->ClearTracks(); }},
      {"reload", [](SkeletonAnimation& a) { ASSERT_TRUE(a.Load(kSkeleton)); }},
      {"set on the new state", [](SkeletonAnimation& a) { a.state()->SetAnimation(0, "idle", true); }},
  };
  for (const Step& step : steps) {
    step.run(*anim);
    same(step.what);
  }

  // A second mirror takes the state over; the first then holds none.
  EntryStampMirror other;
  other.Bind(anim->state());
  EXPECT_EQ(mirror.state(), nullptr);
  EXPECT_EQ(mirror.stamp(), 0u);
  anim->state()->SetAnimation(0, "attack", false);
  EXPECT_EQ(other.stamp(), anim->state()->entryStamp());
  // Initialising without data drops the state: the mirror is unbound, not left on it.
  anim->Initialize(nullptr);
  EXPECT_EQ(other.state(), nullptr);
  EXPECT_EQ(other.stamp(), 0u);

  // A state that goes away unbinds its mirror; a mirror that goes away leaves its state feeding none.
  auto data = SkeletonData::Parse(kSkeleton, nullptr);
  ASSERT_NE(data, nullptr);
  {
    auto state = std::make_shared<AnimationState>(data);
    other.Bind(state.get());
    EXPECT_EQ(other.stamp(), state->entryStamp());
  }
  EXPECT_EQ(other.state(), nullptr);
  EXPECT_EQ(other.stamp(), 0u);
  auto state = std::make_shared<AnimationState>(data);
  {
    EntryStampMirror passing;
    passing.Bind(state.get());
  }
  state->SetAnimation(0, "idle", true);  // writes to no mirror (the sanitizers see any stale one)
  state->HandStampMirrorTo(nullptr);
}

TEST_F(Fixture, CallbacksMayDropTheOnlyShareOfTheirEntry) {
  // The track holds the only share of the entry: the update keeps it alive through the callback.
  struct Case {
    const char* what;
    bool onComplete;
    void (*drop)(AnimationState&);
    const char* after;
  };
  const Case cases[] = {
      {"event clears", false, [](AnimationState& s) { s.ClearTracks(); }, "none"},
      {"event replaces", false, [](AnimationState& s) { s.SetAnimation(0, "idle", true); }, "idle"},
      {"complete clears", true, [](AnimationState& s) { s.ClearTracks(); }, "none"},
      {"complete replaces", true, [](AnimationState& s) { s.SetAnimation(0, "idle", true); }, "idle"},
  };
  for (const Case& c : cases) {
    AnimationState& state = *anim->state();
    state.SetAnimation(0, "idle", true);
    state.AddAnimation(0, "attack", false, 0.f);
    int calls = 0;
    auto callback = [&] {
      ++calls;
      c.drop(state);
    };
    if (c.onComplete) {
      state.GetCurrent(0)->Complete.Add([&](TrackEntry&) { callback(); });
    } else {
      state.GetCurrent(0)->Event.Add([&](TrackEntry&, const SkeletonEvent&) { callback(); });
    }
    anim->Update(0.75f);  // through idle's end into the queued attack
    EXPECT_EQ(calls, 1) << c.what;
    const TrackEntry* now = state.CurrentEntry(0);
    EXPECT_EQ(now == nullptr ? std::string("none") : now->animation()->name, c.after) << c.what;
  }
}

TEST_F(Fixture, BoneWorldValuesFollowEveryRotationBitForBit) {
  // A rotation kept from the last update reuses its cosine and sine; any other one, even -0 after
  // 0, is taken afresh: each pose equals that of a skeleton posed for the first time.
  const float rotations[] = {90.f, 90.f, 0.f, -0.f, 0.f, 33.3f, -33.3f, 360.f, 90.f};
  Skeleton& kept = *anim->skeleton();
  for (const float r : rotations) {
    Skeleton fresh(kept.data());
    for (Skeleton* s : {&kept, &fresh}) {
      s->bones()[1].rotation = r;
      s->bones()[2].rotation = -r;
    }
    for (Bone& b : fresh.bones()) b.rotationKey = ~std::bit_cast<std::uint32_t>(b.rotation);  // nothing kept
    kept.UpdateWorldTransform();
    fresh.UpdateWorldTransform();
    for (std::size_t i = 0; i < kept.bones().size(); ++i) {
      const Bone& a = kept.bones()[i];
      const Bone& b = fresh.bones()[i];
      const float got[] = {a.a, a.b, a.c, a.d, a.worldX, a.worldY};
      const float want[] = {b.a, b.b, b.c, b.d, b.worldX, b.worldY};
      for (std::size_t k = 0; k < std::size(got); ++k)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got[k]), std::bit_cast<std::uint32_t>(want[k]))
            << "rotation " << r << " bone " << i << " value " << k;
    }
  }
}

TEST_F(Fixture, WorldPassRunsWhenABoneWasReachedForWritingOrTheScaleChanged) {
  // Reads and slot changes leave the world values as they are; every writable way to a bone and
  // any other scale bits (-0 after 0 included) take the pass, which then equals a fresh skeleton's.
  struct Case {
    const char* what;
    void (*touch)(Skeleton&);
    bool runs;
  };
  const Case cases[] = {
      {"nothing", [](Skeleton&) {}, false},
      {"const reads",
       [](Skeleton& s) {
         const Skeleton& read = s;
         EXPECT_EQ(read.bones().size(), 3u);
         EXPECT_NE(read.FindBone("arm"), nullptr);
         EXPECT_EQ(read.FindSlot("tail"), &read.slots()[0]);
         EXPECT_TRUE(read.HasAttachment("tail", "tail2"));
         EXPECT_EQ(read.color, Color::white());
       },
       false},
      {"slot and skin", [](Skeleton& s) { EXPECT_TRUE(s.SetAttachment("tail", "tail2")); }, false},
      {"unknown bone", [](Skeleton& s) { EXPECT_EQ(s.FindBone("leg"), nullptr); }, false},
      {"bones()", [](Skeleton& s) { s.bones()[1].rotation = 45.f; }, true},
      {"FindBone", [](Skeleton& s) { s.FindBone("hand")->x = 7.f; }, true},
      {"setup pose", [](Skeleton& s) { s.SetToSetupPose(); }, true},
      {"flip", [](Skeleton& s) { s.scaleX = -1.f; }, true},
      {"negative zero", [](Skeleton& s) { s.scaleY = -0.f; }, true},
  };
  for (const Case& c : cases) {
    Skeleton kept(anim->skeleton()->data());
    kept.scaleY = 0.f;
    kept.UpdateWorldTransform();
    c.touch(kept);
    EXPECT_EQ(kept.UpdateWorldTransformIfPosed(), c.runs) << c.what;
    EXPECT_FALSE(kept.UpdateWorldTransformIfPosed()) << c.what << ": once is enough";
    Skeleton fresh(kept.data());
    fresh.scaleX = kept.scaleX;
    fresh.scaleY = kept.scaleY;
    for (std::size_t i = 0; i < fresh.bones().size(); ++i) {
      const Bone& from = std::as_const(kept).bones()[i];
      Bone& to = fresh.bones()[i];
      to.x = from.x;
      to.y = from.y;
      to.rotation = from.rotation;
      to.scaleX = from.scaleX;
      to.scaleY = from.scaleY;
    }
    fresh.UpdateWorldTransform();
    for (std::size_t i = 0; i < fresh.bones().size(); ++i) {
      const Bone& a = std::as_const(kept).bones()[i];
      const Bone& b = std::as_const(fresh).bones()[i];
      const float got[] = {a.a, a.b, a.c, a.d, a.worldX, a.worldY};
      const float want[] = {b.a, b.b, b.c, b.d, b.worldX, b.worldY};
      for (std::size_t k = 0; k < std::size(got); ++k)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got[k]), std::bit_cast<std::uint32_t>(want[k]))
            << c.what << " bone " << i << " value " << k;
    }
  }
}

TEST_F(Fixture, BonesWrittenInUpdateLocalReachTheWorldValuesWithoutBoneTimelines) {
  // idle moves no bone: the frame's pass runs only because the hook reached one for writing.
  anim->state()->SetAnimation(0, "idle", true);
  float armX = 10.f;
  anim->UpdateLocal.Add([&](SkeletonAnimation& s) { s.skeleton()->FindBone("arm")->x = armX; });
  anim->Update(0.1f);
  const Bone& hand = *std::as_const(*anim->skeleton()).FindBone("hand");
  EXPECT_NEAR(hand.worldX, 10.f, 1e-4f);
  armX = 30.f;
  anim->Update(0.1f);
  EXPECT_NEAR(hand.worldX, 30.f, 1e-4f);
  EXPECT_NEAR(hand.worldY, 5.f, 1e-4f);
}

TEST_F(Fixture, LoopedAnimationTimeIsTheRemainderBitForBit) {
  // Times and lengths that sit on, next to and far past the loop's end, as a long-playing loop
  // reaches them: each wrapped time has the bits of the library's remainder.
  auto entry = anim->state()->SetAnimation(0, "idle", true);
  ASSERT_TRUE(entry);
  const float kUp = std::numeric_limits<float>::infinity();
  const float lengths[] = {0.5f, 1.f / 3.f, 0.7f, 1.2345678f, 1e-3f, 7.f};
  std::vector<float> times = {0.f,        1e-7f,      0.25f, 0.5f,       1.f / 3.f, 0.7f, 1.4f, 2.1f,
                              1.2345678f, 3.7035034f, 1e3f,  12345.678f, 8388608.f, 1e9f, 3e38f};
  for (float t = 0.f; t < 600.f; t = t * 1.37f + 0.0333333f) times.push_back(t);
  for (const float length : lengths) {
    entry->animationEnd = length;
    for (const float base : times) {
      for (const float t : {base, std::nextafter(base, 0.f), std::nextafter(base, kUp)}) {
        entry->SetTrackTime(t);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(entry->animationTime()), std::bit_cast<std::uint32_t>(std::fmod(t, length)))
            << "time " << t << " length " << length;
      }
    }
    for (int k = 1; k < 2000; ++k) {  // exact multiples and their neighbours
      const float t = static_cast<float>(k) * length;
      for (const float u : {t, std::nextafter(t, 0.f), std::nextafter(t, kUp)}) {
        entry->SetTrackTime(u);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(entry->animationTime()), std::bit_cast<std::uint32_t>(std::fmod(u, length)))
            << "time " << u << " length " << length;
      }
    }
  }
}

TEST_F(Fixture, LoopStepsFromAnyEarlierCycleMatchTheDividingWalk) {
  // Each step starts where a step left the entry (so the entry knows that cycle) and ends on, next
  // to or cycles past a loop's end: completes, events and the wrapped time match the walk that
  // divides and the library's remainder.
  auto entry = anim->state()->SetAnimation(0, "idle", true);
  ASSERT_TRUE(entry);
  int completes = 0, events = 0;
  entry->Complete.Add([&](TrackEntry&) { ++completes; });
  entry->Event.Add([&](TrackEntry&, const SkeletonEvent&) { ++events; });
  const float kUp = std::numeric_limits<float>::infinity();
  const float lengths[] = {0.5f, 1.f / 3.f, 0.7f, 1.2345678f, 1e-3f, 7.f};
  for (const float length : lengths) {
    entry->animationEnd = length;
    for (const int k : {0, 1, 2, 3, 7, 100, 4097, 99999, 1 << 20}) {
      const float end = static_cast<float>(k + 1) * length;
      const float froms[] = {static_cast<float>(k) * length, std::nextafter(end, 0.f), end * 0.999f};
      for (const float from : froms) {
        for (const float to : {end, std::nextafter(end, 0.f), std::nextafter(end, kUp), end + length,
                               std::nextafter(end + length, 0.f), end + 2.f * length, end + 5.f * length}) {
          if (!(to >= from)) continue;
          entry->SetTrackTime(from);
          anim->state()->Update(0.f);
          completes = events = 0;
          anim->state()->Update(to - from);
          const float at = entry->trackTime();
          int wantCompletes = 0, wantEvents = 0;
          detail::WalkCrossings(
              from, at, length, true, false, 1, [](std::size_t) { return 0.0; },
              [&](std::size_t) { return ++wantEvents > 0; }, [&] { return ++wantCompletes > 0; });
          EXPECT_EQ(completes, wantCompletes) << "from " << from << " to " << at << " length " << length;
          EXPECT_EQ(events, wantEvents) << "from " << from << " to " << at << " length " << length;
          EXPECT_EQ(std::bit_cast<std::uint32_t>(entry->animationTime()),
                    std::bit_cast<std::uint32_t>(std::fmod(at, length)))
              << "time " << at << " length " << length;
        }
      }
    }
  }
}

TEST_F(Fixture, LoopWalksEndAtTimesPastTheDoublesWholeNumbers) {
  // Past 2^53 (or at infinity) a cycle index no longer grows by one: the walk still ends, after at
  // most the cycles it keeps.
  const double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double prev, cur;
  } cases[] = {{0.0, 1e30}, {1e30, 1e30}, {0x1p60, 0x1p60 + 0x1p12}, {0.0, kInf}, {1e30, kInf}, {kInf, kInf}};
  for (const auto& c : cases) {
    int fired = 0, ends = 0;
    EXPECT_TRUE(detail::WalkCrossings(
        c.prev, c.cur, 1.0, true, false, 1, [](std::size_t) { return 0.0; }, [&](std::size_t) { return ++fired > 0; },
        [&] { return ++ends > 0; }))
        << c.prev << " to " << c.cur;
    EXPECT_LE(fired, 1001) << c.prev << " to " << c.cur;
    EXPECT_LE(ends, 1001) << c.prev << " to " << c.cur;
  }
  // The same through a looping entry whose end is heard.
  auto entry = anim->state()->SetAnimation(0, "idle", true);
  ASSERT_TRUE(entry);
  int completes = 0;
  entry->Complete.Add([&](TrackEntry&) { ++completes; });
  for (const float at : {1e30f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
    entry->SetTrackTime(at);
    anim->state()->Update(0.1f);
    anim->state()->Update(0.1f);
  }
  EXPECT_LE(completes, 6 * 1001);
}

TEST_F(Fixture, StepsOfAnAnimationWithoutEventsCompleteAsTheWalk) {
  // Without events a step mostly calls nothing: looping or not, the completes and the wrapped time
  // still match the walk's, on, next to and past each end.
  ASSERT_TRUE(anim->Load(R"({"bones": [{"name": "root"}], "animations": [{"name": "still", "duration": 1.0}]})"));
  const float kUp = std::numeric_limits<float>::infinity();
  for (const bool loop : {true, false}) {
    auto entry = anim->state()->SetAnimation(0, "still", loop);
    ASSERT_TRUE(entry);
    int completes = 0;
    entry->Complete.Add([&](TrackEntry&) { ++completes; });
    for (const float length : {0.5f, 1.f / 3.f, 1.2345678f, 1e-3f}) {
      entry->animationEnd = length;
      for (const int k : {0, 1, 2, 7, 4097, 1 << 20}) {
        const float end = static_cast<float>(k + 1) * length;
        const float froms[] = {static_cast<float>(k) * length, std::nextafter(end, 0.f), end * 0.999f, end * 0.5f};
        for (const float from : froms) {
          for (const float to : {from, std::nextafter(from, kUp), end, std::nextafter(end, 0.f), std::nextafter(end, kUp),
                                 end + length, end + 2.f * length}) {
            if (!(to >= from)) continue;
            entry->SetTrackTime(from);
            anim->state()->Update(0.f);
            completes = 0;
            anim->state()->Update(to - from);
            const float at = entry->trackTime();
            int want = 0;
            detail::WalkCrossings(
                from, at, length, loop, false, 0, [](std::size_t) { return 0.0; }, [](std::size_t) { return true; },
                [&] { return ++want > 0; });
            EXPECT_EQ(completes, want) << "loop " << loop << " from " << from << " to " << at << " length " << length;
            const float wantTime = loop ? std::fmod(at, length) : std::min(at, length);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(entry->animationTime()), std::bit_cast<std::uint32_t>(wantTime))
                << "loop " << loop << " time " << at << " length " << length;
          }
        }
      }
    }
  }
}

TEST_F(Fixture, UnscaledUpdateRunsWhileTimeScaleIsZero) {
  auto entry = anim->state()->SetAnimation(0, "attack", false);
  Time::SetTimeScale(0.f);
  world.Step(3);
  EXPECT_FLOAT_EQ(entry->trackTime(), 0.f);
  anim->SetUnscaledTime(true);
  world.Step(3);
  EXPECT_NEAR(entry->trackTime(), 0.1f, 1e-5f);
}

TEST_F(Fixture, StateTimeScaleMultipliesEntryTimeScale) {
  auto entry = anim->state()->SetAnimation(0, "attack", false);
  entry->timeScale = 2.f;
  anim->state()->timeScale = 0.5f;
  anim->Update(0.3f);
  EXPECT_NEAR(entry->trackTime(), 0.3f, 1e-6f);
}

TEST_F(Fixture, UpdateLocalRunsAfterApplySoItCanOverrideAttachments) {
  anim->state()->SetAnimation(0, "attack", false);
  anim->UpdateLocal.Add([](SkeletonAnimation& s) { s.skeleton()->SetAttachment("tail", "tail1"); });
  anim->Update(0.8f);  // the animation keys tail2 at 0.5
  EXPECT_EQ(anim->skeleton()->FindSlot("tail")->attachment, "tail1");
}

TEST_F(Fixture, SkinsAndAttachments) {
  Skeleton& sk = *anim->skeleton();
  EXPECT_FALSE(sk.SetAttachment("tail", "tail_gold"));
  EXPECT_FALSE(sk.SetAttachment("nope", "tail1"));
  EXPECT_FALSE(sk.SetSkin("missing"));
  ASSERT_TRUE(sk.SetSkin("gold"));
  EXPECT_TRUE(sk.SetAttachment("tail", "tail_gold"));
  EXPECT_TRUE(sk.SetAttachment("tail", "tail2"));  // the default skin still serves
  EXPECT_TRUE(sk.SetAttachment("tail", ""));
  EXPECT_EQ(sk.FindSlot("tail")->attachment, "");
}

TEST_F(Fixture, FlipAndObjectPlacementReachBoneWorldValues) {
  anim->transform()->SetPosition({100.f, 50.f, 0.f});
  anim->skeleton()->scaleX = -1.f;
  anim->Update(0.f);
  Bone* arm = anim->skeleton()->FindBone("arm");
  EXPECT_NEAR(arm->worldX, -10.f, 1e-4f);
  EXPECT_NEAR(arm->worldScaleX(), 1.f, 1e-5f);
  EXPECT_NEAR(arm->worldRotationX(), 90.f, 1e-3f);
  auto pos = anim->GetBoneWorldPosition("arm");
  ASSERT_TRUE(pos);
  EXPECT_NEAR(pos->x, 90.f, 1e-3f);
  EXPECT_NEAR(pos->y, 50.f, 1e-3f);
  EXPECT_FALSE(anim->GetBoneWorldPosition("tailbone"));
}

TEST_F(Fixture, FindAnimationAndItsEventTimeline) {
  const SkeletonAnimationData* a = anim->FindAnimation("attack");
  ASSERT_TRUE(a);
  ASSERT_EQ(a->events.size(), 2u);
  EXPECT_EQ(a->events[0].name, "hit");
  EXPECT_FLOAT_EQ(a->events[0].time, 0.35f);
  EXPECT_EQ(anim->FindAnimation("Attack"), nullptr);
}

TEST_F(Fixture, UnknownAnimationAndBadTrackAnswerNone) {
  EXPECT_EQ(anim->state()->SetAnimation(0, "fly", true), nullptr);
  EXPECT_EQ(anim->state()->SetAnimation(-1, "idle", true), nullptr);
  EXPECT_EQ(anim->state()->AddAnimation(AnimationState::kMaxTracks, "idle", true, 0.f), nullptr);
  EXPECT_TRUE(world.HasLog(LogType::Error, "animation not found: fly"));
}

TEST_F(Fixture, CloneKeepsDataAndLookButNotTracks) {
  anim->state()->SetAnimation(0, "idle", true);
  anim->skeleton()->color = Color::red();
  anim->SetMaterialShader("Outline");
  auto copy = Instantiate(anim);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->skeleton()->color, Color::red());
  EXPECT_EQ(copy->materialShader(), "Outline");
  EXPECT_EQ(copy->state()->GetCurrent(0), nullptr);
  EXPECT_NE(copy->skeleton(), anim->skeleton());
}

struct BadCase {
  const char* name;
  const char* json;
  const char* error;
};

class BadSkeleton : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSkeleton, IsRefusedWithAReason) {
  std::string error;
  EXPECT_EQ(SkeletonData::Parse(GetParam().json, &error), nullptr);
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSkeleton,
    ::testing::Values(
        BadCase{"NotJson", "{", "skeleton"}, BadCase{"NoBones", R"({"bones": []})", "at least one bone"},
        BadCase{"LateParent", R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}, {"name": "c", "parent": "a"}]})",
                "not an earlier bone"},
        BadCase{"WrongType", R"({"bones": [{"name": "a", "x": "1"}]})", "'x' must be a number"},
        BadCase{
            "EventAfterEnd",
            R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1, "events": [{"name": "e", "time": 2}]}]})",
            "after the end"},
        BadCase{"UnknownBoneKeys", R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "bones": {"b": {}}}]})",
                "unknown bone"},
        BadCase{
            "UnsortedKeys",
            R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "bones": {"a": {"rotate": [{"time": 1}, {"time": 0}]}}}]})",
            "time order"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Idle skeletons ----

// Animations that move nothing: a loop, a one-shot, and one with an event.
constexpr const char* kStillSkeleton = R"({
  "name": "still",
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "walk", "duration": 0.5},
    {"name": "pose", "duration": 0.4},
    {"name": "hit", "duration": 0.6, "events": [{"name": "strike", "time": 0.3}]}
  ]
})";

// Runs a call in the frame's Update, at its place in the list.
class Probe : public Behaviour {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

std::string Bits(float v) { return std::to_string(std::bit_cast<std::uint32_t>(v)); }

// What a reader sees of track 0, to the bit.
std::string Seen(SkeletonAnimation& a) {
  const TrackEntry* e = a.state()->CurrentEntry(0);
  if (!e) return "none";
  return e->animation()->name + " " + Bits(e->trackTime()) + " " + Bits(e->animationTime()) +
         (e->isComplete() ? " complete" : "");
}

// What the resting reads answer, then what a waking read sees.
void RestingReads(SkeletonAnimation& a, std::vector<std::string>& log) {
  const SkeletonAnimationData* playing = CurrentAnimation(a, 0);
  log.push_back(std::string(playing != nullptr ? playing->name : "none") + " " +
                Bits(CurrentTimeScale(a, 0).value_or(-1.f)) + (CurrentAnimation(a, 1) == nullptr ? " one track" : ""));
  log.push_back(Seen(a));
}

struct IdleCase {
  const char* name;
  const char* animation;
  bool loop;
  bool hearComplete;  // a completion listener on the state from the start
  int frame;          // the frame of the change
  bool early;         // made from before the skeletons in the frame (else after)
  int frames;         // frames run in all
  // The change, made on both skeletons alike; what it reads goes to the log.
  std::function<void(SkeletonAnimation&, std::vector<std::string>&)> change;
  bool steady = false;  // every frame 1/30 s long (else every fourth 0.05 s): long runs of equal times
};

// A skeleton the loop may pass over must be seen, heard and read as one that updates every frame:
// a twin with a local-update handler (never idle) plays the same case next to it.
class IdleSkeleton : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdleSkeleton, ActsAsOneUpdatedEveryFrame) {
  const IdleCase& c = GetParam();
  testing::World world;
  std::string where;
  auto before = GameObject::Create("before")->AddComponent<Probe>();
  struct Twin {
    Ref<SkeletonAnimation> anim;
    std::vector<std::string> log;
  };
  Twin twins[2];
  for (int i = 0; i < 2; ++i) {
    Twin& t = twins[i];
    t.anim = GameObject::Create(i == 0 ? "busy" : "lazy")->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(t.anim->Load(kStillSkeleton));
    if (i == 0) t.anim->UpdateLocal.Add([](SkeletonAnimation&) {});
    AnimationState& state = *t.anim->state();
    state.SetAnimation(0, c.animation, c.loop);
    state.Event.Add([&where, &t](TrackEntry& e, const SkeletonEvent& ev) {
      t.log.push_back(where + " event " + ev.name + " at " + Bits(e.trackTime()));
    });
    if (c.hearComplete) {
      state.Complete.Add([&where, &t](TrackEntry& e) { t.log.push_back(where + " complete at " + Bits(e.trackTime())); });
    }
  }
  auto after = GameObject::Create("after")->AddComponent<Probe>();
  int frame = 0, idleFrames = 0;
  auto changeBoth = [&] {
    for (Twin& t : twins)
      if (t.anim) c.change(*t.anim, t.log);
  };
  auto readBoth = [&](const char* when) {
    for (Twin& t : twins)
      if (t.anim) t.log.push_back(std::string(when) + " " + Seen(*t.anim));
  };
  before->onUpdate = [&] {
    where = "frame " + std::to_string(frame);
    if (frame == c.frame && c.early) changeBoth();
    if (frame == c.frame + 1 && !c.early) readBoth("next frame");
  };
  after->onUpdate = [&] {
    if (twins[1].anim && twins[1].anim->idle()) ++idleFrames;
    where = "frame " + std::to_string(frame) + " late";
    if (frame == c.frame && !c.early) changeBoth();
    if (frame == c.frame && c.early) readBoth("same frame");
  };
  for (frame = 1; frame <= c.frames; ++frame) world.Step(1, !c.steady && frame % 4 == 0 ? 0.05f : 1.f / 30.f);
  readBoth("end");
  EXPECT_GT(idleFrames, 0) << "the case never let the skeleton rest";
  EXPECT_EQ(twins[1].log, twins[0].log);
}

const IdleCase kIdleCases[] = {
    {"ReadMidStretchBefore", "walk", true, false, 9, true, 30,
     [](SkeletonAnimation& a, std::vector<std::string>& log) { log.push_back(Seen(a)); }},
    {"ReadMidStretchAfter", "walk", true, false, 9, false, 30,
     [](SkeletonAnimation& a, std::vector<std::string>& log) { log.push_back(Seen(a)); }},
    // The one-shot rests only once its heard end is behind it.
    {"EndOfAOneShotHeard", "pose", false, true, 20, true, 30, [](SkeletonAnimation&, std::vector<std::string>&) {}},
    {"CompletionListenerAddedMidStretch", "pose", false, false, 5, false, 30,
     [](SkeletonAnimation& a, std::vector<std::string>& log) {
       a.state()->GetCurrent(0)->Complete.Add([&log](TrackEntry& e) { log.push_back("complete at " + Bits(e.trackTime())); });
     }},
    {"QueuedEntryWithAnEvent", "walk", true, false, 6, true, 40,
     [](SkeletonAnimation& a, std::vector<std::string>&) { a.state()->AddAnimation(0, "hit", false, 0.f); }},
    {"NewEntryWithAMix", "walk", true, false, 6, false, 30,
     [](SkeletonAnimation& a, std::vector<std::string>&) { a.state()->SetAnimation(0, "pose", false)->mixDuration = 0.2f; }},
    {"StateTimeScaleChanged", "walk", true, false, 7, false, 30,
     [](SkeletonAnimation& a, std::vector<std::string>&) { a.state()->timeScale = 0.5f; }},
    {"EntryTimeScaleChanged", "walk", true, false, 7, true, 30,
     [](SkeletonAnimation& a, std::vector<std::string>&) { a.state()->CurrentEntry(0)->timeScale = 1.7f; }},
    {"UnscaledTimeUnderAGameTimeScale", "walk", true, false, 5, true, 30,
     [](SkeletonAnimation& a, std::vector<std::string>&) {
       a.SetUnscaledTime(true);
       Time::SetTimeScale(0.25f);
     }},
    {"Seek", "walk", true, false, 8, false, 30,
     [](SkeletonAnimation& a, std::vector<std::string>&) { a.state()->CurrentEntry(0)->SetTrackTime(0.1f); }},
    {"PosedAtOnce", "walk", true, false, 8, true, 30, [](SkeletonAnimation& a, std::vector<std::string>&) { a.Update(0.f); }},
    {"DisabledThenEnabled", "walk", true, false, 6, false, 30,
     [](SkeletonAnimation& a, std::vector<std::string>& log) {
       a.SetEnabled(false);
       log.push_back(Seen(a));
       a.SetEnabled(true);
     }},
    {"DeactivatedForTheRest", "walk", true, false, 6, true, 30,
     [](SkeletonAnimation& a, std::vector<std::string>&) { a.gameObject()->SetActive(false); }},
    // Asked to go at the frame's end: it is read after the request, and its update of that frame
    // does not run.
    {"DestroyedMidStretch", "walk", true, false, 10, true, 10,
     [](SkeletonAnimation& a, std::vector<std::string>&) { Destroy(a.gameObject()); }},
    // Only the component goes: it is read before the frame's end, and its update of that frame
    // does not run.
    {"ComponentDestroyedMidStretch", "walk", true, false, 10, true, 10,
     [](SkeletonAnimation& a, std::vector<std::string>&) { Destroy(&a); }},
    // Its own completion takes the skeleton out of the loop within its update: it must not rest
    // then, or it would step that frame again and every frame while hidden.
    {"HiddenByItsOwnCompletion", "walk", true, false, 3, true, 30,
     [](SkeletonAnimation& a, std::vector<std::string>& log) {
       AnimationState* state = a.state();
       GameObject* object = a.gameObject();
       auto id = std::make_shared<Action<TrackEntry&>::Id>();
       *id = state->Complete.Add([state, object, id, &log](TrackEntry& e) {
         log.push_back("hidden at " + Bits(e.trackTime()));
         state->Complete.Remove(*id);
         object->SetActive(false);
       });
     }},
    {"DisabledAndEnabledByItsOwnCompletion", "walk", true, false, 3, true, 30,
     [](SkeletonAnimation& a, std::vector<std::string>& log) {
       AnimationState* state = a.state();
       Ref<SkeletonAnimation> self = &a;
       auto id = std::make_shared<Action<TrackEntry&>::Id>();
       *id = state->Complete.Add([state, self, id, &log](TrackEntry& e) {
         log.push_back("off and on at " + Bits(e.trackTime()));
         state->Complete.Remove(*id);
         self->SetEnabled(false);
         self->SetEnabled(true);
       });
     }},
    // More changes of frame time than the loop keeps: every idle skeleton catches up first.
    {"LongStretchOfChangingFrameTimes", "walk", true, false, 2100, false, 2100,
     [](SkeletonAnimation& a, std::vector<std::string>& log) { log.push_back(Seen(a)); }},
    // A long run of equal frame times is caught up at once.
    {"LongSteadyStretch", "walk", true, false, 1500, false, 1600,
     [](SkeletonAnimation& a, std::vector<std::string>& log) { log.push_back(Seen(a)); }, true},
    // Read on the frames around the one whose step reaches the one-shot's end (0.4 s at 1/30 s).
    {"OneShotReadBeforeItsEndingStep", "pose", false, false, 12, true, 40,
     [](SkeletonAnimation& a, std::vector<std::string>& log) { log.push_back(Seen(a)); }, true},
    {"OneShotReadAfterItsEndingStep", "pose", false, false, 12, false, 40,
     [](SkeletonAnimation& a, std::vector<std::string>& log) { log.push_back(Seen(a)); }, true},
    {"OneShotListenedToOnItsEndingFrame", "pose", false, false, 12, true, 40,
     [](SkeletonAnimation& a, std::vector<std::string>& log) {
       a.state()->Complete.Add([&log](TrackEntry& e) { log.push_back("complete at " + Bits(e.trackTime())); });
     }, true},
    // The resting reads and the tint, made without a catch-up, then a read that wakes: on the frames
    // around a one-shot's ending step, mid-loop, and with the entry's scale set the same or anew.
    {"RestingReadsBeforeAOneShotsEndingStep", "pose", false, false, 12, true, 40, RestingReads, true},
    {"RestingReadsAfterAOneShotsEndingStep", "pose", false, false, 12, false, 40, RestingReads, true},
    {"RestingReadsLongAfterAOneShotEnded", "pose", false, false, 30, true, 40, RestingReads},
    {"RestingReadsMidLoop", "walk", true, false, 9, false, 30, RestingReads},
    {"TintSetMidLoop", "walk", true, false, 9, true, 30,
     [](SkeletonAnimation& a, std::vector<std::string>& log) {
       SetSkeletonTint(a, Color(0.5f, 0.25f, 1.f, 0.75f));
       const SkeletonAnimation& read = a;
       log.push_back(Bits(read.skeleton()->color.g) + " " + Seen(a));
     }},
    {"ScaleSetAsItWasOrAnew", "walk", true, false, 9, true, 30,
     [](SkeletonAnimation& a, std::vector<std::string>& log) {
       log.push_back(Bits(CurrentTimeScale(a, 0).value_or(-1.f)));
       a.state()->CurrentEntry(0)->timeScale = 1.f;
       log.push_back(Seen(a));
       a.state()->CurrentEntry(0)->timeScale = 0.5f;
       log.push_back(Bits(CurrentTimeScale(a, 0).value_or(-1.f)) + " " + Seen(a));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, IdleSkeleton, ::testing::ValuesIn(kIdleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fixture, OnlyAStateThatMovesNothingButTimeRests) {
  // The fixture's idle loop has an event and attack poses bones; a still loop rests.
  anim->state()->SetAnimation(0, "idle", true);
  world.Step(3);
  EXPECT_FALSE(anim->idle());
  auto still = GameObject::Create("still")->AddComponent<SkeletonAnimation>();
  ASSERT_TRUE(still->Load(kStillSkeleton));
  still->state()->SetAnimation(0, "walk", true);
  world.Step(2);
  EXPECT_TRUE(still->idle());
  // A local-update handler brings it back at once, and keeps it in every frame.
  int locals = 0;
  still->UpdateLocal.Add([&](SkeletonAnimation&) { ++locals; });
  EXPECT_FALSE(still->idle());
  world.Step(3);
  EXPECT_EQ(locals, 3);
  EXPECT_FALSE(still->idle());
}

// ---- Moving the times of many steps at once ----

struct MoveCase {
  const char* name;
  const char* animation;  // of kStillSkeleton
  bool loop;
  std::optional<float> seek;
  float stateScale;
  float entryScale;
  float delta;
  std::uint64_t steps;
  bool heard = false;   // a completion listener on the state (a loop then never only moves times)
  bool queued = false;  // "hit", with its event, queued behind
};

// Two states on the same data: one takes the steps one by one, the other at once.
class StillData : public ::testing::Test {
 protected:
  void SetUp() override {
    auto go = GameObject::Create("still");
    auto anim = go->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(anim->Load(kStillSkeleton));
    data = anim->skeleton()->data();
  }
  testing::World world;
  std::shared_ptr<const SkeletonData> data;
};

class MoveTimes : public StillData, public ::testing::WithParamInterface<MoveCase> {};

std::string Seen(const AnimationState& s) {
  const TrackEntry* e = s.CurrentEntry(0);
  if (!e) return "none";
  return e->animation()->name + " " + Bits(e->trackTime()) + " " + Bits(e->animationTime()) +
         (e->isComplete() ? " complete" : "");
}

TEST_P(MoveTimes, GivesWhatTheStepsOneByOneGive) {
  const MoveCase& c = GetParam();
  AnimationState byStep(data), atOnce(data);
  std::vector<std::string> logs[2];
  AnimationState* states[2] = {&byStep, &atOnce};
  std::uint64_t stamps[2];
  for (int i = 0; i < 2; ++i) {
    AnimationState& s = *states[i];
    std::vector<std::string>& log = logs[i];
    s.timeScale = c.stateScale;
    auto entry = s.SetAnimation(0, c.animation, c.loop);
    ASSERT_TRUE(entry);
    entry->timeScale = c.entryScale;
    if (c.seek) entry->SetTrackTime(*c.seek);
    if (c.queued) {
      ASSERT_TRUE(s.AddAnimation(0, "hit", false, 0.f));
    }
    s.Event.Add([&log](TrackEntry& e, const SkeletonEvent& ev) { log.push_back(ev.name + " at " + Bits(e.trackTime())); });
    if (c.heard) s.Complete.Add([&log](TrackEntry& e) { log.push_back("complete at " + Bits(e.trackTime())); });
    stamps[i] = s.entryStamp();
  }
  for (std::uint64_t k = 0; k < c.steps; ++k) byStep.Update(c.delta);
  atOnce.MoveTimes(c.delta, c.steps);
  EXPECT_EQ(Seen(atOnce), Seen(byStep));
  EXPECT_EQ(logs[1], logs[0]);
  EXPECT_EQ(atOnce.entryStamp() != stamps[1], byStep.entryStamp() != stamps[0]);
  // What they go on to do is the same too, heard or not (a first step, a cycle's end).
  for (int i = 0; i < 2; ++i) {
    std::vector<std::string>& log = logs[i];
    states[i]->Complete.Add([&log](TrackEntry& e) { log.push_back("later complete at " + Bits(e.trackTime())); });
    for (int k = 0; k < 40; ++k) states[i]->Update(1.f / 30.f);
  }
  EXPECT_EQ(Seen(atOnce), Seen(byStep));
  EXPECT_EQ(logs[1], logs[0]);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

const MoveCase kMoveCases[] = {
    {"NoStep", "walk", true, std::nullopt, 1.f, 1.f, 1.f / 30.f, 0},
    {"OneStep", "walk", true, std::nullopt, 1.f, 1.f, 1.f / 30.f, 1},
    {"JustPastTheFewAddedUp", "walk", true, std::nullopt, 1.f, 1.f, 1.f / 30.f, 17},
    {"ManyLoops", "walk", true, std::nullopt, 1.f, 1.f, 1.f / 30.f, 5000},
    {"ThroughManyBinades", "walk", true, std::nullopt, 1.f, 1.f, 1.f / 30.f, 200000},
    {"Scaled", "walk", true, 0.2f, 0.75f, 1.3f, 0.05f, 3000},
    {"OneShotFarPastItsEnd", "pose", false, std::nullopt, 1.f, 1.f, 1.f / 60.f, 10000},
    {"OneShotEndHeardLongAgo", "pose", false, 0.5f, 1.f, 1.f, 1.f / 30.f, 500, true},
    {"FromAFreshSeekToTheEnd", "pose", false, 0.4f, 1.f, 1.f, 1.f / 30.f, 40},
    // 1.5 ulps of [1, 2): every sum lies halfway and rounds to the even neighbour.
    {"HalfwaySumsFromAnOddTime", "walk", true, 1.f + 0x1p-23f, 1.f, 1.f, 0x1.8p-23f, 600},
    {"HalfwaySumsFromAnEvenTime", "walk", true, 1.f, 1.f, 1.f, 0x1.8p-23f, 600},
    {"StepBelowHalfAnUlp", "walk", true, 4096.f, 1.f, 1.f, 1e-5f, 1000},
    {"StepOfExactlyHalfAnUlp", "walk", true, 4096.f + 0x1p-11f, 1.f, 1.f, 0x1p-12f, 1000},
    {"AcrossABinadeTop", "walk", true, 0.999f, 1.f, 1.f, 1.f / 30.f, 100},
    {"FromANegativeTime", "walk", true, -0.5f, 1.f, 1.f, 1.f / 30.f, 100},
    {"FromTinyTimes", "walk", true, 1e-40f, 1.f, 1.f, 1e-42f, 100},
    // Times past any loop's count of cycles: on a one-shot.
    {"NearTheTopOfFloat", "pose", false, 1e38f, 1.f, 1.f, 1e36f, 100},
    {"IntoInfinity", "pose", false, 3e38f, 1.f, 1.f, 2e37f, 100},
    {"ZeroScale", "walk", true, 0.3f, 1.f, 0.f, 1.f / 30.f, 100},
    {"NegativeScale", "walk", true, 0.3f, -2.f, 1.f, 1.f / 30.f, 100},
    {"InfiniteScale", "pose", false, 0.3f, kInf, 1.f, 1.f / 30.f, 100},
    {"InfiniteScaleOfNoTime", "walk", true, 0.3f, kInf, 1.f, 0.f, 100},
    {"UndefinedScale", "walk", true, 0.3f, kNaN, 1.f, 1.f / 30.f, 100},
    {"NegativeStep", "walk", true, 0.3f, 1.f, 1.f, -0.1f, 100},
    {"UndefinedStep", "walk", true, 0.3f, 1.f, 1.f, kNaN, 100},
    // Not only times: the steps are taken one by one, with what they fire.
    {"LoopWhoseEndsAreHeard", "walk", true, std::nullopt, 1.f, 1.f, 1.f / 30.f, 100, true},
    {"WithAnEvent", "hit", true, std::nullopt, 1.f, 1.f, 1.f / 30.f, 100},
    {"WithAQueuedEntry", "walk", false, std::nullopt, 1.f, 1.f, 1.f / 30.f, 100, false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, MoveTimes, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StillData, RandomTimesAndStepsMoveAsTheStepsOneByOne) {
  std::mt19937 random(20270101);
  auto bits = [&](std::uint32_t lo, std::uint32_t hi) {
    return std::bit_cast<float>(std::uniform_int_distribution<std::uint32_t>(lo, hi)(random));
  };
  for (int round = 0; round < 3000; ++round) {
    AnimationState byStep(data), atOnce(data);
    // Times from 2^-20 to 2^20 s, steps from 2^-30 to 2^2 s.
    const float start = bits(0x35800000u, 0x49800000u), delta = bits(0x30800000u, 0x40800000u);
    const bool loop = round % 2 == 0;
    const std::uint64_t steps = std::uniform_int_distribution<std::uint64_t>(0, 2000)(random);
    for (AnimationState* s : {&byStep, &atOnce}) s->SetAnimation(0, "walk", loop)->SetTrackTime(start);
    for (std::uint64_t k = 0; k < steps; ++k) byStep.Update(delta);
    atOnce.MoveTimes(delta, steps);
    ASSERT_EQ(Seen(atOnce), Seen(byStep)) << "from " << Bits(start) << " by " << Bits(delta) << " x" << steps;
  }
}

TEST_F(StillData, ReadingTheSkeletonLeavesAnIdleOneResting) {
  auto anim = GameObject::Create("reader")->AddComponent<SkeletonAnimation>();
  ASSERT_TRUE(anim->Load(kStillSkeleton));
  anim->state()->SetAnimation(0, "walk", true);
  anim->transform()->SetPosition(Vector3(3.f, 4.f, 0.f));
  world.Step(2);
  ASSERT_TRUE(anim->idle());
  // A const component gives only the read-only skeleton, which cannot reach a bone for writing.
  static_assert(std::is_same_v<decltype(std::declval<const SkeletonAnimation&>().skeleton()), const Skeleton*>);
  const SkeletonAnimation& reader = *anim;
  const Skeleton* read = reader.skeleton();
  ASSERT_NE(read, nullptr);
  const std::optional<Vector3> world0 = anim->GetBoneWorldPosition("root");
  world.Step(5);
  EXPECT_EQ(reader.skeleton(), read);
  ASSERT_NE(read->FindBone("root"), nullptr);
  EXPECT_EQ(anim->GetBoneWorldPosition("root"), world0);
  EXPECT_TRUE(anim->idle());
  // So do the resting reads and the tint.
  ASSERT_NE(CurrentAnimation(*anim, 0), nullptr);
  EXPECT_EQ(CurrentAnimation(*anim, 0)->name, "walk");
  EXPECT_EQ(CurrentTimeScale(*anim, 0), 1.f);
  EXPECT_EQ(CurrentTimeScale(*anim, 3), std::nullopt);
  SetSkeletonTint(*anim, Color(0.f, 1.f, 0.f, 1.f));
  EXPECT_EQ(reader.skeleton()->color, Color(0.f, 1.f, 0.f, 1.f));
  EXPECT_TRUE(anim->idle());
  // The writable one brings it back.
  anim->skeleton()->color = Color(1.f, 0.f, 0.f, 1.f);
  EXPECT_FALSE(anim->idle());
}

TEST(SkeletonLoad, BadTextLeavesTheComponentWithoutSkeleton) {
  testing::World world;
  auto go = GameObject::Create("u");
  auto anim = go->AddComponent<SkeletonAnimation>();
  EXPECT_FALSE(anim->Load("[1, 2]"));
  EXPECT_FALSE(anim->valid());
  anim->Update(1.f);  // nothing to do, no crash
  EXPECT_TRUE(world.HasLog(LogType::Error, "invalid skeleton"));
}

}  // namespace
}  // namespace engine
