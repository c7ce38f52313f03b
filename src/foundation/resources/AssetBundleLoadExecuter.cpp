/*
 * Fetches asset bundles, opens them and hands out the assets inside. An asset path is cut down to
 * a bundle key, the key becomes a file name, and the bundle list, kept once it is read, gives that
 * file's hash, size and dependencies. The work runs as coroutines that hold a shared pointer to
 * the executer and wait by yielding. They share the set of names in flight, the running size and
 * the failure counts, which keep a bundle from being fetched twice at once and hold back new
 * downloads. The bulk update uses the same load routine in preload mode, which stops once a bundle
 * is cached.
 */
#include "foundation/resources/AssetBundleLoadExecuter.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/text/Format.h"
#include "foundation/core/cConstData.h"
#include "foundation/resources/AssetBundleRequest.h"
#include "foundation/resources/DontClearABList.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/save/cDefaultKeyGenerator.h"
#include "foundation/save/cLightCoder.h"
#include "foundation/utils/cDataUtl.h"

// Top folders whose bundles get no automatic reference when loaded; for other paths the load
// itself takes one with RetainRef.
const std::vector<std::string> AssetBundleLoadExecuter::RefCountedBundlePaths = {"pose"};

namespace {

constexpr std::string_view kCannotLoad = "error : cannot load. {0} . type is {1}";
// 16 MiB, or 16777216 bytes: the limit handed to the request for the bundle list.
constexpr std::int64_t kMaxListBytes = std::int64_t{16} << 20;
constexpr std::chrono::milliseconds kListTimeout{30000};

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The parts are views into the caller's text, which must outlive them. Empty parts are kept:
// "a//b" gives "a", "" and "b", and an empty path gives one empty part, so the result is never
// empty.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

// Null when there is no resource loader. The callers differ on null: UnloadAssetBundle goes on
// without the prefix check, while ClearCache unloads nothing.
std::shared_ptr<const DontClearABList> KeepList() {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) return nullptr;
  return loader->LoadAssetFromCache<DontClearABList>(std::string(DontClearABList::kPath));
}

// Releases the bookkeeping of a fetch however its task ends (finished, failed or stopped).
struct InFlight {
  // Keeps the executer alive, since names and size point into it.
  std::shared_ptr<AssetBundleLoadExecuter> owner;
  std::set<std::string>* names;
  double* size;
  std::string name;
  double bytes;
  bool released = false;
  // Does its work once: a normal end releases early through finish, and the destructor then finds
  // nothing left to do.
  void Release() {
    if (released) return;
    released = true;
    names->erase(name);
    *size -= bytes;
  }
  ~InFlight() { Release(); }
};

// A fresh decoder for every scrambled bundle, from the secret settings. False (why set) when
// they are missing or malformed.
bool Unscramble(std::vector<std::uint8_t>& bytes, std::string* why) {
  // The bytes are decoded in place, so a caller that still needs the scrambled form must pass a
  // copy. Only a settings error is turned into false; other exceptions pass through.
  try {
    cLightCoder coder(cKeyMaker(cDefaultKeyGenerator::KeyWordFromSettings(),
                                std::make_shared<cDefaultKeyGenerator>(cDefaultKeyGenerator::FromSettings())));
    coder.DecryptEx(bytes);
    return true;
  } catch (const engine::SettingsError& e) {
    if (why) *why = e.what();
    return false;
  }
}

}  // namespace

// Joins the first folder and the folder holding the file: "pose/a/b/c.png" gives the bundle
// "pose/b" and the file "c.png". Folders in between are dropped, so "pose/x/b/c.png" lands in the
// same bundle. Fewer than three parts or a trailing slash fail, with both outputs left empty.
bool AssetBundleLoadExecuter::TryGetAssetBundleName(std::string_view path, std::string& assetBundleName,
                                                    std::string& fileName) {
  assetBundleName.clear();
  fileName.clear();
  const std::vector<std::string_view> parts = Split(path);
  if (parts.size() < 3 || parts.back().empty()) return false;
  assetBundleName = std::string(parts.front()) + "/" + std::string(parts[parts.size() - 2]);
  fileName = std::string(parts.back());
  return true;
}

// Here the path names a folder, not a file, so the last part itself goes into the key: "pose/a/b"
// gives "pose/b", the same key that TryGetAssetBundleName finds for a file inside that folder.
bool AssetBundleLoadExecuter::TryGetAssetBundleFolderName(std::string_view path, std::string& assetBundleName) {
  assetBundleName.clear();
  const std::vector<std::string_view> parts = Split(path);
  if (path.empty() || parts.size() < 2) return false;
  assetBundleName = std::string(parts.front()) + "/" + std::string(parts.back());
  return true;
}

// Lowering the key first makes paths that differ only in case share one bundle file. The result is
// the name under which the engine's loaded bundles are looked up.
std::string AssetBundleLoadExecuter::GetAssetBundleFileName(std::string_view key) {
  return cDataUtl::GetAssetBundleName(ToLower(key)) + ".bytes";
}

bool AssetBundleLoadExecuter::IsRefCountedBundlePath(std::string_view path) {
  if (path.empty()) return false;
  for (const std::string& top : RefCountedBundlePaths) {
    // The length test comes first so that reading the character after the folder name stays in
    // range. The slash is required: "Pose/a/b.png" matches "pose", but "poses/a/b.png" and plain
    // "pose" do not.
    if (path.size() > top.size() && ToLower(path.substr(0, top.size())) == ToLower(top) && path[top.size()] == '/') {
      return true;
    }
  }
  return false;
}

std::shared_ptr<engine::AssetBundle> AssetBundleLoadExecuter::GetLoadedAssetBundle(std::string_view assetBundleName) {
  return engine::AssetBundle::GetLoaded(GetAssetBundleFileName(assetBundleName));
}

std::shared_ptr<AssetBundleRef> AssetBundleLoadExecuter::GetAssetBundleRefByName(std::string_view assetBundleName) {
  return AssetBundleRef::FindByName(GetAssetBundleFileName(assetBundleName));
}

std::shared_ptr<IAssetBundleRef> AssetBundleLoadExecuter::GetAssetBundleRef(std::string_view path) {
  if (!IsRefCountedBundlePath(path)) return nullptr;
  std::string key, file;
  if (!TryGetAssetBundleName(path, key, file)) return nullptr;
  return GetAssetBundleRefByName(key);
}

void AssetBundleLoadExecuter::UnloadAssetBundle(std::string_view path, bool unloadAllLoadedObjects) {
  std::string key, file;
  if (!TryGetAssetBundleName(path, key, file)) {
    engine::Debug::LogError(
        engine::text::Format("UnloadAssetBundle Fail. (tryGetAssetBundleName returns false) path:{0}", path));
    return;
  }
  std::shared_ptr<engine::AssetBundle> bundle = GetLoadedAssetBundle(key);
  // A bundle that is not loaded is no error; there is nothing to unload.
  if (!bundle) return;
  if (auto keep = KeepList()) {
    for (const std::string& prefix : keep->DontRemoveAb()) {
      if (bundle->Name().starts_with(prefix)) {
        engine::Debug::LogError(engine::text::Format("UnloadAssetBundle Fail. (Contains DontClearABList) path:{0}", path));
        return;
      }
    }
  }
  // A bundle with a handle is unloaded through the handle; one without is unloaded directly.
  if (auto handle = AssetBundleRef::FindByBundle(bundle)) {
    handle->Unload(unloadAllLoadedObjects);
  } else {
    bundle->Unload(unloadAllLoadedObjects);
  }
  engine::Debug::Log(engine::text::Format("UnloadAssetBundle path:{0}", path));
}

// Marks a bundle as asked for by itself and not just as a dependency. The reference is taken only
// when the handle's own ToExplicitBundle returns true and the path lies outside the ref-counted
// folders; a missing base path counts as outside.
void AssetBundleLoadExecuter::ToExplicitBundle(const std::shared_ptr<engine::AssetBundle>& assetBundle,
                                               const std::optional<std::string>& basePath) {
  std::shared_ptr<AssetBundleRef> handle = AssetBundleRef::FindByBundle(assetBundle);
  if (!handle || !handle->ToExplicitBundle()) return;
  if (!IsRefCountedBundlePath(basePath.value_or(std::string()))) handle->RetainRef();
}

// Overwrites the given bytes with the decoded ones. Null when the secret settings cannot be used.
std::shared_ptr<engine::AssetBundle> AssetBundleLoadExecuter::DecryptAssetBundle(std::vector<std::uint8_t>& bytes) {
  std::string why;
  if (!Unscramble(bytes, &why)) {
    engine::Debug::LogError("cannot decode a scrambled bundle: " + why);
    return nullptr;
  }
  return engine::AssetBundle::LoadFromMemory(bytes);
}

void AssetBundleLoadExecuter::ClearCache() {
  std::shared_ptr<const DontClearABList> keep = KeepList();
  if (!keep) return;
  for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
    // An empty prefix would match every name and keep everything, so it is skipped.
    const bool kept = std::any_of(keep->DontRemoveAb().begin(), keep->DontRemoveAb().end(),
                                  [&](const std::string& p) { return !p.empty() && bundle->Name().starts_with(p); });
    if (kept) continue;
    engine::Debug::Log("Unload AssetBundle");
    bundle->Unload(false);
  }
  // The loop unloads bundles directly and not through their handles, so the handles left behind
  // are cleared here, after it.
  AssetBundleRef::ClearUnloadedRefs();
  engine::Debug::Log(engine::text::Format("Loaded AB Count = {0}", engine::AssetBundle::GetAllLoadedAssetBundles().size()));
}

// Null both while no list has been read and when the list lacks the path.
const cAssetBundleInfo* AssetBundleLoadExecuter::LoadAbInfo(std::string_view path) const {
  return m_fileList ? m_fileList->Find(path) : nullptr;
}

// ---- tasks

engine::Routine AssetBundleLoadExecuter::LoadFileList() { return CoLoadFileList(shared_from_this()); }

// Reports nothing to its caller: whoever waits for it must test m_fileList afterwards. Once a list
// is held, later calls return at once.
engine::Routine AssetBundleLoadExecuter::CoLoadFileList(Self self) {
  if (self->m_fileList) co_return;
  if (self->m_fileListFailedAt &&
      engine::Time::realtimeSinceStartupAsDouble() - *self->m_fileListFailedAt < kListRetrySeconds) {
    co_return;  // failed a moment ago: loads go on without it (logged when it failed)
  }
  // This exit comes before the flag below is set up, so it records no failure time and the next
  // call tests the version again.
  if (!cConstData::IsSafeVersion(cConstData::GetAbVersion())) {
    engine::Debug::LogError("the bundle version named by the server is not usable in a URL; no bundle list");
    co_return;
  }
  // Other bundle loads wait while this is set, so it must be cleared however the task ends; the
  // Flag destructor does that.
  self->m_isDownloadingFileList = true;
  // Whatever ends the fetch short of a list (a failure, the task stopped) counts as failed.
  struct Flag {
    // A plain pointer is enough: the coroutine's self parameter outlives its local variables.
    AssetBundleLoadExecuter* owner;
    ~Flag() {
      owner->m_isDownloadingFileList = false;
      if (owner->m_fileList) {
        owner->m_fileListFailedAt.reset();
      } else {
        owner->m_fileListFailedAt = engine::Time::realtimeSinceStartupAsDouble();
      }
    }
  } flag{self.get()};
  const std::string url = cConstData::GetFLPath() + "ablist.json";
  engine::Debug::Log("load ablist from " + url);
  engine::net::HttpRequest request = engine::net::HttpRequest::Get(url, kMaxListBytes);
  request.timeout = kListTimeout;
  // The answer is stored in shared memory because the request's callback may still run after this
  // task has been stopped and its frame destroyed.
  auto result = std::make_shared<std::optional<engine::net::HttpResult>>();
  engine::net::HttpRequestHandle handle =
      engine::EngineRuntime::Http().Send(std::move(request), [result](const engine::net::HttpResult& r) { *result = r; });
  // Cancels the request when the task is destroyed while still waiting for the answer.
  struct Cancel {
    engine::net::HttpRequestHandle* handle;
    ~Cancel() {
      if (!handle->IsDone()) handle->Cancel();
    }
  } cancel{&handle};
  while (!result->has_value()) co_yield nullptr;
  const engine::net::HttpResult& answer = **result;
  if (answer.kind == engine::net::HttpResultKind::ProtocolError ||
      answer.kind == engine::net::HttpResultKind::ConnectionError || answer.Failed()) {
    engine::Debug::LogError("load ablist failed: " + (answer.error.empty() ? std::string("no answer") : answer.error));
    co_return;
  }
  std::string error;
  std::optional<cAssetBundleData> list = cAssetBundleData::Read(answer.BodyText(), &error);
  if (!list) {
    engine::Debug::LogError("the bundle list cannot be read: " + error);
    co_return;
  }
  // An error text beside a readable list is only a warning: the list is used, and a load checks
  // its own entry again before fetching.
  if (!error.empty()) engine::Debug::LogWarning("the bundle list has bad values: " + error);
  self->m_fileList = std::move(list);
}

// Drops the success flag, so the caller learns of a failure from a null bundle. With isPreload, a
// bundle that had to be fetched answers null even on success.
engine::Routine AssetBundleLoadExecuter::LoadAssetBundle(std::optional<std::string> basePath, std::string assetBundleName,
                                                         bool isPreload, BundleCallback callback, bool isEncrypt,
                                                         std::shared_ptr<AssetBundleRef> parentBundleRef) {
  ResultCallback done;
  if (callback)
    done = [callback = std::move(callback)](std::shared_ptr<engine::AssetBundle> b, bool) { callback(std::move(b)); };
  return CoLoadAssetBundle(shared_from_this(), std::move(basePath), std::move(assetBundleName), isPreload, std::move(done),
                           isEncrypt, std::move(parentBundleRef));
}

// Ties an already loaded bundle to whoever asked for it: to the parent when it is a dependency,
// otherwise as an explicit bundle. A preload leaves no mark.
void AssetBundleLoadExecuter::Attach(const std::shared_ptr<engine::AssetBundle>& bundle,
                                     const std::optional<std::string>& basePath,
                                     const std::shared_ptr<AssetBundleRef>& parent, bool isPreload) const {
  if (parent) {
    parent->AddDependency(AssetBundleRef::FindByBundle(bundle));
  } else if (!isPreload) {
    ToExplicitBundle(bundle, basePath);
  }
}

// The one routine behind every bundle load. It looks for a loaded bundle, waits for the list, for
// room and for a fetch of the same name, then picks the source, fetches, opens the bundle and
// loads its dependencies. Each normal end calls the callback once; a task destroyed midway does
// not call it.
engine::Routine AssetBundleLoadExecuter::CoLoadAssetBundle(Self self, std::optional<std::string> basePath,
                                                           std::string assetBundleName, bool isPreload,
                                                           ResultCallback callback, bool isEncrypt,
                                                           std::shared_ptr<AssetBundleRef> parentBundleRef) {
  auto answer = [&callback](std::shared_ptr<engine::AssetBundle> bundle, bool ok) {
    if (callback) callback(std::move(bundle), ok);
  };
  const bool isDependency = parentBundleRef != nullptr;
  if (assetBundleName.empty()) {
    answer(nullptr, false);
    co_return;
  }
  // The lowered key is used for the list, the names in flight and the failure counts; the engine
  // is asked with the name as it was given.
  const std::string key = ToLower(assetBundleName);
  const std::string& engineName = assetBundleName;
  if (auto loaded = engine::AssetBundle::GetLoaded(engineName)) {
    self->Attach(loaded, basePath, parentBundleRef, isPreload);
    answer(loaded, true);
    co_return;
  }
  while (self->m_isDownloadingFileList) co_yield nullptr;
  // A list that cannot be had does not stop the load: the bundle name itself then serves as the
  // address.
  if (!self->m_fileList) {
    engine::Routine list = CoLoadFileList(self);
    co_yield std::move(list);
  }
  // Dependencies skip the limits because their parent keeps its place until they are loaded. If
  // they queued too, parents could fill all places and wait for each other forever.
  if (!isDependency) {
    // Both tests look at what is already running. A load may start while the count equals the
    // limit, so one more than kMaxConcurrentDownloads can run, and a single bundle of any size may
    // start when little else is in flight.
    while (static_cast<int>(self->m_downloadingAssetBundles.size()) > kMaxConcurrentDownloads ||
           self->m_downloadingSize > kMaxConcurrentSize) {
      co_yield nullptr;
    }
  }
  // Taken before the wait, to be compared after it: a count that goes from 0 to 1 meanwhile means
  // the fetch waited for has failed. Preloads do not touch the count, so after a failed preload
  // the waiter fetches for itself.
  const int failedBefore = self->FailedFetches(key);
  bool waited = false;
  while (self->m_downloadingAssetBundles.contains(key)) {
    waited = true;
    co_yield nullptr;
  }
  // Looks again, because another task may have loaded the bundle during any of the waits above.
  if (auto loaded = engine::AssetBundle::GetLoaded(engineName)) {
    self->Attach(loaded, basePath, parentBundleRef, isPreload);
    answer(loaded, true);
    co_return;
  }
  if (waited && !isPreload && self->FailedFetches(key) > failedBefore) {
    // The shared fetch failed: its waiters hear so now instead of each fetching again.
    engine::Debug::LogWarning("bundle " + key + " could not be fetched for another load; not fetched again");
    answer(nullptr, false);
    co_return;
  }

  // The source. Values from the list are checked before they go into a URL or a cache name.
  AssetBundleRequest::Source source;
  const cAssetBundleInfo* entry = nullptr;
  if (self->m_fileList) {
    engine::Debug::Log("key is " + key);
    entry = self->m_fileList->Find(key);
    engine::Debug::Log((entry ? "find " : "not find ") + key);
  }
  if (entry) {
    const std::optional<engine::Hash128> hash = cAssetBundleData::ParseHash(entry->hash);
    const std::string& version = self->m_fileList->baseVersion;
    // One bad value refuses the whole entry; there is no fallback to fetching by plain name.
    if (!hash || !cAssetBundleData::IsSafeEntryPath(entry->path) || !cConstData::IsSafeVersion(version) || entry->size < 0) {
      engine::Debug::LogError("bundle list entry \"" + key + "\" has a bad hash, path, size or base version; not fetched");
      answer(nullptr, false);
      co_return;
    }
    source.version = *hash;
    source.size = entry->size;
    source.url = cConstData::GetABPath() + "assetbundles/ver_" + version + "/" + cConstData::GetPlatformName() + "/" +
                 entry->hash + cAssetBundleData::UrlPath(entry->path);
    source.cacheName = cAssetBundleData::CacheName(*entry);
  } else {
    // With no list entry the name goes straight into the URL, so one that contains a slash or
    // backslash is refused.
    if (!cAssetBundleData::IsSafeEntryPath(key) || key.find_first_of("/\\") != std::string::npos) {
      engine::Debug::LogError("bundle name \"" + key + "\" is not a plain file name; not fetched");
      answer(nullptr, false);
      co_return;
    }
    source.url = cConstData::GetABPath() + key;
    source.cacheName = key;  // an all-zero version: never cached
  }

  // Nothing yields between the last test of this set and this insert, so two waiting tasks cannot
  // both start fetching the same key.
  self->m_downloadingAssetBundles.insert(key);
  self->m_downloadingSize += static_cast<double>(source.size);
  InFlight inFlight{self, &self->m_downloadingAssetBundles, &self->m_downloadingSize, key, static_cast<double>(source.size)};
  // Releases before answering, so a callback that asks for the same bundle again does not find it
  // still in flight.
  auto finish = [&](std::shared_ptr<engine::AssetBundle> bundle, bool ok) {
    inFlight.Release();
    answer(std::move(bundle), ok);
  };
  engine::Debug::Log(engine::text::Format("Download from {0}. Concurrent Count: {1} Concurrent Size: {2}", source.url,
                                          static_cast<int>(self->m_downloadingAssetBundles.size()),
                                          cConstData::ToHumanReadableSize(self->m_downloadingSize, 0, 1024)));

  // What is cached must be a bundle. The bulk download does not know which bundles are scrambled,
  // so it takes either form; a later load by its asset path decodes it when it is.
  AssetBundleRequest::Vet vet = [isEncrypt, isPreload](const AssetBundleRequest::Bytes& bytes, std::string* why) {
    if (!isEncrypt && engine::InspectBundle(bytes, why)) return true;
    if (!isEncrypt && !isPreload) return false;
    // Decodes a copy, since the received bytes must stay as they came for the cache and for the
    // later decoding.
    AssetBundleRequest::Bytes copy = bytes;
    return Unscramble(copy, why) && engine::InspectBundle(copy, why).has_value();
  };

  std::shared_ptr<AssetBundleRequest> request;
  int lastingFailures = 0;
  // A normal load tries once. A preload retries transient failures without limit and gives up only
  // after kMaxBulkLastingFailures lasting ones, which transient failures in between do not reset.
  // Its name and size stay in flight during the pauses, so other loads of this bundle keep
  // waiting.
  while (true) {
    request = AssetBundleRequest::Send(source, vet);
    while (!request->IsDone()) co_yield nullptr;
    if (request->Result() == AssetBundleRequest::eResult::Success) break;
    if (!isPreload) break;
    if (!request->IsTransientFailure() && ++lastingFailures >= kMaxBulkLastingFailures) {
      engine::Debug::LogError("bundle " + key + " failed " + std::to_string(lastingFailures) + " times; giving up");
      break;
    }
    request.reset();
    co_yield engine::WaitForSecondsRealtime{RetryWait};
  }
  const bool fetched = request->Result() == AssetBundleRequest::eResult::Success;
  if (!isPreload) self->NoteFetch(key, fetched);
  if (isPreload) {
    finish(nullptr, fetched);  // the bundle now sits in the cache; nothing is loaded
    co_return;
  }

  std::shared_ptr<engine::AssetBundle> bundle;
  if (fetched) {
    if (isEncrypt) {
      engine::Debug::Log("path:" + engineName);
      bundle = DecryptAssetBundle(request->Body());
    } else {
      bundle = engine::AssetBundle::LoadFromMemory(request->Body());
    }
  }
  // Lets go of the request before the dependencies load, which may take many frames.
  request.reset();
  engine::Debug::Log("ab " + (bundle ? bundle->Name() : std::string()));
  // A body that arrived but could not be opened counts as a failure too: the count erased by the
  // success above becomes 1, and a waiter that saw 0 stops.
  if (fetched && !bundle) self->NoteFetch(key, false);
  if (bundle) {
    std::shared_ptr<AssetBundleRef> handle = AssetBundleRef::Create(bundle, !isDependency);
    if (isDependency) {
      parentBundleRef->AddDependency(handle);
    } else if (!IsRefCountedBundlePath(basePath.value_or(std::string()))) {
      handle->RetainRef();
    }
    // Only the bundle asked for walks its dependencies; a dependency does not load its own. What
    // the entry lists must therefore be the full set, and LinkDependencies then works out the
    // links within it.
    if (!isDependency && self->m_fileList) {
      const cAssetBundleInfo* own = self->m_fileList->Find(key);
      if (own && !own->dependencies.empty()) {
        // A copy, so the loop does not lean on the list's memory across its yields.
        const std::vector<std::string> dependencies = own->dependencies;
        for (const std::string& dependency : dependencies) {
          // Loaded one after another, with no callback: a failed dependency is not reported and
          // the parent is still answered. isEncrypt is false, so a scrambled dependency does not
          // pass the check on fetched bytes.
          engine::Routine load = CoLoadAssetBundle(self, std::nullopt, dependency, false, nullptr, false, handle);
          co_yield std::move(load);
        }
        self->LinkDependencies(handle);
      }
    }
  }
  // Comes after the dependencies, so the callback can take assets that need them.
  finish(bundle, bundle != nullptr);
}

// The number of failures noted since the last success; 0 for a key with none.
int AssetBundleLoadExecuter::FailedFetches(const std::string& key) const {
  const auto it = m_failedFetches.find(key);
  return it == m_failedFetches.end() ? 0 : it->second;
}

void AssetBundleLoadExecuter::NoteFetch(const std::string& key, bool ok) {
  if (ok) {
    m_failedFetches.erase(key);
  } else {
    ++m_failedFetches[key];
  }
}

// Links the direct dependencies to each other. If the bundle lists B and C, and B's entry lists C,
// then B gets C as a dependency; a name that is not among the direct ones is passed over. Explicit
// bundles and those already linked are left alone.
void AssetBundleLoadExecuter::LinkDependencies(const std::shared_ptr<AssetBundleRef>& handle) const {
  const std::vector<std::shared_ptr<AssetBundleRef>> direct = handle->Dependencies();
  for (const auto& dependency : direct) {
    if (dependency->IsExplicitBundle() || !dependency->Dependencies().empty() || dependency->NoDependency()) continue;
    const cAssetBundleInfo* entry = LoadAbInfo(dependency->Name());
    if (!entry || entry->dependencies.empty()) {
      // Remembers that there is nothing to link, so later calls skip the lookup.
      dependency->SetNoDependency(true);
      continue;
    }
    for (const std::string& name : entry->dependencies) {
      auto it = std::find_if(direct.begin(), direct.end(), [&](const auto& d) { return d->Name() == name; });
      if (it != direct.end()) dependency->AddDependency(*it);
    }
  }
}

engine::Routine AssetBundleLoadExecuter::GetDownloadSize(SizeCallback callBack) {
  return CoGetDownloadSize(shared_from_this(), std::move(callBack));
}

// Without a list the answer is "0" and 0, the same count as when nothing needs downloading.
engine::Routine AssetBundleLoadExecuter::CoGetDownloadSize(Self self, SizeCallback callBack) {
  engine::Routine list = CoLoadFileList(self);
  co_yield std::move(list);
  if (!self->m_fileList) {
    engine::Debug::LogError("not found manifest data");
    if (callBack) callBack("0", 0);
    co_return;
  }
  double total = 0;
  int count = 0;
  for (const cAssetBundleInfo* entry : self->m_fileList->GetNeedDownloadBundleList()) {
    // A negative size adds nothing but the bundle still counts: 100, -1 and 50 give 150 bytes and
    // 3 bundles.
    total += static_cast<double>(std::max<std::int64_t>(entry->size, 0));
    ++count;
  }
  if (callBack) callBack(cConstData::ToHumanReadableSize(total, 0, 1024), count);
}

engine::Routine AssetBundleLoadExecuter::ExcLoadAsset(std::string path, bool useCache, ResourceType type,
                                                      AssetCallback callback) {
  return CoLoadAsset(shared_from_this(), std::move(path), useCache, std::move(type), std::move(callback));
}

// Finds the bundle from the path, waits for it, then loads the one file from it. A failure on the
// way calls the callback with null.
engine::Routine AssetBundleLoadExecuter::CoLoadAsset(Self self, std::string path, bool useCache, ResourceType type,
                                                     AssetCallback callback) {
  std::string key, fileName;
  if (!TryGetAssetBundleName(path, key, fileName)) {
    engine::Debug::LogError(engine::text::Format(kCannotLoad, path, type.simpleName));
    if (callback) callback(nullptr);
    co_return;
  }
  const std::string name = GetAssetBundleFileName(key);
  engine::Debug::Log("Load AssetBundle. Path: " + path + " Name: " + name);
  // The callback handed to the load fills this shared slot, so it holds no reference into this
  // task's frame. It stays null when the load fails.
  auto bundle = std::make_shared<std::shared_ptr<engine::AssetBundle>>();
  ResultCallback keep = [bundle](std::shared_ptr<engine::AssetBundle> b, bool) { *bundle = std::move(b); };
  engine::Routine load = CoLoadAssetBundle(self, path, name, false, std::move(keep), IsEncryptPath(path), nullptr);
  co_yield std::move(load);
  if (*bundle && !fileName.empty()) {
    // Without a callback the asset is not loaded at all; only the bundle is.
    if (callback) {
      std::shared_ptr<engine::Asset> asset = type.load(**bundle, fileName);
      if (!asset) {
        engine::Debug::LogError(
            engine::text::Format("Faild to load ${0}. AssetBundle: {1} Type:{2}", path, (*bundle)->Name(), type.simpleName));
      }
      callback(std::move(asset));
    }
    // Must follow the callback, since the asset is read from the open bundle. It also unloads a
    // bundle that was already open before this call.
    if (!useCache) (*bundle)->Unload(false);
    co_return;
  }
  engine::Debug::LogError(engine::text::Format(kCannotLoad, path, type.simpleName));
  if (callback) callback(nullptr);
}

engine::Routine AssetBundleLoadExecuter::ExecLoadAssetAll(std::string assetPath, bool useCache, ResourceType type,
                                                          AssetCallback callback) {
  return CoLoadAssetAll(shared_from_this(), std::move(assetPath), useCache, std::move(type), std::move(callback));
}

// The callback runs once per asset, so an empty bundle never calls it and a failure calls it once
// with null. Nothing marks the last asset; the end of the task does.
engine::Routine AssetBundleLoadExecuter::CoLoadAssetAll(Self self, std::string assetPath, bool useCache, ResourceType type,
                                                        AssetCallback callback) {
  std::string key;
  if (!TryGetAssetBundleFolderName(assetPath, key)) {
    engine::Debug::LogError(engine::text::Format(kCannotLoad, assetPath, type.simpleName));
    if (callback) callback(nullptr);
    co_return;
  }
  const std::string name = GetAssetBundleFileName(key);
  auto bundle = std::make_shared<std::shared_ptr<engine::AssetBundle>>();
  ResultCallback keep = [bundle](std::shared_ptr<engine::AssetBundle> b, bool) { *bundle = std::move(b); };
  engine::Routine load = CoLoadAssetBundle(self, assetPath, name, false, std::move(keep), IsEncryptPath(assetPath), nullptr);
  co_yield std::move(load);
  if (*bundle) {
    std::vector<std::shared_ptr<engine::Asset>> assets = type.loadAll(**bundle);
    if (callback) {
      for (auto& asset : assets) callback(asset);
    }
    if (!useCache) (*bundle)->Unload(false);
    co_return;
  }
  engine::Debug::LogError("error : cannot load. " + assetPath);
  if (callback) callback(nullptr);
}

engine::Routine AssetBundleLoadExecuter::ExecDownloadUpdateAsset(CompleteCallback onComplete, ProgressCallback progress) {
  return CoDownloadUpdateAsset(shared_from_this(), std::move(onComplete), std::move(progress));
}

// Fetches every bundle that needs it into the cache, as one preload task each, and reports once
// all have ended. One failure makes the final answer false but does not stop the others.
engine::Routine AssetBundleLoadExecuter::CoDownloadUpdateAsset(Self self, CompleteCallback onComplete,
                                                               ProgressCallback progress) {
  engine::Routine list = CoLoadFileList(self);
  co_yield std::move(list);
  if (!self->m_fileList) {
    engine::Debug::LogError("not found manifest data");
    if (onComplete) onComplete(false);
    co_return;
  }
  std::vector<std::string> names;
  for (const cAssetBundleInfo* entry : self->m_fileList->GetNeedDownloadBundleList()) {
    std::string name = entry->path;
    // Keeps only the file name: "a/b/x.bytes" becomes "x.bytes", which is the name the load looks
    // up in the list.
    if (const auto sep = name.find_last_of("/\\"); sep != std::string::npos) name.erase(0, sep + 1);
    names.push_back(std::move(name));
  }
  names = cDataUtl::Random(names, static_cast<int>(names.size()));
  struct Progress {
    std::int64_t done = 0;
    bool failed = false;
  };
  // Shared with the callbacks, which run in their own tasks and may outlive this one.
  auto state = std::make_shared<Progress>();
  // Taken after the names are drawn, so it equals the number of tasks started. With 0 the wait
  // below is skipped and the answer is true, with no progress call.
  const auto total = static_cast<std::int64_t>(names.size());
  std::vector<std::shared_ptr<CoroutineRunner>> runners;
  for (const std::string& name : names) {
    ResultCallback onDone = [state, progress, total](std::shared_ptr<engine::AssetBundle>, bool ok) {
      ++state->done;
      if (!ok) state->failed = true;
      if (progress) progress(state->done, total);
    };
    // All tasks are created at once; the limits inside CoLoadAssetBundle hold back the downloads.
    runners.push_back(CoroutineRunner::Run(CoLoadAssetBundle(self, std::nullopt, name, true, onDone, false, nullptr)));
  }
  while (state->done < total) {
    // A task cut off before it called back (its host went away) counts as failed, so this ends.
    std::int64_t ended = 0;
    for (const auto& runner : runners) ended += (runner == nullptr || !runner->IsRunning()) ? 1 : 0;
    // Tested together with the done count, because tasks that ended normally have already called
    // back and need no correction.
    if (ended == total && state->done < total) {
      state->failed = true;
      break;
    }
    co_yield nullptr;
  }
  if (onComplete) onComplete(!state->failed);
}
