#pragma once

#include "engine/core/Component.h"

namespace engine {

// The listener. Its volume scales every source; while paused no source advances (the audio clock
// keeps running).
class AudioListener : public Cloneable<AudioListener, Behaviour> {
 public:
  static float volume();
  static void SetVolume(float v);  // clamped to 0..1
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
