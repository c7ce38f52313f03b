/*
 * Keeps bundle copies on disk, with the folder tree as the only index: nothing is remembered in
 * memory but the root folder. Calls that take a name pass UsableName before they touch the disk,
 * then build the path from name and version. A version counts as cached when its data file exists,
 * whatever the file holds, so readers have to inspect the bytes themselves.
 */
#include "engine/assets/Caching.h"

#include "engine/assets/AssetLog.h"
#include "engine/assets/AssetPath.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/StaticReset.h"

#include <algorithm>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

struct CachingFolder {
  fs::path folder;
};
fs::path& Folder() { return ResettableStatic<CachingFolder>().folder; }

constexpr const char* kDataFile = "__data";

// Names reach the disk only as one checked segment.
bool UsableName(std::string_view name, const char* what) {
  // No folder set is a normal state, so it is refused without a log line.
  if (Folder().empty()) return false;
  if (!IsValidAssetName(name)) {
    CheckAssetPath(name, what);
    // Covers a name that passes as a path but not as a single segment, which gets its own message.
    if (IsValidAssetPath(name))
      AssetLog(AssetLogLevel::Error, std::string(what) + ": a cache name is one segment: " + std::string(name));
    return false;
  }
  return true;
}

fs::path VersionFolder(std::string_view name, const Hash128& version) {
  return Folder() / std::string(name) / version.ToString();
}

}  // namespace

void Caching::SetCacheFolder(fs::path folder) { Folder() = std::move(folder); }
const fs::path& Caching::CacheFolder() { return Folder(); }

std::vector<Hash128> Caching::GetCachedVersions(std::string_view name) {
  std::vector<Hash128> versions;
  if (!UsableName(name, "Caching.GetCachedVersions")) return versions;
  std::error_code ec;
  fs::directory_iterator it(Folder() / std::string(name), ec);
  // A name that was never stored has no folder, which ends here as an empty list.
  if (ec) return versions;
  for (const auto& entry : it) {
    auto hash = Hash128::Parse(entry.path().filename().string());
    // Entries whose name is not a hash, and version folders without a data file, are left out.
    if (hash && fs::is_regular_file(entry.path() / kDataFile, ec)) versions.push_back(*hash);
  }
  // Directory iteration has no defined order.
  std::sort(versions.begin(), versions.end());
  return versions;
}

bool Caching::IsVersionCached(std::string_view name, const Hash128& version) {
  if (!UsableName(name, "Caching.IsVersionCached")) return false;
  std::error_code ec;
  return fs::is_regular_file(VersionFolder(name, version) / kDataFile, ec);
}

bool Caching::ClearCache() {
  if (Folder().empty()) return true;
  std::error_code ec;
  fs::directory_iterator it(Folder(), ec);
  // A cache folder that does not exist counts as cleared; one that exists but cannot be opened is
  // a failure.
  if (ec) return !fs::exists(Folder(), ec);
  bool ok = true;
  for (const auto& entry : it) {
    // Each entry has its own error code, so one that cannot be deleted does not stop the rest. The
    // cache folder itself stays.
    std::error_code rm;
    fs::remove_all(entry.path(), rm);
    if (rm) {
      AssetLog(AssetLogLevel::Error, "Caching.ClearCache: cannot delete " + entry.path().string() + ": " + rm.message());
      ok = false;
    }
  }
  return ok;
}

std::string Caching::NameFromUrl(std::string_view url) {
  // Cut before looking for "/" and ".", as a query may hold both: "h/a.bytes?f=x/y.z" gives "a".
  std::size_t end = url.find_first_of("?#");
  if (end != std::string_view::npos) url = url.substr(0, end);
  std::size_t slash = url.rfind('/');
  std::string_view last = slash == std::string_view::npos ? url : url.substr(slash + 1);
  std::size_t dot = last.rfind('.');
  // Only the last extension goes, so "a.b.c" gives "a.b". A dot at index 0 is kept, so ".bytes"
  // stays whole. A URL ending in "/" gives an empty name.
  if (dot != std::string_view::npos && dot > 0) last = last.substr(0, dot);
  return std::string(last);
}

bool Caching::Store(std::string_view name, const Hash128& version, const std::vector<std::uint8_t>& bytes) {
  if (!UsableName(name, "Caching.Store")) return false;
  fs::path folder = VersionFolder(name, version);
  std::error_code ec;
  // A version folder that already exists is no error, so storing again replaces the data file.
  fs::create_directories(folder, ec);
  if (ec) {
    AssetLog(AssetLogLevel::Error, "Caching: cannot create " + folder.string() + ": " + ec.message());
    return false;
  }
  const std::string error = engine::WriteFileAtomically(
      folder / kDataFile, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!error.empty()) {
    AssetLog(AssetLogLevel::Error, "Caching: cannot store " + (folder / kDataFile).string() + ": " + error);
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> Caching::Read(std::string_view name, const Hash128& version) {
  if (!UsableName(name, "Caching.Read")) return std::nullopt;
  std::ifstream in(VersionFolder(name, version) / kDataFile, std::ios::binary);
  if (!in) return std::nullopt;
  // The parentheses round the first argument keep this from being read as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

void Caching::Remove(std::string_view name, const Hash128& version) {
  if (!UsableName(name, "Caching.Remove")) return;
  std::error_code ec;
  // Removes this one version with its folder and leaves other versions alone; a failure is not
  // reported.
  fs::remove_all(VersionFolder(name, version), ec);
}

}  // namespace engine
