/*
 * Tests the core manager, the time-limit counter and the kill counter against a stepped test world
 * with master data. Counter tests call Action by hand, one call per tick, and read the result from
 * the text object. Core tests step the world instead, because placing a core waits for a load and
 * fading needs ticks to pass. The core manager and the art factory are shared between tests, so
 * the fixture puts both back after each one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/cores/CoreManager.h"
#include "battle/core/cores/GameTimeLimitCounter.h"
#include "battle/hud/TimeLimitText.h"
#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/scene/draw/TimeLimitRedZone.h"
#include "battle/scene/presentation/GameKillCounter.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Text.h"
#include "foundation/draw/GeneralDrawObject.h"
#include "masterdata/MasterDataTestSupport.h"

namespace {

// SetUp installs the factory that gives cores their draw objects, and TearDown clears the manager
// and removes the factory so that no core or art maker leaks into the next test. A test may clear
// either one itself, so both steps have to stand being repeated.
class CoresAndCountersTest : public ::testing::Test {
 protected:
  void SetUp() override { BattleArtFactory::Set(std::make_unique<DrawObjectArtFactory>()); }
  void TearDown() override {
    CoreManager::Instance()->Clear();
    BattleArtFactory::Set(nullptr);
  }
  // Art of another type than GeneralDrawObject fails the cast and counts as not fading.
  static bool Fading(const engine::Ref<BattleArt>& art) {
    const engine::Ref<GeneralDrawObject> draw = engine::RefCast<GeneralDrawObject>(art);
    return draw != nullptr && draw->IsFading();
  }

  // A counter on a shown object with a text below it, as its template gives it.
  static std::shared_ptr<GameTimeLimitCounter> MakeCounter() {
    auto root = engine::GameObject::Create("TimeLimit");
    auto text = engine::GameObject::Create("Text", root->transform());
    text->AddComponent<engine::Text>();
    std::string error;
    // An empty one-second timeline is enough here: the red-zone tests only ask whether the warning
    // plays, not what it draws.
    text->AddComponent<engine::PlayableDirector>()->SetPlayableAsset(
        engine::TimelineAsset::Parse(R"({"name": "red", "duration": 1.0, "tracks": []})", &error));
    auto counter = std::make_shared<GameTimeLimitCounter>(root);
    TimeLimitText::Show(*counter);
    return counter;
  }
  // What the HUD shows on the counter's text.
  static std::string TextOf(const GameTimeLimitCounter& counter) {
    return counter.GetObject()->GetComponentInChildren<engine::Text>(true)->text();
  }

  // Add returns before the core stands, so this steps the world until the list has grown by one. A
  // failed ASSERT leaves only this helper, and the calling test runs on.
  void AddCore(engine::Vector3 pos) {
    const std::size_t before = CoreManager::Instance()->Cores().size();
    CoreManager::Instance()->Add(pos, nullptr);
    ASSERT_TRUE(w.StepUntil([&] { return CoreManager::Instance()->Cores().size() == before + 1; }));
  }

  masterdata_test::MasterDataWorld md;
  // A reference into md, so md has to be declared first: members are initialized in declaration
  // order.
  engine::testing::World& w = md.world;
};

// With 30 ticks to a second, 45 ticks round up to 2 seconds. The text changes between 31 ticks,
// (31 + 29) / 30 = 2, and 30 ticks, 59 / 30 = 1.
TEST_F(CoresAndCountersTest, A45TickLimitCountsDownBySecondsAndFinishesOnce) {
  auto counter = MakeCounter();
  int finished = 0;
  counter->SetData(45, [&] { ++finished; });
  EXPECT_TRUE(counter->IsDoing());
  EXPECT_EQ(TextOf(*counter), "00:02");
  std::vector<std::string> shown;
  // Runs 15 ticks past the limit to show that neither the time nor the finish count moves after
  // zero.
  for (int tick = 0; tick < 60; ++tick) {
    counter->Action();
    shown.push_back(TextOf(*counter));
    if (counter->GetNowTime() == 30) {
      EXPECT_EQ(TextOf(*counter), "00:01");
    }
    if (counter->GetNowTime() == 31) {
      EXPECT_EQ(TextOf(*counter), "00:02");
    }
    // Ticks count from 0, so the 45th Action is tick 44.
    EXPECT_EQ(finished, tick >= 44 ? 1 : 0) << "the finish runs once, in the tick that reaches 0; tick " << tick;
  }
  EXPECT_EQ(shown.back(), "00:00");
  EXPECT_EQ(counter->GetNowTime(), 0);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(counter->IsDoing());
}

// The red zone begins at 59 x 30 = 1770 ticks, the first tick at which the text reads 00:59. The
// loop stops one tick earlier, at 1771, where the warning must still be silent.
TEST_F(CoresAndCountersTest, ALongLimitShowsMinutesAndStartsTheRedZoneAt1770) {
  auto counter = MakeCounter();
  const engine::Ref<TimelineDrawObject> redZone = ShowTimeLimitRedZone(*counter);
  ASSERT_NE(redZone, nullptr) << "the warning sits on the counter's text";
  int told = 0;
  counter->OnRedZone().Add([&] { ++told; });
  counter->SetData(3600, [] {});
  EXPECT_EQ(TextOf(*counter), "02:00");
  EXPECT_FALSE(redZone->IsPlaying());
  while (counter->GetNowTime() > 1771) counter->Action();
  EXPECT_FALSE(redZone->IsPlaying());
  EXPECT_EQ(told, 0);
  counter->Action();
  EXPECT_EQ(counter->GetNowTime(), 1770);
  EXPECT_EQ(TextOf(*counter), "00:59");
  EXPECT_TRUE(redZone->IsPlaying());
  counter->Action();
  // The two calls come from the updates at 1770 and 1769.
  EXPECT_EQ(told, 2) << "told at every update in the last stretch";
  EXPECT_TRUE(redZone->IsPlaying()) << "a playing warning is left to run";
}

TEST_F(CoresAndCountersTest, ACounterWithoutALimitStaysHiddenAndIdle) {
  auto counter = MakeCounter();
  const engine::Ref<TimelineDrawObject> redZone = ShowTimeLimitRedZone(*counter);
  int told = 0;
  counter->OnRedZone().Add([&] { ++told; });
  counter->GetObject()->SetActive(false);
  // The time is 0 here, well inside the red-zone range, so only the hidden object keeps the
  // warning from being raised.
  counter->UpdateText();
  // Without a finish action SetData returns before storing anything, so the 100 never becomes the
  // time and the object stays hidden.
  counter->SetData(100, nullptr);
  EXPECT_FALSE(counter->IsDoing());
  EXPECT_FALSE(counter->GetObject()->activeSelf());
  EXPECT_FALSE(redZone->IsPlaying());
  EXPECT_EQ(told, 0) << "a hidden counter tells nothing";
  counter->Action();
  EXPECT_EQ(counter->GetNowTime(), 0);

  counter->SetData(10, [] {});
  counter->SetData(40, [] {});  // a new limit replaces the running one
  EXPECT_EQ(counter->GetNowTime(), 40);
  EXPECT_TRUE(counter->GetObject()->activeSelf());
  counter->Delete();
  EXPECT_EQ(counter->GetObject(), nullptr);
}

TEST_F(CoresAndCountersTest, CreateWithoutItsTemplateCallsBackWithNone) {
  bool called = false;
  // Starts as a real counter, so that finding null afterwards proves the callback delivered null
  // rather than never having touched it.
  std::shared_ptr<GameTimeLimitCounter> got = MakeCounter();
  ASSERT_TRUE(md.Run(GameTimeLimitCounter::Create(false, [&](std::shared_ptr<GameTimeLimitCounter> c) {
    called = true;
    got = std::move(c);
  })));
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
}

// Both texts are capped by the limit passed with them: 12 stays as it is, while 5000 and 1000 both
// show as 999.
TEST_F(CoresAndCountersTest, TheKillCounterCapsAtTheLimit) {
  auto obj = engine::GameObject::Create("Kill");
  auto kill = obj->AddComponent<GameKillCounter>();
  kill->m_currentKillCountText = engine::GameObject::Create("Now", obj->transform())->AddComponent<engine::Text>();
  kill->m_maxKillCountText = engine::GameObject::Create("Max", obj->transform())->AddComponent<engine::Text>();
  kill->SetKillText(12, 999);
  kill->SetMaxText(5000, 999);
  EXPECT_EQ(kill->m_currentKillCountText->text(), "12");
  EXPECT_EQ(kill->m_maxKillCountText->text(), "999");
  kill->SetKillText(1000, 999);
  EXPECT_EQ(kill->m_currentKillCountText->text(), "999");
}

TEST_F(CoresAndCountersTest, WithoutCoresEveryDistanceIsTheLargestInt) {
  EXPECT_EQ(CoreManager::Instance()->GetCoreDistance({1.f, 2.f, 3.f}), std::numeric_limits<int>::max());
}

TEST_F(CoresAndCountersTest, TheDistanceIsTheTruncatedHundredfoldSquareToTheNearestCore) {
  int placed = 0;
  // Counts only a callback that brings a real object, so a null core would leave the wait below
  // unfulfilled.
  CoreManager::Instance()->Add({3.f, 0.f, 0.f}, [&](engine::Ref<engine::GameObject> core) { placed += core != nullptr; });
  ASSERT_TRUE(w.StepUntil([&] { return placed == 1; }));
  // This core is the nearer one to the origin: the first would give 9 x 100 = 900.
  AddCore({-1.f, 1.f, 5.f});
  EXPECT_EQ(CoreManager::Instance()->GetCoreDistance({0.f, 0.f, 0.f}), 200);  // (1 + 1) x 100
  EXPECT_EQ(CoreManager::Instance()->GetCoreDistance({2.95f, 0.f, 9.f}), 0);  // 0.0025 x 100 = 0.25, z ignored
  const auto& core = CoreManager::Instance()->Cores().front().object;
  EXPECT_TRUE(BattleSizeChangeManager::IsRegistered(core));
  EXPECT_EQ(core->transform()->parent(), CoreManager::Instance()->GetCoreCanvas());
  // Moving the core under the canvas must leave the local position it was placed at unchanged.
  EXPECT_FLOAT_EQ(core->transform()->localPosition().x, 3.f);
}

TEST_F(CoresAndCountersTest, FlashingFadesEveryCoreSixTimesAndStops) {
  AddCore({0.f, 0.f, 0.f});
  AddCore({1.f, 0.f, 0.f});
  CoreManager::Instance()->FlashingCores();
  int draws = 0;
  for (const auto& core : CoreManager::Instance()->Cores()) {
    for (const auto& draw : core.drawObjects) {
      ++draws;
      EXPECT_TRUE(Fading(draw));
    }
  }
  // One draw object per core; the count also keeps the loops from passing over empty lists.
  ASSERT_EQ(draws, 2);
  // The whole flash lasts 6 x 12 = 72 ticks. After 71 it must still run, and two more steps take
  // it past the end.
  w.Step(6 * 12 - 1);
  EXPECT_TRUE(Fading(CoreManager::Instance()->Cores().front().drawObjects.front()));
  w.Step(2);
  for (const auto& core : CoreManager::Instance()->Cores())
    for (const auto& draw : core.drawObjects) EXPECT_FALSE(Fading(draw)) << "six phases of 12 ticks";
}

// The factory is removed before the core is added, because art is made only while a core is being
// placed. The entry must be listed all the same, since distances depend on the object and not on
// its art.
TEST_F(CoresAndCountersTest, WithoutADrawMakerTheCoresStandUndrawnAndFlashingDoesNothing) {
  BattleArtFactory::Set(nullptr);
  AddCore({0.f, 0.f, 0.f});
  const CoreManager::CoreEntry& core = CoreManager::Instance()->Cores().front();
  ASSERT_NE(core.object, nullptr);
  EXPECT_TRUE(core.drawObjects.empty());
  EXPECT_EQ(core.object->GetComponent<GeneralDrawObject>(), nullptr);
  CoreManager::Instance()->FlashingCores();
  w.Step(2);
  EXPECT_EQ(CoreManager::Instance()->GetCoreDistance({0.f, 0.f, 0.f}), 0) << "the rules still see the core";
}

// After clearing, the distance must be back at the largest int, as if no core had ever been
// placed.
TEST_F(CoresAndCountersTest, ClearingForgetsTheCores) {
  AddCore({0.f, 0.f, 0.f});
  CoreManager::Instance()->Clear();
  EXPECT_TRUE(CoreManager::Instance()->Cores().empty());
  EXPECT_EQ(CoreManager::Instance()->GetCoreDistance({}), std::numeric_limits<int>::max());
}

}  // namespace
