#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpHeaders.h"
#include "engine/text/PercentEncoding.h"

namespace engine::net {

enum class HttpMethod : int { Get, Post, Put, Delete, Head };

// "GET", "POST", "PUT", "DELETE", "HEAD".
const char* HttpMethodName(HttpMethod method);

// One HTTP call. The body is sent as given, byte for byte.
struct HttpRequest {
  static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::uint8_t> body;
  HttpHeaders headers;
  // Whole-call limit. None, zero or negative means kDefaultTimeout: a call never waits unbounded.
  std::optional<std::chrono::milliseconds> timeout;
  // Largest answer body accepted; a longer one ends the call with ProcessingError.
  std::optional<std::int64_t> maxBodyBytes;
  // Redirects are followed only when asked, each hop checked by the same address policy (never
  // from https to http). The caller's headers go only to hops of the same origin.
  bool followRedirects = false;

  std::chrono::milliseconds EffectiveTimeout() const;
  void SetBody(std::string_view bytes);

  // A GET of a document or picture whose body may not exceed maxBodyBytes.
  static HttpRequest Get(std::string url, std::int64_t maxBodyBytes);
  // A form POST: the text is percent-encoded as a whole (engine::text::PercentEncode) and sent as
  // application/x-www-form-urlencoded.
  static HttpRequest FormPost(std::string url, std::string_view text);
  // A form POST of name/value pairs (engine::text::FormUrlEncode).
  static HttpRequest FormPost(std::string url, const text::FormFields& fields);
};

}  // namespace engine::net
