#pragma once

#include <cstdint>

namespace pav::api {

struct ApiStatus;
struct SyncData;

// What the access layer reads of any answer record.
class IResponsePva {
 public:
  virtual ~IResponsePva() = default;
  // Null when the record carries none.
  virtual const ::pav::api::ApiStatus* ApiStatus() const = 0;
  virtual const ::pav::api::SyncData* SyncData() const = 0;
  // The server's time in Unix seconds; 0 when the answer carries none.
  virtual std::int64_t SyncTime() const = 0;
};

}  // namespace pav::api
