#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle emitter without particles drawn: it keeps the play state and the emission window so
// that callers can ask whether it is still alive. Particles emitted up to a moment live for
// startLifetime seconds after it.
class ParticleSystem : public Cloneable<ParticleSystem> {
 public:
  struct MainModule {
    float duration = 5.f;
    bool loop = true;
    Color startColor = Color::white();
    float startLifetime = 5.f;
    float simulationSpeed = 1.f;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
  };

  MainModule main;
  EmissionModule emission;

  // Starts (or resumes a paused system) here and, with children, in every particle system below.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Advances by t seconds (after the simulation speed) and leaves the system paused; with
  // restart it starts again from time 0 first.
  void Simulate(float t, bool withChildren = true, bool restart = true);
  void Clear(bool withChildren = true);
  // Emits count particles at once, whether or not the system plays; they live startLifetime seconds.
  void Emit(int count);
  // Particles emitted through Emit so far.
  int emittedCount() const { return emitted_; }

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const;
  // Emitting, or particles still living; with children, any system below too.
  bool IsAlive(bool withChildren = true) const;
  float time() const { return time_; }  // seconds since the start (wrapped per loop)

 protected:
  void Update() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F f);
  bool AliveSelf() const;
  void Advance(float seconds);
  bool EmitsAt() const;

  bool playing_ = false;
  bool paused_ = false;
  bool stopEmitting_ = false;
  float time_ = 0.f;
  double elapsed_ = 0.0;    // since the start, not wrapped
  double lastEmit_ = -1.0;  // elapsed time of the latest emission, -1 for none
  int emitted_ = 0;
};

}  // namespace engine
