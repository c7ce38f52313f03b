#include "server/api/transport/PlainHttpClient.h"

namespace pav::api {

engine::crypto::Result<engine::net::HttpRequest> PlainHttpClient::CreateHttpRequest(const std::string& url,
                                                                                    const std::string& method,
                                                                                    const std::string& payload,
                                                                                    int timeoutSeconds) {
  auto request = NewRequest(url, method, timeoutSeconds);
  if (request) request.Value().SetBody(payload);
  return request;
}

void PlainHttpClient::SetRequestHeader(engine::net::HttpRequest& request) {
  HttpClientBase::SetRequestHeader(request);
  request.headers.Set("content-type", "application/json");
  request.headers.Set("accept", "application/json");
}

}  // namespace pav::api
