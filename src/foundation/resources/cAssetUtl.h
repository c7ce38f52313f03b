#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"

// Releases loaded assets: the engine drops them from memory and loads them afresh from their
// bundle when they are asked for again.
class cAssetUtl {
 public:
  // Each element in index order.
  template <class T>
  requires std::is_base_of_v<engine::Asset, T>
  static void UnloadAssets(const std::vector<std::shared_ptr<T>>& assets) {
    for (const auto& asset : assets) UnloadAsset(asset);
  }

  // A sprite goes together with its texture (the texture first); any other asset alone.
  static void UnloadAsset(const std::shared_ptr<engine::Asset>& asset);
};
