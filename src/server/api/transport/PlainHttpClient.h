#pragma once

#include "server/api/transport/HttpClientBase.h"

namespace pav::api {

// Plain JSON bodies both ways.
class PlainHttpClient : public HttpClientBase {
 public:
  using HttpClientBase::HttpClientBase;

  PayloadResult GetResponsePayload() override { return PayloadResult::Ok(RawBodyText()); }

 protected:
  engine::crypto::Result<engine::net::HttpRequest> CreateHttpRequest(const std::string& url, const std::string& method,
                                                                     const std::string& payload,
                                                                     int timeoutSeconds) override;
  void SetRequestHeader(engine::net::HttpRequest& request) override;
};

}  // namespace pav::api
