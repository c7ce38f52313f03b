#pragma once

#include "engine/json/RecordFields.h"

#include <cstdint>
#include <string>

namespace pav::api {

// A resource and an amount (costs, materials, rewards).
struct ResourceOrder {
  std::string rid;
  std::int32_t val = 0;
};
ENGINE_JSON_RECORD(ResourceOrder, rid, val)

}  // namespace pav::api
