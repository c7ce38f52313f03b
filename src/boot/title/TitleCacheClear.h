#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Routine.h"

// The title page's cache clear: empties the loader's caches and the bundle cache on disk, then
// loads again what the title needs. It refuses a bundle-cache folder that is not strictly inside
// the app's data directory or that is reached through a link, so a bad setting cannot make it
// delete anything else; the save files beside the cache are never touched.
class TitleCacheClear {
 public:
  // Why the folder must not be emptied, or none when it may.
  static std::optional<std::string> CheckCacheRoot(const std::filesystem::path& root, const std::filesystem::path& dataDir);

  // One clear at a time; a second call while one runs reports false at once.
  // onCleared runs once the caches are empty, before the title's data is loaded again.
  static engine::Routine ClearCache(std::function<void(bool cleared)> done, std::function<void()> onCleared = nullptr);
  static bool IsClearing();
};
