#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/RecordFields.h"

#include <cmath>
#include <cstdint>

namespace engine {

// Clip metadata as stored in a sound file: {"length": 1.5, "frequency": 44100, "channels": 2}.
struct AudioClipMetadata {
  double length = 0;      // seconds
  int frequency = 44100;  // samples per second
  int channels = 1;
};
ENGINE_JSON_FIELDS(AudioClipMetadata, length, frequency, channels)

class AudioClip final : public Asset {
 public:
  AudioClip(std::string name, AudioClipMetadata metadata) : Asset(std::move(name)), metadata_(metadata) {}
  float Length() const { return static_cast<float>(metadata_.length); }
  double LengthSeconds() const { return metadata_.length; }
  int Frequency() const { return metadata_.frequency; }
  int Channels() const { return metadata_.channels; }
  // Sample frames per channel (length × frequency, rounded down).
  std::int64_t Samples() const {
    double frames = std::floor(metadata_.length * metadata_.frequency);
    return frames < 9.0e18 ? static_cast<std::int64_t>(frames) : INT64_MAX;
  }

 private:
  AudioClipMetadata metadata_;
};

}  // namespace engine
