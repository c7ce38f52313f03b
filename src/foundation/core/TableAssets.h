#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/ScriptableAsset.h"
#include "engine/tasks/Routine.h"

// What the layers below the master data ask of the table manager: a table asset by name, loaded
// into its cache first when it is not there. The live table manager registers itself when it
// wakes and leaves when it is destroyed; with none, Current() is null.
class ITableAssets {
 public:
  using AssetCallback = std::function<void(std::shared_ptr<engine::ScriptableAsset>)>;

  virtual ~ITableAssets() = default;

  // Calls back once with the cached asset; none when its load failed.
  virtual engine::Routine LoadTableAsset(std::string dataAssetName, AssetCallback callback) = 0;

  // The same, read as a T; none when it is another type.
  template <class T>
  engine::Routine LoadTable(std::string dataAssetName, std::function<void(std::shared_ptr<const T>)> callback) {
    return LoadTableAsset(std::move(dataAssetName),
                          [callback = std::move(callback)](std::shared_ptr<engine::ScriptableAsset> asset) {
                            if (callback) callback(asset != nullptr ? asset->template As<T>() : nullptr);
                          });
  }

  static ITableAssets* Current();
  static void Register(ITableAssets* tables);
  // Leaves only when the tables are the registered ones.
  static void Unregister(const ITableAssets* tables);
};
