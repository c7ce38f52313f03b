#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Hash128.h"
#include "engine/json/RecordFields.h"
#include "foundation/resources/cAssetBundleInfo.h"

// The bundle list "ablist.json" of one bundle version.
struct cAssetBundleData {
  std::string baseVersion;  // the version whose folder holds the bundles
  std::vector<cAssetBundleInfo> data;

  // The body of the list: a bare array of entries, or an object with baseVersion and data.
  // None (reason in error) for a body that is not JSON or has neither form.
  static std::optional<cAssetBundleData> Read(std::string_view body, std::string* error);

  // The entries still to download, in list order: not no_1st_dl and not cached.
  std::vector<const cAssetBundleInfo*> GetNeedDownloadBundleList() const;
  // Whether the engine's cache holds the entry's version under its cache name.
  static bool ExistCache(const cAssetBundleInfo& entry);

  // The first entry whose path equals `path` exactly, or null.
  const cAssetBundleInfo* Find(std::string_view path) const;

  // Checks of values from the host before they become URLs or cache names.
  // Path: "/" or "\" separated segments, none empty, "." or "..", no control characters.
  static bool IsSafeEntryPath(std::string_view path);
  // The version hash, or none when it is not 32 hexadecimal digits.
  static std::optional<engine::Hash128> ParseHash(std::string_view hash);
  // The entry's path as a URL part ("\" turned into "/").
  static std::string UrlPath(std::string_view path);
  // The engine cache name of an entry: the last segment of hash + path without its extension.
  static std::string CacheName(const cAssetBundleInfo& entry);
};
ENGINE_JSON_FIELDS(cAssetBundleData, baseVersion, data)
