#pragma once

// Engine side of asset loading, shared by built-in resources and bundles: one stored file and the
// objects loaded from it, and the registry of every loaded object (what UnloadUnusedAssets frees).

#include "engine/assets/Asset.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine::detail {

class AssetSlot {
 public:
  AssetSlot(std::string fileName, AssetKind kind, std::string bytes)
      : fileName_(std::move(fileName)), kind_(kind), bytes_(std::move(bytes)) {}

  const std::string& FileName() const { return fileName_; }
  AssetKind Kind() const { return kind_; }

  // The live object already loaded as `wanted`, or a newly decoded one (registered as loaded).
  std::shared_ptr<Asset> Load(std::type_index wanted, std::string* error);
  // Destroys every object loaded from this file that is still alive.
  void DestroyLoaded();

 private:
  std::string fileName_;
  AssetKind kind_;
  std::string bytes_;
  std::map<std::type_index, std::weak_ptr<Asset>> views_;
};

void KeepLoaded(const std::shared_ptr<Asset>& asset);
// Marks the asset destroyed and lets the engine forget it.
void DestroyLoadedAsset(Asset* asset);
// Frees every loaded asset that nobody but the engine holds; answers how many.
std::size_t ReleaseUnusedLoaded();
std::size_t LoadedAssetCount();

}  // namespace engine::detail
