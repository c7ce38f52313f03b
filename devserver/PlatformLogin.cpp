#include "devserver/PlatformLogin.h"

#include <nlohmann/json.hpp>

#include "devserver/ApiHost.h"
#include "engine/text/PercentEncoding.h"

namespace devserver {

namespace {

// The decoded value of one field of a form body.
std::optional<std::string> FormField(const std::string& body, std::string_view name) {
  std::string_view rest(body);
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    const auto eq = pair.find('=');
    if (eq != std::string_view::npos && pair.substr(0, eq) == name) {
      auto decoded = engine::text::PercentDecode(pair.substr(eq + 1), true);
      if (!decoded.Ok()) return std::nullopt;
      return decoded.bytes;
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

}  // namespace

PlatformLogin::PlatformLogin(Router& router, std::string path) {
  router.Add("POST", std::move(path), [this](const Request& request) { return Handle(request); });
}

void PlatformLogin::SetSigningSecret(std::string secret) {
  std::lock_guard lock(mutex_);
  secret_ = std::move(secret);
}

void PlatformLogin::SetIssued(std::string accessToken, std::string aesPassword) {
  std::lock_guard lock(mutex_);
  token_ = std::move(accessToken);
  password_ = std::move(aesPassword);
}

PlatformLogin::Versions PlatformLogin::LastLogin() const {
  std::lock_guard lock(mutex_);
  return last_;
}

Response PlatformLogin::Handle(const Request& request) {
  std::string secret, token, password;
  {
    std::lock_guard lock(mutex_);
    secret = secret_;
    token = token_;
    password = password_;
  }
  const auto payload = FormField(request.body, "payload");
  if (!payload) return Response::Text(400, "platform login: no payload field\n");
  std::string error;
  auto opened = ApiHost::OpenRsa(*payload, secret, &error);
  if (!opened) return Response::Text(400, "platform login: " + error + "\n");
  const auto login = nlohmann::json::parse(opened->json, nullptr, false);
  if (login.is_discarded() || !login.is_object()) return Response::Text(400, "platform login: the payload is not JSON\n");
  for (const char* key : {"cv", "cvr", "ab"}) {
    if (!login.contains(key) || !login[key].is_string()) {
      return Response::Text(400, std::string("platform login: no text ") + key + "\n");
    }
  }
  {
    std::lock_guard lock(mutex_);
    last_ = Versions{login["cv"], login["cvr"], login["ab"]};
  }
  if (token.empty() || password.empty()) return Response::Text(503, "platform login: nothing to issue\n");
  const nlohmann::ordered_json answer = {{"status_code", 0}, {"data", {{"access_token", token}, {"kdfp", password}}}};
  ++logins_;
  return Response::Text(200, ApiHost::SealRsa(answer.dump(), opened->key));
}

}  // namespace devserver
