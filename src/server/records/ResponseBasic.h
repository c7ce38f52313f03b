#pragma once

#include "server/records/IResponsePva.h"

#include <typeindex>

namespace pav::api {

// Base of every answer record: reports no status, no sync block and time 0 until a record
// overrides them with its own fields.
class ResponseBasic : public IResponsePva {
 public:
  explicit ResponseBasic(std::type_index type) : type_(type) {}

  std::type_index Type() const { return type_; }
  const ::pav::api::ApiStatus* ApiStatus() const override { return nullptr; }
  const ::pav::api::SyncData* SyncData() const override { return nullptr; }
  std::int64_t SyncTime() const override { return 0; }

 private:
  std::type_index type_;
};

}  // namespace pav::api
