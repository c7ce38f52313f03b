#include "devserver/SampleBundles.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "Scrambler.h"

namespace devserver {

namespace {
namespace fs = std::filesystem;

// Bundle keys (<top>/<bundle folder>) of the assets whose path carries the scrambling mark.
std::set<std::string> MarkedKeys(const fs::path& input) {
  std::set<std::string> marked;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(input, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path relative = fs::relative(it->path(), input, ec);
    std::vector<std::string> parts;
    for (const auto& part : relative) parts.push_back(part.string());
    if (parts.size() < 3 || parts.back().empty() || parts.back().front() == '.') continue;
    if (relative.generic_string().find(mkbundle::kScrambledPathMark) == std::string::npos) continue;
    marked.insert(parts.front() + "/" + parts[parts.size() - 2]);
  }
  return marked;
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

SampleBundlesResult BuildSampleBundles(const fs::path& input, const fs::path& output, const std::string& version,
                                       const std::string& settingsFile) {
  SampleBundlesResult result;
  std::error_code ec;
  if (!fs::is_directory(input, ec)) {
    result.errors.push_back("no asset folder at " + input.string());
    return result;
  }
  engine::BundleFolderOptions options;
  options.input = input;
  options.output = output;
  options.version = version;
  const engine::BundleFolderResult built = engine::BuildBundleFolder(options);
  result.errors = built.errors;
  result.warnings = built.warnings;
  if (!built.ok) return result;
  const std::set<std::string> marked = MarkedKeys(input);
  std::optional<mkbundle::ScrambleKey> key;
  if (!marked.empty()) {
    std::string error;
    key = mkbundle::ReadScrambleKey(settingsFile, &error);
    if (!key) {
      result.errors.push_back("no bundle scrambling key: " + error);
      return result;
    }
  }
  for (const auto& bundle : built.bundles) {
    ++result.bundles;
    if (!marked.contains(bundle.key)) continue;
    if (!ScrambleFile(bundle.file, *key)) {
      result.errors.push_back("cannot scramble " + bundle.file.string());
      return result;
    }
    ++result.scrambled;
  }
  result.ok = true;
  return result;
}

}  // namespace devserver
