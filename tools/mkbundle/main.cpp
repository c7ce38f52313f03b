// Builds resource bundles and their bundle list from a folder of assets, scrambling the bundles
// of assets under "MdF_Output" with the key from the settings file.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "ScrambledBundleFolder.h"

// Fills the build options from the command line, has BuildScrambledBundleFolder do the whole job,
// and then only reports on the result. A key error is handled first, because in that case nothing
// was built and there are no bundles to list. The listing goes to standard output, while warnings
// and errors go to standard error. The exit code is 1 on a failure and 0 otherwise, even with
// warnings.
int main(int argc, char** argv) {
  CLI::App app{"Builds resource bundles (zip + manifest) and ablist.json from a folder of assets"};
  engine::BundleFolderOptions options;
  std::string config;
  std::string settings;
  app.add_option("input", options.input, "asset folder: <top>/<...>/<bundle folder>/<file>")->required();
  app.add_option("output", options.output, "output folder (assetbundles/ver_<version>/<platform>/ is made in it)")
      ->required();
  app.add_option("--version", options.version, "bundle version (the ver_ folder)")->required();
  app.add_option("--platform", options.platform, "platform folder name")->capture_default_str();
  app.add_option("--config", config, "bundle settings (default: <input>/bundles.json when present)");
  app.add_option("--settings", settings, "settings file with the scrambling key (needed when assets lie under MdF_Output)");
  CLI11_PARSE(app, argc, argv);
  // Assigned only when given, so that otherwise the default lookup in the input folder still
  // applies.
  if (!config.empty()) options.config = config;

  const mkbundle::ScrambledBundleFolderResult built = mkbundle::BuildScrambledBundleFolder(options, settings);
  if (built.keyError) {
    // Without --settings the useful advice is to pass it, so the reader's own message is replaced.
    if (settings.empty()) {
      std::cerr << "error: assets lie under " << mkbundle::kScrambledPathMark << ": --settings is needed for the key\n";
    } else {
      std::cerr << "error: " << *built.keyError << "\n";
    }
    return 1;
  }
  const engine::BundleFolderResult& result = built.folder;
  // Printed before ok is checked, so a failed build still shows its warnings and errors.
  for (const auto& warning : result.warnings) std::cerr << "warning: " << warning << "\n";
  for (const auto& error : result.errors) std::cerr << "error: " << error << "\n";
  if (!result.ok) return 1;
  for (std::size_t i = 0; i < result.bundles.size(); ++i) {
    const engine::BuiltBundle& bundle = result.bundles[i];
    const bool scrambled = built.Scrambled(bundle);
    if (built.mixed.contains(bundle.key)) {
      std::cerr << "warning: bundle " << bundle.key << " mixes assets under " << mkbundle::kScrambledPathMark
                << " with others; it is scrambled, so loads by the other paths fail\n";
    }
    // An empty optional equals no index, so this is true only for the bundle that failed. The
    // bundles before it have been listed by then, and the later ones are not.
    if (built.failedBundle == i) {
      std::cerr << "error: cannot scramble " << bundle.file.string() << "\n";
      return 1;
    }
    std::cout << bundle.key << " -> " << bundle.file.filename().string() << " (" << bundle.entry.size << " bytes, "
              << bundle.assets.size() << " assets" << (scrambled ? ", scrambled" : "") << ")\n";
  }
  std::cout << "list: " << result.listFile.string() << "\n";
  return 0;
}
