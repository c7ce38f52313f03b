// Builds resource bundles and their bundle list from a folder of assets, scrambling the bundles
// of assets under "MdF_Output" with the key from the settings file.
#include "engine/assets/BundleBuilder.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <vector>

#include "Scrambler.h"

namespace {
namespace fs = std::filesystem;

// Bundle keys (<top>/<bundle folder>) of the assets whose path does, or does not, carry the mark.
void CollectKeys(const fs::path& input, std::set<std::string>& marked, std::set<std::string>& plain) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(input, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string relative = fs::relative(it->path(), input, ec).generic_string();
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
      const std::size_t slash = relative.find('/', start);
      parts.push_back(relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    if (parts.size() < 3 || parts.back().empty() || parts.back().front() == '.') continue;
    const std::string key = parts.front() + "/" + parts[parts.size() - 2];
    (relative.find(mkbundle::kScrambledPathMark) != std::string::npos ? marked : plain).insert(key);
  }
}

bool ScrambleFile(const fs::path& file, const mkbundle::ScrambleKey& key) {
  std::vector<std::uint8_t> bytes;
  {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  mkbundle::Scramble(bytes, key);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds resource bundles (zip + manifest) and ablist.json from a folder of assets"};
  engine::BundleFolderOptions options;
  std::string config;
  std::string settings;
  app.add_option("input", options.input, "asset folder: <top>/<...>/<bundle folder>/<file>")->required();
  app.add_option("output", options.output, "output folder (assetbundles/ver_<version>/<platform>/ is made in it)")->required();
  app.add_option("--version", options.version, "bundle version (the ver_ folder)")->required();
  app.add_option("--platform", options.platform, "platform folder name")->capture_default_str();
  app.add_option("--config", config, "bundle settings (default: <input>/bundles.json when present)");
  app.add_option("--settings", settings, "settings file with the scrambling key (needed when assets lie under MdF_Output)");
  CLI11_PARSE(app, argc, argv);
  if (!config.empty()) options.config = config;

  std::set<std::string> marked, plain;
  CollectKeys(options.input, marked, plain);
  std::optional<mkbundle::ScrambleKey> key;
  if (!marked.empty()) {
    if (settings.empty()) {
      std::cerr << "error: assets lie under " << mkbundle::kScrambledPathMark << ": --settings is needed for the key\n";
      return 1;
    }
    std::string error;
    key = mkbundle::ReadScrambleKey(settings, &error);
    if (!key) {
      std::cerr << "error: " << error << "\n";
      return 1;
    }
  }

  engine::BundleFolderResult result = engine::BuildBundleFolder(options);
  for (const auto& warning : result.warnings) std::cerr << "warning: " << warning << "\n";
  for (const auto& error : result.errors) std::cerr << "error: " << error << "\n";
  if (!result.ok) return 1;
  for (const auto& bundle : result.bundles) {
    const bool scrambled = marked.contains(bundle.key);
    if (scrambled && plain.contains(bundle.key)) {
      std::cerr << "warning: bundle " << bundle.key << " mixes assets under " << mkbundle::kScrambledPathMark
                << " with others; it is scrambled, so loads by the other paths fail\n";
    }
    if (scrambled && !ScrambleFile(bundle.file, *key)) {
      std::cerr << "error: cannot scramble " << bundle.file.string() << "\n";
      return 1;
    }
    std::cout << bundle.key << " -> " << bundle.file.filename().string() << " (" << bundle.entry.size << " bytes, "
              << bundle.assets.size() << " assets" << (scrambled ? ", scrambled" : "") << ")\n";
  }
  std::cout << "list: " << result.listFile.string() << "\n";
  return 0;
}
