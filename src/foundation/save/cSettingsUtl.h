#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/settings/Settings.h"

// Typed reads of the process settings that the engine's getters do not cover.
class cSettingsUtl {
 public:
  // The array of `count` 32-bit ints at `path` in engine::Settings::Current(). Throws
  // engine::SettingsError when it is missing, not such an array, or of another length; the
  // message never carries the values (they are often secrets).
  static std::vector<int> GetIntList(std::string_view path, size_t count);
};
