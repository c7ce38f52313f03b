#pragma once

#include "engine/net/HttpClient.h"
#include "engine/tasks/CancellationToken.h"

#include <functional>

namespace pav::api {

// Where the transport's HTTP requests go. onDone runs exactly once, never from inside Send;
// a cancelled token aborts the request, which then ends as Cancelled.
class IHttpSender {
 public:
  virtual ~IHttpSender() = default;
  virtual void Send(engine::net::HttpRequest request, const engine::CancellationToken& token,
                    std::function<void(const engine::net::HttpResult&)> onDone) = 0;
};

// Sends through the engine's HTTP client; its Poll() (once per frame) delivers the answers.
class EngineHttpSender : public IHttpSender {
 public:
  explicit EngineHttpSender(engine::net::HttpClient& client) : client_(client) {}

  void Send(engine::net::HttpRequest request, const engine::CancellationToken& token,
            std::function<void(const engine::net::HttpResult&)> onDone) override;

 private:
  engine::net::HttpClient& client_;
};

}  // namespace pav::api
