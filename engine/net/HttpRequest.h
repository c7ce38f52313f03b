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
  // Applied when maxBodyBytes is not given, so no answer is ever taken in unbounded. Large enough
  // for any document or resource bundle the client fetches; callers that know better set less.
  static constexpr std::int64_t kDefaultMaxBodyBytes = 256LL * 1024 * 1024;

  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::uint8_t> body;
  HttpHeaders headers;
  // Whole-call limit. None, zero or negative means kDefaultTimeout: a call never waits unbounded.
  std::optional<std::chrono::milliseconds> timeout;
  // Largest answer body accepted; a longer one ends the call with ProcessingError. None means
  // kDefaultMaxBodyBytes.
  std::optional<std::int64_t> maxBodyBytes;
  // Redirects are followed only when asked, each hop checked by the same address policy (never
  // from https to http). The caller's headers go only to hops of the same origin.
  bool followRedirects = false;

  std::chrono::milliseconds EffectiveTimeout() const;
  std::int64_t EffectiveMaxBodyBytes() const;
  // GET and HEAD change nothing on the server, so the transport may send them again on a fresh
  // connection when a reused one closed before any answer. Any other request is sent once: a
  // dropped connection ends it as ConnectionError and the caller decides what follows.
  bool MayResend() const { return method == HttpMethod::Get || method == HttpMethod::Head; }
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
