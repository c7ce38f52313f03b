#include "server/access/services/GrowthRequestServices.h"

#include "server/access/services/AnswerOf.h"

using services_detail::AnswerOf;
using services_detail::DataOf;
using services_detail::Required;

void ReinforceUnitRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::EnhanceUnitResponse200>(response, "unit of the level-up")) {
    ResponseData->enforceUnit = std::make_shared<ServerData::PlayerUnit>(data->unit);
  }
}

void ReinforceUnitExSkillRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::EnhanceUnitExSkillResponse200>(response, "unit of the EX-skill enhancement")) {
    ResponseData->enforceUnit = std::make_shared<ServerData::PlayerUnit>(data->unit);
  }
}

void ReinforceUniqueWeaponRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::EnhanceUniqueWeaponResponse200>(response, "unit of the weapon enhancement")) {
    ResponseData->enforceUnit = std::make_shared<ServerData::PlayerUnit>(data->unit);
    ResponseData->reinforceStatus = data->enhance_status;
  }
}

void ClassChangeRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::UpgradeUnitResponse200>(response, "unit of the class change")) {
    ResponseData->rankUpUnit = std::make_shared<ServerData::PlayerUnit>(data->unit);
  }
}

void ReinforceBomExRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::EnhanceBomResponse200>(response, "BOM of the enhancement")) {
    ResponseData->enforceBom = std::make_shared<ServerData::PlayerUnit>(Required(data->boms, "BOM of the enhancement"));
  }
}

void EnhanceBomPassiveSkillRequestServices::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::EnhanceBomPassiveSkillResponse200>(response, "BOM of the enhancement")) {
    ResponseData->enforceBom = std::make_shared<ServerData::PlayerUnit>(Required(data->bom, "BOM of the enhancement"));
  }
}

void YieldFarmingResourcesRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::YieldFarmingResourcesResponse200>(response, "ranch yield")) {
    ResponseData->AddRewards(Required(data->rewards, "rewards of the ranch yield"));
  }
}
