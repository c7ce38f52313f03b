#pragma once

#include "engine/json/RecordFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pav::api {

// What the server delivered of one resource; `derived` holds the deliveries that came of it.
struct ResourceDeliverResult {
  std::string rid;
  std::int32_t val = 0;
  std::int32_t inc = 0;
  std::int32_t inbox = 0;
  std::int32_t over = 0;
  std::vector<ResourceDeliverResult> derived;
  std::string debug;
};
ENGINE_JSON_RECORD(ResourceDeliverResult, rid, val, inc, inbox, over, derived, debug)

}  // namespace pav::api
