#pragma once

#include "engine/assets/Asset.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A pollable asset operation that completes on a later frame: the frame loop calls
// AssetOperations::Update() once per frame, and work queued before that call completes in it.
// Completion callbacks run once, on the main thread; one added after completion runs at once.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  virtual ~AsyncOperation() = default;

  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

 protected:
  // Runs `work` in the next AssetOperations::Update, then completes.
  void CompleteNextFrame(std::function<void()> work = nullptr);
  // Completes now (runs the callbacks).
  void Complete();

 private:
  friend class AssetOperations;
  bool done_ = false;
  std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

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

class AssetOperations {
 public:
  // Called once per frame by the frame loop: completes the operations queued before this call.
  static void Update();
  static std::size_t PendingCount();

 private:
  friend class AsyncOperation;
  static void Queue(std::shared_ptr<AsyncOperation> operation, std::function<void()> work);
};

}  // namespace engine
