#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/resources/GeneralResourceLoader.h"

// A screen's own map from path to loaded asset, so repeated lookups need no new load. Once
// disposed every call goes straight to the general loader.
class MemoryCachedResourceLoader {
 public:
  using CacheDict = std::map<std::string, std::shared_ptr<engine::Asset>>;

  MemoryCachedResourceLoader() : m_cacheDict(std::make_shared<std::optional<CacheDict>>(CacheDict{})) {}
  virtual ~MemoryCachedResourceLoader() = default;
  MemoryCachedResourceLoader(const MemoryCachedResourceLoader&) = delete;
  MemoryCachedResourceLoader& operator=(const MemoryCachedResourceLoader&) = delete;

  bool IsDisposed() const { return !m_cacheDict->has_value(); }

  template <class T>
  engine::RoutineHandle LoadAssetAsync(std::string path, GeneralResourceLoader::Callback<T> callback) {
    static_assert(kIsEngineAsset<T>, "the map keeps engine assets");
    engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
    if (loader == nullptr) {
      engine::Debug::LogError("no resource loader for " + path);
      if (callback) callback(nullptr);
      return {};
    }
    if (IsDisposed()) return loader->LoadAssetAsync<T>(std::move(path), std::move(callback));
    if (ResourcePtr<T> held = Find<T>(path)) {
      if (callback) callback(std::move(held));
      return {};
    }
    auto cache = m_cacheDict;
    return loader->LoadAssetAsync<T>(path, [cache, path, callback = std::move(callback)](ResourcePtr<T> asset) {
      // A failed load is kept as none too; the next call of that path loads again.
      if (cache->has_value()) (**cache)[path] = asset;
      if (callback) callback(std::move(asset));
    });
  }

  template <class T>
  ResourcePtr<T> LoadAssetFromCache(const std::string& path) {
    static_assert(kIsEngineAsset<T>, "the map keeps engine assets");
    engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
    if (!IsDisposed()) {
      if (ResourcePtr<T> held = Find<T>(path)) return held;
    }
    if (loader == nullptr) return nullptr;
    ResourcePtr<T> stocked = loader->LoadAssetFromCache<T>(path);
    if (stocked != nullptr && !IsDisposed()) {
      (**m_cacheDict)[path] = stocked;
    }
    return stocked;
  }

  void Clear() {
    if (!IsDisposed()) (*m_cacheDict)->clear();
  }
  virtual void Dispose() {
    if (IsDisposed()) return;
    Clear();
    m_cacheDict->reset();
  }
  std::size_t CachedCount() const { return IsDisposed() ? 0 : (*m_cacheDict)->size(); }

 private:
  template <class T>
  ResourcePtr<T> Find(const std::string& path) const {
    const CacheDict& dict = **m_cacheDict;
    auto it = dict.find(path);
    return it == dict.end() ? nullptr : ResourceCast<T>(it->second);
  }
  // Shared with pending loads, which must not write after Dispose.
  std::shared_ptr<std::optional<CacheDict>> m_cacheDict;
};
