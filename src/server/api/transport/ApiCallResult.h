#pragma once

#include <stdexcept>
#include <string>

namespace pav::api {

// The one error a failed call raises; its message joins every failure of the call. Messages
// are masked.
class ApiCallException : public std::runtime_error {
 public:
  explicit ApiCallException(const std::string& message, std::string cause = {})
      : std::runtime_error(message), cause_(std::move(cause)) {}
  // The inner error's message; empty when there is none.
  const std::string& Cause() const { return cause_; }

 private:
  std::string cause_;
};

enum class ApiCallStatus : int {
  Completed,  // the record holds its answer
  Cancelled,  // the caller's token was cancelled; never the success path
  Failed,     // see error; the record keeps the status and answer it got
};

struct ApiCallResult {
  ApiCallStatus status = ApiCallStatus::Completed;
  ApiCallException error{""};  // meaningful when Failed

  bool Succeeded() const { return status == ApiCallStatus::Completed; }
};

}  // namespace pav::api
