#pragma once

#include <cstdint>

namespace pav::api {

// Also implemented by a request record that reads an answer of some status of 400 or above as the
// server's plain answer to it (read into its record and ended as a success) rather than a failure.
class IReadsRefusalAsAnswer {
 public:
  virtual ~IReadsRefusalAsAnswer() = default;
  virtual bool IsAnswerStatus(std::int64_t status) const = 0;
};

}  // namespace pav::api
