/*
 * Takes a download from its start to a loaded bundle. Begin answers from the cache when it can and
 * otherwise hands the URL to the fetch function, whose answer comes back through Received.
 * Success, cache hit and failure all end in CompleteNextFrame, so a caller can attach to the
 * operation before it finishes. GetBundle then turns the kept bytes into a bundle on demand.
 */
#include "engine/assets/BundleDownload.h"

#include "engine/assets/AssetLog.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Caching.h"
#include "engine/core/StaticReset.h"

namespace engine {
namespace {

struct BundleFetcher {
  BundleDownload::FetchFunction fetch;
};
BundleDownload::FetchFunction& Fetcher() { return ResettableStatic<BundleFetcher>().fetch; }

}  // namespace

void BundleDownload::SetFetchFunction(FetchFunction fetch) { Fetcher() = std::move(fetch); }

std::shared_ptr<BundleDownload> BundleDownload::Start(std::string url, std::string cacheName, Hash128 version) {
  // Begin uses shared_from_this, so the object must already be owned by a shared_ptr when it runs.
  auto download = std::make_shared<BundleDownload>(std::move(url), std::move(cacheName), version);
  download->Begin();
  return download;
}

std::shared_ptr<BundleDownload> BundleDownload::Start(std::string url, Hash128 version) {
  // The name is worked out in its own statement because url is moved from in the next one.
  std::string name = Caching::NameFromUrl(url);
  return Start(std::move(url), std::move(name), version);
}

void BundleDownload::Begin() {
  if (!IsValidAssetName(name_)) {
    CheckAssetPath(name_, "BundleDownload");
    Fail("invalid cache name \"" + name_ + "\"");
    return;
  }
  if (version_.IsValid() && Caching::IsVersionCached(name_, version_)) {
    auto cached = Caching::Read(name_, version_);
    // This text stands in the warning when Read gives nothing.
    std::string why = "unreadable";
    if (cached && InspectBundle(*cached, &why)) {
      bytes_ = std::move(*cached);
      fromCache_ = true;
      AssetOperations::CompleteNextFrame(shared_from_this());
      return;
    }
    // A damaged copy must not block the download for ever: drop it and fetch again.
    AssetLog(AssetLogLevel::Warning,
             "BundleDownload: cached " + name_ + " " + version_.ToString() + " is damaged (" + why + "); fetching again");
    Caching::Remove(name_, version_);
  }
  if (!Fetcher()) {
    Fail("no fetch function set");
    return;
  }
  // The callback owns the download, so it stays alive until the answer comes even if the caller
  // drops its pointer.
  auto self = std::static_pointer_cast<BundleDownload>(shared_from_this());
  Fetcher()(url_,
            [self](std::optional<Bytes> body, std::string error) { self->Received(std::move(body), std::move(error)); });
}

void BundleDownload::Received(std::optional<Bytes> body, std::string error) {
  if (answered_) return;  // a fetch that answers twice: the first answer stands
  answered_ = true;
  if (!body) {
    // The error must not be empty here, since Succeeded() takes an empty error_ as success.
    Fail(error.empty() ? "fetch failed" : error);
    return;
  }
  std::string why;
  if (!InspectBundle(*body, &why)) {
    Fail("the body is not a resource bundle (" + why + ")");  // never cached
    return;
  }
  // With no cache folder Store would return false, so that case is tested first and gives no
  // warning. A failed store does not fail the download.
  if (version_.IsValid() && !Caching::CacheFolder().empty() && !Caching::Store(name_, version_, *body)) {
    AssetLog(AssetLogLevel::Warning, "BundleDownload: " + url_ + " could not be cached; handed out uncached");
  }
  bytes_ = std::move(*body);
  AssetOperations::CompleteNextFrame(shared_from_this());
}

void BundleDownload::Fail(std::string error) {
  error_ = std::move(error);
  AssetLog(AssetLogLevel::Error, "BundleDownload " + url_ + ": " + error_);
  AssetOperations::CompleteNextFrame(shared_from_this());
}

std::shared_ptr<AssetBundle> BundleDownload::GetBundle() {
  if (!Succeeded()) return nullptr;
  if (!taken_) {
    // Set before loading, so a load that fails is not tried again and later calls return the same
    // null.
    taken_ = true;
    bundle_ = AssetBundle::LoadFromMemory(bytes_);
    // Swapping with an empty vector frees the memory, whereas clear() would keep the capacity.
    Bytes().swap(bytes_);
  }
  return bundle_;
}

}  // namespace engine
