#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "Scrambler.h"
#include "engine/assets/BundleBuilder.h"

namespace mkbundle {

// Every bundle of an asset folder built as engine::BuildBundleFolder does, then the bundles of
// assets whose path carries kScrambledPathMark scrambled in place with the key of the settings
// file. The key is read before anything is written, so a missing key leaves no plain copy of a
// bundle that should have been scrambled. The bundle list describes the bundles before scrambling.
struct ScrambledBundleFolderResult {
  bool ok = false;
  engine::BundleFolderResult folder;        // the build: bundles, list file, warnings, errors
  std::optional<std::string> keyError;      // the key was needed and could not be read; nothing was built
  std::set<std::string> marked;             // bundle keys of marked assets: these are scrambled
  std::set<std::string> mixed;              // marked bundle keys that also hold unmarked assets
  std::optional<std::size_t> failedBundle;  // index in folder.bundles of the bundle that could not be
                                            // scrambled; the ones after it were left as built

  bool Scrambled(const engine::BuiltBundle& bundle) const { return marked.contains(bundle.key); }
};

// The settings file is read only when some asset is marked.
ScrambledBundleFolderResult BuildScrambledBundleFolder(const engine::BundleFolderOptions& options,
                                                       const std::string& settingsFile);

}  // namespace mkbundle
