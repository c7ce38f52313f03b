#pragma once

// Shared state of the audio sources; engine-internal.

#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"

namespace engine::detail {

struct AudioState {
  bool clockStarted = false;
  double clock = 0;     // the audio clock
  double lastReal = 0;  // real-time reading at the last advance
  float listenerVolume = 1.f;
  bool listenerPaused = false;
  std::vector<Ref<AudioSource>> sources;
  std::vector<AudioEvent> log;
};

// The state, with its reset registered and the per-frame system in place.
AudioState& Audio();

struct AudioAccess {
  static void Advance(AudioSource& s, double t0, double t1, bool paused) { s.Advance(t0, t1, paused); }
};

float Clamp(float v, float lo, float hi);  // NaN becomes lo

}  // namespace engine::detail
