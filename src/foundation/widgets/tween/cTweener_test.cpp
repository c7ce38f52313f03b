/*
 * Exercises cTweener alone and through two pieces of code that drive it: a bezier setting that
 * works out control points and a controller that flies a volley of icons. Time comes either from
 * calling Update with a chosen step or from stepping the test world, which runs the scheduled
 * task. The first fixture writes the callbacks as strings into one list, so a test can check how
 * many came and in what order.
 */
#include "foundation/widgets/tween/cTweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/widgets/tween/ManyIconTweenController.h"
#include "foundation/widgets/tween/OriginBasedBezierSetting.h"

namespace {

// The value runs from 10 to 20 in one second, which keeps the expected numbers easy to work out.
// The world is declared first, so it is built before the tween and destroyed after it.
struct TweenerTest : ::testing::Test {
  engine::testing::World world;
  cTweener tween;
  std::vector<std::string> calls;
  void SetUp() override {
    tween.StartValue = 10.f;
    tween.EndValue = 20.f;
    tween.Duration = 1.f;
    tween.OnUpdateAction = [this](cTweener& t) { calls.push_back("update " + std::to_string(t.Value)); };
    tween.OnCompleteAction = [this](cTweener& t) {
      // The suffix shows that IsDisposed is already true when Dispose brings the completion; a
      // natural end records plain "complete".
      calls.push_back(std::string("complete") + (t.IsDisposed() ? " disposed" : ""));
    };
  }
};

TEST_F(TweenerTest, TheDelayHoldsTheStartValueWithOneUpdateUnlessSkipped) {
  tween.Delay = 0.5f;
  tween.Replay(true);
  // The two steps reach 0.2 of the 0.5 second delay, so the value is still 10 and only one of the
  // two calls may report.
  tween.Update(0.f);
  tween.Update(0.2f);
  ASSERT_EQ(calls.size(), 1u);  // once, during the delay
  EXPECT_FLOAT_EQ(tween.Value, 10.f);

  calls.clear();
  tween.Replay(false);  // the delay is skipped: the first step moves at once
  tween.Update(0.25f);
  // 10 + (20 - 10) x 0.25 = 12.5; had the 0.5 delay counted, the value would still be 10.
  EXPECT_FLOAT_EQ(tween.Value, 12.5f);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenerTest, CrossingTheEndUpdatesThenCompletesAndAnOvershootingEaseStopsAtTheEnd) {
  // The ease gives 1.3 whatever the progress, which without a limit would lead to 10 + 10 x 1.3 =
  // 23.
  tween.EaseFunc = [](float) { return 1.3f; };
  tween.Replay(true);
  tween.Update(0.5f);
  EXPECT_FLOAT_EQ(tween.Value, 20.f);  // not beyond
  calls.clear();
  // 0.5 + 0.7 = 1.2 passes the one second duration, so the progress is capped at 1 and the last
  // update has to come before the completion.
  tween.Update(0.7f);
  EXPECT_FLOAT_EQ(tween.Progress, 1.f);
  EXPECT_EQ(tween.State, cTweener::eState::Done);
  EXPECT_EQ(calls, (std::vector<std::string>{"update 20.000000", "complete"}));
  tween.Update(0.1f);  // a finished tween does nothing
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenerTest, DisposingCompletesAPlayingTweenOnceAndNothingElse) {
  tween.Replay(true);
  // No Update has run yet, so the list holds the completion alone: disposing sends no update for
  // the end value.
  tween.Dispose();
  EXPECT_EQ(calls, (std::vector<std::string>{"complete disposed"}));
  tween.Dispose();
  EXPECT_EQ(calls.size(), 1u);
  tween.Replay(true);  // refused and logged
  EXPECT_TRUE(world.HasLog("cTweener is Disposed."));
  EXPECT_TRUE(tween.IsDisposed());

  cTweener done;
  int completions = 0;
  done.Duration = 0.1f;
  done.OnCompleteAction = [&](cTweener&) { ++completions; };
  done.Replay(true);
  // One step of ten times the duration must still complete only once.
  done.Update(1.f);
  ASSERT_EQ(completions, 1);
  done.Dispose();  // a finished tween owes nothing
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, OneScheduledTaskAdvancesByTheFrameTimeEvenAfterRescheduling) {
  tween.Duration = 10.f;
  tween.Replay(true);
  tween.ScheduleUpdate();
  // The second call must not add a task of its own; with two tasks one frame of 0.1 would bring
  // Elapsed to 0.2.
  tween.ScheduleUpdate();
  world.Step(1, 0.1f);
  EXPECT_NEAR(tween.Elapsed, 0.1f, 1e-5f);
  // Cancelling and scheduling again between two frames must not revive the first task beside the
  // new one, which would bring Elapsed to 0.3.
  tween.UnscheduleUpdate();
  tween.ScheduleUpdate();
  world.Step(1, 0.1f);
  EXPECT_NEAR(tween.Elapsed, 0.2f, 1e-5f);  // one task, not two
  tween.UnscheduleUpdate();
  world.Step(1, 0.1f);
  EXPECT_NEAR(tween.Elapsed, 0.2f, 1e-5f);
}

TEST_F(TweenerTest, ABezierMovesItsTargetAtEvenSpeedAndAZeroLengthPathStaysAtItsStart) {
  auto target = engine::GameObject::Create("Icon");
  engine::Ref<engine::Transform> t(target->transform());
  // A straight path with controls spread evenly: half the length is half the way.
  tween.SetupForBezier(t, {0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, 1.f, std::nullopt, std::nullopt);
  tween.Replay(true);
  // The four points lie 100 apart on a line, so at half the duration x is 300 x 0.5 = 150.
  tween.Update(0.5f);
  EXPECT_NEAR(target->transform()->localPosition().x, 150.f, 1.f);
  tween.Update(0.5f);
  EXPECT_FLOAT_EQ(target->transform()->localPosition().x, 300.f);

  // Every point equal: no division by zero, the icon stays at its start all the way.
  const engine::Vector3 p{5, 6, 0};
  tween.SetupForBezier(t, p, p, p, p, 1.f, engine::Vector3{2, 2, 2}, engine::AnimationCurve::Linear(0, 1, 1, 0.5f));
  tween.Replay(true);
  // The steps add up to the whole duration of 1, and the leading 0 checks the position before any
  // time has passed.
  for (float step : {0.f, 0.3f, 0.3f, 0.4f}) {
    tween.Update(step);
    const engine::Vector3 at = target->transform()->localPosition();
    ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_NEAR(at.x, p.x, 1e-4f);
    EXPECT_NEAR(at.y, p.y, 1e-4f);
  }
  EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1.f);  // 2 x the curve's 0.5 at the end
}

TEST(OriginBasedBezierSettingTest, ControlsLieAlongTheTurnedDirection) {
  engine::testing::World world;
  auto target = engine::GameObject::Create("Bullet");
  OriginBasedBezierSetting setting{10.f, 90.f, 20.f, 0.f, 0.5f};
  cTweener tween;
  // The direction from start to end is +x. Turned by 90 degrees with length 10 it gives the first
  // control (0, 10); unturned with length 20 it gives x = 20 for the second, measured from the
  // start and not from the end at 100.
  setting.SetupTween(tween, engine::Ref<engine::Transform>(target->transform()), {0, 0, 0}, {100, 0, 0}, false);
  const auto* data = tween.BezierData();
  ASSERT_NE(data, nullptr);
  EXPECT_NEAR(data->Control1.x, 0.f, 1e-4f);
  EXPECT_NEAR(data->Control1.y, 10.f, 1e-4f);
  EXPECT_NEAR(data->Control2.x, 20.f, 1e-4f);
  EXPECT_FLOAT_EQ(tween.Duration, 0.5f);
}

// The origin renderer is the only part the controller is given before Play. It hangs under the
// controller's object and is switched off.
struct IconFlightTest : ::testing::Test {
  engine::testing::World world;
  engine::Ref<ManyIconTweenController> controller;
  engine::Sprite coin{"coin", nullptr, {0, 0, 16, 16}, {}};
  void SetUp() override {
    auto root = engine::GameObject::Create("Ranch");
    controller = root->AddComponent<ManyIconTweenController>();
    auto origin = engine::GameObject::Create("IconOrigin", root->transform());
    controller->m_rendererOrigin = origin->AddComponent<engine::SpriteRenderer>();
    origin->SetActive(false);
  }
};

TEST_F(IconFlightTest, TwentyIconsStartAQuarterOfTheDefaultDelayApartAndLandWithinTheCap) {
  controller->Play(20, &coin, {0, 0, 0}, {300, 0, 0}, 0.f);
  ASSERT_EQ(controller->Tweeners().size(), 20u);
  EXPECT_FLOAT_EQ(controller->Tweeners()[1]->Delay, 0.025f);
  // The last of twenty icons waits 19 x 0.025 = 0.475 seconds.
  EXPECT_FLOAT_EQ(controller->Tweeners()[19]->Delay, 0.475f);
  EXPECT_TRUE(controller->IsPlaying());
  EXPECT_EQ(controller->Renderers()[3]->sprite(), "coin");
  // The 1.3 seconds have to cover the last start at 0.475 and that icon's whole flight.
  world.StepSeconds(1.3f);
  EXPECT_FALSE(controller->IsPlaying());
  for (const auto& r : controller->Renderers()) EXPECT_FALSE(r->gameObject()->activeSelf());

  // A small volley keeps the default step; the pools are reused after Clear.
  controller->Clear();
  controller->Play(3, &coin, {0, 0, 0}, {300, 0, 0}, 0.f);
  // Three icons were asked for, yet twenty tweeners remain: the ones made for the first volley are
  // kept.
  EXPECT_EQ(controller->Tweeners().size(), 20u);
  // Index 2 waiting 0.1 means a step of 0.05, twice that of the volley of twenty.
  EXPECT_FLOAT_EQ(controller->Tweeners()[2]->Delay, 0.1f);
}

TEST_F(IconFlightTest, AFlightFromAPointToItselfEndsThereAndDestroyingTheOwnerDisposesItsTweens) {
  controller->Play(2, &coin, {50, 50, 0}, {50, 50, 0}, 0.f);
  world.StepSeconds(1.f);
  EXPECT_FALSE(controller->IsPlaying());
  const engine::Vector3 at = controller->Renderers()[0]->transform()->position();
  EXPECT_FLOAT_EQ(at.x, 50.f);
  EXPECT_FLOAT_EQ(at.y, 50.f);

  controller->Clear();
  controller->Play(1, &coin, {0, 0, 0}, {300, 0, 0}, 0.f);
  // A raw pointer to a tween the controller holds, so it must not be read once the owner is
  // destroyed below.
  const cTweener* t = controller->Tweeners()[0].get();
  ASSERT_TRUE(t->IsPlaying());
  engine::DestroyImmediate(controller->gameObject());
  world.Step();  // the scheduled task ends without touching the disposed tween
}

}  // namespace
