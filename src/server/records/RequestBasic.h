#pragma once

#include "engine/json/Record.h"
#include "server/records/IRequestPva.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pav::api {

// Abstract base of every request record. An endpoint family derives from it, lists its body
// fields with ENGINE_JSON_FIELDS and answers SerializeBody() with WriteBody(*this).
class RequestBasic : public IRequestPva {
 public:
  // protocolName "aes" gives 2, "rsa" 3, anything else (also "AES" or "") 1. The token flag's
  // lowest bit is the token requirement.
  RequestBasic(std::string api, ResponseTypeTable responseTypes, std::string method, const std::string& protocolName,
               std::int32_t tokenFlag);
  // Method "post", plain protocol, no token requirement.
  RequestBasic(std::string api, ResponseTypeTable responseTypes);

  const std::string& API() const override { return api_; }
  const std::string& BasePath() const override { return basePath_; }
  const std::string& Method() const override { return method_; }
  std::int32_t CryptoProtocol() const override { return cryptoProtocol_; }
  bool IsRequiredAuthToken() const override { return isRequiredAuthToken_; }
  const ResponseTypeTable& ResponseTypes() const override { return responseTypes_; }
  std::shared_ptr<IResponsePva> Response() const override { return response_; }
  void SetResponse(std::shared_ptr<IResponsePva> response) override { response_ = std::move(response); }
  std::int64_t HttpStatusCode() const override { return httpStatusCode_; }
  void SetHttpStatusCode(std::int64_t status) override { httpStatusCode_ = status; }
  std::int32_t Timeout() const override { return timeout_; }
  void SetTimeout(std::int32_t seconds) override { timeout_ = seconds; }
  virtual void SetCryptoProtocol(std::int32_t protocol) { cryptoProtocol_ = protocol; }
  virtual void SetIsRequiredAuthToken(bool required) { isRequiredAuthToken_ = required; }
  void ProcessResponse() override { _ProcessResponse(); }

  static std::int32_t ProtocolFromName(const std::string& protocolName);

 protected:
  virtual void _ProcessResponse() = 0;

  template <class Self>
  static std::string WriteBody(const Self& self) {
    return engine::json::ToText(self);
  }

 private:
  std::string api_;
  std::string basePath_;
  std::string method_ = "post";
  std::int32_t cryptoProtocol_ = 1;
  bool isRequiredAuthToken_ = false;
  ResponseTypeTable responseTypes_;
  std::shared_ptr<IResponsePva> response_;
  std::int32_t timeout_ = 0;
  std::int64_t httpStatusCode_ = 0;
};

}  // namespace pav::api
