/*
 * Carries one bundle fetch from start to result. Begin tries the cache and finishes at once on a
 * usable copy; otherwise it sends an HTTP request whose answer reaches Received, which sorts
 * failures, checks the body and stores it. Every path ends in Finish, which moves the result out
 * of Pending, so the body and flags are set before it is called.
 */
#include "foundation/resources/AssetBundleRequest.h"

#include <chrono>

#include "engine/assets/Caching.h"
#include "engine/core/Debug.h"
#include "engine/runtime/EngineRuntime.h"

namespace {
// 2 to the power of 30, or 1,073,741,824 bytes: the largest body the HTTP request accepts.
constexpr std::int64_t kMaxBundleBytes = std::int64_t{1} << 30;
constexpr std::chrono::milliseconds kBundleTimeout{60000};
}  // namespace

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Send(Source source, Vet vet) {
  std::shared_ptr<AssetBundleRequest> request(new AssetBundleRequest(std::move(source), std::move(vet)));
  // Begin takes a weak pointer to the request, so it can run only once a shared pointer owns it,
  // not in the constructor. After a cache hit the request returned here is already done.
  request->Begin();
  return request;
}

AssetBundleRequest::~AssetBundleRequest() {
  if (m_http.IsValid() && !m_http.IsDone()) m_http.Cancel();
}

bool AssetBundleRequest::IsTransientFailure() const {
  if (m_result == eResult::ConnectionError) return true;
  if (m_result != eResult::ProtocolError) return false;
  // A 503 or 429 counts as transient, a 404 does not. Data errors were already ruled out above.
  return m_status >= 500 || m_status == 408 || m_status == 429;
}

void AssetBundleRequest::Begin() {
  const Source& s = m_source;
  if (s.version.IsValid() && engine::Caching::IsVersionCached(s.cacheName, s.version)) {
    auto cached = engine::Caching::Read(s.cacheName, s.version);
    std::string why = "unreadable";
    // A cached copy is vetted like a fresh body. The reason stays "unreadable" when the read gave
    // nothing, because the vet never ran.
    if (cached && (!m_vet || m_vet(*cached, &why))) {
      m_body = std::move(*cached);
      m_fromCache = true;
      Finish(eResult::Success, {});
      return;
    }
    // A damaged copy must not block the bundle for ever: drop it and fetch again.
    engine::Debug::LogWarning("cached bundle " + s.cacheName + " " + s.version.ToString() + " is damaged (" + why +
                              "); fetching again");
    engine::Caching::Remove(s.cacheName, s.version);
  }
  engine::net::HttpRequest http;
  http.method = engine::net::HttpMethod::Get;
  http.url = s.url;
  http.timeout = kBundleTimeout;
  http.maxBodyBytes = kMaxBundleBytes;
  // The callback runs from a later Poll; a request dropped before then cancels the call.
  std::weak_ptr<AssetBundleRequest> self = weak_from_this();
  m_http = engine::EngineRuntime::Http().Send(std::move(http), [self](const engine::net::HttpResult& result) {
    if (auto request = self.lock()) request->Received(result);
  });
}

void AssetBundleRequest::Received(const engine::net::HttpResult& result) {
  using Kind = engine::net::HttpResultKind;
  // Set for failures as well, since IsTransientFailure decides by it; a bundle served from the
  // cache keeps status 0.
  m_status = result.status;
  switch (result.kind) {
    case Kind::Success: break;
    case Kind::ProtocolError: Finish(eResult::ProtocolError, result.error); return;
    case Kind::ConnectionError:
    case Kind::Timeout:
    // A timeout or cancelled call counts as a connection error and so as transient, whereas a
    // refused or unprocessable one below becomes a lasting data error.
    case Kind::Cancelled: Finish(eResult::ConnectionError, result.error); return;
    case Kind::Refused:
    case Kind::ProcessingError: Finish(eResult::DataError, result.error); return;
  }
  const Source& s = m_source;
  // A listed size of 1000 rejects a body of 999 bytes before the vet runs; a size of 0 skips the
  // check.
  if (s.size > 0 && static_cast<std::int64_t>(result.body.size()) != s.size) {
    Finish(eResult::DataError,
           "the body has " + std::to_string(result.body.size()) + " bytes, the list says " + std::to_string(s.size));
    return;
  }
  std::string why;
  if (m_vet && !m_vet(result.body, &why)) {
    Finish(eResult::DataError, "the body is not a resource bundle (" + why + ")");  // never cached
    return;
  }
  m_body = result.body;
  // Without a valid version or a cache folder no store is tried. A store that fails only logs a
  // warning, as the body in memory is good and the fetch still succeeds.
  if (s.version.IsValid() && !engine::Caching::CacheFolder().empty() &&
      !engine::Caching::Store(s.cacheName, s.version, m_body)) {
    engine::Debug::LogWarning("bundle " + s.url + " could not be cached; used uncached");
  }
  Finish(eResult::Success, {});
}

void AssetBundleRequest::Finish(eResult result, std::string error) {
  m_result = result;
  m_error = std::move(error);
  if (result != eResult::Success) {
    engine::Debug::LogError("bundle fetch " + m_source.url + " failed: " + (m_error.empty() ? "no reason given" : m_error));
  }
}
