/*
 * Turns an id into an asset path, remembers the path, and hands the load to the shared
 * GeneralResourceLoader. A subclass supplies only the path format. ActClear unloads the bundle
 * first and then lets the Singleton base clear itself.
 */
#pragma once

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "foundation/core/Singleton.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"

// Loads assets addressed by an integer id through a path format; clearing the singleton unloads
// the one bundle all ids share.
template <class T, class TAsset>
class AbstractIdBasedAssetLoader : public Singleton<T> {
 public:
  virtual std::string PathFormat() const = 0;

  std::string GetAssetPath(int id) {
    return GetOrAdd(m_pathDict, id, [this](int key) { return FormatPath(key); });
  }
  engine::RoutineHandle LoadAssetAsync(int id, GeneralResourceLoader::Callback<TAsset> callback) {
    engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
    // Without a loader the callback still runs, with null, and the returned handle is empty.
    if (loader == nullptr) {
      engine::Debug::LogError("no resource loader for asset id " + std::to_string(id));
      if (callback) callback(nullptr);
      return {};
    }
    return loader->template LoadAssetAsync<TAsset>(GetAssetPath(id), std::move(callback));
  }
  // The unfilled format is enough here: the bundle name comes from the first folder and the one
  // just before the file name, so the placeholder must stay in the file name.
  virtual void ClearAssets() { AssetBundleLoadExecuter::UnloadAssetBundle(PathFormat(), true); }

  template <class K, class V, class Activator>
  static V GetOrAdd(std::map<K, V>& dict, const K& key, Activator&& activator) {
    auto it = dict.find(key);
    if (it != dict.end()) return it->second;
    return dict.emplace(key, activator(key)).first->second;
  }

 protected:
  void ActClear() override {
    ClearAssets();
    Singleton<T>::ActClear();
  }
  // PathFormat with its placeholder "{0}" or "{0:Dn}" (at least n digits, zero-padded) filled in.
  std::string FormatPath(int id) const {
    std::string format = PathFormat();
    const std::size_t open = format.find("{0");
    const std::size_t close = open == std::string::npos ? open : format.find('}', open);
    if (close == std::string::npos) return format;
    int width = 0;
    if (format.compare(open, 4, "{0:D") == 0) width = std::atoi(format.c_str() + open + 4);
    // With "{0:D5}", 42 gives "00042" and -42 gives "-00042": the sign goes on after the padding
    // and is not counted. long long keeps the negation of the lowest int from overflowing.
    std::string number = std::to_string(id < 0 ? -static_cast<long long>(id) : id);
    if (static_cast<int>(number.size()) < width) number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
    if (id < 0) number.insert(0, "-");
    return format.replace(open, close - open + 1, number);
  }

 private:
  std::map<int, std::string> m_pathDict;
};
