#pragma once

#include "server/api/crypto/AesCrypt.h"
#include "server/api/transport/HttpClientBase.h"

namespace pav::api {

// Bodies in the AES envelope; an answer is opened when its x-sl-protocol says so.
class AesHttpClient : public HttpClientBase {
 public:
  // The password is taken once, when the client is made. sealKeys, when given, prepares the next
  // request's key while this one waits (see AesCrypt).
  AesHttpClient(std::shared_ptr<const ISecretString> password, std::string tokenOrigin,
                std::shared_ptr<engine::crypto::KeyAhead> sealKeys = nullptr);

  PayloadResult GetResponsePayload() override;

  static constexpr int kKeySize = 256;
  static constexpr int kSaltLen = 32;
  static constexpr int kStretchingNum = 10000;

 protected:
  engine::crypto::Result<engine::net::HttpRequest> CreateHttpRequest(const std::string& url, const std::string& method,
                                                                     const std::string& payload,
                                                                     int timeoutSeconds) override;
  void SetRequestHeader(engine::net::HttpRequest& request) override;

 private:
  AesCrypt aes_;
};

}  // namespace pav::api
