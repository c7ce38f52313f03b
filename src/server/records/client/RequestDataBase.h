#pragma once

#include "server/records/IRequestPva.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ServerData {

// The older request base. Its status table is always empty, so the HTTP transport could map no
// answer: these records travel through the platform SDK or are not sent at all.
class RequestDataBase : public pav::api::IRequestPva {
 public:
  RequestDataBase() = default;

  const std::string& API() const override { return api_; }
  void SetAPI(std::string api) { api_ = std::move(api); }
  const std::string& BasePath() const override { return basePath_; }
  const std::string& Method() const override { return method_; }
  std::int32_t CryptoProtocol() const override { return cryptoProtocol_; }
  bool IsRequiredAuthToken() const override { return isRequiredAuthToken_; }
  const pav::api::ResponseTypeTable& ResponseTypes() const override { return responseTypes_; }
  std::shared_ptr<pav::api::IResponsePva> Response() const override { return response_; }
  void SetResponse(std::shared_ptr<pav::api::IResponsePva> response) override { response_ = std::move(response); }
  std::int64_t HttpStatusCode() const override { return httpStatusCode_; }
  void SetHttpStatusCode(std::int64_t status) override { httpStatusCode_ = status; }
  std::int32_t Timeout() const override { return timeout_; }
  void SetTimeout(std::int32_t seconds) override { timeout_ = seconds; }
  void ProcessResponse() override {}
  // The subclass's own fields; "{}" for a record without any.
  std::string SerializeBody() const override { return "{}"; }

 private:
  std::string api_;
  std::string basePath_;
  std::string method_ = "psot";  // as the older base always had it; these records never reach the transport
  bool isRequiredAuthToken_ = false;
  std::shared_ptr<pav::api::IResponsePva> response_;
  std::int64_t httpStatusCode_ = 0;
  std::int32_t timeout_ = 0;
  std::int32_t cryptoProtocol_ = 0;
  pav::api::ResponseTypeTable responseTypes_;  // stays empty
};

}  // namespace ServerData
