#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/HttpHeaders.h"

namespace engine::net {

enum class HttpResultKind : int {
  Success,
  ConnectionError,  // no connection, broken connection, TLS failure
  ProtocolError,    // an answer with status 400 or above (its headers and body are kept)
  Timeout,
  Cancelled,
  Refused,          // the address policy or a malformed request stopped it before any connection
  ProcessingError,  // the answer could not be taken in (body over the size cap, bad encoding)
};

const char* HttpResultKindName(HttpResultKind kind);

struct HttpResult {
  HttpResultKind kind = HttpResultKind::Success;
  // The last answer's status; 0 when no answer arrived.
  int status = 0;
  HttpHeaders headers;
  std::vector<std::uint8_t> body;
  // From Send to completion.
  std::chrono::microseconds elapsed{0};
  // Empty on success; never holds a body.
  std::string error;

  bool Failed() const { return kind != HttpResultKind::Success; }
  std::string BodyText() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine::net
