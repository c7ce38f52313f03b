#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/tasks/Routine.h"
#include "foundation/resources/ResourceType.h"

// How the general loader reaches its assets. Every operation is a step-wise task that calls
// back once (per asset for the load-all form), with none on failure; none never raises.
class GeneralResourceLoadExecuter {
 public:
  using AssetCallback = std::function<void(std::shared_ptr<engine::Asset>)>;
  using SizeCallback = std::function<void(std::string sizeText, int count)>;
  // Whether every bundle arrived; false when some failed for good (the caller may offer a retry).
  using CompleteCallback = std::function<void(bool succeeded)>;
  using ProgressCallback = std::function<void(std::int64_t done, std::int64_t total)>;

  virtual ~GeneralResourceLoadExecuter() = default;

  virtual void ClearCache() = 0;
  virtual void ClearFileList() = 0;
  virtual engine::Routine GetDownloadSize(SizeCallback callback) = 0;
  virtual engine::Routine ExcLoadAsset(std::string path, bool useCache, ResourceType type, AssetCallback callback) = 0;
  virtual engine::Routine ExecLoadAssetAll(std::string assetPath, bool useCache, ResourceType type,
                                           AssetCallback callback) = 0;
  virtual engine::Routine ExecDownloadUpdateAsset(CompleteCallback onComplete, ProgressCallback progress) = 0;

  template <class T>
  engine::Routine LoadAsset(std::string path, bool useCache, AssetCallback callback) {
    return ExcLoadAsset(std::move(path), useCache, ResourceType::Of<T>(), std::move(callback));
  }
  template <class T>
  engine::Routine LoadAssetAll(std::string assetPath, bool useCache, AssetCallback callback) {
    return ExecLoadAssetAll(std::move(assetPath), useCache, ResourceType::Of<T>(), std::move(callback));
  }
  engine::Routine DownloadUpdateAsset(CompleteCallback onComplete, ProgressCallback progress) {
    return ExecDownloadUpdateAsset(std::move(onComplete), std::move(progress));
  }
};
