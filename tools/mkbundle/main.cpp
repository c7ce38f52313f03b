// Builds resource bundles and their bundle list from a folder of assets.
#include "engine/assets/BundleBuilder.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
  CLI::App app{"Builds resource bundles (zip + manifest) and ablist.json from a folder of assets"};
  engine::BundleFolderOptions options;
  std::string config;
  app.add_option("input", options.input, "asset folder: <top>/<...>/<bundle folder>/<file>")->required();
  app.add_option("output", options.output, "output folder (assetbundles/ver_<version>/<platform>/ is made in it)")->required();
  app.add_option("--version", options.version, "bundle version (the ver_ folder)")->required();
  app.add_option("--platform", options.platform, "platform folder name")->capture_default_str();
  app.add_option("--config", config, "bundle settings (default: <input>/bundles.json when present)");
  CLI11_PARSE(app, argc, argv);
  if (!config.empty()) options.config = config;

  engine::BundleFolderResult result = engine::BuildBundleFolder(options);
  for (const auto& warning : result.warnings) std::cerr << "warning: " << warning << "\n";
  for (const auto& error : result.errors) std::cerr << "error: " << error << "\n";
  if (!result.ok) return 1;
  for (const auto& bundle : result.bundles) {
    std::cout << bundle.key << " -> " << bundle.file.filename().string() << " (" << bundle.entry.size << " bytes, "
              << bundle.assets.size() << " assets)\n";
  }
  std::cout << "list: " << result.listFile.string() << "\n";
  return 0;
}
