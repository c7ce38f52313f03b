#pragma once

#include <memory>
#include <type_traits>

#include "server/access/services/AccountRequestServices.h"
#include "server/access/services/BoardGameRequestServices.h"
#include "server/access/services/GachaRequestServices.h"
#include "server/access/services/GrowthRequestServices.h"
#include "server/access/services/PresentRequestServices.h"
#include "server/access/services/QuestRequestServices.h"
#include "server/access/services/StartupRequestServices.h"

namespace services_detail {
template <class R, class D>
IServerRequestServiceT<R, D>* FaceOf(const ServerRequestService<R, D>*);
}  // namespace services_detail

// The typed face of a service class.
template <class Service>
using ServiceFace = std::remove_pointer_t<decltype(services_detail::FaceOf(static_cast<const Service*>(nullptr)))>;

// Hands out a new request service per call, so that one service object serves one request.
class IServerRequestServiceFactory {
 public:
  virtual ~IServerRequestServiceFactory() = default;
  virtual std::shared_ptr<ServiceFace<StartQuestRequestService>> CreateStartQuestRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<UpdateUnitLockRequestService>> CreateUpdateUnitLockRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ReinforceUnitRequestService>> CreateReinforceUnitRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ReinforceUnitExSkillRequestService>> CreateReinforceUnitExSkillRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<EquipExSkillRequestService>> CreateEquipExSkillRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ReinforceUniqueWeaponRequestService>> CreateReinforceUniqueWeaponRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ClassChangeRequestService>> CreateClassChangeRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<UpdateAwakingAbilityRequestService>> CreateUpdateAwakingAbilityRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ReinforceBomExRequestService>> CreateReinforceBomExSkillRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<EnhanceBomPassiveSkillRequestServices>> CreateReinforceBomPassiveSkillRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<AttachSubSkillRequestService>> CreateAttachSubSkillRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<DetachSubSkillRequestService>> CreateDetachSubSkillRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<UpdateTeamRequestService>> CreateUpdateTeamRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SetEquipmentRequestService>> CreateSetEquipmentRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<RestoreStaminaByItemRequestService>> CreateRestoreStaminaByItemRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<RestoreStaminaByStoneRequestService>> CreateRestoreStaminaByStoneRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ExchangeAwakePointRequestService>> CreateExchangeAwakePointRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<EquipSkinRequestService>> CreateEquipSkinRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SellItemRequestService>> CreateSellItemRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SynthesizeSubSkillRequestService>> CreateSynthesizeSubSkillRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<YieldFarmingResourcesRequestService>> GetYieldFarmingRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetGachaListRequestService>> CreateGetGachaListRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetGachaStampRecordListRequestService>> CreateGetGachaStampRecordListRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetGachaProbabilitiesRequestService>> CreateGetGachaProbabilitiesRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<DrawGachaRequestService>> CreateDrawGachaRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetGachaHistoryRequestService>> CreateGetGachaHistoryRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<OpenLootBoxRequestServices>> CreateOpenLootBoxRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<FinishPaymentGachaRequestService>> CreateFinishPaymentGachaRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<UpdateLoginBonusRequestService>> CreateUpdateLoginBonusRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ListLoginBonusRequestService>> CreateListLoginBonusRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPresentsRequestService>> CreateGetPresentsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPresentsByTokenRequesService>> CreateGetPresentsByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPresentHistoryRequestService>> CreateGetPresentHistoryRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPresentHistoryByTokenRequestService>> CreateGetPresentHistoryByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<OpenPresentRequestService>> CreateOpenPresentRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<OpenPresentsRequestService>> CreateOpenPresentsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetMissionsRequestService>> CreateGetMissionsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ReceiveMissionRewardRequestService>> CreateReceiveMissionRewardsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<StartSugorokuGameRequestService>> CreateStartSugorokuGameRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SelectSugorokuItemInGameRequestService>> CreateSelectSugorokuItemInGameRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SaveSugorokuBattleDeckRequestService>> CreateSaveSugorokuBattleDeckRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<QuerySugorokuSuspendedSessionRequestService>> CreateQuerySugorokuSuspendedSessionRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ExecSugorokuIngameTurnRequestService>> CreateExecSugorokuIngameTurnRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<EndSugorokuIngameTurnRequestService>> CreateEndSugorokuIngameTurnRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<EndSugorokuIngameBattleRequestService>> CreateEndSugorokuIngameBattleRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<EndSugorokuGameRequestService>> CreateEndSugorokuGameRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<FinishQuestRequestService>> CreateFinishQuestRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SkipQuestRequestService>> CreateSkipQuestRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetQuestsRequestService>> CreateGetQuestsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetQuestsByTokenRequestService>> CreateGetQuestsByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetQuestMastersTeamListRequestService>> CreateGetQuestMastersTeamListRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetSubSkillProbabilitiesRequestService>> CreateGetSubSkillProbabilitiesRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPlayerRequestService>> CreateGetPlayerRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<InitializePlayerRequestService>> CreateInitializePlayerRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetUnitsRequestService>> CreateGetUnitsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetBomsRequestService>> CreateGetBomsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetTeamsRequestService>> CreateGetTeamsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetWalletsRequestService>> CreateGetWalletsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetItemsRequestService>> CreateGetItemsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetItemsByTokenRequestService>> CreateGetItemsByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetLimitCountersRequestService>> CreateGetLimitCountersRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetLimitCountersByTokenRequestService>> CreateGetLimitCountersByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPeriodRequestService>> CreateGetPeriodRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPeriodByTokenRequestService>> CreateGetPeriodByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetStoriesRequestService>> CreateGetStoriesRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetStoriesByTokenRequestService>> CreateGetStoriesByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetSkinAllRequestService>> CreateGetSkinAllRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetFlagListRequestService>> CreateGetFlagListRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetLendUnitsRequestService>> CreateGetLendUnitsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<UpdatePlayerNameRequestService>> CreateUpdatePlayerNameRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ReadStoryRequestService>> CreateReadStoryRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<VisitHomeRequestService>> CreateVisitHomeRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<CheckoffFlaggedReminderRequestService>> CreateCheckoffFlaggedReminderRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<CheckoffRevisionedReminderRequestService>> CreateCheckoffRevisionedReminderRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SkipTutorialRequestService>> CreateSkipTutorialRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<AppEndpointConfigRequestService>> CreateAppEndpointConfigRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetAssetBundleVersionRequestService>> CreateGetAssetBundleVersionRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<CheckMaintenanceRequestService>> CreateCheckMaintenanceRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<HandshakeRequestService>> CreateHandshakeRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<IssueClientCredentialRequestService>> CreateIssueClientCredentialRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<LoginByClientCredentialRequestService>> CreateLoginByClientCredentialRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<IssueDataLinkPasswordRequestService>> CreateIssueDataLinkPasswordRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ConfirmDataLinkPasswordRequestService>> CreateConfirmDataLinkPasswordRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ExecDataLinkPasswordRequestService>> CreateExecDataLinkPasswordRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPlayerRequestServiceForAccountDeletion>> CreateGetPlayerRequestServiceForAccountDeletion() const = 0;
  virtual std::shared_ptr<ServiceFace<GetWalletsRequestServiceForAccountDeletion>> CreateGetWalletsRequestServiceForAccountDeletion() const = 0;
};

// Holds no state; the services it returns are not kept.
class ServerRequestServiceFactory : public IServerRequestServiceFactory {
 public:
  std::shared_ptr<ServiceFace<StartQuestRequestService>> CreateStartQuestRequestService() const override {
    return std::make_shared<StartQuestRequestService>();
  }
  std::shared_ptr<ServiceFace<UpdateUnitLockRequestService>> CreateUpdateUnitLockRequestService() const override {
    return std::make_shared<UpdateUnitLockRequestService>();
  }
  std::shared_ptr<ServiceFace<ReinforceUnitRequestService>> CreateReinforceUnitRequestService() const override {
    return std::make_shared<ReinforceUnitRequestService>();
  }
  std::shared_ptr<ServiceFace<ReinforceUnitExSkillRequestService>> CreateReinforceUnitExSkillRequestService() const override {
    return std::make_shared<ReinforceUnitExSkillRequestService>();
  }
  std::shared_ptr<ServiceFace<EquipExSkillRequestService>> CreateEquipExSkillRequestService() const override {
    return std::make_shared<EquipExSkillRequestService>();
  }
  std::shared_ptr<ServiceFace<ReinforceUniqueWeaponRequestService>> CreateReinforceUniqueWeaponRequestService() const override {
    return std::make_shared<ReinforceUniqueWeaponRequestService>();
  }
  std::shared_ptr<ServiceFace<ClassChangeRequestService>> CreateClassChangeRequestService() const override {
    return std::make_shared<ClassChangeRequestService>();
  }
  std::shared_ptr<ServiceFace<UpdateAwakingAbilityRequestService>> CreateUpdateAwakingAbilityRequestService() const override {
    return std::make_shared<UpdateAwakingAbilityRequestService>();
  }
  std::shared_ptr<ServiceFace<ReinforceBomExRequestService>> CreateReinforceBomExSkillRequestService() const override {
    return std::make_shared<ReinforceBomExRequestService>();
  }
  std::shared_ptr<ServiceFace<EnhanceBomPassiveSkillRequestServices>> CreateReinforceBomPassiveSkillRequestService() const override {
    return std::make_shared<EnhanceBomPassiveSkillRequestServices>();
  }
  std::shared_ptr<ServiceFace<AttachSubSkillRequestService>> CreateAttachSubSkillRequestService() const override {
    return std::make_shared<AttachSubSkillRequestService>();
  }
  std::shared_ptr<ServiceFace<DetachSubSkillRequestService>> CreateDetachSubSkillRequestService() const override {
    return std::make_shared<DetachSubSkillRequestService>();
  }
  std::shared_ptr<ServiceFace<UpdateTeamRequestService>> CreateUpdateTeamRequestService() const override {
    return std::make_shared<UpdateTeamRequestService>();
  }
  std::shared_ptr<ServiceFace<SetEquipmentRequestService>> CreateSetEquipmentRequestService() const override {
    return std::make_shared<SetEquipmentRequestService>();
  }
  std::shared_ptr<ServiceFace<RestoreStaminaByItemRequestService>> CreateRestoreStaminaByItemRequestService() const override {
    return std::make_shared<RestoreStaminaByItemRequestService>();
  }
  std::shared_ptr<ServiceFace<RestoreStaminaByStoneRequestService>> CreateRestoreStaminaByStoneRequestService() const override {
    return std::make_shared<RestoreStaminaByStoneRequestService>();
  }
  std::shared_ptr<ServiceFace<ExchangeAwakePointRequestService>> CreateExchangeAwakePointRequestService() const override {
    return std::make_shared<ExchangeAwakePointRequestService>();
  }
  std::shared_ptr<ServiceFace<EquipSkinRequestService>> CreateEquipSkinRequestService() const override {
    return std::make_shared<EquipSkinRequestService>();
  }
  std::shared_ptr<ServiceFace<SellItemRequestService>> CreateSellItemRequestService() const override {
    return std::make_shared<SellItemRequestService>();
  }
  std::shared_ptr<ServiceFace<SynthesizeSubSkillRequestService>> CreateSynthesizeSubSkillRequestService() const override {
    return std::make_shared<SynthesizeSubSkillRequestService>();
  }
  std::shared_ptr<ServiceFace<YieldFarmingResourcesRequestService>> GetYieldFarmingRequestService() const override {
    return std::make_shared<YieldFarmingResourcesRequestService>();
  }
  std::shared_ptr<ServiceFace<GetGachaListRequestService>> CreateGetGachaListRequestService() const override {
    return std::make_shared<GetGachaListRequestService>();
  }
  std::shared_ptr<ServiceFace<GetGachaStampRecordListRequestService>> CreateGetGachaStampRecordListRequestService() const override {
    return std::make_shared<GetGachaStampRecordListRequestService>();
  }
  std::shared_ptr<ServiceFace<GetGachaProbabilitiesRequestService>> CreateGetGachaProbabilitiesRequestService() const override {
    return std::make_shared<GetGachaProbabilitiesRequestService>();
  }
  std::shared_ptr<ServiceFace<DrawGachaRequestService>> CreateDrawGachaRequestService() const override {
    return std::make_shared<DrawGachaRequestService>();
  }
  std::shared_ptr<ServiceFace<GetGachaHistoryRequestService>> CreateGetGachaHistoryRequestService() const override {
    return std::make_shared<GetGachaHistoryRequestService>();
  }
  std::shared_ptr<ServiceFace<OpenLootBoxRequestServices>> CreateOpenLootBoxRequestService() const override {
    return std::make_shared<OpenLootBoxRequestServices>();
  }
  std::shared_ptr<ServiceFace<FinishPaymentGachaRequestService>> CreateFinishPaymentGachaRequestService() const override {
    return std::make_shared<FinishPaymentGachaRequestService>();
  }
  std::shared_ptr<ServiceFace<UpdateLoginBonusRequestService>> CreateUpdateLoginBonusRequestService() const override {
    return std::make_shared<UpdateLoginBonusRequestService>();
  }
  std::shared_ptr<ServiceFace<ListLoginBonusRequestService>> CreateListLoginBonusRequestService() const override {
    return std::make_shared<ListLoginBonusRequestService>();
  }
  std::shared_ptr<ServiceFace<GetPresentsRequestService>> CreateGetPresentsRequestService() const override {
    return std::make_shared<GetPresentsRequestService>();
  }
  std::shared_ptr<ServiceFace<GetPresentsByTokenRequesService>> CreateGetPresentsByTokenRequestService() const override {
    return std::make_shared<GetPresentsByTokenRequesService>();
  }
  std::shared_ptr<ServiceFace<GetPresentHistoryRequestService>> CreateGetPresentHistoryRequestService() const override {
    return std::make_shared<GetPresentHistoryRequestService>();
  }
  std::shared_ptr<ServiceFace<GetPresentHistoryByTokenRequestService>> CreateGetPresentHistoryByTokenRequestService() const override {
    return std::make_shared<GetPresentHistoryByTokenRequestService>();
  }
  std::shared_ptr<ServiceFace<OpenPresentRequestService>> CreateOpenPresentRequestService() const override {
    return std::make_shared<OpenPresentRequestService>();
  }
  std::shared_ptr<ServiceFace<OpenPresentsRequestService>> CreateOpenPresentsRequestService() const override {
    return std::make_shared<OpenPresentsRequestService>();
  }
  std::shared_ptr<ServiceFace<GetMissionsRequestService>> CreateGetMissionsRequestService() const override {
    return std::make_shared<GetMissionsRequestService>();
  }
  std::shared_ptr<ServiceFace<ReceiveMissionRewardRequestService>> CreateReceiveMissionRewardsRequestService() const override {
    return std::make_shared<ReceiveMissionRewardRequestService>();
  }
  std::shared_ptr<ServiceFace<StartSugorokuGameRequestService>> CreateStartSugorokuGameRequestService() const override {
    return std::make_shared<StartSugorokuGameRequestService>();
  }
  std::shared_ptr<ServiceFace<SelectSugorokuItemInGameRequestService>> CreateSelectSugorokuItemInGameRequestService() const override {
    return std::make_shared<SelectSugorokuItemInGameRequestService>();
  }
  std::shared_ptr<ServiceFace<SaveSugorokuBattleDeckRequestService>> CreateSaveSugorokuBattleDeckRequestService() const override {
    return std::make_shared<SaveSugorokuBattleDeckRequestService>();
  }
  std::shared_ptr<ServiceFace<QuerySugorokuSuspendedSessionRequestService>> CreateQuerySugorokuSuspendedSessionRequestService() const override {
    return std::make_shared<QuerySugorokuSuspendedSessionRequestService>();
  }
  std::shared_ptr<ServiceFace<ExecSugorokuIngameTurnRequestService>> CreateExecSugorokuIngameTurnRequestService() const override {
    return std::make_shared<ExecSugorokuIngameTurnRequestService>();
  }
  std::shared_ptr<ServiceFace<EndSugorokuIngameTurnRequestService>> CreateEndSugorokuIngameTurnRequestService() const override {
    return std::make_shared<EndSugorokuIngameTurnRequestService>();
  }
  std::shared_ptr<ServiceFace<EndSugorokuIngameBattleRequestService>> CreateEndSugorokuIngameBattleRequestService() const override {
    return std::make_shared<EndSugorokuIngameBattleRequestService>();
  }
  std::shared_ptr<ServiceFace<EndSugorokuGameRequestService>> CreateEndSugorokuGameRequestService() const override {
    return std::make_shared<EndSugorokuGameRequestService>();
  }
  std::shared_ptr<ServiceFace<FinishQuestRequestService>> CreateFinishQuestRequestService() const override {
    return std::make_shared<FinishQuestRequestService>();
  }
  std::shared_ptr<ServiceFace<SkipQuestRequestService>> CreateSkipQuestRequestService() const override {
    return std::make_shared<SkipQuestRequestService>();
  }
  std::shared_ptr<ServiceFace<GetQuestsRequestService>> CreateGetQuestsRequestService() const override {
    return std::make_shared<GetQuestsRequestService>();
  }
  std::shared_ptr<ServiceFace<GetQuestsByTokenRequestService>> CreateGetQuestsByTokenRequestService() const override {
    return std::make_shared<GetQuestsByTokenRequestService>();
  }
  std::shared_ptr<ServiceFace<GetQuestMastersTeamListRequestService>> CreateGetQuestMastersTeamListRequestService() const override {
    return std::make_shared<GetQuestMastersTeamListRequestService>();
  }
  std::shared_ptr<ServiceFace<GetSubSkillProbabilitiesRequestService>> CreateGetSubSkillProbabilitiesRequestService() const override {
    return std::make_shared<GetSubSkillProbabilitiesRequestService>();
  }
  std::shared_ptr<ServiceFace<GetPlayerRequestService>> CreateGetPlayerRequestService() const override {
    return std::make_shared<GetPlayerRequestService>();
  }
  std::shared_ptr<ServiceFace<InitializePlayerRequestService>> CreateInitializePlayerRequestService() const override {
    return std::make_shared<InitializePlayerRequestService>();
  }
  std::shared_ptr<ServiceFace<GetUnitsRequestService>> CreateGetUnitsRequestService() const override {
    return std::make_shared<GetUnitsRequestService>();
  }
  std::shared_ptr<ServiceFace<GetBomsRequestService>> CreateGetBomsRequestService() const override {
    return std::make_shared<GetBomsRequestService>();
  }
  std::shared_ptr<ServiceFace<GetTeamsRequestService>> CreateGetTeamsRequestService() const override {
    return std::make_shared<GetTeamsRequestService>();
  }
  std::shared_ptr<ServiceFace<GetWalletsRequestService>> CreateGetWalletsRequestService() const override {
    return std::make_shared<GetWalletsRequestService>();
  }
  std::shared_ptr<ServiceFace<GetItemsRequestService>> CreateGetItemsRequestService() const override {
    return std::make_shared<GetItemsRequestService>();
  }
  std::shared_ptr<ServiceFace<GetItemsByTokenRequestService>> CreateGetItemsByTokenRequestService() const override {
    return std::make_shared<GetItemsByTokenRequestService>();
  }
  std::shared_ptr<ServiceFace<GetLimitCountersRequestService>> CreateGetLimitCountersRequestService() const override {
    return std::make_shared<GetLimitCountersRequestService>();
  }
  std::shared_ptr<ServiceFace<GetLimitCountersByTokenRequestService>> CreateGetLimitCountersByTokenRequestService() const override {
    return std::make_shared<GetLimitCountersByTokenRequestService>();
  }
  std::shared_ptr<ServiceFace<GetPeriodRequestService>> CreateGetPeriodRequestService() const override {
    return std::make_shared<GetPeriodRequestService>();
  }
  std::shared_ptr<ServiceFace<GetPeriodByTokenRequestService>> CreateGetPeriodByTokenRequestService() const override {
    return std::make_shared<GetPeriodByTokenRequestService>();
  }
  std::shared_ptr<ServiceFace<GetStoriesRequestService>> CreateGetStoriesRequestService() const override {
    return std::make_shared<GetStoriesRequestService>();
  }
  std::shared_ptr<ServiceFace<GetStoriesByTokenRequestService>> CreateGetStoriesByTokenRequestService() const override {
    return std::make_shared<GetStoriesByTokenRequestService>();
  }
  std::shared_ptr<ServiceFace<GetSkinAllRequestService>> CreateGetSkinAllRequestService() const override {
    return std::make_shared<GetSkinAllRequestService>();
  }
  std::shared_ptr<ServiceFace<GetFlagListRequestService>> CreateGetFlagListRequestService() const override {
    return std::make_shared<GetFlagListRequestService>();
  }
  std::shared_ptr<ServiceFace<GetLendUnitsRequestService>> CreateGetLendUnitsRequestService() const override {
    return std::make_shared<GetLendUnitsRequestService>();
  }
  std::shared_ptr<ServiceFace<UpdatePlayerNameRequestService>> CreateUpdatePlayerNameRequestService() const override {
    return std::make_shared<UpdatePlayerNameRequestService>();
  }
  std::shared_ptr<ServiceFace<ReadStoryRequestService>> CreateReadStoryRequestService() const override {
    return std::make_shared<ReadStoryRequestService>();
  }
  std::shared_ptr<ServiceFace<VisitHomeRequestService>> CreateVisitHomeRequestService() const override {
    return std::make_shared<VisitHomeRequestService>();
  }
  std::shared_ptr<ServiceFace<CheckoffFlaggedReminderRequestService>> CreateCheckoffFlaggedReminderRequestService() const override {
    return std::make_shared<CheckoffFlaggedReminderRequestService>();
  }
  std::shared_ptr<ServiceFace<CheckoffRevisionedReminderRequestService>> CreateCheckoffRevisionedReminderRequestService() const override {
    return std::make_shared<CheckoffRevisionedReminderRequestService>();
  }
  std::shared_ptr<ServiceFace<SkipTutorialRequestService>> CreateSkipTutorialRequestService() const override {
    return std::make_shared<SkipTutorialRequestService>();
  }
  std::shared_ptr<ServiceFace<AppEndpointConfigRequestService>> CreateAppEndpointConfigRequestService() const override {
    return std::make_shared<AppEndpointConfigRequestService>();
  }
  std::shared_ptr<ServiceFace<GetAssetBundleVersionRequestService>> CreateGetAssetBundleVersionRequestService() const override {
    return std::make_shared<GetAssetBundleVersionRequestService>();
  }
  std::shared_ptr<ServiceFace<CheckMaintenanceRequestService>> CreateCheckMaintenanceRequestService() const override {
    return std::make_shared<CheckMaintenanceRequestService>();
  }
  std::shared_ptr<ServiceFace<HandshakeRequestService>> CreateHandshakeRequestService() const override {
    return std::make_shared<HandshakeRequestService>();
  }
  std::shared_ptr<ServiceFace<IssueClientCredentialRequestService>> CreateIssueClientCredentialRequestService() const override {
    return std::make_shared<IssueClientCredentialRequestService>();
  }
  std::shared_ptr<ServiceFace<LoginByClientCredentialRequestService>> CreateLoginByClientCredentialRequestService() const override {
    return std::make_shared<LoginByClientCredentialRequestService>();
  }
  std::shared_ptr<ServiceFace<IssueDataLinkPasswordRequestService>> CreateIssueDataLinkPasswordRequestService() const override {
    return std::make_shared<IssueDataLinkPasswordRequestService>();
  }
  std::shared_ptr<ServiceFace<ConfirmDataLinkPasswordRequestService>> CreateConfirmDataLinkPasswordRequestService() const override {
    return std::make_shared<ConfirmDataLinkPasswordRequestService>();
  }
  std::shared_ptr<ServiceFace<ExecDataLinkPasswordRequestService>> CreateExecDataLinkPasswordRequestService() const override {
    return std::make_shared<ExecDataLinkPasswordRequestService>();
  }
  std::shared_ptr<ServiceFace<GetPlayerRequestServiceForAccountDeletion>> CreateGetPlayerRequestServiceForAccountDeletion() const override {
    return std::make_shared<GetPlayerRequestServiceForAccountDeletion>();
  }
  std::shared_ptr<ServiceFace<GetWalletsRequestServiceForAccountDeletion>> CreateGetWalletsRequestServiceForAccountDeletion() const override {
    return std::make_shared<GetWalletsRequestServiceForAccountDeletion>();
  }
};
