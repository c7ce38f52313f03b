#include "server/access/ZuvSdkHttpStandIn.h"

#include "engine/core/StaticReset.h"
#include "engine/net/HttpRequest.h"
#include "engine/text/PercentEncoding.h"

namespace {

// The pointer is never deleted, so it stays usable while statics are destroyed; the reset hook
// empties it, and the next Current creates a new object.
std::shared_ptr<IZuvSdk>& Slot() {
  static std::shared_ptr<IZuvSdk>* slot = [] {
    auto* s = new std::shared_ptr<IZuvSdk>();
    engine::RegisterStaticReset([s] { *s = nullptr; });
    return s;
  }();
  return *slot;
}

}  // namespace

std::shared_ptr<IZuvSdk> IZuvSdk::Current() {
  auto& slot = Slot();
  if (slot == nullptr) slot = std::make_shared<ZuvSdkHttpStandIn>();
  return slot;
}

void IZuvSdk::Bind(std::shared_ptr<IZuvSdk> sdk) { Slot() = std::move(sdk); }

engine::Task<ZuvSdkMakeRequestResult> ZuvSdkHttpStandIn::MakeRequest(const std::string& url, const ZuvPostData& postData) {
  ZuvSdkMakeRequestResult result;
  if (m_sender == nullptr) {
    result.Error = ZuvSdkMakeRequestResult::ErrorInfo{"the platform SDK is not available"};
    co_return result;
  }
  engine::text::FormFields fields(postData.begin(), postData.end());
  auto request = engine::net::HttpRequest::FormPost(url, fields);
  request.timeout = std::chrono::seconds(TimeoutSeconds);
  engine::TaskCompletionSource<engine::net::HttpResult> done;
  auto answered = done.Task();
  m_sender->Send(std::move(request), {}, [done](const engine::net::HttpResult& r) mutable { done.TrySetResult(r); });
  const engine::net::HttpResult http = co_await answered;
  // A protocol error still carries an answer: a 404 is passed on as a response with Rc 404, and
  // only a call without an answer becomes an error.
  if (http.kind != engine::net::HttpResultKind::Success && http.kind != engine::net::HttpResultKind::ProtocolError) {
    result.HttpStatus = 0;
    result.Error = ZuvSdkMakeRequestResult::ErrorInfo{http.error.empty() ? "the request failed" : http.error};
    co_return result;
  }
  result.HttpStatus = http.status;
  ZuvSdkMakeRequestResult::ResponseInfo response;
  response.Rc = http.status;
  response.Body.assign(http.body.begin(), http.body.end());
  result.Response = std::move(response);
  co_return result;
}
