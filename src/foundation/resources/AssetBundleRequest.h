#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Hash128.h"
#include "engine/net/HttpClient.h"

// One fetch of a bundle file: served from the engine's bundle cache when (name, version) is
// cached, otherwise fetched over HTTP, checked against its listed size and vetted (it must
// turn into a bundle) before it is cached. An all-zero version is never cached. Main thread only.
class AssetBundleRequest : public std::enable_shared_from_this<AssetBundleRequest> {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // True when the bytes (as served) are a usable bundle; the reason otherwise.
  using Vet = std::function<bool(const Bytes& bytes, std::string* why)>;

  struct Source {
    std::string url;
    std::string cacheName;
    engine::Hash128 version;
    std::int64_t size = 0;  // 0: not listed, not checked
  };

  enum class eResult : int {
    Pending,
    Success,
    ConnectionError,  // no answer, a broken connection or a timeout
    ProtocolError,    // an answer of status 400 or above
    DataError,        // a refused address, a body of the wrong size or not a bundle
  };

  static std::shared_ptr<AssetBundleRequest> Send(Source source, Vet vet);
  ~AssetBundleRequest();  // cancels a fetch still open

  bool IsDone() const { return m_result != eResult::Pending; }
  eResult Result() const { return m_result; }
  // Transient failures are worth retrying without limit: no connection, 408, 429 and 5xx.
  bool IsTransientFailure() const;
  int Status() const { return m_status; }
  const std::string& Error() const { return m_error; }
  bool ServedFromCache() const { return m_fromCache; }
  // The bytes as served; empty unless it succeeded.
  Bytes& Body() { return m_body; }

  AssetBundleRequest(const AssetBundleRequest&) = delete;
  AssetBundleRequest& operator=(const AssetBundleRequest&) = delete;

 private:
  AssetBundleRequest(Source source, Vet vet) : m_source(std::move(source)), m_vet(std::move(vet)) {}
  void Begin();
  void Received(const engine::net::HttpResult& result);
  void Finish(eResult result, std::string error);

  Source m_source;
  Vet m_vet;
  engine::net::HttpRequestHandle m_http;
  eResult m_result = eResult::Pending;
  int m_status = 0;
  std::string m_error;
  bool m_fromCache = false;
  Bytes m_body;
};
