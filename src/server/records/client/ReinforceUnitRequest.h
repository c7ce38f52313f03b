#pragma once

#include "server/records/client/ReinforceUnitMaterial.h"
#include "server/records/game/UnitEndpoints.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ServerData {

// The level-up request built from the player's chosen experience materials.
class ReinforceUnitRequest : public pav::api::PavEnhanceUnitRequest {
 public:
  using Material = ReinforceUnitMaterial;

  ReinforceUnitRequest(std::int32_t instance_id, std::vector<pav::api::ResourceOrder> materials);

  // Keeps the wallet materials in order; a count outside the int32 range is clamped to it.
  static std::shared_ptr<ReinforceUnitRequest> Create(std::int32_t unitId, const std::vector<Material>& materials);
};

}  // namespace ServerData
