#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"
#include "engine/tasks/CancellationToken.h"
#include "server/api/transport/HttpSender.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

enum class ExecuteEnd : int {
  Answered,   // an answer with headers was read (its status may still be an error)
  Cancelled,  // nothing was read
  Failed,     // nothing was sent, or no answer arrived
};

struct ExecuteOutcome {
  ExecuteEnd end = ExecuteEnd::Answered;
  std::string error;  // for Failed
};

using ResponseHeaderTable = std::map<std::string, std::string>;
using PayloadResult = engine::crypto::Result<std::optional<std::string>>;

// One HTTP call of the API with one body protocol. A client is made per call and kept alive by
// its shared pointer until the answer has been handled.
class HttpClientBase : public std::enable_shared_from_this<HttpClientBase> {
 public:
  // The access token goes only to URLs of tokenOrigin (scheme://host:port); empty sends it nowhere.
  explicit HttpClientBase(std::string tokenOrigin);
  virtual ~HttpClientBase() = default;

  // -1 until an answer is read.
  virtual int HttpStatusCode() const { return httpStatusCode_; }
  // Names lower-cased, values as they came.
  virtual const ResponseHeaderTable& ResponseHeaders() const { return responseHeaders_; }
  virtual const std::vector<std::string>& Errors() const { return errors_; }
  bool Canceled() const { return canceled_; }

  // Sends once; onDone runs exactly once (at once when the request cannot be built). Timeout in
  // seconds; 0 or less gives the default of 5.
  virtual void Execute(IHttpSender& sender, const std::string& url, const std::string& method, const std::string& payload,
                       const engine::CancellationToken& token, int timeoutSeconds,
                       std::function<void(const ExecuteOutcome&)> onDone);

  // The decoded answer body; none when no body was read.
  virtual PayloadResult GetResponsePayload() = 0;

  // True when the answer says "x-sl-protocol" above 1; fails when that value is not a decimal integer.
  engine::crypto::Result<bool> IsResponseEncrypted() const;
  void AddError(std::string message) { errors_.push_back(std::move(message)); }

  static constexpr int kDefaultTimeoutSeconds = 5;
  // Case-insensitive "Post", "Put", "Get", "Delete".
  static std::optional<engine::net::HttpMethod> MethodFromName(const std::string& method);

 protected:
  virtual engine::crypto::Result<engine::net::HttpRequest> CreateHttpRequest(const std::string& url,
                                                                             const std::string& method,
                                                                             const std::string& payload,
                                                                             int timeoutSeconds) = 0;
  // Base: the extra headers of Configuration, when the URL is of the token origin.
  virtual void SetRequestHeader(engine::net::HttpRequest& request);
  // A request to url with the method, the timeout and the base headers, without a body.
  engine::crypto::Result<engine::net::HttpRequest> NewRequest(const std::string& url, const std::string& method,
                                                              int timeoutSeconds);

  const std::optional<engine::crypto::Bytes>& RawBody() const { return rawBody_; }
  std::optional<std::string> RawBodyText() const;

 private:
  void TakeAnswer(const engine::net::HttpResult& result);

  std::string tokenOrigin_;
  int httpStatusCode_ = -1;
  ResponseHeaderTable responseHeaders_;
  std::vector<std::string> errors_;
  bool canceled_ = false;
  std::optional<engine::crypto::Bytes> rawBody_;
};

}  // namespace pav::api
