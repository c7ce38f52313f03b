#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/BundleManifest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

namespace detail {
class AssetSlot;
}

// A resource bundle: a zip archive with a manifest, loaded from bytes. Loaded bundles are known by
// name; loading a second bundle of a name that is loaded is refused. Main thread only.
class AssetBundle {
 public:
  // None (with a logged error) for bytes that are not a bundle, or when a bundle of that name is loaded.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes);
  // In load order.
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
  static std::shared_ptr<AssetBundle> GetLoaded(std::string_view name);
  static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& Name() const { return manifest_.name; }
  const std::vector<std::string>& Dependencies() const { return manifest_.dependencies; }
  bool IsUnloaded() const { return unloaded_; }

  // Asset names in manifest order.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view assetName) const;

  // The named asset as T (Asset: its own type); none, logged, when it is missing, of another type,
  // damaged, or the bundle is unloaded. Loading the same asset again gives the same object while it lives.
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) {
    return std::static_pointer_cast<T>(LoadAssetOfType(assetName, typeid(T)));
  }
  // Every asset that can be loaded as T, in manifest order (damaged ones skipped and logged).
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllAssets() {
    std::vector<std::shared_ptr<T>> out;
    for (auto& asset : LoadAllOfType(typeid(T))) out.push_back(std::static_pointer_cast<T>(asset));
    return out;
  }

  // Leaves the loaded bundles; with unloadAllLoadedObjects the assets loaded from it are destroyed
  // too, otherwise they stay alive until nothing uses them.
  void Unload(bool unloadAllLoadedObjects);

 private:
  AssetBundle() = default;
  std::shared_ptr<Asset> LoadAssetOfType(std::string_view assetName, std::type_index wanted);
  std::vector<std::shared_ptr<Asset>> LoadAllOfType(std::type_index wanted);
  detail::AssetSlot* Find(std::string_view assetName) const;

  BundleManifest manifest_;
  std::vector<std::unique_ptr<detail::AssetSlot>> slots_;  // manifest order
  bool unloaded_ = false;
};

// Parses bundle bytes without loading (names, types, dependencies); none with a reason when the
// bytes are not a valid bundle. Used to vet bytes before they are cached.
std::optional<BundleManifest> InspectBundle(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace engine
