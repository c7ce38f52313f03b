#pragma once

#include "engine/crypto/KeyAhead.h"
#include "engine/di/MessageBus.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "server/api/transport/ApiCallResult.h"
#include "server/api/transport/HttpClientBase.h"
#include "server/api/transport/HttpSender.h"
#include "server/api/transport/TransportSettings.h"
#include "server/records/IRequestPva.h"

#include <functional>
#include <memory>
#include <string>

namespace pav::api {

// Published on the bus after each call that succeeded.
struct ApiResponseEvent {
  std::shared_ptr<IResponsePva> response;
};

class IPavServerRequestService {
 public:
  virtual ~IPavServerRequestService() = default;
  virtual const std::string& BasePath() const = 0;
  virtual void SetBasePath(std::string basePath) = 0;
  virtual void CallApi(std::shared_ptr<IRequestPva> request, engine::CancellationToken token,
                       std::function<void(const ApiCallResult&)> onDone) = 0;
};

// Turns one request record into one HTTP call and its answer into the record for the status.
// onDone runs exactly once: at once when nothing can be sent, else when the sender delivers the
// answer (the engine HTTP client's Poll).
class PavServerRequestService : public IPavServerRequestService {
 public:
  PavServerRequestService(std::shared_ptr<IHttpSender> sender, TransportSettings settings,
                          std::shared_ptr<engine::di::MessageBus> bus);

  // Announces the service on the bus.
  void Initialize();

  const std::string& BasePath() const override { return basePath_; }
  void SetBasePath(std::string basePath) override { basePath_ = std::move(basePath); }
  void CallApi(std::shared_ptr<IRequestPva> request, engine::CancellationToken token,
               std::function<void(const ApiCallResult&)> onDone) override;

  // The awaitable form: completes when the record holds its answer; a failure rethrows as
  // ApiCallException at the awaiter, a cancellation as engine::OperationCanceledException.
  engine::Task<void> CallApiAsync(std::shared_ptr<IRequestPva> request, engine::CancellationToken token);

  // Every trailing "/" of the base stripped, joined with one "/" (an api beginning with "/"
  // replaces the base), every "\" turned into "/".
  static std::string MakeRequestUrl(const std::string& basePath, const std::string& api);
  // "Error-{i}: {message}\n" + stack trace (none here) + "\n\n" for each error, counted from 1.
  static std::string JoinErrors(const std::vector<std::string>& errors);
  // A fresh client for the protocol: 3 RSA, 2 AES with the configured password, else plain.
  std::shared_ptr<HttpClientBase> CreateClient(std::int32_t cryptoProtocol) const;

 private:
  void Finish(const std::shared_ptr<IRequestPva>& request, const std::string& url, HttpClientBase& client,
              const ExecuteOutcome& outcome, const std::function<void(const ApiCallResult&)>& onDone);
  ApiCallResult Fail(const std::string& url, const std::string& innerMessage);

  std::shared_ptr<IHttpSender> sender_;
  TransportSettings settings_;
  std::string tokenOrigin_;
  std::shared_ptr<engine::di::MessageBus> bus_;
  std::string basePath_;
  // The next AES request's salt and key, prepared while a request waits for its answer.
  std::shared_ptr<engine::crypto::KeyAhead> sealKeys_;
};

}  // namespace pav::api
