#pragma once

#include "engine/assets/Hash128.h"
#include "engine/json/RecordFields.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Builds one bundle archive (zip + manifest) from named files. Every file is checked to load as
// its kind before it goes in, so a damaged asset fails the build rather than the game.
class BundleBuilder {
 public:
  explicit BundleBuilder(std::string bundleName) : name_(std::move(bundleName)) {}

  void AddDependency(std::string bundleName) { dependencies_.push_back(std::move(bundleName)); }
  // Kind by extension (AssetKindOf). False with a reason for a bad name, a repeated name or bad content.
  bool AddAsset(std::string name, std::string content, std::string* error);

  const std::string& Name() const { return name_; }
  // The archive bytes; equal input gives equal bytes. None with a reason when the bundle is invalid.
  std::optional<std::vector<std::uint8_t>> Build(std::string* error) const;

 private:
  struct Entry {
    std::string name;
    std::string content;
  };
  std::string name_;
  std::vector<std::string> dependencies_;
  std::vector<Entry> assets_;
};

// One entry of the bundle list written beside the bundles.
struct BundleListEntry {
  std::string path;  // the bundle's file name
  std::uint32_t crc = 0;
  std::int64_t size = 0;
  std::string hash;  // 32 hex digits
  bool no_1st_dl = false;
  std::vector<std::string> dependencies;  // file names
};
ENGINE_JSON_FIELDS(BundleListEntry, path, crc, size, hash, no_1st_dl, dependencies)

struct BundleList {
  std::string baseVersion;
  std::vector<BundleListEntry> data;
};
ENGINE_JSON_FIELDS(BundleList, baseVersion, data)

// The bundle file name of a bundle key ("UI/Icon"): MD5 of the lower-cased key with "/" turned
// into "-", as 32 lower-case hex digits, followed by ".bytes".
std::string BundleFileNameForKey(std::string_view key);

// Builds every bundle of an asset folder. An asset at <top>/<middle...>/<folder>/<file> goes into
// the bundle of key <top>/<folder>; files less than two folders deep are skipped with a warning.
// An optional config (input/bundles.json unless given) adds per-bundle settings:
//     {"bundles": {"UI/Icon": {"dependencies": ["Font/Common"], "no_1st_dl": true}}}
// Output: <output>/assetbundles/ver_<version>/<platform>/<hash><file name> for each bundle, and
// ablist.json there: {"baseVersion": <version>, "data": [BundleListEntry...]} sorted by path.
struct BundleFolderOptions {
  std::filesystem::path input;
  std::filesystem::path output;
  std::string version;
  std::string platform = "android_nrm";
  std::optional<std::filesystem::path> config;
};

struct BuiltBundle {
  std::string key;
  BundleListEntry entry;
  std::vector<std::string> assets;
  std::filesystem::path file;
};

struct BundleFolderResult {
  bool ok = false;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<BuiltBundle> bundles;  // sorted by file name
  std::filesystem::path listFile;
};

BundleFolderResult BuildBundleFolder(const BundleFolderOptions& options);

}  // namespace engine
