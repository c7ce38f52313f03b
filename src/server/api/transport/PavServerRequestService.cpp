#include "server/api/transport/PavServerRequestService.h"

#include "engine/core/Debug.h"
#include "engine/net/UrlPolicy.h"
#include "server/api/transport/AesHttpClient.h"
#include "server/api/transport/Configuration.h"
#include "server/api/transport/LogEvent.h"
#include "server/api/transport/PlainHttpClient.h"
#include "server/api/transport/RefusalAnswer.h"
#include "server/api/transport/RsaHttpClient.h"
#include "server/api/transport/SecretMask.h"
#include "server/records/AnswerLimits.h"

#include <exception>

namespace pav::api {

PavServerRequestService::PavServerRequestService(std::shared_ptr<IHttpSender> sender, TransportSettings settings,
                                                 std::shared_ptr<engine::di::MessageBus> bus)
    : sender_(std::move(sender)),
      settings_(std::move(settings)),
      tokenOrigin_(settings_.TokenOrigin()),
      bus_(std::move(bus)),
      sealKeys_(std::make_shared<engine::crypto::KeyAhead>(AesHttpClient::kSaltLen)) {
  engine::Debug::Log("PavServerRequestService::Constructor");
}

void PavServerRequestService::Initialize() {
  engine::Debug::Log("PavServerRequestService::Initialize");
  if (bus_) bus_->Publish(LogEvent(LogEventType::Info, "Initialize PvaServerService."));
}

std::string PavServerRequestService::MakeRequestUrl(const std::string& basePath, const std::string& api) {
  std::string url;
  if (!api.empty() && api.front() == '/') {
    url = api;
  } else {
    std::string base = basePath;
    while (!base.empty() && base.back() == '/') base.pop_back();
    url = base + "/" + api;
  }
  for (char& c : url) {
    if (c == '\\') c = '/';
  }
  return url;
}

std::string PavServerRequestService::JoinErrors(const std::vector<std::string>& errors) {
  std::string text;
  for (std::size_t i = 0; i < errors.size(); ++i) {
    text += "Error-" + std::to_string(i + 1) + ": " + errors[i] + "\n";
    text += "\n\n";  // no stack trace to carry between the two
  }
  return text;
}

std::shared_ptr<HttpClientBase> PavServerRequestService::CreateClient(std::int32_t cryptoProtocol) const {
  if (cryptoProtocol == 3) return std::make_shared<RsaHttpClient>(settings_.signingSecret, tokenOrigin_);
  if (cryptoProtocol == 2) return std::make_shared<AesHttpClient>(Configuration::Password(), tokenOrigin_, sealKeys_);
  return std::make_shared<PlainHttpClient>(tokenOrigin_);
}

ApiCallResult PavServerRequestService::Fail(const std::string& url, const std::string& innerMessage) {
  const std::string inner = SecretMask::MaskText(innerMessage);
  const std::string message = SecretMask::MaskText(url) + " へのリクエストで1つ以上のエラーが発生しました\n\n" + inner;
  engine::Debug::LogError(message);
  if (bus_) bus_->Publish(LogEvent(LogEventType::Exception, message, inner));
  return ApiCallResult{ApiCallStatus::Failed, ApiCallException(message, inner)};
}

void PavServerRequestService::CallApi(std::shared_ptr<IRequestPva> request, engine::CancellationToken token,
                                      std::function<void(const ApiCallResult&)> onDone) {
  if (!request) {
    onDone(ApiCallResult{ApiCallStatus::Failed, ApiCallException("no request record was given")});
    return;
  }
  if (token.IsCancellationRequested()) {
    onDone(ApiCallResult{ApiCallStatus::Cancelled, ApiCallException("")});
    return;
  }
  const std::string& base = request->BasePath().empty() ? basePath_ : request->BasePath();
  if (base.empty()) {
    const std::string message = "ベースパスが設定されていません。 API = " + request->API();
    engine::Debug::LogError(message);
    onDone(ApiCallResult{ApiCallStatus::Failed, ApiCallException(message)});
    return;
  }
  const std::string url = MakeRequestUrl(base, request->API());

  std::string json;
  try {
    json = request->SerializeBody();
  } catch (const std::exception& e) {
    onDone(Fail(url, url + " のリクエストペイロードのシリアライズに失敗しました。\n\n" + e.what() + "\n"));
    return;
  }
  // The data-link bodies carry a player's code and transfer password: nothing of them is logged.
  const bool withheld = request->API().rfind("data_link/", 0) == 0;
  engine::Debug::Log("--- Start Http Request. Url: " + SecretMask::MaskText(url) +
                     " Payload: " + (withheld ? std::string(SecretMask::kMask) : SecretMask::MaskJsonText(json)));

  auto client = CreateClient(request->CryptoProtocol());
  client->Execute(*sender_, url, request->Method(), json, token, request->Timeout(),
                  [this, request, url, client, onDone = std::move(onDone)](const ExecuteOutcome& outcome) {
                    Finish(request, url, *client, outcome, onDone);
                  });
}

engine::Task<void> PavServerRequestService::CallApiAsync(std::shared_ptr<IRequestPva> request,
                                                         engine::CancellationToken token) {
  engine::TaskCompletionSource<void> done;
  CallApi(std::move(request), std::move(token), [done](const ApiCallResult& result) mutable {
    if (result.status == ApiCallStatus::Completed) {
      done.TrySetResult();
    } else if (result.status == ApiCallStatus::Cancelled) {
      done.TrySetCanceled();
    } else {
      done.TrySetException(std::make_exception_ptr(result.error));
    }
  });
  return done.Task();
}

void PavServerRequestService::Finish(const std::shared_ptr<IRequestPva>& request, const std::string& url,
                                     HttpClientBase& client, const ExecuteOutcome& outcome,
                                     const std::function<void(const ApiCallResult&)>& onDone) {
  if (outcome.end == ExecuteEnd::Cancelled) {
    engine::Debug::Log("request cancelled: " + SecretMask::MaskText(url));
    onDone(ApiCallResult{ApiCallStatus::Cancelled, ApiCallException("")});
    return;
  }
  if (outcome.end == ExecuteEnd::Failed) {
    onDone(Fail(url, outcome.error));
    return;
  }

  const int status = client.HttpStatusCode();
  request->SetHttpStatusCode(status);
  const auto& types = request->ResponseTypes();
  const auto type = types.find(status);
  if (type != types.end()) {
    const auto& headers = client.ResponseHeaders();
    const auto refresh = headers.find("x-sl-refreshtoken");
    if (request->IsRequiredAuthToken() && refresh != headers.end()) {
      // Only the API host may hand out the token that is sent back to it.
      if (std::string tooLong = AnswerLimits::CheckField("access_token", refresh->second); !tooLong.empty()) {
        // Kept, it would go out as a header of that size on every later call.
        client.AddError("the refresh token is refused: " + tooLong);
      } else if (!tokenOrigin_.empty() && engine::net::CheckUrl(url).origin == tokenOrigin_) {
        Configuration::ApiKeyExtra()[Configuration::kTokenHeader] = refresh->second;
      } else {
        engine::Debug::LogWarning("a refresh token from a host other than the configured API host was ignored");
      }
    }
    std::string failure;
    auto payload = client.GetResponsePayload();
    if (!payload) {
      failure = payload.Error();
    } else if (!payload.Value()) {
      failure = "the answer has no body";
    } else {
      auto decoded = type->second.decode ? type->second.decode(*payload.Value())
                                         : DecodedResponse{nullptr, "no decoder for the answer record"};
      if (decoded.record) {
        request->SetResponse(std::move(decoded.record));
      } else {
        failure = decoded.error;
      }
    }
    if (!failure.empty()) {
      client.AddError(url + " のレスポンスペイロードのデシリアライズに失敗しました。\n\n" + failure + "\n");
    }
  } else {
    client.AddError("未定義のレスポンスコードを受信しました。Code = " + std::to_string(status));
  }

  std::vector<std::string> errors = client.Errors();
  const auto* readsRefusal = dynamic_cast<const IReadsRefusalAsAnswer*>(request.get());
  if (status >= 400 && readsRefusal != nullptr && readsRefusal->IsAnswerStatus(status)) {
    // The status the request takes as its answer is no error; a body that did not read still is.
    const std::string refusal = std::string(engine::net::HttpResultKindName(engine::net::HttpResultKind::ProtocolError)) +
                                " (HTTP " + std::to_string(status) + ",";
    std::erase_if(errors, [&refusal](const std::string& e) { return e.rfind(refusal, 0) == 0; });
  }
  if (!errors.empty()) {
    onDone(Fail(url, JoinErrors(errors)));
    return;
  }
  try {
    request->ProcessResponse();
  } catch (const std::exception& e) {
    onDone(Fail(url, std::string("the answer could not be processed: ") + e.what()));
    return;
  }
  if (bus_) bus_->Publish(ApiResponseEvent{request->Response()});
  onDone(ApiCallResult{ApiCallStatus::Completed, ApiCallException("")});
}

}  // namespace pav::api
