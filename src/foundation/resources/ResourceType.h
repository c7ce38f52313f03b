#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "foundation/utils/cDataUtl.h"

namespace engine {
class ScriptableAsset;
}  // namespace engine

// What a caller of the loader asks for. An engine asset type (Template, Sprite, TextAsset,
// ScriptableAsset, ...) is loaded as itself; any other type is a serialised record, loaded as a
// ScriptableAsset and read as that type. The stock keys assets by the simple name of this type.
template <class T>
inline constexpr bool kIsEngineAsset = std::is_base_of_v<engine::Asset, T>;

// What the loader hands out: the asset, or the record read from it.
template <class T>
using ResourcePtr = std::conditional_t<kIsEngineAsset<T>, std::shared_ptr<T>, std::shared_ptr<const T>>;

// The asset type a T is loaded as.
template <class T>
using StoredAs = std::conditional_t<kIsEngineAsset<T>, T, engine::ScriptableAsset>;

struct ResourceType {
  std::string simpleName;
  std::function<std::shared_ptr<engine::Asset>(engine::AssetBundle&, std::string_view)> load;
  std::function<std::vector<std::shared_ptr<engine::Asset>>(engine::AssetBundle&)> loadAll;

  // Loaded as the engine asset type TStored, stocked under another simple name: for the stock
  // entries whose screens read them under a type of their own.
  template <class TStored>
  requires kIsEngineAsset<TStored>
  static ResourceType Named(std::string stockName) {
    ResourceType type = Of<TStored>();
    type.simpleName = std::move(stockName);
    return type;
  }

  template <class T>
  static ResourceType Of() {
    using Stored = StoredAs<T>;
    ResourceType type;
    type.simpleName = cDataUtl::GetParentName<T>();
    type.load = [](engine::AssetBundle& bundle, std::string_view name) -> std::shared_ptr<engine::Asset> {
      return bundle.LoadAsset<Stored>(name);
    };
    type.loadAll = [](engine::AssetBundle& bundle) {
      std::vector<std::shared_ptr<engine::Asset>> out;
      for (auto& asset : bundle.LoadAllAssets<Stored>()) out.push_back(asset);
      return out;
    };
    return type;
  }
};

// A loaded asset as the caller's type; none for none, another type, a destroyed asset or a
// record that does not read.
template <class T>
ResourcePtr<T> ResourceCast(const std::shared_ptr<engine::Asset>& asset) {
  if (!asset || asset->IsDestroyed()) return nullptr;
  if constexpr (kIsEngineAsset<T>) {
    return std::dynamic_pointer_cast<T>(asset);
  } else {
    // Named through T, so only the files that read a record need the asset's definition.
    auto serialized = std::dynamic_pointer_cast<StoredAs<T>>(asset);
    return serialized ? serialized->template As<T>() : nullptr;
  }
}
