/*
 * Checks the timed behaviour, facing, wrapping and copying of draw objects by stepping a small
 * world and reading the results back from real components. A test makes a sprite, sets a fade,
 * move or lifetime on it, advances a known number of updates and compares colour, position or
 * existence. The later tests cover which kind CreateGeneral picks, what Clone carries over,
 * separate objects and the silhouette. Exact update counts matter throughout: being one update
 * early or late is a failure, so the expected numbers state the contract that callers rely on.
 */
#include "foundation/draw/GeneralDrawObject.h"

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/testing/World.h"
#include "engine/ui/Mask.h"
#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/draw/SkeletonUIDrawObject.h"
#include "foundation/draw/SpriteDrawObject.h"
#include "foundation/draw/TimelineDrawObject.h"
#include "foundation/draw/UIImageDrawObject.h"

namespace {

class GeneralDrawObjectTest : public ::testing::Test {
 protected:
  // The renderer is added before wrapping, since the colour and sorting order that the tests read
  // back belong to it. The returned Ref compares equal to null once the object is destroyed, which
  // is how the lifetime tests see the end.
  engine::Ref<SpriteDrawObject> NewSprite() {
    auto obj = engine::GameObject::Create("sprite");
    obj->AddComponent<engine::SpriteRenderer>();
    return SpriteDrawObject::Create(obj);
  }

  // A fresh world for each test, so no object or elapsed time leaks from one to the next. Its Step
  // drives both the fixed and the per-frame updates.
  engine::testing::World w;
};

// An interval of 10 takes eleven updates. Ten of them lower alpha by 0.1 each, and the eleventh
// sets the end colour and runs the callback.
TEST_F(GeneralDrawObjectTest, FadeOutFallsByATenthAndEndsExactlyOnTheEleventhUpdate) {
  auto sprite = NewSprite();
  int calls = 0;
  sprite->FadeOut(10, [&] { ++calls; });
  EXPECT_EQ(sprite->GetColor().a, 1.f);
  for (int update = 1; update <= 10; ++update) {
    w.Step(1);
    // The running value gathers rounding error, so it is compared with a tolerance. After update
    // 10 alpha is already about 0, yet the fade has not finished and the callback must still wait.
    EXPECT_NEAR(sprite->GetColor().a, 1.f - 0.1f * static_cast<float>(update), 1e-5f) << "update " << update;
    EXPECT_EQ(calls, 0);
  }
  w.Step(1);
  // The end colour is expected exactly, without a tolerance, so a finished fade must land on it
  // and not on the last rounded step.
  EXPECT_EQ(sprite->GetColor().a, 0.f);
  EXPECT_EQ(calls, 1);
  // Further updates must neither run the callback again nor move the colour.
  w.Step(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sprite->GetColor().a, 0.f);
}

// A zero interval is refused outright: the red end colour is not applied, no fade is left running
// and the callback is dropped. Callers must not wait for it.
TEST_F(GeneralDrawObjectTest, IntervalZeroChangesNothingAndNeverCallsBack) {
  auto sprite = NewSprite();
  sprite->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
  int calls = 0;
  sprite->StartFade(engine::Color::red(), 0, 1, [&] { ++calls; });
  w.Step(3);
  EXPECT_EQ(sprite->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_FALSE(sprite->IsFading());
  EXPECT_EQ(calls, 0);
}

TEST_F(GeneralDrawObjectTest, RepeatCountsPhasesAndNegativePulsesForEver) {
  struct Case {
    int repeat;
    int updates;
    float alpha;
    int calls;
  };
  // Interval 4: a phase ends on every fifth update, which is also the first of the next phase.
  for (const Case c : {Case{1, 5, 0.f, 1}, Case{2, 9, 1.f, 1}, Case{-1, 9, 1.f, 0}, Case{-1, 13, 0.f, 0}}) {
    // With interval 4 the phases end on updates 5, 9 and 13. Repeat 1 stops at alpha 0 on update
    // 5; repeat 2 goes back and stops at alpha 1 on update 9. Repeat -1 passes through the same
    // values without a callback.
    auto sprite = NewSprite();
    int calls = 0;
    sprite->StartFade(engine::Color::white(), {1.f, 1.f, 1.f, 0.f}, 4, c.repeat, [&] { ++calls; });
    w.Step(c.updates);
    EXPECT_EQ(sprite->GetColor().a, c.alpha) << "repeat " << c.repeat << " after " << c.updates;
    EXPECT_EQ(calls, c.calls) << "repeat " << c.repeat;
  }
  auto pulse = NewSprite();
  int calls = 0;
  pulse->StartFade(engine::Color::white(), {1.f, 1.f, 1.f, 0.f}, 4, -1, [&] { ++calls; });
  w.Step(400);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(pulse->IsFading());
}

// StopFade leaves the colour where the third update put it, neither restoring the start nor
// jumping to the end. The finish callback is lost, so code that needs it must act itself after
// stopping.
TEST_F(GeneralDrawObjectTest, StopFadeHoldsTheColourWithoutCallingBack) {
  auto sprite = NewSprite();
  int calls = 0;
  sprite->FadeIn(10, [&] { ++calls; });
  w.Step(3);
  sprite->StopFade();
  const float held = sprite->GetColor().a;
  w.Step(20);
  EXPECT_EQ(sprite->GetColor().a, held);
  EXPECT_EQ(calls, 0);
}

// Only alpha moves: red and blue stay as given, and alpha runs to 0 or 1. Interval 2 needs three
// updates to finish.
TEST_F(GeneralDrawObjectTest, FadeFromAStartColourKeepsItsTint) {
  auto sprite = NewSprite();
  sprite->FadeOut(engine::Color(1.f, 0.f, 0.f, 1.f), 2);
  w.Step(3);
  EXPECT_EQ(sprite->GetColor(), engine::Color(1.f, 0.f, 0.f, 0.f));
  sprite->FadeIn(engine::Color(0.f, 0.f, 1.f, 0.f), 2);
  w.Step(3);
  EXPECT_EQ(sprite->GetColor(), engine::Color(0.f, 0.f, 1.f, 1.f));
}

TEST_F(GeneralDrawObjectTest, LifetimeCountsTicksWhateverTheFrameRate) {
  auto sprite = NewSprite();
  // 30 updates are 60 of these frames, so after 59 frames the object must still exist.
  sprite->SetLifetime(30);
  // Frames of 1/60 s: two frames per tick.
  w.Step(59, 1.f / 60.f);
  EXPECT_NE(sprite, nullptr);
  w.Step(2, 1.f / 60.f);
  EXPECT_EQ(sprite, nullptr);
}

TEST_F(GeneralDrawObjectTest, PerFrameUpdatesCountFrames) {
  auto sprite = NewSprite();
  // With the flag off the same lifetime of 30 is used up by 30 frames, half the time it takes in
  // ticks at this frame rate.
  sprite->SetFixedUpdateFlag(false);
  sprite->SetLifetime(30);
  w.Step(29, 1.f / 60.f);
  EXPECT_NE(sprite, nullptr);
  w.Step(2, 1.f / 60.f);
  EXPECT_EQ(sprite, nullptr);
}

// A move of 2 per update for 2.5 updates gives 2, 4 and then half a step of 1, ending at 5. The
// total distance is therefore power times time, even for fractions.
TEST_F(GeneralDrawObjectTest, AFractionalMoveEndsWithAPartialStep) {
  auto sprite = NewSprite();
  sprite->SetMovePower({2.f, 0.f, 0.f}, 2.5f);
  const float expected[] = {2.f, 4.f, 5.f, 5.f, 5.f};
  for (float x : expected) {
    w.Step(1);
    EXPECT_EQ(sprite->transform()->localPosition().x, x);
  }
}

TEST_F(GeneralDrawObjectTest, MovesAddUpAndAnEndlessMoveNeverStops) {
  auto sprite = NewSprite();
  // A time of 0 means endless, so y gains 1 on all ten updates, while the second move adds its
  // single step to x and ends. Moves run side by side instead of queueing.
  sprite->SetMovePower({0.f, 1.f, 0.f}, 0.f);
  sprite->SetMovePower({1.f, 0.f, 0.f}, 1.f);
  w.Step(10);
  EXPECT_EQ(sprite->transform()->localPosition(), engine::Vector3(1.f, 10.f, 0.f));
}

// An idle draw object is skipped by the loop, so each setter has to wake it again. This goes
// through move, fade, update kind and lifetime in turn to show that none of them loses or gains an
// update after a rest.
TEST_F(GeneralDrawObjectTest, ADrawObjectWithNothingToStepStartsEachStepOnTheNextUpdate) {
  auto sprite = NewSprite();
  w.Step(3);
  sprite->SetMovePower({1.f, 0.f, 0.f}, 2.f);
  w.Step(1);
  EXPECT_EQ(sprite->transform()->localPosition().x, 1.f);
  w.Step(4);
  EXPECT_EQ(sprite->transform()->localPosition().x, 2.f);

  int calls = 0;
  sprite->FadeOut(2, [&] { ++calls; });
  w.Step(2);
  EXPECT_EQ(calls, 0);
  w.Step(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sprite->GetColor().a, 0.f);
  w.Step(3);
  EXPECT_EQ(calls, 1);

  // Per frame, then per tick again: frames of 1/60 s, two per tick.
  sprite->SetFixedUpdateFlag(false);
  // Four updates are split over both kinds: two frames bring y to 2, then two ticks bring it to 4.
  // Switching the kind must keep the remaining time of a running move.
  sprite->SetMovePower({0.f, 1.f, 0.f}, 4.f);
  w.Step(2, 1.f / 60.f);
  EXPECT_EQ(sprite->transform()->localPosition().y, 2.f);
  sprite->SetFixedUpdateFlag(true);
  w.Step(2, 1.f / 30.f);
  EXPECT_EQ(sprite->transform()->localPosition().y, 4.f);
  w.Step(3);
  EXPECT_EQ(sprite->transform()->localPosition().y, 4.f);

  sprite->SetLifetime(2);
  w.Step(1);
  EXPECT_NE(sprite, nullptr);
  w.Step(1);
  EXPECT_EQ(sprite, nullptr);
}

TEST_F(GeneralDrawObjectTest, LookAtRightFlipsTheScaleOnlyOnChange) {
  auto sprite = NewSprite();
  sprite->transform()->SetLocalScale({2.f, 3.f, 1.f});
  // Facing right mirrors x, from 2 to -2. The second call must not mirror it back, and y and z
  // stay untouched.
  sprite->LookAtRight(true);
  sprite->LookAtRight(true);
  EXPECT_EQ(sprite->transform()->localScale(), engine::Vector3(-2.f, 3.f, 1.f));
  EXPECT_TRUE(sprite->IsLookAtRight());
  sprite->LookAtRight(false);
  EXPECT_EQ(sprite->transform()->localScale(), engine::Vector3(2.f, 3.f, 1.f));
  // A first call facing left still marks the direction as set.
  auto other = NewSprite();
  other->transform()->SetLocalScale({-1.f, 1.f, 1.f});
  other->LookAtRight(false);
  EXPECT_EQ(other->transform()->localScale().x, 1.f);
}

TEST_F(GeneralDrawObjectTest, EndCallsRunAtOnceWithoutAnimation) {
  auto sprite = NewSprite();
  int calls = 0;
  // This sprite has no animation to wait for, so the callback runs inside the add call. An empty
  // one is ignored, and nothing is left waiting for ActionAnimationEndCall.
  sprite->AddAnimationEndCall([&] { ++calls; });
  sprite->AddAnimationEndCall(nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sprite->ActionAnimationEndCall());
}

TEST_F(GeneralDrawObjectTest, CreateGeneralPicksTheKindOfTheFirstRenderer) {
  const auto kindOf = [](const engine::Ref<GeneralDrawObject>& d) -> std::string {
    if (dynamic_cast<SpriteDrawObject*>(d.get())) return "sprite";
    if (dynamic_cast<ParticleDrawObject*>(d.get())) return "particle";
    if (dynamic_cast<SkeletonDrawObject*>(d.get())) return "skeleton";
    if (dynamic_cast<SkeletonUIDrawObject*>(d.get())) return "uiskeleton";
    if (dynamic_cast<UIImageDrawObject*>(d.get())) return "image";
    if (dynamic_cast<TimelineDrawObject*>(d.get())) return "timeline";
    return "general";
  };
  struct Case {
    std::function<void(engine::GameObject&)> build;
    const char* kind;
  };
  // Where a case has two components, the one earlier in the search order must win. The last two
  // cases set the depth: a timeline on a direct child is found, one on a grandchild is not.
  const Case cases[] = {
      {[](engine::GameObject& o) {
         o.AddComponent<engine::SpriteRenderer>();
         o.AddComponent<engine::ParticleSystem>();
       },
       "sprite"},
      {[](engine::GameObject& o) {
         o.AddComponent<engine::ParticleSystem>();
         o.AddComponent<engine::SkeletonAnimation>();
       },
       "particle"},
      {[](engine::GameObject& o) {
         o.AddComponent<engine::SkeletonAnimation>();
         o.AddComponent<engine::Image>();
       },
       "skeleton"},
      {[](engine::GameObject& o) { o.AddComponent<engine::SkeletonUIGraphic>(); }, "uiskeleton"},
      {[](engine::GameObject& o) {
         o.AddComponent<engine::Image>();
         o.AddComponent<engine::PlayableDirector>();
       },
       "image"},
      {[](engine::GameObject& o) {
         engine::GameObject::Create("c", o.transform())->AddComponent<engine::PlayableDirector>();
       },
       "timeline"},
      {[](engine::GameObject& o) {
         auto child = engine::GameObject::Create("c", o.transform());
         engine::GameObject::Create("g", child->transform())->AddComponent<engine::PlayableDirector>();
       },
       "general"},
  };
  for (const Case& c : cases) {
    auto obj = engine::GameObject::Create("o");
    c.build(*obj);
    EXPECT_EQ(kindOf(GeneralDrawObject::CreateGeneral(obj)), c.kind);
  }
}

TEST_F(GeneralDrawObjectTest, CreateGeneralKeepsAKindAndAlwaysAddsAPlainOne) {
  auto obj = engine::GameObject::Create("o");
  obj->AddComponent<engine::SpriteRenderer>();
  // Wrapping twice gives the same component for a sprite, but a new one for an object without a
  // known renderer.
  EXPECT_EQ(GeneralDrawObject::CreateGeneral(obj), GeneralDrawObject::CreateGeneral(obj));
  auto plain = engine::GameObject::Create("p");
  EXPECT_NE(GeneralDrawObject::CreateGeneral(plain), GeneralDrawObject::CreateGeneral(plain));
  EXPECT_EQ(GeneralDrawObject::CreateGeneral(engine::Ref<engine::GameObject>())->gameObject()->name(), "GeneralDrawObject");
}

TEST_F(GeneralDrawObjectTest, CloneCopiesTheObjectAsTheSameKind) {
  auto sprite = NewSprite();
  sprite->SetColor(engine::Color::red());
  sprite->SetOrderInLayer(7);
  // Clone is called through the base type, and the copy must still come out as a sprite draw
  // object with its own renderer.
  engine::Ref<GeneralDrawObject> copy = engine::Ref<GeneralDrawObject>(sprite)->Clone();
  auto* asSprite = dynamic_cast<SpriteDrawObject*>(copy.get());
  ASSERT_NE(asSprite, nullptr);
  EXPECT_NE(asSprite->Renderer(), sprite->Renderer());
  EXPECT_EQ(asSprite->Renderer()->gameObject(), copy->gameObject());
  EXPECT_EQ(copy->GetColor(), engine::Color::red());
  EXPECT_EQ(copy->GetOrderInLayer(), 7);
  // The engine's clone already brings the component along, so wrapping the copy must not leave a
  // second one. The plain kind needs its own check because CreateGeneral adds a new component to
  // it on each call.
  EXPECT_EQ(copy->gameObject()->GetComponents<GeneralDrawObject>().size(), 1u);
  auto plain = GeneralDrawObject::CreateGeneral(engine::GameObject::Create("p"));
  EXPECT_EQ(plain->Clone()->gameObject()->GetComponents<GeneralDrawObject>().size(), 1u);
}

TEST_F(GeneralDrawObjectTest, SeparateObjectsAreMadeOnFirstRead) {
  auto sprite = NewSprite();
  // Looking up a name before any list exists answers null instead of failing.
  EXPECT_EQ(sprite->GetSeparateObject("shadow"), nullptr);
  auto shadow = engine::GameObject::Create("s");
  sprite->SeparateObject()["shadow"] = shadow;
  EXPECT_EQ(sprite->GetSeparateObject("shadow"), shadow);
}

TEST_F(GeneralDrawObjectTest, ASilhouetteCoversTheMaskedPicture) {
  auto obj = engine::GameObject::Create("picture");
  obj->AddComponent<engine::RectTransform>();
  auto image = UIImageDrawObject::Create(obj);
  // The silhouette has to be a child of the masked object, since a mask clips what lies below it.
  engine::Ref<UIImageDrawObject> silhouette = image->CreateSilhouette(engine::Color::black(), false);
  ASSERT_NE(silhouette, nullptr);
  EXPECT_EQ(silhouette->gameObject()->name(), "Silhouette");
  EXPECT_EQ(silhouette->transform()->parent(), obj->transform());
  EXPECT_EQ(silhouette->GetColor(), engine::Color::black());
  ASSERT_NE(obj->GetComponent<engine::Mask>(), nullptr);
  EXPECT_FALSE(obj->GetComponent<engine::Mask>()->showMaskGraphic());
  auto* rect = dynamic_cast<engine::RectTransform*>(silhouette->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->sizeDelta(), engine::Vector2(2560.f, 1440.f));
}

}  // namespace
