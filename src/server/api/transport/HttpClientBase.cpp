#include "server/api/transport/HttpClientBase.h"

#include "engine/core/Debug.h"
#include "engine/net/UrlPolicy.h"
#include "server/api/transport/Configuration.h"
#include "server/records/AnswerLimits.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace pav::api {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

HttpClientBase::HttpClientBase(std::string tokenOrigin) : tokenOrigin_(std::move(tokenOrigin)) {}

std::optional<engine::net::HttpMethod> HttpClientBase::MethodFromName(const std::string& method) {
  const std::string lower = Lower(method);
  if (lower == "post") return engine::net::HttpMethod::Post;
  if (lower == "put") return engine::net::HttpMethod::Put;
  if (lower == "get") return engine::net::HttpMethod::Get;
  if (lower == "delete") return engine::net::HttpMethod::Delete;
  return std::nullopt;
}

engine::crypto::Result<engine::net::HttpRequest> HttpClientBase::NewRequest(const std::string& url,
                                                                            const std::string& method, int timeoutSeconds) {
  using R = engine::crypto::Result<engine::net::HttpRequest>;
  const auto httpMethod = MethodFromName(method);
  if (!httpMethod) return R::Fail("Http method " + method + " is not supported.");
  engine::net::HttpRequest request;
  request.method = *httpMethod;
  request.url = url;
  request.timeout = std::chrono::seconds(timeoutSeconds > 0 ? timeoutSeconds : kDefaultTimeoutSeconds);
  request.maxBodyBytes = AnswerLimits::kMaxAnswerBytes;
  SetRequestHeader(request);
  return R::Ok(std::move(request));
}

void HttpClientBase::SetRequestHeader(engine::net::HttpRequest& request) {
  const auto& extra = Configuration::ApiKeyExtra();
  if (extra.empty()) return;
  const auto target = engine::net::CheckUrl(request.url);
  if (tokenOrigin_.empty() || !target.allowed || target.origin != tokenOrigin_) {
    engine::Debug::LogWarning("the access headers are withheld from " +
                              (target.allowed ? target.forLog : std::string("a refused address")) +
                              ": it is not the configured API host");
    return;
  }
  for (const auto& [name, value] : extra) {
    if (!name.empty()) request.headers.Set(name, value);
  }
}

void HttpClientBase::Execute(IHttpSender& sender, const std::string& url, const std::string& method,
                             const std::string& payload, const engine::CancellationToken& token, int timeoutSeconds,
                             std::function<void(const ExecuteOutcome&)> onDone) {
  errors_.clear();
  auto request = CreateHttpRequest(url, method, payload, timeoutSeconds);
  if (!request) {
    onDone(ExecuteOutcome{ExecuteEnd::Failed, request.Error()});
    return;
  }
  const int seconds = timeoutSeconds > 0 ? timeoutSeconds : kDefaultTimeoutSeconds;
  auto self = shared_from_this();
  sender.Send(
      std::move(request).Value(), token,
      [self, token, seconds, onDone = std::move(onDone)](const engine::net::HttpResult& result) {
        using Kind = engine::net::HttpResultKind;
        if (result.kind == Kind::Cancelled || token.IsCancellationRequested()) {
          self->canceled_ = true;
          onDone(ExecuteOutcome{ExecuteEnd::Cancelled, {}});
          return;
        }
        if (result.kind == Kind::Timeout) {
          onDone(ExecuteOutcome{ExecuteEnd::Failed, "no answer within " + std::to_string(seconds) + " s: " + result.error});
          return;
        }
        if (result.kind == Kind::ConnectionError || result.kind == Kind::Refused ||
            (result.status == 0 && result.headers.Empty())) {
          onDone(ExecuteOutcome{ExecuteEnd::Failed, "no answer: " + result.error});
          return;
        }
        self->TakeAnswer(result);
        onDone(ExecuteOutcome{ExecuteEnd::Answered, {}});
      });
}

void HttpClientBase::TakeAnswer(const engine::net::HttpResult& result) {
  if (result.Failed()) {
    // The body may hold anything the server said: only its length goes into the error.
    errors_.push_back(std::string(engine::net::HttpResultKindName(result.kind)) + " (HTTP " + std::to_string(result.status) +
                      ", " + std::to_string(result.body.size()) + " body bytes): " + result.error);
  }
  rawBody_ = result.body;
  httpStatusCode_ = result.status;
  responseHeaders_.clear();
  for (const auto& h : result.headers) responseHeaders_[Lower(h.name)] = h.value;
}

std::optional<std::string> HttpClientBase::RawBodyText() const {
  if (!rawBody_) return std::nullopt;
  return engine::crypto::ToString(*rawBody_);
}

engine::crypto::Result<bool> HttpClientBase::IsResponseEncrypted() const {
  using R = engine::crypto::Result<bool>;
  const auto it = responseHeaders_.find("x-sl-protocol");
  if (it == responseHeaders_.end()) return R::Ok(false);
  const std::string& text = it->second;
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) {
    return R::Fail("the answer's x-sl-protocol is not an integer");
  }
  return R::Ok(value > 1);
}

}  // namespace pav::api
