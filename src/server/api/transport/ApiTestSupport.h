#pragma once

// Test helpers of the transport tests: a sender that keeps requests until a test answers them,
// and a small endpoint family.

#include "server/api/transport/HttpSender.h"
#include "server/records/ApiResponses.h"
#include "server/records/RequestBasic.h"
#include "server/records/ResponseType.h"

#include <deque>
#include <string>
#include <vector>

namespace pav::api::testing {

class FakeHttpSender : public IHttpSender {
 public:
  struct Pending {
    engine::net::HttpRequest request;
    engine::CancellationToken token;
    std::function<void(const engine::net::HttpResult&)> onDone;
  };

  void Send(engine::net::HttpRequest request, const engine::CancellationToken& token,
            std::function<void(const engine::net::HttpResult&)> onDone) override {
    sent.push_back(request);
    pending.push_back(Pending{std::move(request), token, std::move(onDone)});
  }

  // Delivers the oldest request's answer; a cancelled request ends as Cancelled, as the engine's does.
  void Answer(engine::net::HttpResult result) {
    Pending p = std::move(pending.front());
    pending.pop_front();
    if (p.token.IsCancellationRequested()) {
      result = engine::net::HttpResult{};
      result.kind = engine::net::HttpResultKind::Cancelled;
    }
    p.onDone(result);
  }

  static engine::net::HttpResult Reply(int status, std::string body, engine::net::HttpHeaders headers = {}) {
    engine::net::HttpResult r;
    r.kind = status >= 400 ? engine::net::HttpResultKind::ProtocolError : engine::net::HttpResultKind::Success;
    r.status = status;
    r.headers = std::move(headers);
    if (r.headers.Empty()) r.headers.Add("Content-Length", std::to_string(body.size()));
    r.body.assign(body.begin(), body.end());
    if (r.kind == engine::net::HttpResultKind::ProtocolError) r.error = "HTTP status " + std::to_string(status);
    return r;
  }

  std::vector<engine::net::HttpRequest> sent;
  std::deque<Pending> pending;
};

struct ProbeResponse200Data {
  std::int32_t score = 0;
  std::string label;
};
ENGINE_JSON_FIELDS(ProbeResponse200Data, score, label)

struct ProbeResponse422Data {
  std::string rejected_reason;
};
ENGINE_JSON_FIELDS(ProbeResponse422Data, rejected_reason)

using ProbeResponse200 = ApiResponse200<ProbeResponse200Data>;
using ProbeResponse400 = ApiResponseWithData<ApiErrorsData>;
using ProbeResponse422 = ApiResponseWithData<ProbeResponse422Data>;

// A family as the endpoint records are written: body fields, status table, path and protocol.
class ProbeRequest : public RequestBasic {
 public:
  ProbeRequest(std::string protocolName, std::int32_t tokenFlag, std::int32_t quest_id_, std::string psw_)
      : RequestBasic("probe/run",
                     {{200, ResponseTypeOf<ProbeResponse200>()},
                      {400, ResponseTypeOf<ProbeResponse400>()},
                      {422, ResponseTypeOf<ProbeResponse422>()}},
                     "Post", protocolName, tokenFlag),
        quest_id(quest_id_),
        psw(std::move(psw_)) {}

  std::int32_t quest_id = 0;
  std::string psw;

  std::string SerializeBody() const override { return WriteBody(*this); }
  int processed = 0;

 protected:
  void _ProcessResponse() override { ++processed; }
};
ENGINE_JSON_FIELDS(ProbeRequest, quest_id, psw)

}  // namespace pav::api::testing
