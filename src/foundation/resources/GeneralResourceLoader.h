#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Debug.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/resources/GeneralResourceLoadExecuter.h"
#include "foundation/resources/ResourceType.h"
#include "foundation/resources/cPreloadResourceData.h"
#include "foundation/routines/CoroutineRunner.h"

// The one door from an asset path to a loaded asset: loads through its executer (the resource
// bundles), keeps the preloaded stock, runs the preload queue and clears every cache. Loads
// call back once with the asset or none (after a logged error); nothing raises. Long tasks
// (the preload, the bulk download) run on a host that outlives screens.
class GeneralResourceLoader final : public SceneSingleton<GeneralResourceLoader> {
 public:
  template <class T>
  using Callback = std::function<void(ResourcePtr<T>)>;
  using StockMap = std::unordered_map<std::string, std::unordered_map<std::string, std::shared_ptr<engine::Asset>>>;

  // From the stock at once (callback before return, no task), else a load task on this object.
  template <class T>
  engine::RoutineHandle LoadAssetAsync(std::string path, Callback<T> callback) {
    return LoadAssetAsync<T, bool>(std::move(path), true, std::move(callback));
  }
  // useCache false releases the bundle as soon as the asset is taken out of it.
  template <class T, class B>
  requires std::is_same_v<B, bool> engine::RoutineHandle LoadAssetAsync(std::string path, B useCache, Callback<T> callback) {
    if (ResourcePtr<T> cached = LoadAssetFromCache<T>(path)) {
      if (callback) callback(std::move(cached));
      return {};
    }
    return StartRoutine(CoActLoadStock(engine::Ref<GeneralResourceLoader>(this), std::move(path), useCache,
                                       ResourceType::Of<T>(), Wrap<T>(std::move(callback))));
  }
  template <class T>
  engine::RoutineHandle LoadAssetAsync(const std::string& assetBundleName, const std::string& fileName,
                                       Callback<T> callback) {
    return LoadAssetAsync<T>(ConnectPackAndFileName(assetBundleName, fileName), std::move(callback));
  }

  // The stocked asset under T's simple name; never loads.
  template <class T>
  ResourcePtr<T> LoadAssetFromCache(const std::string& path) const {
    return ResourceCast<T>(FindStock(cDataUtl::GetParentName<T>(), path));
  }
  // The stocked asset preloaded under a component type's name (`ResourceType::Named`); never loads.
  template <class T>
  ResourcePtr<T> LoadNamedAssetFromCache(const std::string& stockName, const std::string& path) const {
    return ResourceCast<T>(FindStock(stockName, path));
  }
  template <class T>
  ResourcePtr<T> LoadAssetFromCache(const std::string& assetBundleName, const std::string& fileName) const {
    return LoadAssetFromCache<T>(ConnectPackAndFileName(assetBundleName, fileName));
  }

  // Every asset of type T in the bundle of a folder path, one call each (none once on failure).
  template <class T>
  engine::RoutineHandle LoadAssetAll(std::string assetPath, Callback<T> callback) {
    return LoadAssetAll<T>(std::move(assetPath), true, std::move(callback));
  }
  template <class T>
  engine::RoutineHandle LoadAssetAll(std::string assetPath, bool useCache, Callback<T> callback) {
    return StartRoutine(m_loadExecuter->LoadAssetAll<T>(std::move(assetPath), useCache, Wrap<T>(std::move(callback))));
  }

  // fileName alone for an empty bundle name; else both joined by "/", every "\" turned into "/".
  static std::string ConnectPackAndFileName(std::string_view assetBundleName, std::string_view fileName);
  static std::string GetResourceChangePath(std::string path) { return path; }
  bool IsLoading() const { return m_activityCounter > 0; }

  // Preloading.
  template <class T>
  void AddPreload(const std::string& path) {
    if (path.empty()) return;
    m_preloadList.push_back(std::make_shared<cPreloadResourceData<T>>(path));
  }
  void AddPreload(const std::string& path, ResourceType type) {
    if (path.empty()) return;
    m_preloadList.push_back(std::make_shared<cPreloadResourceNamedData>(path, std::move(type)));
  }
  // Loads into the stock: the first live object of a path and type stays.
  template <class T>
  engine::RoutineHandle PreLoadAsset(std::string path) {
    return StartRoutine(PreLoadAssetTask(std::move(path), ResourceType::Of<T>()));
  }
  engine::Routine PreLoadAssetTask(std::string path, ResourceType type);
  // Runs the queue, one entry after another, then empties it.
  std::shared_ptr<CoroutineRunner> Preload();
  std::vector<std::shared_ptr<cPreloadResourceDataBase>>& GetPreloadList() { return m_preloadList; }

  // Bundle list and downloads.
  engine::Routine GetDownloadSize(GeneralResourceLoadExecuter::SizeCallback callback);
  std::shared_ptr<CoroutineRunner> DownloadUpdateAsset(GeneralResourceLoadExecuter::CompleteCallback onComplete,
                                                       GeneralResourceLoadExecuter::ProgressCallback progress);
  void ClearFileList() { m_loadExecuter->ClearFileList(); }

  // Clearing.
  void Clear() { m_loadExecuter->ClearCache(); }
  // Executer, registered actions, stock, platform bundle cache, unused assets; then complete.
  engine::Routine CacheClear(std::function<void()> complete);
  // The platform's cache clear that CacheClear runs; the composition root sets it. Without one
  // the bundles are unloaded and the engine's cache emptied in one step.
  static void SetNativeCacheClear(std::function<engine::Routine()> clear);
  engine::Action<>::Id AddCacheClearAction(std::function<void()> action) {
    return m_cacheClearAction.Add(std::move(action));
  }
  void RemoveCacheClearAction(engine::Action<>::Id id) { m_cacheClearAction.Remove(id); }
  void Init() {}

  const std::shared_ptr<GeneralResourceLoadExecuter>& LoadExecuter() const { return m_loadExecuter; }
  const StockMap& Stock() const { return m_loadStockObjectList; }

 protected:
  void ActAwake() override;

 private:
  template <class T>
  static GeneralResourceLoadExecuter::AssetCallback Wrap(Callback<T> callback) {
    if (!callback) return nullptr;
    return [callback = std::move(callback)](std::shared_ptr<engine::Asset> asset) { callback(ResourceCast<T>(asset)); };
  }
  std::shared_ptr<engine::Asset> FindStock(const std::string& typeName, const std::string& path) const;
  void Stock(const std::string& typeName, const std::string& path, std::shared_ptr<engine::Asset> asset);
  static engine::Routine CoActLoadStock(engine::Ref<GeneralResourceLoader> self, std::string fileName, bool useCache,
                                        ResourceType type, GeneralResourceLoadExecuter::AssetCallback callback);
  static engine::Routine ExecLoadAssetAsync(engine::Ref<GeneralResourceLoader> self, std::string path, bool useCache,
                                            ResourceType type, GeneralResourceLoadExecuter::AssetCallback callback);
  static engine::Routine ExecPreload(engine::Ref<GeneralResourceLoader> self);

  std::vector<std::shared_ptr<cPreloadResourceDataBase>> m_preloadList;
  int m_activityCounter = 0;
  StockMap m_loadStockObjectList;
  engine::Action<> m_cacheClearAction;
  std::shared_ptr<GeneralResourceLoadExecuter> m_loadExecuter;
};

template <class T>
std::string cPreloadResourceData<T>::StockTypeName() const {
  return cDataUtl::GetParentName<T>();
}

template <class T>
engine::Routine cPreloadResourceData<T>::Preload() const {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) return {};
  return loader->PreLoadAssetTask(Path(), ResourceType::Of<T>());
}
