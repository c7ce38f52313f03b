/*
 * Checks how long particle systems count as alive as they are played, stopped, paused, simulated
 * or made to emit by hand. A parent and a child system share the fixture, so tests can tell calls
 * that reach children from calls that do not. Time moves through world steps of 1/30 s or directly
 * through Simulate.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

struct ParticleTest : ::testing::Test {
  testing::World world;
  Ref<ParticleSystem> ps;
  Ref<ParticleSystem> child;
  void SetUp() override {
    auto go = GameObject::Create("fx");
    ps = go->AddComponent<ParticleSystem>();
    auto c = GameObject::Create("spark", go->transform());
    child = c->AddComponent<ParticleSystem>();
    // Both emit for 1 s and their particles live 0.5 s, so an undisturbed run ends at 1.5 s.
    for (auto* s : {ps.get(), child.get()}) {
      s->main.loop = false;
      s->main.duration = 1.f;
      s->main.startLifetime = 0.5f;
    }
  }
};

TEST_F(ParticleTest, OneShotIsAliveForDurationPlusLifetimeThenStops) {
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  world.Step(40);  // 1.33 s
  EXPECT_TRUE(ps->IsAlive());
  world.Step(8);  // 1.6 s
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, StopEmittingKeepsParticlesForTheirLifetimeAndClearEndsAtOnce) {
  ps->main.loop = true;
  ps->Play(false);
  world.Step(3);
  // The last emission was at about 0.1 s, so the particles last until about 0.6 s. The 16 further
  // steps pass that.
  ps->Stop(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive(false));
  world.Step(16);  // 0.53 s
  EXPECT_FALSE(ps->IsAlive(false));

  // Play after a stop starts the clock again from 0.
  ps->Play(false);
  world.Step(1);
  ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsAlive(false));
}

TEST_F(ParticleTest, AliveWithChildrenLooksBelow) {
  child->main.loop = true;
  // Only the child plays, so the parent is alive only when children are counted.
  child->Play(false);
  EXPECT_FALSE(ps->IsAlive(false));
  EXPECT_TRUE(ps->IsAlive(true));
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsAlive(true));
}

TEST_F(ParticleTest, PauseFreezesAndPlayResumes) {
  ps->Play();
  world.Step(6);
  ps->Pause();
  const float t = ps->time();
  // Two seconds would outlast the 1.5 s run, but a paused clock does not move and the particles
  // stay alive.
  world.Step(60);
  EXPECT_FLOAT_EQ(ps->time(), t);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_TRUE(ps->IsAlive());
  ps->Play();
  world.Step(1);
  EXPECT_GT(ps->time(), t);
}

TEST_F(ParticleTest, UnscaledTimeAndSimulationSpeed) {
  Time::SetTimeScale(0.f);
  ps->Play(false);
  world.Step(3);
  EXPECT_FLOAT_EQ(ps->time(), 0.f);
  ps->main.useUnscaledTime = true;
  ps->main.simulationSpeed = 2.f;
  // Three steps give 0.1 s, doubled by the speed to 0.2. The earlier steps added nothing, as
  // scaled time stood still.
  world.Step(3);
  EXPECT_NEAR(ps->time(), 0.2f, 1e-5f);
}

TEST_F(ParticleTest, SimulateAdvancesAndLeavesPaused) {
  ps->Simulate(0.5f);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_NEAR(ps->time(), 0.5f, 1e-6f);
  EXPECT_NEAR(child->time(), 0.5f, 1e-6f);
  // With restart false the 0.25 s is added to the 0.5 s already simulated.
  ps->Simulate(0.25f, true, false);
  EXPECT_NEAR(ps->time(), 0.75f, 1e-6f);
  ps->Simulate(0.5f, false, false);
  EXPECT_TRUE(ps->IsAlive(false));  // at 1.25: emitted until 1.0, particles live until 1.5
  // Brings the clock to 1.55, just past the end at 1.5.
  ps->Simulate(0.3f, false, false);
  EXPECT_FALSE(ps->IsAlive(false));
}

TEST_F(ParticleTest, EmissionDisabledEmitsNothing) {
  // Play then marks no emission, so the system is playing yet not alive.
  ps->emission.enabled = false;
  ps->Play(false);
  EXPECT_FALSE(ps->IsAlive(false));
}

TEST_F(ParticleTest, EmitOnAStoppedSystemLivesForTheLifetime) {
  // A count of zero is ignored and must not mark an emission.
  ps->Emit(0);
  EXPECT_FALSE(ps->IsAlive(false));
  ps->Emit(1);
  ps->Emit(2);
  EXPECT_EQ(ps->emittedCount(), 3);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive(false));
  // The system is not playing, yet its clock runs while emitted particles live.
  world.Step(10);  // 0.33 s
  EXPECT_TRUE(ps->IsAlive(false));
  world.Step(8);  // 0.6 s
  EXPECT_FALSE(ps->IsAlive(false));
}

}  // namespace
}  // namespace engine
