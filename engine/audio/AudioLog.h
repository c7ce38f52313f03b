#pragma once

#include <string>
#include <vector>

namespace engine {

// What the audio system started and stopped, and when (on the audio clock), for tests.
struct AudioEvent {
  enum class Kind { Started, Paused, Resumed, Stopped, Ended, OneShotStarted, OneShotEnded };
  Kind kind = Kind::Started;
  std::string clip;        // clip name
  int sourceId = 0;        // instance id of the AudioSource
  std::string sourceName;  // name of its GameObject
  double dspTime = 0;      // exact moment on the audio clock
  float volume = 0;        // effective volume at that moment (volume x scale x listener, 0 when muted)
};

const char* ToString(AudioEvent::Kind k);

class AudioLog {
 public:
  static const std::vector<AudioEvent>& Events();
  static void Clear();
  // Events of one kind, optionally only for one clip.
  static std::vector<AudioEvent> Find(AudioEvent::Kind kind, const std::string& clip = {});
};

}  // namespace engine
