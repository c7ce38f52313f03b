/*
 * Turns asset paths into loaded assets and keeps a stock of preloaded ones under type name and
 * path. A load runs through CoActLoadStock and ExecLoadAssetAsync to the executer; a preload takes
 * the same way, and its callback writes the result into the stock. Queued entries are run one at a
 * time by ExecPreload. The executer is created in ActAwake, so loading, downloading and clearing
 * need that to have run first.
 */
#include "foundation/resources/GeneralResourceLoader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Caching.h"
#include "engine/assets/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/text/Format.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/cPreloadResourceList.h"

// The queue is filled before the executer exists. That works because an entry needs the executer
// only once Preload() runs it.
void GeneralResourceLoader::ActAwake() {
  cPreloadResourceList::PreloadResources();
  m_loadExecuter = std::make_shared<AssetBundleLoadExecuter>();
}

std::string GeneralResourceLoader::ConnectPackAndFileName(std::string_view assetBundleName, std::string_view fileName) {
  if (assetBundleName.empty()) return std::string(fileName);
  std::string joined(assetBundleName);
  // A slash goes in only when neither side brings one: "A" and "c.png" give "A/c.png", "A/" and
  // "c.png" give the same. An empty file name adds none.
  if (!joined.empty() && joined.back() != '/' && joined.back() != '\\' && !fileName.empty() && fileName.front() != '/' &&
      fileName.front() != '\\') {
    joined += '/';
  }
  joined += fileName;
  for (char& c : joined) {
    if (c == '\\') c = '/';
  }
  return joined;
}

// Null means never stocked or stocked by a failed load; callers cannot tell which. A destroyed
// object is returned as it is, with no check here.
std::shared_ptr<engine::Asset> GeneralResourceLoader::FindStock(const std::string& typeName, const std::string& path) const {
  auto byType = m_loadStockObjectList.find(typeName);
  if (byType == m_loadStockObjectList.end()) return nullptr;
  auto it = byType->second.find(path);
  return it == byType->second.end() ? nullptr : it->second;
}

void GeneralResourceLoader::Stock(const std::string& typeName, const std::string& path,
                                  std::shared_ptr<engine::Asset> asset) {
  // The type's map is created on first use, even when the asset is null, so a failed preload still
  // leaves an entry.
  auto& byPath = m_loadStockObjectList[typeName];
  auto it = byPath.find(path);
  if (it != byPath.end() && it->second && !it->second->IsDestroyed()) return;  // the first live object stays
  byPath[path] = std::move(asset);
}

// Arguments are taken by value because the coroutine frame must own them across its yields.
// Nothing is stocked here; only the callback from PreLoadAssetTask does that.
engine::Routine GeneralResourceLoader::CoActLoadStock(engine::Ref<GeneralResourceLoader> self, std::string fileName,
                                                      bool useCache, ResourceType type,
                                                      GeneralResourceLoadExecuter::AssetCallback callback) {
  auto inner = [fileName, callback](std::shared_ptr<engine::Asset> result) {
    if (!result) engine::Debug::LogError(engine::text::Format("{0} is not found.", fileName));
    if (callback) callback(std::move(result));
  };
  GeneralResourceLoadExecuter::AssetCallback then = std::move(inner);
  engine::Routine load = ExecLoadAssetAsync(self, fileName, useCache, std::move(type), std::move(then));
  co_yield std::move(load);
}

engine::Routine GeneralResourceLoader::ExecLoadAssetAsync(engine::Ref<GeneralResourceLoader> self, std::string path,
                                                          bool useCache, ResourceType type,
                                                          GeneralResourceLoadExecuter::AssetCallback callback) {
  if (self == nullptr) co_return;
  // The counter goes back down however the task ends, also when its host stops it.
  struct Activity {
    // A Ref that is tested again in the destructor, since the loader may be destroyed while the
    // load is suspended.
    engine::Ref<GeneralResourceLoader> loader;
    explicit Activity(engine::Ref<GeneralResourceLoader> l) : loader(std::move(l)) { ++loader->m_activityCounter; }
    ~Activity() {
      if (loader != nullptr) --loader->m_activityCounter;
    }
  };
  // A shared slot between this frame and the executer's callback. It starts as null, so a load
  // that never fills it reads as a failure.
  auto result = std::make_shared<std::shared_ptr<engine::Asset>>();
  {
    // The inner block ends before the callback runs, so IsLoading() no longer counts this load
    // when the caller hears of it.
    Activity activity(self);
    // The copy keeps the executer alive for the whole load, even if the loader goes away.
    std::shared_ptr<GeneralResourceLoadExecuter> executer = self->m_loadExecuter;
    GeneralResourceLoadExecuter::AssetCallback keep = [result](std::shared_ptr<engine::Asset> asset) {
      *result = std::move(asset);
    };
    engine::Routine load = executer->ExcLoadAsset(path, useCache, std::move(type), std::move(keep));
    co_yield std::move(load);
  }
  if (callback) callback(*result);
}

engine::Routine GeneralResourceLoader::PreLoadAssetTask(std::string path, ResourceType type) {
  // Copied out first because type is moved away in the call below, and the stock is keyed by this
  // name.
  const std::string typeName = type.simpleName;
  engine::Ref<GeneralResourceLoader> self(this);
  return CoActLoadStock(self, path, true, std::move(type), [self, typeName, path](std::shared_ptr<engine::Asset> asset) {
    if (self != nullptr) self->Stock(typeName, path, std::move(asset));
  });
}

std::shared_ptr<CoroutineRunner> GeneralResourceLoader::Preload() {
  return CoroutineRunner::Run(ExecPreload(engine::Ref<GeneralResourceLoader>(this)));
}

engine::Routine GeneralResourceLoader::ExecPreload(engine::Ref<GeneralResourceLoader> self) {
  // An index and a fresh size on each pass let entries be added while the queue runs. self is
  // tested again because the loader may go during a yield.
  for (std::size_t i = 0; self != nullptr && i < self->m_preloadList.size(); ++i) {
    // Holds the entry even if the list, which GetPreloadList() hands out for changes, is cleared
    // meanwhile.
    const std::shared_ptr<cPreloadResourceDataBase> entry = self->m_preloadList[i];
    engine::Routine load = entry->Preload();
    co_yield std::move(load);
  }
  if (self != nullptr) self->m_preloadList.clear();
}

engine::Routine GeneralResourceLoader::GetDownloadSize(GeneralResourceLoadExecuter::SizeCallback callback) {
  return m_loadExecuter->GetDownloadSize(std::move(callback));
}

std::shared_ptr<CoroutineRunner> GeneralResourceLoader::DownloadUpdateAsset(
    GeneralResourceLoadExecuter::CompleteCallback onComplete, GeneralResourceLoadExecuter::ProgressCallback progress) {
  return CoroutineRunner::Run(m_loadExecuter->DownloadUpdateAsset(std::move(onComplete), std::move(progress)));
}

namespace {

struct NativeCacheClearHolder {
  std::function<engine::Routine()> clear;
};

NativeCacheClearHolder& NativeCacheClearHook() { return engine::ResettableStatic<NativeCacheClearHolder>(); }

}  // namespace

void GeneralResourceLoader::SetNativeCacheClear(std::function<engine::Routine()> clear) {
  NativeCacheClearHook().clear = std::move(clear);
}

// The loader's members are used only up to the stock's clearing, before the first yield; later
// steps need just the frame and static state.
engine::Routine GeneralResourceLoader::CacheClear(std::function<void()> complete) {
  Clear();
  m_cacheClearAction.Invoke();
  m_loadStockObjectList.clear();
  // The platform's cache clearing: every bundle leaves memory and the bundle cache is emptied.
  if (const std::function<engine::Routine()>& native = NativeCacheClearHook().clear) {
    engine::Routine clear = native();
    co_yield std::move(clear);
    AssetBundleRef::ClearUnloadedRefs();
  } else {
    engine::AssetBundle::UnloadAllAssetBundles(false);
    AssetBundleRef::ClearUnloadedRefs();
    // A partly emptied cache is only logged; the clearing goes on and complete is still called.
    if (!engine::Caching::ClearCache()) engine::Debug::LogWarning("the bundle cache could not be emptied completely");
  }
  co_yield nullptr;
  // A null operation skips the wait, so complete then runs at once.
  std::shared_ptr<engine::AsyncOperation> unload = engine::Resources::UnloadUnusedAssets();
  while (unload && !unload->isDone()) co_yield nullptr;
  if (complete) complete();
}

engine::Routine cPreloadResourceNamedData::Preload() const {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) return {};
  // Stocked under the simple name held in m_type, which is the name LoadNamedAssetFromCache has to
  // be given.
  return loader->PreLoadAssetTask(Path(), m_type);
}
