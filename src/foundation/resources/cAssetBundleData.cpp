/*
 * Turns the text of a bundle list into entries and answers which of them the engine's cache
 * already holds. Read accepts two body forms and fills the same struct from either. The cache
 * questions go through ParseHash, IsSafeEntryPath and CacheName, so values from the list are
 * checked before they serve as a cache key.
 */
#include "foundation/resources/cAssetBundleData.h"

#include "engine/assets/Caching.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"

std::optional<cAssetBundleData> cAssetBundleData::Read(std::string_view body, std::string* error) {
  engine::json::ParseResult<engine::json::Json> parsed = engine::json::Parse(body);
  if (!parsed.ok()) {
    if (error) *error = parsed.error;
    return std::nullopt;
  }
  // The list is read as the data member of a wrapping object first, so a bare array fills data.
  engine::json::Json wrapped = engine::json::Json::object();
  wrapped["data"] = *parsed.value;
  std::vector<std::string> errors;
  cAssetBundleData list;
  if (parsed.value->is_array()) {
    engine::json::Read(wrapped, list, &errors);
  } else if (parsed.value->is_object() && parsed.value->contains("data") && (*parsed.value)["data"].is_array()) {
    engine::json::Read(*parsed.value, list, &errors);
  } else {
    if (error) *error = "the body holds no list of bundles";
    return std::nullopt;
  }
  // A field that does not read does not reject the list: the first message goes to error and the
  // list is still returned. A caller that cares must look at error as well as at the result.
  if (!errors.empty() && error) *error = errors.front();
  return list;
}

// The pointers lead into data and hold only while this object lives and data is not changed.
std::vector<const cAssetBundleInfo*> cAssetBundleData::GetNeedDownloadBundleList() const {
  std::vector<const cAssetBundleInfo*> out;
  for (const cAssetBundleInfo& entry : data) {
    if (!entry.no_1st_dl && !ExistCache(entry)) out.push_back(&entry);
  }
  return out;
}

bool cAssetBundleData::ExistCache(const cAssetBundleInfo& entry) {
  const std::optional<engine::Hash128> hash = ParseHash(entry.hash);
  // An entry whose hash or path fails these checks counts as not cached, so
  // GetNeedDownloadBundleList still lists it.
  if (!hash || !IsSafeEntryPath(entry.path)) return false;
  // The cache name can be the same for several versions of a bundle, so the hash decides whether
  // this one is present.
  for (const engine::Hash128& cached : engine::Caching::GetCachedVersions(CacheName(entry))) {
    if (cached == *hash) return true;
  }
  return false;
}

const cAssetBundleInfo* cAssetBundleData::Find(std::string_view path) const {
  for (const cAssetBundleInfo& entry : data) {
    if (entry.path == path) return &entry;
  }
  return nullptr;
}

bool cAssetBundleData::IsSafeEntryPath(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find_first_of("/\\", start);
    const std::string_view segment =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // An empty segment covers a leading, doubled or trailing separator. For "a/" the second round
    // starts at the end of the path and gets an empty segment.
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
      // Without the cast, a platform with signed char would see bytes from 0x80 up as negative and
      // refuse non-ASCII names.
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::optional<engine::Hash128> cAssetBundleData::ParseHash(std::string_view hash) { return engine::Hash128::Parse(hash); }

std::string cAssetBundleData::UrlPath(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::string cAssetBundleData::CacheName(const cAssetBundleInfo& entry) {
  // For path "UI/Misc.bundle" the hash joins the first segment and is cut off with it, which
  // leaves "Misc". For "Misc.bundle", with no separator, the hash stays in front of "Misc".
  std::string name = UrlPath(entry.hash + entry.path);
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  // Only the last extension goes, so "a.b.c" becomes "a.b"; a dot in first place is kept, or the
  // name would end up empty.
  if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}
