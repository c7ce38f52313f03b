#pragma once

namespace engine {

// The audio clock: seconds in double precision, advancing with real (unscaled) time, read at the
// start of each frame. Scheduled starts and ends are measured on it.
class AudioSettings {
 public:
  static double dspTime();
};

}  // namespace engine
