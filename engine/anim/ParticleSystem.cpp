/*
 * Models a particle system as a clock and the moment of its latest emission, with no particles
 * stored. Play, Stop, Pause and Simulate change the state flags, Advance moves the clock and the
 * emission moment, and the system counts as alive while it emits or until startLifetime has passed
 * since that moment. Update feeds frame time into Advance; Simulate calls it directly.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// The list from GetComponentsInChildren includes this object's own systems, so f is not called
// separately for this one. Without a game object only this system is handled.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  for (const Ref<ParticleSystem>& p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (ParticleSystem* s = p.get()) f(*s);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    // Only a stopped system starts from zero. A paused one keeps its clock, and calling Play on a
    // playing one does not rewind it.
    if (!s.playing_ && !s.paused_) {
      s.time_ = 0.f;
      s.elapsed_ = 0.0;
      s.lastEmit_ = -1.0;
    }
    s.playing_ = true;
    s.paused_ = false;
    s.stopEmitting_ = false;
    // Marks an emission at once, so the system has living particles before its first Update.
    // stopEmitting_ must be cleared before this, because EmitsAt reads it.
    if (s.EmitsAt()) s.lastEmit_ = s.elapsed_;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& s) {
    s.stopEmitting_ = true;
    s.paused_ = false;
    s.playing_ = false;
    // Without the clear, lastEmit_ stays and Update goes on ageing the particles already out.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.lastEmit_ = -1.0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    // A stopped system is left alone, so its remaining particles keep ageing.
    if (s.playing_) {
      s.playing_ = false;
      s.paused_ = true;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) { s.lastEmit_ = -1.0; });
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  emitted_ += count;
  // On a fresh system this stores 0, which is why "none" is -1 and the tests use >= 0.
  lastEmit_ = elapsed_;
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  ForEach(withChildren, [t, restart](ParticleSystem& s) {
    // Without restart, a system that is neither playing, paused nor told to stop still begins at
    // 0.
    if (restart || (!s.playing_ && !s.paused_ && !s.stopEmitting_)) {
      s.time_ = 0.f;
      s.elapsed_ = 0.0;
      s.lastEmit_ = -1.0;
      s.stopEmitting_ = false;
    }
    if (!s.stopEmitting_ && s.EmitsAt()) s.lastEmit_ = s.elapsed_;
    // Advance extends the emission only while playing_ is set, so it is switched on just for this
    // call.
    s.playing_ = true;
    s.Advance(std::isfinite(t) && t > 0.f ? t * s.main.simulationSpeed : 0.f);
    s.playing_ = false;
    s.paused_ = true;
  });
}

bool ParticleSystem::EmitsAt() const {
  return emission.enabled && !stopEmitting_ && (main.loop || elapsed_ < main.duration);
}

bool ParticleSystem::isEmitting() const { return playing_ && EmitsAt(); }

void ParticleSystem::Advance(float seconds) {
  // Written as a negation so that NaN is turned away too; the clock never runs backwards.
  if (!(seconds > 0.f)) return;
  const double before = elapsed_;
  elapsed_ += seconds;
  // Only a playing system emits as time goes; particles of Emit just age.
  if (playing_ && emission.enabled && !stopEmitting_) {
    if (main.loop) {
      lastEmit_ = elapsed_;
    } else if (before < main.duration) {
      // Emission ends at duration even when the step overshoots: from 0.9 to 1.3 with duration 1
      // gives 1.0.
      lastEmit_ = std::fmin(elapsed_, static_cast<double>(main.duration));
    }
  }
  // A loop of duration 5 at 12 s shows 2, a one-shot shows 5. The test for a positive duration
  // keeps fmod from dividing by zero.
  time_ = main.loop && main.duration > 0.f ? static_cast<float>(std::fmod(elapsed_, main.duration))
                                           : static_cast<float>(std::fmin(elapsed_, main.duration));
}

bool ParticleSystem::AliveSelf() const {
  if (isEmitting()) return true;
  return lastEmit_ >= 0.0 && elapsed_ < lastEmit_ + main.startLifetime;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (AliveSelf()) return true;
  if (!withChildren || !gameObject()) return false;
  for (const Ref<ParticleSystem>& p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (p.get() && p.get() != this && p->AliveSelf()) return true;
  return false;
}

void ParticleSystem::Update() {
  // A stopped system still ages the particles it emitted.
  if (paused_) return;
  // Once the last particle has expired, the clock of a stopped system stands still.
  if (!playing_ && !(lastEmit_ >= 0.0 && elapsed_ < lastEmit_ + main.startLifetime)) return;
  const float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Emission and lifetime share one clock, so the speed scales both.
  Advance(dt * main.simulationSpeed);
  // A one-shot system stops by itself once its last particles are gone.
  if (playing_ && !main.loop && !AliveSelf()) playing_ = false;
}

}  // namespace engine
