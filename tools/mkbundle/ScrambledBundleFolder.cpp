/*
 * Sorts the assets into marked and unmarked bundle keys, builds all bundles through the engine,
 * then rewrites the marked ones on disk. The sets gathered first decide whether a key is needed
 * and later which bundles are scrambled, so the keys computed here have to equal the engine's.
 * Each early return leaves ok false, with the field that tells the reason filled in.
 */
#include "ScrambledBundleFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace mkbundle {

namespace {
namespace fs = std::filesystem;

// Bundle keys (<top>/<bundle folder>) of the assets whose path does, or does not, carry the mark.
void CollectKeys(const fs::path& input, std::set<std::string>& marked, std::set<std::string>& plain) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(input, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string relative = fs::relative(it->path(), input, ec).generic_string();
    std::vector<std::string> parts;
    // Splitting at '/' works on every platform because generic_string gives forward slashes.
    for (std::size_t start = 0;;) {
      const std::size_t slash = relative.find('/', start);
      parts.push_back(relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    // A key needs a top folder, a bundle folder and a file. For example, ui/menu/icons/a.png gives
    // ui/icons, while ui/a.png is skipped.
    if (parts.size() < 3 || parts.back().empty() || parts.back().front() == '.') continue;
    const std::string key = parts.front() + "/" + parts[parts.size() - 2];
    (relative.find(kScrambledPathMark) != std::string::npos ? marked : plain).insert(key);
  }
}

bool ScrambleFile(const fs::path& file, const ScrambleKey& key) {
  std::vector<std::uint8_t> bytes;
  {
    // The inner scope closes this stream before the same file is opened again and truncated.
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  Scramble(bytes, key);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only then still shows in the returned state.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

ScrambledBundleFolderResult BuildScrambledBundleFolder(const engine::BundleFolderOptions& options,
                                                       const std::string& settingsFile) {
  ScrambledBundleFolderResult result;
  std::set<std::string> plain;
  CollectKeys(options.input, result.marked, plain);
  for (const auto& key : result.marked) {
    if (plain.contains(key)) result.mixed.insert(key);
  }
  std::optional<ScrambleKey> key;
  if (!result.marked.empty()) {
    std::string error;
    key = ReadScrambleKey(settingsFile, &error);
    if (!key) {
      result.keyError = error;
      return result;
    }
  }
  result.folder = engine::BuildBundleFolder(options);
  if (!result.folder.ok) return result;
  for (std::size_t i = 0; i < result.folder.bundles.size(); ++i) {
    const engine::BuiltBundle& bundle = result.folder.bundles[i];
    // The key is present whenever it is dereferenced: Scrambled is true only for a key in marked,
    // and a marked set that is not empty had to yield a key above.
    if (result.Scrambled(bundle) && !ScrambleFile(bundle.file, *key)) {
      result.failedBundle = i;
      return result;
    }
  }
  result.ok = true;
  return result;
}

}  // namespace mkbundle
