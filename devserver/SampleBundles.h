#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/BundleBuilder.h"

namespace devserver {

// The asset host's content for a run: every bundle of an asset folder built into
// <output>/assetbundles/ver_<version>/<platform>/ with its bundle list, the bundles of assets
// under "MdF_Output" scrambled with the key of the settings file
// (secrets.bundle). Equal input gives equal files, so a client
// that kept its bundle cache finds nothing new to download on the next run.
struct SampleBundlesResult {
  bool ok = false;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::size_t bundles = 0;
  std::size_t scrambled = 0;
};

SampleBundlesResult BuildSampleBundles(const std::filesystem::path& input, const std::filesystem::path& output,
                                       const std::string& version, const std::string& settingsFile);

}  // namespace devserver
