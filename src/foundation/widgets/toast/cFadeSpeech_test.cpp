/*
 * Checks the fades at their midpoint and end by stepping a test world in 0.125 s frames, half of
 * the default duration, and covers the zero duration case.
 */
#include "foundation/widgets/toast/cFadeSpeech.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace {

struct SpeechFixture {
  // Declared first, so it is built before the objects and destroyed after the references to them.
  engine::testing::World world;
  engine::Ref<cFadeSpeech> speech;
  engine::Ref<engine::CanvasGroup> balloon;
  SpeechFixture(float alpha, float scale) {
    auto go = engine::GameObject::Create("Speech");
    speech = go->AddComponent<cFadeSpeech>();
    balloon = engine::GameObject::Create("Balloon", go->transform())->AddComponent<engine::CanvasGroup>();
    speech->m_balloon = balloon;
    speech->UpdateView(alpha, scale);
  }
  float Scale() const { return balloon->transform()->localScale().x; }
};

TEST(FadeSpeechTest, FadeInOvershootsAndEndsExactly) {
  SpeechFixture f(0.f, 0.5f);
  engine::Time::SetTimeScale(0.f);  // fades count unscaled time
  f.speech->StartRoutine(f.speech->FadeIn());
  f.world.Step(1, 0.125f);  // half-way
  EXPECT_NEAR(f.balloon->alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(f.Scale(), 0.5f + 0.5f * cFadeSpeech::EaseOutBack(0.5f), 1e-4f);
  // EaseOutBack(0.5) is about 1.088, giving a scale near 1.044: already above the final 1, which
  // proves the overshoot.
  EXPECT_GT(f.Scale(), 1.03f);
  // The first of these steps brings t to 0.25 and ends the loop; the second is spare.
  f.world.Step(2, 0.125f);
  EXPECT_FLOAT_EQ(f.balloon->alpha(), 1.f);
  EXPECT_FLOAT_EQ(f.Scale(), 1.f);
}

TEST(FadeSpeechTest, FadeOutShrinksToHalfAndAZeroDurationEndsAtOnce) {
  SpeechFixture f(1.f, 1.f);
  f.speech->StartRoutine(f.speech->FadeOut());
  f.world.Step(1, 0.125f);
  // EaseInQuart(0.5) is 0.0625, so the scale is 1 - 0.5 * 0.0625 = 0.96875.
  EXPECT_NEAR(f.Scale(), 0.97f, 0.005f);
  f.world.Step(2, 0.125f);
  EXPECT_FLOAT_EQ(f.balloon->alpha(), 0.f);
  EXPECT_FLOAT_EQ(f.Scale(), 0.5f);

  f.speech->m_fadeInOutDuration = 0.f;
  f.speech->StartRoutine(f.speech->FadeIn());
  // No step in between: the routine must reach its end values without yielding.
  EXPECT_FLOAT_EQ(f.balloon->alpha(), 1.f);
  EXPECT_FLOAT_EQ(f.Scale(), 1.f);
}

}  // namespace
