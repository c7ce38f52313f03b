#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

namespace engine::net {

namespace detail {
struct Transfer;
}

using HttpCallback = std::function<void(const HttpResult&)>;

enum class HttpLogLevel : int { Debug, Warning };
// Receives one line per finished call: method, URL without query, status or failure. Bodies and
// header values are never passed here.
using HttpLogSink = std::function<void(HttpLogLevel, const std::string&)>;

struct HttpClientOptions {
  // CA certificates for TLS checks; empty uses the system's store. Checks are never switched off.
  std::string caBundlePath;
  HttpLogSink log;
};

// The caller's view of one call. Copies share the call. A default handle refers to nothing.
class HttpRequestHandle {
 public:
  HttpRequestHandle() = default;

  bool IsValid() const { return transfer_ != nullptr; }
  bool IsDone() const;
  // Null until the call is done.
  const HttpResult* Result() const;
  // Aborts the transfer at once (the connection is closed). The call is done as Cancelled; its
  // callback runs from the next Poll. No effect once the call is done.
  void Cancel();

 private:
  friend class HttpClient;
  explicit HttpRequestHandle(std::shared_ptr<detail::Transfer> transfer) : transfer_(std::move(transfer)) {}
  std::shared_ptr<detail::Transfer> transfer_;
};

// HTTP on the libcurl multi interface, driven by Poll() once per frame on the main thread. Any
// number of calls may run at once. Callbacks run only from Poll, never from Send or Cancel; a
// refused call is done at once and its callback runs from the next Poll.
// Destroying the client aborts every open call (their handles read Cancelled, callbacks do not
// run). Do not destroy the client from inside one of its callbacks.
class HttpClient {
 public:
  explicit HttpClient(HttpClientOptions options = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpRequestHandle Send(HttpRequest request, HttpCallback onDone = {});
  // Moves every transfer on without blocking and delivers the finished calls' callbacks.
  void Poll();
  // Calls whose callback has not run yet.
  std::size_t PendingCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
