/*
 * Pairs each growth request type with the holder type for its answer through ServerRequestService.
 * A class with an override copies something extra out of the answer; a class with an empty body
 * relies on the base step alone. The empty ones are still needed as distinct types, because the
 * factory returns ServiceFace of the concrete service.
 */
#pragma once

// Request services of unit and BOM growth, equipment, sub-skills, locks, decks, item sales,
// stamina recovery and the ranch yield. The sync block carries the changes into the mirror; a
// service adds only a copy of the grown unit for the screen, or the ranch's reward list.

#include "server/access/ServerRequestService.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/PresentResponseData.h"
#include "server/records/game/CompositionRecords.h"
#include "server/records/game/FarmingRecords.h"
#include "server/records/game/GearRecords.h"
#include "server/records/game/UnitEndpoints.h"
#include "server/records/player/ShopRecords.h"

// The copy lands in enforceUnit and stays unset when the answer is not the 200 record, so readers
// must test it.
class ReinforceUnitRequestService
    : public ServerRequestService<pav::api::PavEnhanceUnitRequest, ServerData::ReinforceUnitResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Uses the holder type of the level-up, with the same field for the unit.
class ReinforceUnitExSkillRequestService
    : public ServerRequestService<pav::api::PavEnhanceUnitExSkillRequest, ServerData::ReinforceUnitResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Needs a holder of its own because the answer carries an enhancement status beside the unit.
class ReinforceUniqueWeaponRequestService
    : public ServerRequestService<pav::api::PavEnhanceUniqueWeaponRequest, ServerData::ReinforceUniqueWeaponResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// The copy is called rankUpUnit in this holder.
class ClassChangeRequestService
    : public ServerRequestService<pav::api::PavUpgradeUnitRequest, ServerData::ClassChangeResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class UpdateAwakingAbilityRequestService
    : public ServerRequestService<pav::api::PavAwakeningUnitRequest, ServerData::UpdateAwakingAbilityResponseData> {};

// With ResponseDataBase as its holder this service offers no fields of its own; the same goes for
// the others below that name this type.
class ExchangeAwakePointRequestService
    : public ServerRequestService<pav::api::PavExchangeUnitAwakingPtRequest, ServerData::ResponseDataBase> {};

class EquipExSkillRequestService
    : public ServerRequestService<pav::api::PavEquipExSkillRequest, ServerData::EquipExSkillResponseData> {};

class UpdateUnitLockRequestService
    : public ServerRequestService<pav::api::PavProtectUnitRequest, ServerData::UpdateUnitLockResponseData> {};

class SetEquipmentRequestService : public ServerRequestService<pav::api::PavEquipGearRequest, ServerData::ResponseDataBase> {
};

class EquipSkinRequestService : public ServerRequestService<pav::api::PavEquipSkinRequest, ServerData::ResponseDataBase> {};

// Shares its holder type with the detach service; the request type is what tells them apart.
class AttachSubSkillRequestService
    : public ServerRequestService<pav::api::PavAttachSkillRequest, ServerData::UpdateSubSkillResponseData> {};

class DetachSubSkillRequestService
    : public ServerRequestService<pav::api::PavDetachSkillRequest, ServerData::UpdateSubSkillResponseData> {};

class SynthesizeSubSkillRequestService
    : public ServerRequestService<pav::api::PavSynthesizeSubskillRequest, ServerData::SynthesizeSubSkillResponseData> {};

// Throws when a successful answer carries no BOM record, so a 200 answer that passes has set
// enforceBom.
class ReinforceBomExRequestService
    : public ServerRequestService<pav::api::PavEnhanceBomRequest, ServerData::ReinforceBomResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Fills the same holder type as the EX enhancement, though the answer names its record
// differently.
class EnhanceBomPassiveSkillRequestServices
    : public ServerRequestService<pav::api::PavEnhanceBomPassiveSkillRequest, ServerData::ReinforceBomResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class UpdateTeamRequestService
    : public ServerRequestService<pav::api::PavUpdateCompositionRequest, ServerData::ResponseDataBase> {};

class SellItemRequestService : public ServerRequestService<pav::api::PavSellItemRequest, ServerData::ResponseDataBase> {};

class RestoreStaminaByItemRequestService
    : public ServerRequestService<pav::api::PavRestoreStaminaByItemRequest, ServerData::ResponseDataBase> {};

// The coin request is the counterpart of the stone in the class name.
class RestoreStaminaByStoneRequestService
    : public ServerRequestService<pav::api::PavRestoreStaminaByCoinRequest, ServerData::ResponseDataBase> {};

// The only service here whose override fills a reward list instead of a single copied record. The
// list is empty both for a yield without rewards and for another status.
class YieldFarmingResourcesRequestService
    : public ServerRequestService<pav::api::PavYieldFarmingResourcesRequest, ServerData::YieldFarmingResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};
