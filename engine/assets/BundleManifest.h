#pragma once

#include "engine/json/RecordFields.h"

#include <string>
#include <vector>

namespace engine {

// The manifest inside a bundle archive ("manifest.json"); each asset's content is the entry
// "assets/" + its name.
struct BundleManifestAsset {
  std::string name;  // relative path inside the bundle, as looked up by LoadAsset
  std::string type;  // AssetKindName of the stored file
};
ENGINE_JSON_FIELDS(BundleManifestAsset, name, type)

struct BundleManifest {
  int format = 1;
  std::string name;                       // the bundle's engine-side name
  std::vector<std::string> dependencies;  // names of the bundles it needs loaded
  std::vector<BundleManifestAsset> assets;
};
ENGINE_JSON_FIELDS(BundleManifest, format, name, dependencies, assets)

inline constexpr const char* kBundleManifestEntry = "manifest.json";
inline constexpr const char* kBundleAssetPrefix = "assets/";

}  // namespace engine
