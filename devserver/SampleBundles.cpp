/*
 * Builds the bundles of an asset folder through the bundle library and turns its outcome into
 * counts and messages. Each failure returns early with ok still false, so ok is set only at the
 * very end.
 */
#include "devserver/SampleBundles.h"

#include "ScrambledBundleFolder.h"

namespace devserver {

namespace fs = std::filesystem;

SampleBundlesResult BuildSampleBundles(const fs::path& input, const fs::path& output, const std::string& version,
                                       const std::string& settingsFile) {
  SampleBundlesResult result;
  std::error_code ec;
  // With an error code, a path that cannot be examined is reported here instead of throwing.
  if (!fs::is_directory(input, ec)) {
    result.errors.push_back("no asset folder at " + input.string());
    return result;
  }
  engine::BundleFolderOptions options;
  options.input = input;
  options.output = output;
  options.version = version;
  const mkbundle::ScrambledBundleFolderResult built = mkbundle::BuildScrambledBundleFolder(options, settingsFile);
  if (built.keyError) {
    result.errors.push_back("no bundle scrambling key: " + *built.keyError);
    return result;
  }
  result.errors = built.folder.errors;
  result.warnings = built.folder.warnings;
  if (!built.folder.ok) return result;
  for (const auto& bundle : built.folder.bundles) {
    ++result.bundles;
    if (!built.Scrambled(bundle)) continue;
    // bundles already includes the current one, so its index is one less: at the third bundle the
    // count is 3 and the index 2.
    if (built.failedBundle == result.bundles - 1) {
      result.errors.push_back("cannot scramble " + bundle.file.string());
      return result;
    }
    ++result.scrambled;
  }
  result.ok = true;
  return result;
}

}  // namespace devserver
