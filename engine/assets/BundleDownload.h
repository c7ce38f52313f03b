#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Hash128.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A download of a bundle into the bundle cache. A version that is cached is served from the cache;
// otherwise the bytes come through the fetch function, are checked to be a bundle, stored under
// (name, version) and then handed out. An all-zero version is never cached (always fetched).
// Completes on a later frame (AssetOperations::Update). The bundle is loaded on the first
// GetBundle(), so a download only meant to fill the cache loads nothing.
class BundleDownload final : public AsyncOperation {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // Called once with the body, or with none and an error text.
  using FetchDone = std::function<void(std::optional<Bytes> body, std::string error)>;
  using FetchFunction = std::function<void(const std::string& url, FetchDone done)>;

  // The HTTP side; none set (the start state) makes every uncached download fail.
  static void SetFetchFunction(FetchFunction fetch);

  static std::shared_ptr<BundleDownload> Start(std::string url, std::string cacheName, Hash128 version);
  // Cache name taken from the URL (Caching::NameFromUrl).
  static std::shared_ptr<BundleDownload> Start(std::string url, Hash128 version);

  const std::string& Url() const { return url_; }
  const std::string& CacheName() const { return name_; }
  const Hash128& Version() const { return version_; }

  bool Succeeded() const { return isDone() && error_.empty(); }
  const std::string& Error() const { return error_; }
  bool ServedFromCache() const { return fromCache_; }

  // The bundle, loaded on the first call (later calls answer the same); none before completion,
  // after a failure, or when the bytes cannot be loaded (the reason is logged).
  std::shared_ptr<AssetBundle> GetBundle();

  BundleDownload(std::string url, std::string name, Hash128 version)
      : url_(std::move(url)), name_(std::move(name)), version_(version) {}

 private:
  void Begin();
  void Fail(std::string error);
  void Received(std::optional<Bytes> body, std::string error);

  std::string url_;
  std::string name_;
  Hash128 version_;
  std::string error_;
  bool fromCache_ = false;
  bool answered_ = false;
  bool taken_ = false;
  Bytes bytes_;
  std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine
