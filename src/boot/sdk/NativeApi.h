#pragma once

#include <string>

#include "engine/tasks/Routine.h"

// The platform layer's two small operations: an address opened by the device, and the downloaded
// bundle cache emptied.
class NativeApi {
 public:
  // Only https on a configured host, the app's own schemes and "mailto:" open; false otherwise.
  static bool OpenUrl(const std::string& url);

  // Unloads every bundle (objects taken from them stay), deletes the cache's folders one by one
  // with a frame's pause after every tenth, then clears the engine's cache. A cache folder that is
  // unset, outside the app's data directory or reached through a link is refused untouched.
  static engine::Routine ClearCache();
  static constexpr int FoldersPerFrame = 10;
};
