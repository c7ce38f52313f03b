#pragma once

// The ranch yield and the notice that the player arrived at home.

#include "server/records/ApiRequest.h"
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
PAV_API_FAMILY(YieldFarmingResources, "farming/yield", "Post", "aes", 1, YieldFarmingResourcesResponse200Data, 200, 400, 503)

using VisitHomeRequestBody = ApiEmptyBody;
PAV_API_FAMILY(VisitHome, "player/home/visit", "Put", "aes", 1, void, 200, 400, 404, 503)

}  // namespace pav::api
