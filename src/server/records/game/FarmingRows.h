#pragma once

// The ranch yield and the notice that the player arrived at home.
//
// The rows only (no JSON library): the requests that send and read them are in FarmingRecords.h.

#include "server/records/ApiRows.h"
#include "server/records/ResourceDeliverResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

struct YieldFarmingResourcesRequestBody {
  std::string section;
  std::int32_t assumed_duration = 0;  // whole seconds, capped at the ranch's span
};
ENGINE_JSON_RECORD(YieldFarmingResourcesRequestBody, section, assumed_duration)
struct YieldFarmingResourcesResponse200Data {
  std::optional<std::vector<ResourceDeliverResult>> rewards;
};
ENGINE_JSON_RECORD(YieldFarmingResourcesResponse200Data, rewards)

using VisitHomeRequestBody = ApiEmptyBody;

}  // namespace pav::api
