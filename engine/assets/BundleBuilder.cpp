/*
 * Packs asset files into zip bundles with a manifest, and builds a whole folder of such bundles
 * from an input tree. BuildBundleFolder groups files by bundle key, checks the groups against an
 * optional config, then passes each group through AddAsset and Build, hashes the bytes and writes
 * the file. Errors found up to the config check stop the run before anything is written. Later
 * errors are collected while the remaining bundles are still built, and ablist.json is written
 * last.
 */
#include "engine/assets/BundleBuilder.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/ZipArchive.h"
#include "engine/json/Record.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

bool BundleBuilder::AddAsset(std::string name, std::string content, std::string* error) {
  if (auto why = AssetPathError(name)) {
    if (error) *error = "bad asset name \"" + name + "\": " + *why;
    return false;
  }
  for (const auto& entry : assets_) {
    if (entry.name == name) {
      if (error) *error = "asset " + name + " is added twice";
      return false;
    }
  }
  std::string why;
  // A trial decode as the kind's own type: the object is dropped and only the verdict is used, so
  // a file that does not decode never enters the bundle.
  if (!DecodeAsset(name, AssetKindOf(name), content, typeid(Asset), &why)) {
    if (error) *error = "asset " + name + ": " + why;
    return false;
  }
  // The moves come last because the messages above still need name and the decode reads content.
  assets_.push_back({std::move(name), std::move(content)});
  return true;
}

std::optional<std::vector<std::uint8_t>> BundleBuilder::Build(std::string* error) const {
  if (auto why = AssetPathError(name_)) {
    if (error) *error = "bad bundle name \"" + name_ + "\": " + *why;
    return std::nullopt;
  }
  BundleManifest manifest;
  manifest.name = name_;
  manifest.dependencies = dependencies_;
  detail::ZipEntries entries;
  // Reserves the first place in the archive for the manifest; its text is filled in after the
  // loop, when the asset list is complete.
  entries.emplace_back(kBundleManifestEntry, std::string());
  for (const auto& asset : assets_) {
    manifest.assets.push_back({asset.name, std::string(AssetKindName(AssetKindOf(asset.name)))});
    entries.emplace_back(kBundleAssetPrefix + asset.name, asset.content);
  }
  entries.front().second = json::ToText(manifest, 1);
  return detail::WriteZip(entries, error);
}

// The key is folded before hashing: "UI/Icon" is hashed as "ui-icon", so letter case does not
// change the name. Changing the folding would change the names of bundles and of the dependencies
// that point to them.
std::string BundleFileNameForKey(std::string_view key) {
  std::string text(key);
  for (char& c : text) {
    c = c == '/' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  auto hash = Hash128::Compute({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  return hash.ToString() + ".bytes";
}

namespace {

struct BundleConfigEntry {
  std::vector<std::string> dependencies;  // bundle keys
  // Only copied into the bundle list; nothing here acts on it.
  bool no_1st_dl = false;
};
ENGINE_JSON_FIELDS(BundleConfigEntry, dependencies, no_1st_dl)

struct BundleConfig {
  // Keyed like the groups found on disk, for example "UI/Icon".
  std::map<std::string, BundleConfigEntry> bundles;
};
ENGINE_JSON_FIELDS(BundleConfig, bundles)

bool ReadFile(const fs::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  out = content.str();
  // For an empty file the insertion sets failbit on content, not on in, so it still counts as
  // read, with an empty text.
  return !in.bad();
}

bool WriteFile(const fs::path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Closing flushes the buffer, so a late failure such as a full disk shows in the stream state
  // tested next.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

BundleFolderResult BuildBundleFolder(const BundleFolderOptions& options) {
  BundleFolderResult result;
  auto fail = [&](std::string error) {
    result.errors.push_back(std::move(error));
    return result;
  };
  // Version and platform each become one folder name in the output, so a slash in either is
  // refused. The version is checked with its "ver_" prefix, as it will be used.
  if (!IsValidAssetName("ver_" + options.version)) return fail("bad version \"" + options.version + "\"");
  if (!IsValidAssetName(options.platform)) return fail("bad platform name \"" + options.platform + "\"");
  std::error_code ec;
  if (!fs::is_directory(options.input, ec)) return fail("no asset folder " + options.input.string());

  BundleConfig config;
  fs::path configFile = options.config.value_or(options.input / "bundles.json");
  if (fs::exists(configFile, ec)) {
    std::string text;
    if (!ReadFile(configFile, text)) return fail("cannot read " + configFile.string());
    json::ParseOptions strict;
    strict.rejectDuplicateKeys = true;
    std::vector<std::string> errors;
    auto read = json::FromText<BundleConfig>(text, &errors, strict);
    // Any reported error refuses the config, even if a value was read.
    if (!read || !errors.empty())
      return fail(configFile.string() + ": " + (errors.empty() ? "not a config" : errors.front()));
    config = std::move(*read);
  } else if (options.config) {
    // Only a config named by the caller has to exist. Without the default bundles.json, bundles
    // get no dependencies and no_1st_dl stays false.
    return fail("no config file " + configFile.string());
  }

  // Collect the files by bundle key, in a stable order.
  std::map<std::string, std::map<std::string, fs::path>> byKey;  // key -> asset name -> file
  std::vector<fs::path> files;
  // Listing errors arrive in ec instead of being thrown; the loop ends on one and the check below
  // turns it into a failure.
  for (fs::recursive_directory_iterator it(options.input, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  if (ec) return fail("cannot list " + options.input.string() + ": " + ec.message());
  // Directory iteration order is unspecified; sorting makes the order of messages repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string relative = fs::relative(file, options.input, ec).generic_string();
    // The config may lie in the input folder. Without this test the default one, directly under
    // the input, would bring a "skipped" warning.
    if (ec || file == configFile) continue;
    if (auto why = AssetPathError(relative)) {
      result.errors.push_back("bad asset path \"" + relative + "\": " + *why);
      continue;
    }
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
      std::size_t slash = relative.find('/', start);
      parts.push_back(relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    // AssetPathError has already refused empty segments, so front() has a character to read.
    if (parts.back().front() == '.') continue;  // hidden files are not assets
    if (parts.size() < 3) {
      result.warnings.push_back("skipped " + relative + ": an asset lies at least two folders deep");
      continue;
    }
    // The key joins the first and the innermost folder and ignores those between:
    // "UI/Shop/Icon/a.png" and "UI/Icon/a.png" both give "UI/Icon". Files from different folders
    // can therefore meet in one bundle, and equal names there are an error.
    std::string key = parts.front() + "/" + parts[parts.size() - 2];
    auto [slot, added] = byKey[key].emplace(parts.back(), file);
    if (!added) result.errors.push_back("bundle " + key + " has two assets named " + parts.back());
  }
  for (const auto& [key, entry] : config.bundles) {
    if (!byKey.contains(key)) result.errors.push_back("config names bundle " + key + ", which has no assets");
    for (const auto& dependency : entry.dependencies) {
      if (!byKey.contains(dependency)) result.errors.push_back("bundle " + key + " depends on unknown bundle " + dependency);
    }
  }
  // Last stop before output: up to here nothing has been created on disk.
  if (!result.errors.empty()) return result;

  fs::path folder = options.output / "assetbundles" / ("ver_" + options.version) / options.platform;
  fs::create_directories(folder, ec);
  if (ec) return fail("cannot create " + folder.string() + ": " + ec.message());

  BundleList list;
  list.baseVersion = options.version;
  for (const auto& [key, assets] : byKey) {
    BuiltBundle built;
    built.key = key;
    built.entry.path = BundleFileNameForKey(key);
    // The manifest carries the hashed file name, not the readable key, and dependencies are
    // translated the same way so that they match it.
    BundleBuilder builder(built.entry.path);
    if (auto it = config.bundles.find(key); it != config.bundles.end()) {
      built.entry.no_1st_dl = it->second.no_1st_dl;
      for (const auto& dependency : it->second.dependencies) {
        built.entry.dependencies.push_back(BundleFileNameForKey(dependency));
        builder.AddDependency(BundleFileNameForKey(dependency));
      }
    }
    for (const auto& [name, file] : assets) {
      std::string content, error;
      if (!ReadFile(file, content)) {
        // A bad asset does not end the loop, so one run can report several; ok is false at the
        // end.
        result.errors.push_back("cannot read " + file.string());
      } else if (!builder.AddAsset(name, std::move(content), &error)) {
        result.errors.push_back(key + ": " + error);
      }
      built.assets.push_back(name);
    }
    std::string error;
    auto bytes = builder.Build(&error);
    if (!bytes) {
      result.errors.push_back(key + ": " + error);
      continue;
    }
    Hash128 hash = Hash128::Compute(*bytes);
    built.entry.hash = hash.ToString();
    built.entry.size = static_cast<std::int64_t>(bytes->size());
    // The content hash leads the file name, so changed content gets a new name. The list stores
    // hash and path separately, and joining them in this order gives the name.
    built.file = folder / (built.entry.hash + built.entry.path);
    if (!WriteFile(built.file, {reinterpret_cast<const char*>(bytes->data()), bytes->size()})) {
      result.errors.push_back("cannot write " + built.file.string());
      continue;
    }
    result.bundles.push_back(std::move(built));
  }
  // Bundles were built in key order, which hashing does not preserve; sorting by path sets the
  // order of the list.
  std::sort(result.bundles.begin(), result.bundles.end(),
            [](const BuiltBundle& a, const BuiltBundle& b) { return a.entry.path < b.entry.path; });
  for (const auto& built : result.bundles) list.data.push_back(built.entry);
  result.listFile = folder / "ablist.json";
  // Also written when some bundles failed, and then lists only those that were written, so callers
  // must check ok.
  if (!WriteFile(result.listFile, json::ToText(list, 1)))
    result.errors.push_back("cannot write " + result.listFile.string());
  result.ok = result.errors.empty();
  return result;
}

}  // namespace engine
