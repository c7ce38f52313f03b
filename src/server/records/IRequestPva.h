#pragma once

#include "server/records/IResponsePva.h"
#include "server/records/ResponseTypeTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace pav::api {

// What the transport needs of a request record.
class IRequestPva {
 public:
  virtual ~IRequestPva() = default;

  // Relative to the base path, without a leading slash ("quest/start").
  virtual const std::string& API() const = 0;
  // Takes the place of the service's base path when not empty.
  virtual const std::string& BasePath() const = 0;
  // "Post" or "Put".
  virtual const std::string& Method() const = 0;
  // 1 plain JSON, 2 AES envelope, 3 RSA envelope.
  virtual std::int32_t CryptoProtocol() const = 0;
  // Whether a refreshed access token in the answer is taken over.
  virtual bool IsRequiredAuthToken() const = 0;
  virtual const ResponseTypeTable& ResponseTypes() const = 0;
  virtual std::shared_ptr<IResponsePva> Response() const = 0;
  virtual void SetResponse(std::shared_ptr<IResponsePva> response) = 0;
  virtual std::int64_t HttpStatusCode() const = 0;
  virtual void SetHttpStatusCode(std::int64_t status) = 0;
  // Seconds; 0 or less means the transport's default.
  virtual std::int32_t Timeout() const = 0;
  virtual void SetTimeout(std::int32_t seconds) = 0;
  // Called after a call that succeeded, before the answer is published.
  virtual void ProcessResponse() = 0;
  // The JSON body: the family's own fields in declaration order, nothing of the base.
  virtual std::string SerializeBody() const = 0;
};

}  // namespace pav::api
