/*
 * Runs the effect's set-up and its three play calls against objects that start hidden, once per
 * combination of optional parts. The fixture builds the effect and its children, and the single
 * parameterised test attaches the parts named by the case, runs Setup and checks which wrappers
 * exist and what became active.
 */
#include "gacha/event/cGachaEvent.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/testing/World.h"
#include "engine/timeline/PlayableDirector.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

constexpr const char* kTimeline =
    R"({"name": "bg", "duration": 2.0, "tracks": [{"name": "Signals", "type": "signal", "markers": []}]})";

// An effect whose base, background colour and particle objects start hidden; any may be missing.
struct EffectCase {
  // Becomes the suffix of the generated test name, so it has to be unique and made of characters
  // that gtest accepts in names.
  const char* name;
  bool withBgColor;
  bool withParticle;
};

class GachaEventTest : public ::testing::TestWithParam<EffectCase> {
 protected:
  engine::Ref<engine::GameObject> Child(const char* name) {
    auto obj = engine::GameObject::Create(name, effect->transform());
    // Hidden at the start, so that a later activeSelf check can only succeed through a Play call.
    obj->SetActive(false);
    return obj;
  }
  engine::Ref<engine::GameObject> TimelineChild(const char* name) {
    auto obj = Child(name);
    EXPECT_TRUE(obj->AddComponent<engine::PlayableDirector>()->LoadPlayableAsset(kTimeline));
    return obj;
  }

  engine::testing::World world;
  // Declared after the world: members are built in this order and destroyed in reverse, so the
  // world exists for as long as the fixture holds the effect.
  engine::Ref<cGachaEvent> effect = engine::GameObject::Create("Gacha_C_SR")->AddComponent<cGachaEvent>();
};

TEST_P(GachaEventTest, SetUpAtOnceWithoutAParameterViewAndPlaysWhatItHas) {
  const EffectCase c = GetParam();
  effect->m_actionBase = TimelineChild("Base");
  if (c.withBgColor) {
    effect->m_bgColor = TimelineChild("BgColor");
  }
  if (c.withParticle) {
    effect->m_backParticle = Child("Particle");
    effect->m_backParticle->AddComponent<engine::ParticleSystem>();
  }
  // Setup ignores both arguments, so null player data is fine here.
  auto runner = CoroutineRunner::Run(effect->Setup(nullptr, 10));
  world.Step(1);
  // One step is enough because Setup never yields.
  EXPECT_FALSE(runner->IsRunning());
  ASSERT_NE(effect->ActionBaseDrawObject(), nullptr);
  EXPECT_EQ(effect->BgColorDrawObject() != nullptr, c.withBgColor);
  EXPECT_EQ(effect->BackParticleDrawObject() != nullptr, c.withParticle);

  // All three are called in each case, so the cases with a missing part also exercise the null
  // guards.
  effect->PlayBg();
  effect->PlayParticle();
  effect->PlayBgParticle();
  EXPECT_TRUE(effect->m_actionBase->activeSelf());
  EXPECT_TRUE(effect->ActionBaseDrawObject()->IsPlaying());
  if (c.withBgColor) {
    EXPECT_TRUE(effect->m_bgColor->activeSelf());
    EXPECT_TRUE(effect->BgColorDrawObject()->IsPlaying());
  }
  if (c.withParticle) {
    EXPECT_TRUE(effect->m_backParticle->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, GachaEventTest,
                         ::testing::Values(EffectCase{"Full", true, true}, EffectCase{"NoBgColor", false, true},
                                           EffectCase{"NoParticle", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
