#pragma once

#include "engine/assets/Hash128.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The bundle cache on disk: one copy per (bundle name, version hash) under the cache folder, as
// <folder>/<name>/<32 hex digits>/__data. No folder set (the start state) means nothing is cached.
class Caching {
 public:
  static void SetCacheFolder(std::filesystem::path folder);
  static const std::filesystem::path& CacheFolder();

  // Cached versions of a bundle name, in ascending hash order.
  static std::vector<Hash128> GetCachedVersions(std::string_view name);
  static bool IsVersionCached(std::string_view name, const Hash128& version);
  // Deletes every cached bundle; false when something could not be deleted.
  static bool ClearCache();

  // The cache name of a download URL: its last path segment without query, fragment and extension.
  static std::string NameFromUrl(std::string_view url);

  // Engine side. Writes through a temporary file so that a cut-off write never looks cached.
  static bool Store(std::string_view name, const Hash128& version, const std::vector<std::uint8_t>& bytes);
  static std::optional<std::vector<std::uint8_t>> Read(std::string_view name, const Hash128& version);
  static void Remove(std::string_view name, const Hash128& version);
};

}  // namespace engine
