#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "server/records/IRequestPva.h"

class IResponseDataSynchronizer;
namespace pav::api {
class IPavServerRequestService;
}  // namespace pav::api

// The untyped face through which the access manager drives a request service.
class IServerRequestService {
 public:
  virtual ~IServerRequestService() = default;
  virtual void Initialize() = 0;
  virtual void SetClient(std::shared_ptr<pav::api::IPavServerRequestService> client) = 0;
  virtual void SetCancellationToken(engine::CancellationToken token) = 0;
  virtual void SetResponseDataSynchronizer(std::shared_ptr<IResponseDataSynchronizer> synchronizer) = 0;
  virtual std::shared_ptr<pav::api::IRequestPva> RequestPva() const = 0;
  virtual bool IgnoreError() const = 0;
  virtual void SetIgnoreError(bool value) = 0;
  virtual bool DisplayConnecting() const = 0;
  virtual void SetDisplayConnecting(bool value) = 0;
  // Runs the request; the outcome arrives only through the success or error action.
  virtual engine::Task<void> Execute() = 0;
  // The answer asks for the same request to be sent again at once (API code 10000001).
  virtual bool NeedContinue() const = 0;
  // The request failed before any HTTP answer arrived.
  virtual bool CanRetry() const = 0;
};

// The typed face the service factory returns. The setters return the service, so calls chain.
template <class TRequest, class TResponseData>
class IServerRequestServiceT : public IServerRequestService {
 public:
  using SuccessCallback = std::function<void(std::shared_ptr<TResponseData>)>;
  using ErrorCallback = std::function<void(std::exception_ptr)>;

  virtual std::shared_ptr<TRequest> Request() const = 0;
  virtual IServerRequestServiceT& SetRequest(std::shared_ptr<TRequest> request) = 0;
  virtual IServerRequestServiceT& OnSuccess(SuccessCallback action) = 0;
  virtual IServerRequestServiceT& OnError(ErrorCallback action) = 0;
};
