#pragma once

// The ranch yield and the notice that the player arrived at home.
//
// The requests; the rows they send and read are in FarmingRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/game/FarmingRows.h"

namespace pav::api {

PAV_API_FAMILY(YieldFarmingResources, "farming/yield", "Post", "aes", 1, YieldFarmingResourcesResponse200Data, 200, 400, 503)
PAV_API_FAMILY(VisitHome, "player/home/visit", "Put", "aes", 1, void, 200, 400, 404, 503)

}  // namespace pav::api
