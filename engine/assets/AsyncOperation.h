#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/AsyncOperation.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// An asset load; Asset() is none until done, and none after a failed load.
class ResourceRequest final : public AsyncOperation {
 public:
  const std::shared_ptr<Asset>& GetAsset() const { return asset_; }
  template <class T>
  std::shared_ptr<T> GetAssetAs() const {
    return std::dynamic_pointer_cast<T>(asset_);
  }

 private:
  friend class Resources;
  std::shared_ptr<Asset> asset_;
};

// Asset operations complete on a later frame: the frame loop calls Update() once per frame, and
// work queued before that call runs and completes its operation in it.
class AssetOperations {
 public:
  static void Update();
  static std::size_t PendingCount();
  static void CompleteNextFrame(std::shared_ptr<AsyncOperation> operation, std::function<void()> work = nullptr);
};

}  // namespace engine
