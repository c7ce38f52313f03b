#pragma once

#include <memory>
#include <type_traits>

#include "server/access/services/AccountRequestServices.h"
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
