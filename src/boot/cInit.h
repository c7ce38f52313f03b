#pragma once

#include <optional>

// The run-on-load hook: prepares the configuration and the save files, switches the engine log
// off and quits on Android versions that are too old.
class cInit {
 public:
  static constexpr int MinimumApiLevel = 19;

  static void Bootstrap();
  // The Android API level; none (logged) when the platform bridge cannot tell.
  static std::optional<int> GetAndroidApiVersion();
};
