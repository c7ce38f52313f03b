#include "server/api/transport/AesHttpClient.h"

namespace pav::api {

AesHttpClient::AesHttpClient(std::shared_ptr<const ISecretString> password, std::string tokenOrigin,
                             std::shared_ptr<engine::crypto::KeyAhead> sealKeys)
    : HttpClientBase(std::move(tokenOrigin)),
      aes_(std::move(password), kKeySize, kSaltLen, kStretchingNum, std::move(sealKeys)) {}

engine::crypto::Result<engine::net::HttpRequest> AesHttpClient::CreateHttpRequest(const std::string& url,
                                                                                  const std::string& method,
                                                                                  const std::string& payload,
                                                                                  int timeoutSeconds) {
  using R = engine::crypto::Result<engine::net::HttpRequest>;
  auto sealed = aes_.Encrypt(payload);
  if (!sealed) return R::Fail("the request body could not be sealed: " + sealed.Error());
  auto request = NewRequest(url, method, timeoutSeconds);
  if (request) request.Value().body = std::move(sealed).Value();
  return request;
}

void AesHttpClient::SetRequestHeader(engine::net::HttpRequest& request) {
  HttpClientBase::SetRequestHeader(request);
  request.headers.Set("x-sl-protocol", "2");
  request.headers.Set("content-type", "application/octet-stream");
  request.headers.Set("accept", "application/octet-stream");
  request.headers.Set("cache-control", "no-store");
}

PayloadResult AesHttpClient::GetResponsePayload() {
  if (!RawBody()) return PayloadResult::Ok(std::nullopt);
  auto encrypted = IsResponseEncrypted();
  if (!encrypted) return PayloadResult::Fail(encrypted.Error());
  if (!encrypted.Value()) return PayloadResult::Ok(RawBodyText());
  auto plain = aes_.Decrypt(*RawBody());
  if (!plain) return PayloadResult::Fail(plain.Error());
  return PayloadResult::Ok(engine::crypto::ToString(plain.Value()));
}

}  // namespace pav::api
