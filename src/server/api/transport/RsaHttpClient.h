#pragma once

#include "server/api/crypto/ISecretString.h"
#include "server/api/crypto/RsaCrypt.h"
#include "server/api/transport/HttpClientBase.h"

#include <memory>
#include <string>

namespace pav::api {

// Bodies in the RSA envelope: the escaped JSON, the signed nonce and this call's public key;
// an encrypted answer comes as lines of RSA blocks that only this call's key opens.
class RsaHttpClient : public HttpClientBase {
 public:
  RsaHttpClient(std::shared_ptr<const ISecretString> signingSecret, std::string tokenOrigin);

  // Escaped JSON, "\n", Base64 of the signed nonce block, "\n", Base64 of the public key block.
  // The key pair is made with the first body.
  engine::crypto::Result<std::string> CreateRequestBody(const std::string& payload);
  // Null until the first body is built.
  std::shared_ptr<RsaCrypt> Rsa() const { return rsa_; }

  PayloadResult GetResponsePayload() override;

  static constexpr int kKeySize = 1024;
  static constexpr std::size_t kSignatureBufferLen = 1024;
  static constexpr std::size_t kNonceBytes = 16;

 protected:
  engine::crypto::Result<engine::net::HttpRequest> CreateHttpRequest(const std::string& url, const std::string& method,
                                                                     const std::string& payload,
                                                                     int timeoutSeconds) override;
  void SetRequestHeader(engine::net::HttpRequest& request) override;

 private:
  std::shared_ptr<const ISecretString> signingSecret_;
  std::shared_ptr<RsaCrypt> rsa_;
};

}  // namespace pav::api
