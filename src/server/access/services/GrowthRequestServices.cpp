/*
 * Takes from growth answers the one record a screen needs, a grown unit or BOM or the ranch
 * rewards, and puts it into the service's holder. Each override runs the base step first and then
 * calls DataOf, which gives null for another status and throws when a 200 answer has no data.
 * Where the record is a member that may be missing, Required adds a second check. Services that
 * need no copy have no override and appear here only in their factory methods, which make a new
 * service on each call.
 */
#include "server/access/services/GrowthRequestServices.h"
#include "server/access/services/ServerRequestServiceFactory.h"

#include "server/access/services/AnswerOf.h"

using services_detail::AnswerOf;
using services_detail::DataOf;
using services_detail::Required;

void ReinforceUnitRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::EnhanceUnitResponse200>(response, "unit of the level-up")) {
    // A PlayerUnit of its own is built from the answer's unit. It is separate from the holder's
    // units list, which this step does not touch.
    ResponseData->enforceUnit = std::make_shared<ServerData::PlayerUnit>(data->unit);
  }
}

void ReinforceUnitExSkillRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::EnhanceUnitExSkillResponse200>(response, "unit of the EX-skill enhancement")) {
    // Fills the same field as the level-up, so a reader of the holder handles both alike.
    ResponseData->enforceUnit = std::make_shared<ServerData::PlayerUnit>(data->unit);
  }
}

void ReinforceUniqueWeaponRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::EnhanceUniqueWeaponResponse200>(response, "unit of the weapon enhancement")) {
    ResponseData->enforceUnit = std::make_shared<ServerData::PlayerUnit>(data->unit);
    // The status is copied as received, whether true or false. It is written only together with
    // the unit, so it means something only when enforceUnit is set.
    ResponseData->reinforceStatus = data->enhance_status;
  }
}

void ClassChangeRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::UpgradeUnitResponse200>(response, "unit of the class change")) {
    // The class change has a holder type of its own, and its copy goes into rankUpUnit instead of
    // enforceUnit.
    ResponseData->rankUpUnit = std::make_shared<ServerData::PlayerUnit>(data->unit);
  }
}

void ReinforceBomExRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::EnhanceBomResponse200>(response, "BOM of the enhancement")) {
    // Despite its plural name, boms holds a single record. DataOf accepts an empty data object, so
    // {"data":{}} gets this far and it is Required that throws. The BOM is kept as a PlayerUnit,
    // like the units.
    ResponseData->enforceBom = std::make_shared<ServerData::PlayerUnit>(Required(data->boms, "BOM of the enhancement"));
  }
}

void EnhanceBomPassiveSkillRequestServices::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::EnhanceBomPassiveSkillResponse200>(response, "BOM of the enhancement")) {
    // This answer names its record bom, in the singular, while the EX enhancement uses boms. Both
    // end up in enforceBom.
    ResponseData->enforceBom = std::make_shared<ServerData::PlayerUnit>(Required(data->bom, "BOM of the enhancement"));
  }
}

void YieldFarmingResourcesRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  if (const auto* data = DataOf<pav::api::YieldFarmingResourcesResponse200>(response, "ranch yield")) {
    // A missing rewards member throws, while an empty list is a valid yield and leaves the
    // holder's rewards empty. Only the top-level entries are listed: a reward of 30 gold with a
    // derived item gives one entry, the gold.
    ResponseData->AddRewards(Required(data->rewards, "rewards of the ranch yield"));
  }
}

// The factory hands these services out from here, so that only this file builds them.
std::shared_ptr<ServiceFace<UpdateUnitLockRequestService>> ServerRequestServiceFactory::CreateUpdateUnitLockRequestService()
    const {
  // This service has no override, so its answer gets the inherited CreateResponseData and nothing
  // more.
  return std::make_shared<UpdateUnitLockRequestService>();
}
std::shared_ptr<ServiceFace<ReinforceUnitRequestService>> ServerRequestServiceFactory::CreateReinforceUnitRequestService()
    const {
  return std::make_shared<ReinforceUnitRequestService>();
}
std::shared_ptr<ServiceFace<ReinforceUnitExSkillRequestService>>
ServerRequestServiceFactory::CreateReinforceUnitExSkillRequestService() const {
  return std::make_shared<ReinforceUnitExSkillRequestService>();
}
std::shared_ptr<ServiceFace<EquipExSkillRequestService>> ServerRequestServiceFactory::CreateEquipExSkillRequestService()
    const {
  return std::make_shared<EquipExSkillRequestService>();
}
std::shared_ptr<ServiceFace<ReinforceUniqueWeaponRequestService>>
ServerRequestServiceFactory::CreateReinforceUniqueWeaponRequestService() const {
  return std::make_shared<ReinforceUniqueWeaponRequestService>();
}
std::shared_ptr<ServiceFace<ClassChangeRequestService>> ServerRequestServiceFactory::CreateClassChangeRequestService()
    const {
  return std::make_shared<ClassChangeRequestService>();
}
// Sends the awakening request for a unit; the exchange of awakening points is a separate service
// further down.
std::shared_ptr<ServiceFace<UpdateAwakingAbilityRequestService>>
ServerRequestServiceFactory::CreateUpdateAwakingAbilityRequestService() const {
  return std::make_shared<UpdateAwakingAbilityRequestService>();
}
// The method says ExSkill where the class says only Ex. The passive skill has its own service
// below.
std::shared_ptr<ServiceFace<ReinforceBomExRequestService>>
ServerRequestServiceFactory::CreateReinforceBomExSkillRequestService() const {
  return std::make_shared<ReinforceBomExRequestService>();
}
// The names differ here too: the method says Reinforce, the class says Enhance and ends in
// "Services".
std::shared_ptr<ServiceFace<EnhanceBomPassiveSkillRequestServices>>
ServerRequestServiceFactory::CreateReinforceBomPassiveSkillRequestService() const {
  return std::make_shared<EnhanceBomPassiveSkillRequestServices>();
}
std::shared_ptr<ServiceFace<AttachSubSkillRequestService>> ServerRequestServiceFactory::CreateAttachSubSkillRequestService()
    const {
  return std::make_shared<AttachSubSkillRequestService>();
}
// Attaching and detaching fill the same holder type but send different requests, so each needs its
// own service.
std::shared_ptr<ServiceFace<DetachSubSkillRequestService>> ServerRequestServiceFactory::CreateDetachSubSkillRequestService()
    const {
  return std::make_shared<DetachSubSkillRequestService>();
}
// The team of this name is the composition in the request type it sends.
std::shared_ptr<ServiceFace<UpdateTeamRequestService>> ServerRequestServiceFactory::CreateUpdateTeamRequestService() const {
  return std::make_shared<UpdateTeamRequestService>();
}
std::shared_ptr<ServiceFace<SetEquipmentRequestService>> ServerRequestServiceFactory::CreateSetEquipmentRequestService()
    const {
  return std::make_shared<SetEquipmentRequestService>();
}
std::shared_ptr<ServiceFace<RestoreStaminaByItemRequestService>>
ServerRequestServiceFactory::CreateRestoreStaminaByItemRequestService() const {
  return std::make_shared<RestoreStaminaByItemRequestService>();
}
// Stone is the client's word here; the request type behind it speaks of coins.
std::shared_ptr<ServiceFace<RestoreStaminaByStoneRequestService>>
ServerRequestServiceFactory::CreateRestoreStaminaByStoneRequestService() const {
  return std::make_shared<RestoreStaminaByStoneRequestService>();
}
std::shared_ptr<ServiceFace<ExchangeAwakePointRequestService>>
ServerRequestServiceFactory::CreateExchangeAwakePointRequestService() const {
  return std::make_shared<ExchangeAwakePointRequestService>();
}
std::shared_ptr<ServiceFace<EquipSkinRequestService>> ServerRequestServiceFactory::CreateEquipSkinRequestService() const {
  return std::make_shared<EquipSkinRequestService>();
}
std::shared_ptr<ServiceFace<SellItemRequestService>> ServerRequestServiceFactory::CreateSellItemRequestService() const {
  return std::make_shared<SellItemRequestService>();
}
// Has no override, so a caller finds only what the base step put into the holder.
std::shared_ptr<ServiceFace<SynthesizeSubSkillRequestService>>
ServerRequestServiceFactory::CreateSynthesizeSubSkillRequestService() const {
  return std::make_shared<SynthesizeSubSkillRequestService>();
}
// In spite of the prefix Get, this makes a new service on each call like the Create methods;
// nothing is cached.
std::shared_ptr<ServiceFace<YieldFarmingResourcesRequestService>>
ServerRequestServiceFactory::GetYieldFarmingRequestService() const {
  return std::make_shared<YieldFarmingResourcesRequestService>();
}
