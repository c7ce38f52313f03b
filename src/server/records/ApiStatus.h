#pragma once

#include "engine/json/RecordFields.h"

#include <cstdint>
#include <string>

namespace pav::api {

// The status every answer starts with.
struct ApiStatus {
  std::int32_t code = 0;
  std::string message;
};
ENGINE_JSON_RECORD(ApiStatus, code, message)

}  // namespace pav::api
