#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/resources/IAssetBundleRef.h"

// The bundles shared by the users of one storage: a bounded number stays loaded, and the oldest
// that nobody retains is unloaded.
class LimitedResourceStorage {
 public:
  LimitedResourceStorage(int unloadThreshold, bool unloadOnUnused);
  void Use() { ++UseCount; }
  void Unuse();
  void UnloadAll();
  void AddLoadedBundleRef(const std::shared_ptr<IAssetBundleRef>& bundleRef);
  const std::vector<std::shared_ptr<IAssetBundleRef>>& LoadedRefs() const { return m_loadedRefs; }

  const int UnloadThreshold;
  const bool UnloadOnUnused;
  int UseCount = 0;

 private:
  std::vector<std::shared_ptr<IAssetBundleRef>> m_loadedRefs;
};

// Each user retains at most one bundle; a storage shared by many users keeps a bounded number of
// bundles loaded and unloads the oldest that nobody retains.
class LimitedResourceLoader {
 public:
  using Storage = LimitedResourceStorage;

  explicit LimitedResourceLoader(std::shared_ptr<Storage> storage);
  virtual ~LimitedResourceLoader();
  LimitedResourceLoader(const LimitedResourceLoader&) = delete;
  LimitedResourceLoader& operator=(const LimitedResourceLoader&) = delete;

  template <class T>
  engine::RoutineHandle Load(std::string path, GeneralResourceLoader::Callback<T> callback) {
    engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
    if (loader == nullptr) {
      engine::Debug::LogError("no resource loader for " + path);
      if (callback) callback(nullptr);
      return {};
    }
    std::shared_ptr<State> state = m_state;
    return loader->LoadAssetAsync<T>(path, [state, path, callback = std::move(callback)](ResourcePtr<T> asset) {
      OnLoaded(*state, AssetBundleLoadExecuter::GetAssetBundleRef(path));
      if (callback) callback(std::move(asset));
    });
  }
  void OnLoaded(const std::shared_ptr<IAssetBundleRef>& bundleRef) { OnLoaded(*m_state, bundleRef); }
  virtual void Dispose();

  const std::shared_ptr<IAssetBundleRef>& CurrentRef() const { return m_state->m_currentRef; }

 private:
  // Kept apart from the object so a load that ends after the owner is gone still finds it.
  struct State {
    std::shared_ptr<IAssetBundleRef> m_currentRef;
    std::shared_ptr<Storage> m_storage;
  };
  static void OnLoaded(State& state, const std::shared_ptr<IAssetBundleRef>& bundleRef);
  std::shared_ptr<State> m_state;
};
