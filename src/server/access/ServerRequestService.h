/*
 * Runs one server call as a coroutine whose stages are virtual methods, so that an endpoint can
 * replace a single stage. Execute calls Validate and then OnExecute, which awaits DoRequest before
 * OnReceiveResponse; an exception in one of them skips the rest and ends in Execute. The stages
 * pass no values to each other: the request object carries the response and the HTTP status, and
 * ResponseData the result. Client and request are read as soon as Execute starts, so both are set
 * before it.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "server/access/IServerRequestService.h"
#include "server/access/sync/ResponseDataSync.h"
#include "server/access/sync/ServerResponseExtension.h"
#include "server/api/transport/PavServerRequestService.h"
#include "server/records/client/ResponseDataBase.h"

// Text of a failure for the log and the error dialogs; "unknown error" for a non-standard one.
std::string DescribeException(const std::exception_ptr& error);

// One request of one endpoint: hands the record to the transport, makes the response holder,
// moves the game clock to the answer's server time, applies the sync block and calls back. No
// exception leaves Execute: every failure, also one of the success action, is logged and handed
// to the error action.
template <class TRequest, class TResponseData>
class ServerRequestService : public IServerRequestServiceT<TRequest, TResponseData>,
                             public std::enable_shared_from_this<ServerRequestService<TRequest, TResponseData>> {
 public:
  using Base = IServerRequestServiceT<TRequest, TResponseData>;
  using typename Base::ErrorCallback;
  using typename Base::SuccessCallback;

  ServerRequestService() : ResponseData(std::make_shared<TResponseData>()) {}

  void Initialize() override {}
  void SetClient(std::shared_ptr<pav::api::IPavServerRequestService> client) override { Client = std::move(client); }
  void SetCancellationToken(engine::CancellationToken token) override { CancellationToken = token; }
  void SetResponseDataSynchronizer(std::shared_ptr<IResponseDataSynchronizer> synchronizer) override {
    Synchronizer = std::move(synchronizer);
  }
  std::shared_ptr<pav::api::IRequestPva> RequestPva() const override { return m_request; }
  std::shared_ptr<TRequest> Request() const override { return m_request; }
  Base& SetRequest(std::shared_ptr<TRequest> request) override {
    m_request = std::move(request);
    return *this;
  }
  // Holds one action: a second call replaces the first.
  Base& OnSuccess(SuccessCallback action) override {
    SuccessAction = std::move(action);
    return *this;
  }
  Base& OnError(ErrorCallback action) override {
    ErrorAction = std::move(action);
    return *this;
  }
  bool IgnoreError() const override { return m_ignoreError; }
  void SetIgnoreError(bool value) override { m_ignoreError = value; }
  bool DisplayConnecting() const override { return m_displayConnecting; }
  void SetDisplayConnecting(bool value) override { m_displayConnecting = value; }

  engine::Task<void> Execute() override {
    // The coroutine may be the last user of the service while it waits for the transport; its own
    // reference keeps the members alive until the end. The service must therefore be owned by a
    // shared_ptr.
    auto keepAlive = this->shared_from_this();
    std::exception_ptr failure;
    try {
      Validate();
      co_await OnExecute();
    } catch (...) {
      failure = std::current_exception();
    }
    // The token decides, not the kind of failure: once it is cancelled even a server error is only
    // logged, while a Cancelled result from the transport with a live token still reaches the
    // error action.
    if (failure && CancellationToken.IsCancellationRequested()) {
      // Cleared or its manager gone: nobody waits for this answer any more.
      engine::Debug::Log("request cancelled: " + DescribeException(failure));
    } else if (failure) {
      engine::Debug::LogError(DescribeException(failure) + "\n");
      if (ErrorAction) ErrorAction(failure);
    }
  }

  bool NeedContinue() const override {
    if (m_request == nullptr || m_request->Response() == nullptr) return false;
    return ServerResponseExtension::NeedContinue(m_request->Response()->ApiStatus());
  }

  // Status 0 means that no HTTP answer arrived. An answer of 400 came from the server, so it gives
  // false.
  bool CanRetry() const override { return m_request != nullptr && m_request->HttpStatusCode() == 0; }

  std::shared_ptr<TResponseData> ResponseData;

 protected:
  virtual engine::Task<void> OnExecute() {
    co_await DoRequest();
    OnReceiveResponse();
  }

  virtual engine::Task<void> DoRequest() {
    engine::TaskCompletionSource<void> done;
    auto finished = done.Task();
    // Bridges the callback to the waiting coroutine: the lambda's copy of the source completes the
    // task taken above, and a cancelled or failed result makes co_await throw, so
    // OnReceiveResponse is not reached.
    Client->CallApi(m_request, CancellationToken, [done](const pav::api::ApiCallResult& result) mutable {
      if (result.Succeeded()) {
        done.TrySetResult();
      } else if (result.status == pav::api::ApiCallStatus::Cancelled) {
        done.TrySetCanceled();
      } else {
        done.TrySetException(std::make_exception_ptr(result.error));
      }
    });
    co_await finished;
  }

  // The order matters: an answer that arrives after cancellation changes nothing, the clock is set
  // before the sync steps and the success action can read it, and the action sees state that is
  // already synced.
  virtual void OnReceiveResponse() {
    CancellationToken.ThrowIfCancellationRequested();
    auto response = m_request ? m_request->Response() : nullptr;
    // Null when the request holds no response, so an override has to check it.
    CreateResponseData(response.get());
    if (response != nullptr && response->SyncTime() > 0) ClientTime::SetServerTime(response->SyncTime());
    Sync();
    if (SuccessAction) SuccessAction(ResponseData);
  }

  virtual void Validate() {
    if (Client == nullptr) throw std::runtime_error("no request client is set");
  }

  // Keeps the holder; an endpoint's own reading calls this first.
  virtual void CreateResponseData(const pav::api::IResponsePva* /*response*/) {
    if (ResponseData == nullptr) ResponseData = std::make_shared<TResponseData>();
  }

  virtual void OnBeforeSync() {
    auto response = m_request ? m_request->Response() : nullptr;
    ResponseDataSync::OnBeforeSync(ResponseData.get(), response.get());
  }

  virtual void Sync() {
    OnBeforeSync();
    if (ResponseData == nullptr) return;
    ResponseDataSync::RunSteps(*ResponseData, Synchronizer.get());
  }

  std::shared_ptr<pav::api::IPavServerRequestService> Client;
  engine::CancellationToken CancellationToken;
  std::shared_ptr<IResponseDataSynchronizer> Synchronizer;
  SuccessCallback SuccessAction;
  // May stay empty; a failure is then only logged.
  ErrorCallback ErrorAction;

 private:
  // Replacing the request while a call is under way would make OnReceiveResponse read the new
  // one's response.
  std::shared_ptr<TRequest> m_request;
  bool m_ignoreError = false;
  bool m_displayConnecting = true;
};
