#include "engine/net/HttpRequest.h"

#include <algorithm>

namespace engine::net {
namespace {

constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

HttpRequest MakeFormPost(std::string url, const std::string& encoded) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.SetBody(encoded);
  request.headers.Add("Content-Type", kFormContentType);
  return request;
}

}  // namespace

const char* HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
    case HttpMethod::Head: return "HEAD";
  }
  return "GET";
}

std::chrono::milliseconds HttpRequest::EffectiveTimeout() const {
  if (!timeout || timeout->count() <= 0) return kDefaultTimeout;
  return *timeout;
}

std::int64_t HttpRequest::EffectiveMaxBodyBytes() const {
  if (!maxBodyBytes) return kDefaultMaxBodyBytes;
  return std::max<std::int64_t>(0, *maxBodyBytes);
}

void HttpRequest::SetBody(std::string_view bytes) { body.assign(bytes.begin(), bytes.end()); }

HttpRequest HttpRequest::Get(std::string url, std::int64_t maxBodyBytes) {
  HttpRequest request;
  request.url = std::move(url);
  request.maxBodyBytes = maxBodyBytes;
  return request;
}

HttpRequest HttpRequest::FormPost(std::string url, std::string_view text) {
  return MakeFormPost(std::move(url), text::PercentEncode(text));
}

HttpRequest HttpRequest::FormPost(std::string url, const text::FormFields& fields) {
  return MakeFormPost(std::move(url), text::FormUrlEncode(fields));
}

}  // namespace engine::net
