/*
 * Wires a server access manager to a fake HTTP sender, so a test can queue requests, read what was
 * sent and script what comes back. In AccessWorld the manager hands requests to a client, which
 * sends them through FakeHttpSender. A test queues a request, steps the world so that it goes out,
 * answers with Reply or Drop, which step one more frame, and then reads the outcome from the log
 * the callbacks write. ScriptedZuvSdk plays the platform SDK and answers at once from its own
 * fields.
 */
#pragma once

// Test helpers of the server access: a world with the page and cover managers, the access
// manager on the real transport over a sender the test answers, and small endpoint records.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/ServerRequestService.h"
#include "server/access/sdk/IZuvSdk.h"
#include "server/access/sync/RecordingAccountSyncTarget.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/PavServerRequestService.h"
#include "server/records/ApiRecordFamily.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace access_test {

using pav::api::testing::FakeHttpSender;
using pav::api::testing::ProbeResponse200Data;

// A plain-JSON endpoint with the common status table (200, 400, 503).
class TestRequest : public pav::api::RequestBasic {
 public:
  // The id becomes the request body, so a test that queues several requests can tell them apart in
  // what was sent.
  explicit TestRequest(std::int32_t id_, std::string api = "probe/run")
      : RequestBasic(std::move(api), pav::api::CommonStatusTable<pav::api::ApiResponse200<ProbeResponse200Data>>(), "Post",
                     "", 0),
        id(id_) {}
  std::int32_t id = 0;
  // Inside this method *this is a TestRequest even when the object is an OtherRequest, so both
  // types send the same body shape and differ in their path.
  std::string SerializeBody() const override { return WriteBody(*this); }

 protected:
  void _ProcessResponse() override {}
};
ENGINE_JSON_FIELDS(TestRequest, id)

// A second record type, for the per-type maintenance cache.
class OtherRequest : public TestRequest {
 public:
  explicit OtherRequest(std::int32_t id_) : TestRequest(id_, "probe/other") {}
};

template <class TRequest>
class TestService : public ServerRequestService<TRequest, ServerData::ResponseDataBase> {};

// The platform SDK as a test scripts it: records each call ("people", "publish <url>",
// "request <url>", "dialog <payment id>") with its post data, and answers the set results.
struct ScriptedZuvSdk : IZuvSdk {
  std::vector<std::string> calls;
  std::vector<ZuvPostData> posted;
  std::optional<Zuv::Games::Store::PaymentItem> item;
  ZuvSdkMakeRequestResult request;
  Zuv::Games::Store::OsapiPeopleResult people;
  Zuv::Games::Store::OsapiPaymentResult payment;
  Zuv::Games::Store::OpenTransactionDialogData dialog;

  // Unless a test sets another result, MakeRequest answers status 200 with an empty JSON object;
  // the other results start default-made.
  ScriptedZuvSdk() { request.Response = ZuvSdkMakeRequestResult::ResponseInfo{200, "{}", {}}; }
  void Initialize() override { calls.push_back("initialize"); }
  engine::Task<ZuvSdkMakeRequestResult> MakeRequest(const std::string& url, const ZuvPostData& postData) override {
    calls.push_back("request " + url);
    posted.push_back(postData);
    // FromResult gives a task that is already finished and holds the field's value at this moment,
    // so a test must set the result before the code under test makes the call.
    return engine::Task<ZuvSdkMakeRequestResult>::FromResult(request);
  }
  engine::Task<Zuv::Games::Store::OsapiPeopleResult> GetPeople() override {
    calls.push_back("people");
    return engine::Task<Zuv::Games::Store::OsapiPeopleResult>::FromResult(people);
  }
  engine::Task<Zuv::Games::Store::OsapiPaymentResult> PublishPayment(const std::string& callbackUrl,
                                                                     const Zuv::Games::Store::PaymentItem& i) override {
    calls.push_back("publish " + callbackUrl);
    item = i;
    return engine::Task<Zuv::Games::Store::OsapiPaymentResult>::FromResult(payment);
  }
  engine::Task<Zuv::Games::Store::OpenTransactionDialogData> OpenTransactionDialog(
      const Zuv::Games::Store::OsapiPaymentResult& p) override {
    calls.push_back("dialog " + p.Response.PaymentId);
    return engine::Task<Zuv::Games::Store::OpenTransactionDialogData>::FromResult(dialog);
  }
};

struct AccessWorld {
  // Declared first, so it is built before the other members and destroyed after them; the
  // constructor's GameObject::Create therefore runs with the page world in place.
  uipages_test::PageWorld pages;
  std::shared_ptr<FakeHttpSender> sender = std::make_shared<FakeHttpSender>();
  std::shared_ptr<pav::api::PavServerRequestService> client;
  engine::Ref<ServerAccessManager> manager;
  std::shared_ptr<RecordingAccountSyncTarget> target = std::make_shared<RecordingAccountSyncTarget>();

  AccessWorld() {
    pav::api::TransportSettings settings;
    settings.apiBaseUrl = "https://game.example.com";
    client =
        std::make_shared<pav::api::PavServerRequestService>(sender, settings, std::make_shared<engine::di::MessageBus>());
    manager = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
    manager->SetClient(client);
    manager->SetURL("https://game.example.com/");
    // Bound under its interface, while the member keeps the concrete type so that a test can look
    // at what was recorded.
    ServiceLocator::Bind<IAccountSyncTarget>(target);
  }

  // Sends the request through a fresh TestService and logs "<name>:ok" or "<name>:error", so
  // requests sharing one log show the order in which they finished. The callbacks keep the raw log
  // pointer, so the log must outlive the request; null turns logging off. The extra action runs on
  // success only, after the log entry. The result is the manager's handle, empty when the request
  // is refused.
  template <class TRequest = TestRequest>
  std::optional<engine::Task<void>> Queue(std::shared_ptr<TRequest> request, std::vector<std::string>* log,
                                          const std::string& name,
                                          std::function<void(std::shared_ptr<ServerData::ResponseDataBase>)> extra = {}) {
    auto service = std::make_shared<TestService<TRequest>>();
    service->SetRequest(request);
    std::shared_ptr<IServerRequestServiceT<TRequest, ServerData::ResponseDataBase>> typed = service;
    return manager->Request<TRequest, ServerData::ResponseDataBase>(
        typed,
        [log, name, extra](std::shared_ptr<ServerData::ResponseDataBase> r) {
          if (log) log->push_back(name + ":ok");
          if (extra) extra(r);
        },
        [log, name](std::exception_ptr) {
          if (log) log->push_back(name + ":error");
        });
  }

  // The body of the n-th request sent.
  std::string SentBody(std::size_t n) const {
    // Uses at, so asking for a request that was not sent throws instead of reading past the end.
    const auto& body = sender->sent.at(n).body;
    return std::string(body.begin(), body.end());
  }

  // Builds a 200 answer whose API code may still report an error. The extra text is pasted in raw
  // after timesync, so it must start with a comma: Answer200(0, 5, ",\"a\":1") gives timesync 0,
  // then a 1, then data with score 5.
  static std::string Answer200(int code, int score = 0, const std::string& extra = "") {
    return R"({"status":{"code":)" + std::to_string(code) + R"(,"message":""},"timesync":0)" + extra +
           R"(,"data":{"score":)" + std::to_string(score) + R"(,"label":"x"}})";
  }

  // The sender is answered first and the world stepped after, so the frame that runs here can
  // already see the answer.
  void Reply(int status, const std::string& json) {
    sender->Answer(FakeHttpSender::Reply(status, json));
    pages.world.Step(1);
  }

  // Ends the pending request with a connection error and no HTTP answer, unlike Reply, which
  // delivers a status and a body.
  void Drop() {
    engine::net::HttpResult r;
    r.kind = engine::net::HttpResultKind::ConnectionError;
    r.error = "connection reset";
    sender->Answer(r);
    pages.world.Step(1);
  }

  int Covers() const { return pages.covers->GetCoverCount(CanvasCoverManager::Type::Connecting); }
};

}  // namespace access_test
