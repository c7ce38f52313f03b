/*
 * Runs the HUD's timeline behaviours without a director: each test binds a target, builds
 * playables with a chosen local time and calls the graph start, frame, pause and stop methods in
 * the order a timeline would. The gauge tests use recording views that store the values shown and
 * count the level-up events. The fade tests read colours, alphas and active flags from real engine
 * objects. Most tests also cover a behaviour with nothing bound, which must do nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "account/battle/PlayerData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitBasisData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "battle/hud/timeline/cTimelinePlayerGauge.h"
#include "battle/hud/timeline/cTimelineResultUserGauge.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Levels every 100 experience; records what the gauge asked it to show.
class LevelView : public ResultUserParamViewBase {
 public:
  // 150 experience gives 150 / 100 + 1 = level 2. Levels start at 1 for non-negative experience,
  // which matters because the gauge reads a kept level of 0 as nothing shown yet.
  int SetParam(int64_t exp) override {
    shown.push_back(exp);
    return static_cast<int>(exp / 100) + 1;
  }
  void OnFirstLevelupEvent() override { ++firsts; }
  void OnLevelupEvent() override { ++levelups; }
  std::vector<int64_t> shown;
  int firsts = 0;
  int levelups = 0;
};

// Progress is local time over duration, so with the default duration of 1 the time passed in is
// the progress itself.
engine::Playable At(double localTime, double duration = 1.0) {
  engine::Playable p;
  p.localTime = localTime;
  p.duration = duration;
  return p;
}

class TimelineTracksTest : public ::testing::Test {
 protected:
  engine::testing::World w;
};

TEST_F(TimelineTracksTest, PlayerGaugeCountsUpAndFiresLevelUpsAfterTheFirstFrame) {
  auto view = engine::GameObject::Create("view")->AddComponent<LevelView>();
  view->m_before = 150;
  // The gauge reads m_add as the total to end on, not as a gain: the count runs from 150 to 450,
  // not to 600.
  view->m_add = 450;
  cTimelineResultUserGauge gauge;
  gauge.View = view;
  gauge.OnGraphStart(At(0));
  gauge.ProcessFrame(At(0.0), nullptr);  // level 2, kept level 0: no event
  EXPECT_EQ(view->levelups, 0);
  gauge.ProcessFrame(At(0.5), nullptr);  // 300: level 4, two levels in one frame fire once
  EXPECT_EQ(view->shown.back(), 300);
  EXPECT_EQ(view->firsts, 1);
  EXPECT_EQ(view->levelups, 1);
  // Stopped halfway: the graph's stop shows the final total.
  gauge.OnGraphStop(At(0.5));
  // 450 is level 5 after level 4, so the stop fires one more level-up, while the first-level-up
  // event stays at one for the whole graph.
  EXPECT_EQ(view->shown.back(), 450);
  EXPECT_EQ(view->firsts, 1);
  EXPECT_EQ(view->levelups, 2);
}

TEST_F(TimelineTracksTest, PlayerGaugeTotalsAboveSingleFloatPrecisionStayExact) {
  auto view = engine::GameObject::Create("view")->AddComponent<LevelView>();
  // 2^24 + 1 is the smallest positive integer a float cannot hold, so a single-precision count
  // would already show a wrong start value.
  view->m_before = (int64_t{1} << 24) + 1;
  view->m_add = (int64_t{1} << 25) + 3;
  cTimelineResultUserGauge gauge;
  gauge.View = view;
  gauge.OnGraphStart(At(0));
  gauge.CalcParam(0.f);
  EXPECT_EQ(view->shown.back(), (int64_t{1} << 24) + 1);
  gauge.CalcParam(0.5f);
  // The totals differ by 2^24 + 2; half of that is 2^23 + 1, and adding it to 2^24 + 1 gives this
  // value.
  EXPECT_EQ(view->shown.back(), (int64_t{1} << 24) + (int64_t{1} << 23) + 2);
  gauge.CalcParam(1.f);
  EXPECT_EQ(view->shown.back(), (int64_t{1} << 25) + 3);
  // Without a view nothing happens.
  cTimelineResultUserGauge unbound;
  unbound.CalcParam(1.f);
  EXPECT_EQ(unbound.m_exp, 0);
}

TEST_F(TimelineTracksTest, SkeletonFadeMixesTheTintAndEndsOnTheEndColour) {
  auto figure = engine::GameObject::Create("fig")->AddComponent<engine::SkeletonAnimation>();
  ASSERT_TRUE(figure->Load(R"({"name": "f", "bones": [{"name": "root"}]})"));
  cTimelineSkeletonFade fade;
  fade.Skeleton = figure;
  fade.StartColorValue = engine::Color::white();
  fade.EndColorValue = engine::Color::clear();
  // 0.25 of a 0.5 long clip is progress 0.5. All channels are mixed, not just alpha, so red is
  // halved too.
  fade.ProcessFrame(At(0.25, 0.5), nullptr);
  EXPECT_FLOAT_EQ(figure->skeleton()->color.a, 0.5f);
  EXPECT_FLOAT_EQ(figure->skeleton()->color.r, 0.5f);
  fade.ProcessFrame(At(2.0, 0.5), nullptr);  // clamped
  EXPECT_FLOAT_EQ(figure->skeleton()->color.a, 0.f);
  // A different colour is put in first, so the check proves that the pause writes the end colour
  // itself and does not rely on the last frame.
  figure->skeleton()->color = engine::Color::red();
  fade.OnBehaviourPause(At(0.5, 0.5));
  EXPECT_FLOAT_EQ(figure->skeleton()->color.r, 0.f);
}

TEST_F(TimelineTracksTest, MapViewFadeTintsSpritesAndParticlesAndRestartsParticles) {
  auto base = engine::GameObject::Create("map")->AddComponent<cTimelineMapViewFadeBase>();
  auto sprite = engine::GameObject::Create("s")->AddComponent<engine::SpriteRenderer>();
  auto particle = engine::GameObject::Create("p")->AddComponent<engine::ParticleSystem>();
  base->m_fadeObjects = {sprite};
  base->m_fadeParticles = {particle};
  // The system has to be playing beforehand, otherwise the stop at graph start could not be
  // observed.
  particle->Play();
  cTimelineMapViewFade fade;
  fade.FadeBase = base;
  fade.StartColorValue = engine::Color::clear();
  fade.EndColorValue = engine::Color::white();
  fade.OnGraphStart(At(0));
  EXPECT_FALSE(particle->isPlaying());
  fade.ProcessFrame(At(0.5), nullptr);
  EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
  EXPECT_FLOAT_EQ(particle->main.startColor.g, 0.5f);
  // The pause both restarts the particles and sets the sprites to the end colour, although the
  // last frame processed was only halfway.
  fade.OnBehaviourPause(At(1.0));
  EXPECT_TRUE(particle->isPlaying());
  EXPECT_FLOAT_EQ(sprite->color().a, 1.f);
  // A fade with no particle systems only tints the sprites; with no base nothing happens.
  base->m_fadeParticles.clear();
  fade.ProcessFrame(At(0.0), nullptr);
  EXPECT_FLOAT_EQ(sprite->color().a, 0.f);
  cTimelineMapViewFade unbound;
  unbound.ProcessFrame(At(0.5), nullptr);
}

// A parts set whose listed parts are those of its status list that are on.
class PartsSet : public IconFadeBase {
 public:
  engine::Ref<IconObjectFadeBase> Add(bool on) {
    auto object = engine::GameObject::Create("part", transform());
    auto part = object->AddComponent<IconObjectFadeBase>();
    part->m_base = object->AddComponent<engine::CanvasGroup>();
    part->m_status = on;
    all.push_back(part);
    // Rebuilt from all on every call, so listed keeps the order of adding but skips parts that are
    // off. With on, off, on, on, listed[1] is all[2].
    listed.clear();
    for (const auto& p : all) {
      if (p->m_status) listed.push_back(p);
    }
    return part;
  }
  // Counts the parts that are off as well, so it can be larger than the size of GetFadeObjects: 4
  // against 3 in the test below.
  int GetObjects() const override { return static_cast<int>(all.size()); }
  const std::vector<engine::Ref<IconObjectFadeBase>>& GetFadeObjects() const override { return listed; }
  // The index of the one part shown, -1 when not exactly one is.
  int Shown() const {
    int shown = -1;
    for (std::size_t i = 0; i < listed.size(); ++i) {
      if (!listed[i]->m_base->gameObject()->activeSelf()) continue;
      if (shown != -1) return -1;
      shown = static_cast<int>(i);
    }
    return shown;
  }
  std::vector<engine::Ref<IconObjectFadeBase>> all, listed;
};

TEST_F(TimelineTracksTest, IconFadeCyclesTheListedPartsOneClipEndAtATime) {
  auto controller = engine::GameObject::Create("controller")->AddComponent<cTimelineIconPartsFadeController>();
  auto three = engine::GameObject::Create("three")->AddComponent<PartsSet>();
  for (bool on : {true, false, true, true}) three->Add(on);  // three of four on
  auto single = engine::GameObject::Create("single")->AddComponent<PartsSet>();
  single->Add(true);
  controller->Regist(three);
  controller->Regist(three);  // once only: each clip end advances it once
  controller->Regist(single);
  // A null set must be ignored, so the list ends with two entries after four calls.
  controller->Regist(nullptr);
  EXPECT_EQ(controller->FadeBaseList().size(), 2u);

  cTimelineIconPartsFade fade;
  fade.Controller = controller;
  fade.StartAlphaValue = 0.f;
  fade.EndAlphaValue = 1.f;
  fade.OnGraphStart(At(0));
  EXPECT_EQ(three->m_loopMax, 6);
  EXPECT_EQ(single->m_loopMax, 1);
  fade.ProcessFrame(At(0.25), nullptr);
  EXPECT_EQ(three->Shown(), 0);
  EXPECT_FLOAT_EQ(three->listed[0]->m_base->alpha(), 0.25f);
  // The single part stays visible at full alpha whatever the clip's alphas.
  EXPECT_TRUE(single->listed[0]->m_base->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(single->listed[0]->m_base->alpha(), 1.f);
  std::vector<int> shownAtEnds;
  // Starting from part 0, the clip ends move on to 1 and 2, wrap to 0 and reach 1 again. The
  // indexes run over the three listed parts, so the one that is off takes no turn.
  for (int i = 0; i < 4; ++i) {
    fade.OnBehaviourPause(At(1));
    shownAtEnds.push_back(three->Shown());
  }
  EXPECT_EQ(shownAtEnds, (std::vector<int>{1, 2, 0, 1}));
  // After a clip end the newly shown part already has the clip's end alpha, without another frame
  // being processed.
  EXPECT_FLOAT_EQ(three->listed[1]->m_base->alpha(), 1.f);
  EXPECT_FLOAT_EQ(single->listed[0]->m_base->alpha(), 1.f);
  // Without a controller nothing happens.
  cTimelineIconPartsFade unbound;
  unbound.OnGraphStart(At(0));
  unbound.ProcessFrame(At(0.5), nullptr);
  unbound.OnBehaviourPause(At(1));
}

}  // namespace

namespace {

// Counts what the unit gauge asked its view to do.
class UnitGaugeView : public ResultSDParamViewBase {
 public:
  // Keeps just the level, since the expected sequences below are sequences of levels. The pointer
  // is dereferenced, so the gauge must not pass null.
  void SetParam(const std::shared_ptr<PlayerData>& data) override { levels.push_back(data->Level()); }
  void OnFirstLevelupEvent() override { ++firsts; }
  void OnLevelupEvent() override { ++levelups; }
  std::vector<int> levels;
  int firsts = 0;
  int levelups = 0;
};

// Card 101 reaches levels at 0, 100, 300 and 600 exp.
class UnitGaugeTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works on tables that did
  // not load.
  void SetUp() override { ASSERT_TRUE(tables.Load()); }
  // Only LevelExp is set, so the tests drive the level count and leave skill and cost experience
  // as the helper made them.
  static std::shared_ptr<UnitBasisData> WithExp(int64_t exp) {
    auto unit = std::make_shared<UnitBasisData>(account_test::Unit(1, 101));
    unit->LevelExp = exp;
    return unit;
  }
  account_test::UnitTablesWorld tables;
};

TEST_F(UnitGaugeTest, TwoLevelsOverTheClipFireTheEffectTwiceAndTheMotionOnce) {
  auto view = engine::GameObject::Create("view")->AddComponent<UnitGaugeView>();
  view->m_before = WithExp(50);
  view->m_after = WithExp(350);
  cTimelinePlayerGauge gauge;
  gauge.View = view;
  gauge.OnGraphStart(At(0));
  // The experience runs through 50, 125, 200, 275 and 350. Level 2 is reached at 100 and level 3
  // at 300, so the level rises on the second and the last frame.
  for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) gauge.ProcessFrame(At(t), nullptr);
  EXPECT_EQ(view->levels, (std::vector<int>{1, 2, 2, 2, 3}));
  EXPECT_EQ(view->firsts, 1);
  EXPECT_EQ(view->levelups, 2);

  // A new graph starts the counting afresh; one frame passing two levels fires once.
  gauge.OnGraphStart(At(0));
  gauge.ProcessFrame(At(0.0), nullptr);
  gauge.ProcessFrame(At(1.0), nullptr);
  // The behaviour's flag was reset by OnGraphStart, but the view's counters run on: 1 + 1 first
  // events and 2 + 1 level-ups.
  EXPECT_EQ(view->firsts, 2);
  EXPECT_EQ(view->levelups, 3);
}

TEST_F(UnitGaugeTest, EqualDataFiresNothingAndNoViewDoesNothing) {
  auto view = engine::GameObject::Create("view")->AddComponent<UnitGaugeView>();
  view->m_before = WithExp(120);
  view->m_after = WithExp(120);
  cTimelinePlayerGauge gauge;
  gauge.View = view;
  gauge.OnGraphStart(At(0));
  for (double t : {0.0, 0.5, 1.0}) gauge.ProcessFrame(At(t), nullptr);
  // 120 lies between the thresholds 100 and 300, so every frame shows level 2. The view is still
  // updated on frames where nothing changes.
  EXPECT_EQ(view->levels, (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(view->levelups, 0);
  cTimelinePlayerGauge unbound;
  unbound.CalcParam(1.f);
  // Without a view the calculation returns before it creates the comparison data.
  EXPECT_EQ(unbound.m_middleData, nullptr);
}

}  // namespace
