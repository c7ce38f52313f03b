/*
 * Builds a level-up request in two steps: Create turns the chosen materials into orders, and the
 * constructor moves the finished list into the base request.
 */
#include "server/records/client/ReinforceUnitRequest.h"

#include "server/records/Int32Clamp.h"

namespace ServerData {

ReinforceUnitRequest::ReinforceUnitRequest(std::int32_t instance_id, std::vector<pav::api::ResourceOrder> materials)
    : pav::api::PavEnhanceUnitRequest(instance_id, std::move(materials)) {}

std::shared_ptr<ReinforceUnitRequest> ReinforceUnitRequest::Create(std::int32_t unitId,
                                                                   const std::vector<Material>& materials) {
  std::vector<pav::api::ResourceOrder> orders;
  for (const auto& material : materials) {
    // An order needs a resource id, so a material without one is left out together with its count.
    if (!material.walletRid) continue;
    // A count of 4294967296 becomes 2147483647 here; plain narrowing would keep the low 32 bits,
    // which are 0.
    orders.push_back(pav::api::ResourceOrder{*material.walletRid, pav::api::ClampToInt32(material.Num)});
  }
  return std::make_shared<ReinforceUnitRequest>(unitId, std::move(orders));
}

}  // namespace ServerData
