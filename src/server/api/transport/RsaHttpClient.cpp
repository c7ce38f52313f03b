#include "server/api/transport/RsaHttpClient.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "server/api/crypto/RsaCryptUtil.h"
#include "server/api/transport/UrlEscape.h"

#include <algorithm>
#include <cctype>

namespace pav::api {

RsaHttpClient::RsaHttpClient(std::shared_ptr<const ISecretString> signingSecret, std::string tokenOrigin)
    : HttpClientBase(std::move(tokenOrigin)), signingSecret_(std::move(signingSecret)) {}

engine::crypto::Result<std::string> RsaHttpClient::CreateRequestBody(const std::string& payload) {
  using R = engine::crypto::Result<std::string>;
  if (!signingSecret_) return R::Fail("no signing secret is configured");
  if (!rsa_) {
    auto made = RsaCrypt::Generate(kKeySize, signingSecret_, "SHA256",
                                   std::make_shared<SignatureSourceBuilder>(kSignatureBufferLen));
    if (!made) return R::Fail(made.Error());
    rsa_ = std::move(made).Value();
  }
  const std::string nonce = engine::crypto::Base64Encode(engine::crypto::RandomBytes(kNonceBytes));
  auto nonceBlock = RsaCryptUtil::SignAndPackNonce(*rsa_, payload, nonce);
  if (!nonceBlock) return R::Fail("the request could not be signed: " + nonceBlock.Error());
  auto keyBlock = rsa_->ExportPublicKeyComponents();
  if (!keyBlock) return R::Fail(keyBlock.Error());
  return R::Ok(UrlEscape(payload, "+") + "\n" + engine::crypto::Base64Encode(nonceBlock.Value()) + "\n" +
               engine::crypto::Base64Encode(keyBlock.Value()));
}

engine::crypto::Result<engine::net::HttpRequest> RsaHttpClient::CreateHttpRequest(const std::string& url,
                                                                                  const std::string& method,
                                                                                  const std::string& payload,
                                                                                  int timeoutSeconds) {
  using R = engine::crypto::Result<engine::net::HttpRequest>;
  std::string lower = method;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower != "post" && lower != "put" && lower != "get") return R::Fail("Http method " + method + " is not supported.");
  auto request = NewRequest(url, method, timeoutSeconds);
  if (!request) return request;
  if (lower == "get") return request;
  auto body = CreateRequestBody(payload);
  if (!body) return R::Fail(body.Error());
  // A POST goes as form text: the whole body escaped once more, with spaces as %20.
  request.Value().SetBody(lower == "post" ? UrlEscape(body.Value(), "%20") : body.Value());
  return request;
}

void RsaHttpClient::SetRequestHeader(engine::net::HttpRequest& request) {
  HttpClientBase::SetRequestHeader(request);
  request.headers.Set("x-sl-protocol", "3");
  request.headers.Set("content-type", "text/plain; charset=UTF-8");
  request.headers.Set("accept", "text/plain");
  request.headers.Set("cache-control", "no-store");
}

PayloadResult RsaHttpClient::GetResponsePayload() {
  if (!RawBody()) return PayloadResult::Ok(std::nullopt);
  auto encrypted = IsResponseEncrypted();
  if (!encrypted) return PayloadResult::Fail(encrypted.Error());
  if (!encrypted.Value()) return PayloadResult::Ok(RawBodyText());
  if (!rsa_) return PayloadResult::Fail("no key pair to open the answer with");
  auto plain = RsaCryptUtil::DecordByChunkedCrypto(*rsa_, *RawBody());
  if (!plain) return PayloadResult::Fail(plain.Error());
  return PayloadResult::Ok(engine::crypto::ToString(plain.Value()));
}

}  // namespace pav::api
