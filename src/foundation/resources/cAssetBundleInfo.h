#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/RecordFields.h"

// One bundle of the bundle list, read by member name.
struct cAssetBundleInfo {
  std::string path;  // the bundle's file name; "\" stands for "/" in a URL
  std::uint32_t crc = 0;
  std::int64_t size = 0;
  std::string hash;  // 32 hexadecimal digits
  bool no_1st_dl = false;
  std::vector<std::string> dependencies;  // file names, as in path
};
ENGINE_JSON_FIELDS(cAssetBundleInfo, path, crc, size, hash, no_1st_dl, dependencies)
