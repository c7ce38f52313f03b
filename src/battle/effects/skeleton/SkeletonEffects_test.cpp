/*
 * Tests the bone lookups, the effect components, the sound keeper, the motion tracking and the
 * paused playback on small figures built from JSON. Each test makes its objects in a fresh world,
 * and frames pass when it calls Step, which is also when new components start and marked objects
 * go away. Animation events are not waited for: the tests invoke the figure's event list by hand
 * with events they made. Static values such as the size rate and the time scale outlive a world,
 * so the tests that change them set them back to 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/bones/SkeletonBoneCache.h"
#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/effects/skeleton/SkeletonEffectEvent.h"
#include "battle/effects/skeleton/SkeletonEventSounds.h"
#include "battle/effects/skeleton/SkeletonTemplateTypes.h"
#include "battle/effects/skeleton/TrackingSkeletonMotion.h"
#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "foundation/draw/SkeletonDrawObject.h"

namespace {

// A figure with the standard effect bones; "hand" sits 2 right of the root with x scale 1.5.
const char* kFigureJson = R"({"name": "fig",
 "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 2, "y": 0, "scaleX": 1.5},
           {"name": "EF_target", "parent": "root", "x": 1, "y": 3}, {"name": "EF_Leg", "parent": "root", "y": -1}],
 "animations": [{"name": "idle", "duration": 10.0}, {"name": "win", "duration": 1.0}, {"name": "walk", "duration": 1.0}]})";

// Gives a loaded figure with "idle" looping on track 0, which the motion test later reads back.
// The update by zero seconds brings the figure up to date without moving its clock.
engine::Ref<engine::SkeletonAnimation> MakeFigure(const std::string& name = "fig") {
  auto obj = engine::GameObject::Create(name);
  auto figure = obj->AddComponent<engine::SkeletonAnimation>();
  // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and so does not
  // compile in a function that returns one.
  EXPECT_TRUE(figure->Load(kFigureJson));
  figure->state()->SetAnimation(0, "idle", true);
  figure->Update(0.f);
  return figure;
}

engine::SkeletonEvent Event(std::string name, int value, std::string text) {
  engine::SkeletonEvent e;
  e.name = std::move(name);
  e.intValue = value;
  e.stringValue = std::move(text);
  return e;
}

// The test framework builds a new fixture for each test, so no object of one test's world is met
// in the next.
class SkeletonEffectsTest : public ::testing::Test {
 protected:
  engine::testing::World w;
};

// Components of distinct types, more kinds than the searches keep casts for.
template <int N>
class Marker : public engine::Cloneable<Marker<N>> {};
constexpr int kMarkerKinds = 10;

// Has the behavior of a plain figure but another dynamic type, so a search that compared exact
// types would miss it.
class DerivedFigure : public engine::Cloneable<DerivedFigure, engine::SkeletonAnimation> {};

TEST_F(SkeletonEffectsTest, BoneLookupsAreInUnscaledBattleUnits) {
  // With a rate of 2 the positions are halved and the size is doubled: the hand at x 2 reads 1,
  // and its x scale of 1.5 reads 3.
  BattleSizeChangeManager::SetSizeRate(2.f);
  auto figure = MakeFigure();
  const engine::GameObject& obj = *figure->gameObject();
  EXPECT_FLOAT_EQ(SkeletonBoneSearcher::GetBonePosition(obj, "hand").x, 1.f);
  EXPECT_FLOAT_EQ(SkeletonBoneSearcher::GetBoneSize(obj, "hand"), 3.f);
  // By type: the standard names, halved by the rate.
  EXPECT_FLOAT_EQ(SkeletonBoneSearcher::GetBonePosition(obj, SkeletonBoneSearcher::BoneType::Target).y, 1.5f);
  // The leg bone at y -1 gives -1 / 2 = -0.5.
  EXPECT_FLOAT_EQ(SkeletonBoneSearcher::GetBonePosition(obj, SkeletonBoneSearcher::BoneType::Leg).y, -0.5f);
  // The rate is static and would otherwise carry over into the tests that expect unscaled numbers.
  BattleSizeChangeManager::SetSizeRate(1.f);
}

// The cached lookups (by engine object and by transform, each with its own cache) answer as the
// plain one through every change that moves the first figure found below the object: an earlier
// figure added or moved first, a figure destroyed, another skeleton loaded, the bone missing.
TEST_F(SkeletonEffectsTest, ACachedBoneLookupFollowsTheFirstFigureBelow) {
  using BT = SkeletonBoneSearcher::BoneType;
  auto unit = engine::GameObject::Create("unit");
  unit->transform()->SetLocalPosition({5.f, 0.f, 0.f});
  auto first = MakeFigure("first");
  first->transform()->SetParent(unit->transform(), false);
  // Both caches live through the whole test, so an entry left stale by one step shows up as a
  // difference in the next.
  SkeletonBoneSearcher::BoneCache cache;
  SkeletonBoneSearcher::BoneCache byTransform;
  // Asks for both bones in three ways and compares the cached answers exactly with the plain one.
  // It proves agreement and not a value, so the fixed numbers are checked separately between the
  // steps.
  const auto same = [&](const char* when) {
    for (BT type : {BT::Leg, BT::Target}) {
      const engine::Vector3 plain = SkeletonBoneSearcher::GetBonePosition(*unit, type);
      const engine::Vector3 cached = SkeletonBoneSearcher::GetBonePosition(*unit, type, cache);
      const engine::Vector3 held = SkeletonBoneCache::GetBonePosition(*unit->transform(), type, byTransform);
      EXPECT_EQ(cached.x, plain.x) << when;
      EXPECT_EQ(cached.y, plain.y) << when;
      EXPECT_EQ(held.x, plain.x) << when;
      EXPECT_EQ(held.y, plain.y) << when;
    }
  };
  same("one figure");
  EXPECT_FLOAT_EQ(SkeletonBoneSearcher::GetBonePosition(*unit, BT::Leg, cache).y, -1.f);

  auto second = MakeFigure("second");
  second->transform()->SetParent(unit->transform(), false);
  second->transform()->SetLocalPosition({0.f, 10.f, 0.f});
  same("a later figure");
  // The order among siblings decides which figure is first. The second one stands 10 higher, so
  // the leg moves from -1 to 10 - 1 = 9.
  second->transform()->SetAsFirstSibling();
  same("the later figure moved first");
  EXPECT_FLOAT_EQ(SkeletonBoneSearcher::GetBonePosition(*unit, BT::Leg, cache).y, 9.f);

  ASSERT_TRUE(
      second->Load(R"({"name": "other", "bones": [{"name": "root"}, {"name": "EF_Leg", "parent": "root", "y": -4}]})"));
  second->Update(0.f);
  same("another skeleton loaded");
  // The new skeleton has its leg at -4, on a figure that still stands at 10, which gives 6.
  EXPECT_FLOAT_EQ(SkeletonBoneSearcher::GetBonePosition(*unit, BT::Leg, cache).y, 6.f);
  // A new skeleton of the same data, then one of the first figure's data (its leg at another place).
  second->Initialize(second->skeleton()->data());
  second->Update(0.f);
  same("the same data loaded again");
  // Both figures now share one set of data, so a cache that told figures apart by their data alone
  // could not notice a mix-up.
  second->Initialize(first->skeleton()->data());
  second->Update(0.f);
  same("the first figure's data loaded");
  EXPECT_FLOAT_EQ(SkeletonBoneSearcher::GetBonePosition(*unit, BT::Leg, cache).y, 9.f);

  // Marks the figure component for destruction, which takes effect in the next step. Until then
  // the lookups need to agree with each other; the value is checked after the step.
  engine::Destroy(second);
  same("the front figure marked for destruction");
  w.Step();
  same("the front figure gone");
  EXPECT_FLOAT_EQ(SkeletonBoneSearcher::GetBonePosition(*unit, BT::Leg, cache).y, -1.f);

  // Takes effect at once, so no step is needed before the next lookup.
  engine::DestroyImmediate(first->gameObject());
  same("no figure");
  EXPECT_EQ(SkeletonBoneSearcher::GetBonePosition(*unit, BT::Leg, cache).y, 0.f);
  // This type has no bone name, so the answer is zero with or without a figure.
  EXPECT_EQ(SkeletonBoneSearcher::GetBonePosition(*unit, BT::Default, cache).y, 0.f);
}

// The searches cast a component once per dynamic type: objects with many kinds of components
// before their figure, with a figure of a derived type, or with none, are each answered as such,
// in any order and again.
TEST_F(SkeletonEffectsTest, AFigureIsFoundBehindManyKindsOfComponents) {
  // The fold expression adds Marker<0> to Marker<9> in order. They come before the figure
  // component, so the search has to pass ten other types to reach it.
  const auto addMarkers = [](engine::GameObject& o) {
    [&o]<int... N>(std::integer_sequence<int, N...>) { (o.AddComponent<Marker<N>>(), ...); }
    (std::make_integer_sequence<int, kMarkerKinds>{});
  };
  // Nine rounds go three times through the three kinds, so what the searches remember from one
  // kind is put to use on the others.
  for (int i = 0; i < 9; ++i) {
    auto unit = engine::GameObject::Create("unit");
    addMarkers(*unit);
    const int kind = i % 3;
    if (kind == 0) {
      auto figure = unit->AddComponent<engine::SkeletonAnimation>();
      ASSERT_TRUE(figure->Load(kFigureJson));
      figure->Update(0.f);
    } else if (kind == 1) {
      // The figure hangs on a child 10 higher, behind that child's own markers, so its leg is
      // found at 10 - 1 = 9.
      auto holder = engine::GameObject::Create("holder");
      addMarkers(*holder);
      holder->transform()->SetParent(unit->transform(), false);
      holder->transform()->SetLocalPosition({0.f, 10.f, 0.f});
      auto figure = holder->AddComponent<DerivedFigure>();
      ASSERT_TRUE(figure->Load(kFigureJson));
      figure->Update(0.f);
    }
    // Kind 2 has markers and no figure at all, which has to give zero and not the answer of an
    // earlier round.
    const float expected = kind == 0 ? -1.f : kind == 1 ? 9.f : 0.f;
    EXPECT_FLOAT_EQ(SkeletonBoneSearcher::GetBonePosition(*unit, std::string("EF_Leg")).y, expected) << i;
    engine::DestroyImmediate(unit);
  }
}

// The lookups by name keep the figure found below each object between calls: each change that
// moves the first figure is seen at the next lookup, also for an object made where a destroyed
// one was.
TEST_F(SkeletonEffectsTest, ALookupByNameFollowsTheFirstFigureBelow) {
  auto unit = engine::GameObject::Create("unit");
  auto first = MakeFigure("first");
  first->transform()->SetParent(unit->transform(), false);
  // Reads the position anew on each call, so the checks below always see the state of that moment.
  const auto legY = [&] { return SkeletonBoneSearcher::GetBonePosition(*unit, std::string("EF_Leg")).y; };
  EXPECT_FLOAT_EQ(legY(), -1.f);
  // The same question again with nothing changed: the repeated lookup has to give the same answer
  // as the first.
  EXPECT_FLOAT_EQ(legY(), -1.f);

  auto second = MakeFigure("second");
  second->transform()->SetParent(unit->transform(), false);
  second->transform()->SetLocalPosition({0.f, 10.f, 0.f});
  EXPECT_FLOAT_EQ(legY(), -1.f) << "a later figure";
  second->transform()->SetAsFirstSibling();
  EXPECT_FLOAT_EQ(legY(), 9.f) << "the later figure moved first";
  engine::Destroy(second);
  // The marked figure is passed over before the step that removes it, so the answer falls back to
  // the first figure at once.
  EXPECT_FLOAT_EQ(legY(), -1.f) << "the front figure marked for destruction";
  w.Step();
  EXPECT_FLOAT_EQ(legY(), -1.f) << "the front figure gone";
  // The first figure stands at zero and is alone now, so its new leg position of -4 comes out
  // unchanged.
  ASSERT_TRUE(
      first->Load(R"({"name": "other", "bones": [{"name": "root"}, {"name": "EF_Leg", "parent": "root", "y": -4}]})"));
  first->Update(0.f);
  EXPECT_FLOAT_EQ(legY(), -4.f) << "another skeleton loaded";
  engine::DestroyImmediate(first->gameObject());
  EXPECT_EQ(legY(), 0.f) << "no figure";

  // Objects made and destroyed in turn, each with its figure or without one.
  for (int i = 0; i < 8; ++i) {
    auto owner = engine::GameObject::Create("owner");
    if (i % 2 == 0) {
      auto figure = MakeFigure("fig");
      figure->transform()->SetParent(owner->transform(), false);
      figure->transform()->SetLocalPosition({0.f, static_cast<float>(i), 0.f});
    }
    const float y = SkeletonBoneSearcher::GetBonePosition(*owner, std::string("EF_Leg")).y;
    EXPECT_FLOAT_EQ(y, i % 2 == 0 ? static_cast<float>(i) - 1.f : 0.f) << i;
    engine::DestroyImmediate(owner);
  }
}

TEST_F(SkeletonEffectsTest, MissingPiecesAndNamelessTypesGiveZero) {
  auto figure = MakeFigure();
  // Moved away from the origin, so that a zero below cannot be mistaken for the figure's own
  // position.
  figure->transform()->SetLocalPosition({5.f, 5.f, 0.f});
  auto bare = engine::GameObject::Create("bare");
  using BT = SkeletonBoneSearcher::BoneType;
  for (BT type : {BT::None, BT::Default, BT::Max, BT::EnchantFly}) {
    const engine::Vector3 p = SkeletonBoneSearcher::GetBonePosition(*figure->gameObject(), type);
    EXPECT_EQ(p.x, 0.f) << static_cast<int>(type);
    EXPECT_EQ(p.y, 0.f) << static_cast<int>(type);
  }
  EXPECT_EQ(SkeletonBoneSearcher::GetBonePosition(*bare, "hand").x, 0.f);
  EXPECT_EQ(SkeletonBoneSearcher::GetBoneSize(*bare, "hand"), 0.f);
  EXPECT_EQ(SkeletonBoneSearcher::GetBoneSize(*figure->gameObject(), "nope"), 0.f);
  // A null argument is allowed and gives zero.
  EXPECT_EQ(SkeletonBoneSearcher::GetBoneRotate(nullptr).z, 0.f);
  EXPECT_EQ(SkeletonBoneSearcher::GetBoneTypeName(BT::EnchantGround), "Token_E_Ground");
  EXPECT_EQ(SkeletonBoneSearcher::GetBoneTypeName(BT::Default), "");
}

TEST_F(SkeletonEffectsTest, AnEffectFollowsItsBoneAndSitsItsOffsetLower) {
  auto figure = MakeFigure();
  auto base = figure->gameObject()->AddComponent<SkeletonEffectBase>();
  // One frame passes so that the component has started before an effect is handed to it.
  w.Step();
  auto effect = engine::GameObject::Create("eff");
  // The event text is a list of key:value pairs parted by commas. This one names the bone at (1,
  // 3) and an offset of 0.5, which is subtracted and so ends as a local z of -0.5.
  base->SetupEffect(effect, nullptr, Event("PlayEffect", 1, "Bone:EF_target,Zoffset:0.5"), 0);
  ASSERT_EQ(base->PlayEffects().size(), 1u);
  EXPECT_EQ(base->PlayEffects()[0].BoneName, "EF_target");
  EXPECT_FLOAT_EQ(effect->transform()->position().x, 1.f);
  EXPECT_FLOAT_EQ(effect->transform()->position().y, 3.f);
  EXPECT_FLOAT_EQ(effect->transform()->localPosition().z, -0.5f);
  // The figure moves: the effect follows after the frame.
  figure->transform()->SetLocalPosition({4.f, 0.f, 0.f});
  w.Step();
  // The bone is 1 right of the root, and the root now stands at 4.
  EXPECT_FLOAT_EQ(effect->transform()->position().x, 5.f);
  EXPECT_FLOAT_EQ(effect->transform()->localPosition().z, -0.5f);
  // Destroying the figure takes its effects along.
  engine::Destroy(figure->gameObject());
  w.Step();
  // The Ref reads as null once its object is destroyed.
  EXPECT_EQ(effect, nullptr);
}

TEST_F(SkeletonEffectsTest, AnEffectWithoutABoneStaysPutAndLogsEachPlacement) {
  auto figure = MakeFigure("unit");
  auto base = figure->gameObject()->AddComponent<SkeletonEffectBase>();
  w.Step();
  auto effect = engine::GameObject::Create("eff");
  effect->transform()->SetLocalPosition({7.f, 7.f, 0.f});
  // Neither key names a bone. The bone name stays empty, and the log line is the object's name
  // followed by "Bone:" with nothing after it.
  base->SetupEffect(effect, nullptr, Event("PlayEffect", 1, "Zoffset:abc,Other:1"), 0);
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "unitBone:"));
  // Cleared so that the next check can be met only by a line logged in the following frame.
  w.ClearLogs();
  w.Step();
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "unitBone:"));
  EXPECT_FLOAT_EQ(effect->transform()->localPosition().x, 7.f);
  EXPECT_FLOAT_EQ(effect->transform()->localPosition().z, 0.f);  // a non-number offset counts as 0
}

TEST_F(SkeletonEffectsTest, EffectEventsCopyPoolTemplatesAndSoundsCanBeSilenced) {
  auto figure = MakeFigure("unit");
  auto events = figure->gameObject()->AddComponent<SkeletonEffectEvent>();
  auto pool = engine::GameObject::Create("pool");
  auto tmpl = engine::GameObject::Create("eff3");
  tmpl->transform()->SetParent(pool->transform(), false);
  // The template is hidden, which lets the test see that the copy is switched on by itself.
  tmpl->SetActive(false);
  auto node = engine::GameObject::Create("node");
  events->m_EffectPool = pool->transform();
  events->m_EffectNode = node->transform();
  events->IsInvalidPlaySe = true;
  // The handlers are added when the component starts, so the events below would reach nobody
  // without this frame.
  w.Step();
  engine::TrackEntry entry;
  // The pool has no "eff_3", so the template is found under the second spelling, "eff3".
  figure->state()->Event.Invoke(entry, Event("PlayEffect", 3, "Bone:hand"));
  ASSERT_EQ(events->PlayEffects().size(), 1u);
  EXPECT_TRUE(events->PlayEffects()[0].Object->gameObject()->activeSelf());
  EXPECT_EQ(events->PlayEffects()[0].Object->parent(), node->transform());
  // No template carries the number 9: the failure is logged under the figure's name, and the count
  // of effects stays at 1.
  figure->state()->Event.Invoke(entry, Event("PlayEffect", 9, ""));
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "unit:9"));
  EXPECT_EQ(events->PlayEffects().size(), 1u);
  // Silenced sounds neither play nor complain.
  figure->state()->Event.Invoke(entry, Event("PlaySe", 0, ""));
  EXPECT_FALSE(w.HasLog(engine::LogType::Error, "PlaySe"));
  EXPECT_EQ(events->SoundPlayerList, nullptr);
}

// The keeper the effects name: a figure with effect events keeps what they play, is silenced, and
// its kept sounds are stopped and forgotten; a figure without them keeps nothing.
TEST_F(SkeletonEffectsTest, TheKeeperKeepsSilencesAndStopsAFiguresEventSounds) {
  // Besides the component types, this installs the keeper that Current returns on the next line.
  RegisterSkeletonTemplateTypes();
  const FigureSounds* sounds = FigureSounds::Current();
  ASSERT_EQ(sounds, &SkeletonEventSounds::Instance());
  auto plain = MakeFigure("plain");
  EXPECT_EQ(sounds->Keep(*plain->gameObject()), nullptr);
  EXPECT_FALSE(sounds->HasKept(nullptr));

  auto figure = MakeFigure("cutin");
  auto events = figure->gameObject()->AddComponent<SkeletonEffectEvent>();
  const engine::Ref<engine::Component> keeper = sounds->Keep(*figure->gameObject());
  EXPECT_EQ(keeper, engine::Ref<engine::Component>(events));
  EXPECT_TRUE(events->IsAddListSe);
  EXPECT_FALSE(sounds->HasKept(keeper)) << "nothing played yet";
  events->SoundPlayerList = std::make_unique<std::vector<std::shared_ptr<cSoundPlayer>>>();
  // A null player is enough to fill the list, and stopping skips it.
  events->SoundPlayerList->push_back(nullptr);
  EXPECT_TRUE(sounds->HasKept(keeper));
  sounds->Silence(keeper);
  EXPECT_TRUE(events->IsInvalidPlaySe);
  sounds->StopKept(keeper);
  EXPECT_TRUE(events->SoundPlayerList->empty());
  // Keeping is judged by whether the list exists and not by its length, so an emptied list still
  // counts.
  EXPECT_TRUE(sounds->HasKept(keeper)) << "a stop does not undo the keeping";
}

TEST_F(SkeletonEffectsTest, PlayMotionEventsDriveTheTarget) {
  auto self = MakeFigure("self");
  auto tracking = self->gameObject()->AddComponent<TrackingSkeletonMotion>();
  auto targetObj = MakeFigure("target");
  auto target = SkeletonDrawObject::Create(targetObj->gameObject());
  w.Step();
  engine::TrackEntry entry;
  // Without a target the event is ignored, and the target goes on with "idle".
  self->state()->Event.Invoke(entry, Event("PlayMotion", 0, "win"));  // no target yet
  EXPECT_EQ(targetObj->state()->GetCurrent(0)->animation()->name, "idle");
  tracking->Target(target);
  // One event and what it should do: a value of 1 loops the motion, and 0 plays it once.
  struct Row {
    int loopFlag;
    const char* motion;
    bool loop;
  };
  for (const Row& row : {Row{0, "win", false}, Row{1, "walk", true}}) {
    self->state()->Event.Invoke(entry, Event("PlayMotion", row.loopFlag, row.motion));
    const auto& current = targetObj->state()->GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animation()->name, row.motion);
    EXPECT_EQ(current->loop, row.loop);
  }
}

TEST_F(SkeletonEffectsTest, AStoppedClockAdvancesTheFigureByRealTime) {
  struct Row {
    float timeScale;
    float expected;
  };
  // The first scale lies below the limit of 0.0001, so the figure advances by the full real frame
  // of 1/30 s. The second lies above it, so the figure gets just the scaled time, 0.5 / 30 s, and
  // no extra update on top.
  for (const Row& row : {Row{0.00005f, 1.f / 30.f}, Row{0.5f, 0.5f / 30.f}}) {
    auto figure = MakeFigure();
    figure->gameObject()->AddComponent<SkeletonTimeScaleZeroPlay>();
    w.Step();
    engine::Time::SetTimeScale(row.timeScale);
    const float before = figure->state()->GetCurrent(0)->trackTime();
    w.Step(1, 1.f / 30.f);
    EXPECT_NEAR(figure->state()->GetCurrent(0)->trackTime() - before, row.expected, 1e-4f) << row.timeScale;
    // The scale is static, so it goes back to 1 before the next row sets up its figure.
    engine::Time::SetTimeScale(1.f);
  }
}

}  // namespace
