#pragma once

#include <memory>
#include <type_traits>

#include "server/access/services/AccountRequestServices.h"
#include "server/access/services/EventRequestServices.h"
#include "server/access/services/QuestRequestServices.h"
#include "server/access/services/ShopRequestServices.h"
#include "server/access/services/SocialRequestServices.h"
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
  // ---- shop, payment, social, battle logs and events
  virtual std::shared_ptr<ServiceFace<::GetFollowFriendsRequestService>> CreateGetFollowFriendsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetFollowFriendsByTokenRequestService>> CreateGetFollowFriendstByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetFollowerFriendsRequestService>> CreateGetFollowerFriendsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetFollowerFriendsByTokenRequestService>> CreateGetFollowerFriendstByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::FollowFriendRequestService>> CreateFollowFriendRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::UnfollowFriendRequestService>> CreateUnfollowFriendtByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetRecommendedwFriendsRequestService>> CreateGetRecommendedFriendsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::SearchFriendRequestService>> CreateSearchFriendRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetRentalUnitRequestService>> CreateGetRentalUnitsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::UpdateLendUnitsRequestService>> CreateUpdateLendUnitsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::UpdateSocialUserTextUpdateRequestService>> CreateUpdateSocialUserTextService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetSocialSharedLogFeedRequestService>> CreateGetSocialSharedLogFeedRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetBattleLogAllRequestService>> CreateGetBattleLogAllRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetBattleLogRequestService>> CreateGetBattleLogRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::PutBattleLogRequestService>> CreatePutBattleLogRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ShareBattleLogRequestService>> CreateShareBattleLogRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::UnshareBattleLogRequestService>> CreateUnshareBattleLogRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::LikeBattleLogRequestService>> CreateLikeBattleLogRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ExchangeShopItemRequestService>> CreateExchangeShopItemRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::FinishPaymentRequestService>> CreateFinishPaymentRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::BeginPaymentRequestService>> CreateBeginPaymentRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::CancelPaymentRequestService>> CreateCancelPaymentRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ConfirmPaymentByAppStoreReceiptRequestService>> CreateConfirmPaymentByAppStoreReceiptRequestService(bool willIgnoreError) const = 0;
  virtual std::shared_ptr<ServiceFace<::ConfirmPaymentByGooglePlayReceiptRequestService>> CreateConfirmPaymentByGooglePlayReceiptRequestService(bool willIgnoreError) const = 0;
  virtual std::shared_ptr<ServiceFace<::GetIncompletePaymentRequestService>> CreateGetIncompletePaymentRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetVcrRecordListRequestService>> CreateGetVcrRecordsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetVcrRecordListByTokenRequestService>> CreateGetVcrRecordsByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetSpecialFavorListRequestService>> CreateGetSpecialFavorListRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetZuvPremiumBenefitsRequestService>> CreateGetZuvPremiumBenefitsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetBingoRecordRequestService>> CreateGetBingoRecordRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::LotteryBingoRequestService>> CreateLotteryBingoRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::OpenBingoNumberRequestService>> CreateOpenBingoNumberRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ReceiveLineRewardRequestService>> CreateReceiveLineRewardRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ReceiveCompleteRewardRequestService>> CreateReceiveCompleteRewardRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ListBonusPassProgressionsRequestService>> CreateListBonusPassProgressionsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::CheckoffBonusPassProgressionRequestService>> CreateCheckoffBonusPassProgressionRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ReceiveBonusPassTierRewardRequestService>> CreateReceiveBonusPassTierRewardRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetVotesCampaignRequestService>> GetVotesCampaignRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::PostVoteRequestService>> PostVoteRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetVoteRankingRequestService>> GetVoteRankingRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::SubdueRaidRequestService>> CreateConfirmSubdueRaidProgressRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ConfirmSealedCharaRequestService>> CreateConfirmSealedCharaRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ModifySealedCharaRequestService>> CreateModifySealedCharaRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ConfirmGrowCharaRequestService>> CreateConfirmGrowCharaRequestService() const = 0;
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
  // ---- shop, payment, social, battle logs and events
  std::shared_ptr<ServiceFace<::GetFollowFriendsRequestService>> CreateGetFollowFriendsRequestService() const override {
    return std::make_shared<::GetFollowFriendsRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetFollowFriendsByTokenRequestService>> CreateGetFollowFriendstByTokenRequestService() const override {
    return std::make_shared<::GetFollowFriendsByTokenRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetFollowerFriendsRequestService>> CreateGetFollowerFriendsRequestService() const override {
    return std::make_shared<::GetFollowerFriendsRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetFollowerFriendsByTokenRequestService>> CreateGetFollowerFriendstByTokenRequestService() const override {
    return std::make_shared<::GetFollowerFriendsByTokenRequestService>();
  }
  std::shared_ptr<ServiceFace<::FollowFriendRequestService>> CreateFollowFriendRequestService() const override {
    return std::make_shared<::FollowFriendRequestService>();
  }
  std::shared_ptr<ServiceFace<::UnfollowFriendRequestService>> CreateUnfollowFriendtByTokenRequestService() const override {
    return std::make_shared<::UnfollowFriendRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetRecommendedwFriendsRequestService>> CreateGetRecommendedFriendsRequestService() const override {
    return std::make_shared<::GetRecommendedwFriendsRequestService>();
  }
  std::shared_ptr<ServiceFace<::SearchFriendRequestService>> CreateSearchFriendRequestService() const override {
    return std::make_shared<::SearchFriendRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetRentalUnitRequestService>> CreateGetRentalUnitsRequestService() const override {
    return std::make_shared<::GetRentalUnitRequestService>();
  }
  std::shared_ptr<ServiceFace<::UpdateLendUnitsRequestService>> CreateUpdateLendUnitsRequestService() const override {
    return std::make_shared<::UpdateLendUnitsRequestService>();
  }
  std::shared_ptr<ServiceFace<::UpdateSocialUserTextUpdateRequestService>> CreateUpdateSocialUserTextService() const override {
    return std::make_shared<::UpdateSocialUserTextUpdateRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetSocialSharedLogFeedRequestService>> CreateGetSocialSharedLogFeedRequestService() const override {
    return std::make_shared<::GetSocialSharedLogFeedRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetBattleLogAllRequestService>> CreateGetBattleLogAllRequestService() const override {
    return std::make_shared<::GetBattleLogAllRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetBattleLogRequestService>> CreateGetBattleLogRequestService() const override {
    return std::make_shared<::GetBattleLogRequestService>();
  }
  std::shared_ptr<ServiceFace<::PutBattleLogRequestService>> CreatePutBattleLogRequestService() const override {
    return std::make_shared<::PutBattleLogRequestService>();
  }
  std::shared_ptr<ServiceFace<::ShareBattleLogRequestService>> CreateShareBattleLogRequestService() const override {
    return std::make_shared<::ShareBattleLogRequestService>();
  }
  std::shared_ptr<ServiceFace<::UnshareBattleLogRequestService>> CreateUnshareBattleLogRequestService() const override {
    return std::make_shared<::UnshareBattleLogRequestService>();
  }
  std::shared_ptr<ServiceFace<::LikeBattleLogRequestService>> CreateLikeBattleLogRequestService() const override {
    return std::make_shared<::LikeBattleLogRequestService>();
  }
  std::shared_ptr<ServiceFace<::ExchangeShopItemRequestService>> CreateExchangeShopItemRequestService() const override {
    return std::make_shared<::ExchangeShopItemRequestService>();
  }
  std::shared_ptr<ServiceFace<::FinishPaymentRequestService>> CreateFinishPaymentRequestService() const override {
    return std::make_shared<::FinishPaymentRequestService>();
  }
  std::shared_ptr<ServiceFace<::BeginPaymentRequestService>> CreateBeginPaymentRequestService() const override {
    return std::make_shared<::BeginPaymentRequestService>();
  }
  std::shared_ptr<ServiceFace<::CancelPaymentRequestService>> CreateCancelPaymentRequestService() const override {
    return std::make_shared<::CancelPaymentRequestService>();
  }
  std::shared_ptr<ServiceFace<::ConfirmPaymentByAppStoreReceiptRequestService>> CreateConfirmPaymentByAppStoreReceiptRequestService(bool willIgnoreError) const override {
    return std::make_shared<::ConfirmPaymentByAppStoreReceiptRequestService>(willIgnoreError);
  }
  std::shared_ptr<ServiceFace<::ConfirmPaymentByGooglePlayReceiptRequestService>> CreateConfirmPaymentByGooglePlayReceiptRequestService(bool willIgnoreError) const override {
    return std::make_shared<::ConfirmPaymentByGooglePlayReceiptRequestService>(willIgnoreError);
  }
  std::shared_ptr<ServiceFace<::GetIncompletePaymentRequestService>> CreateGetIncompletePaymentRequestService() const override {
    return std::make_shared<::GetIncompletePaymentRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetVcrRecordListRequestService>> CreateGetVcrRecordsRequestService() const override {
    return std::make_shared<::GetVcrRecordListRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetVcrRecordListByTokenRequestService>> CreateGetVcrRecordsByTokenRequestService() const override {
    return std::make_shared<::GetVcrRecordListByTokenRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetSpecialFavorListRequestService>> CreateGetSpecialFavorListRequestService() const override {
    return std::make_shared<::GetSpecialFavorListRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetZuvPremiumBenefitsRequestService>> CreateGetZuvPremiumBenefitsRequestService() const override {
    return std::make_shared<::GetZuvPremiumBenefitsRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetBingoRecordRequestService>> CreateGetBingoRecordRequestService() const override {
    return std::make_shared<::GetBingoRecordRequestService>();
  }
  std::shared_ptr<ServiceFace<::LotteryBingoRequestService>> CreateLotteryBingoRequestService() const override {
    return std::make_shared<::LotteryBingoRequestService>();
  }
  std::shared_ptr<ServiceFace<::OpenBingoNumberRequestService>> CreateOpenBingoNumberRequestService() const override {
    return std::make_shared<::OpenBingoNumberRequestService>();
  }
  std::shared_ptr<ServiceFace<::ReceiveLineRewardRequestService>> CreateReceiveLineRewardRequestService() const override {
    return std::make_shared<::ReceiveLineRewardRequestService>();
  }
  std::shared_ptr<ServiceFace<::ReceiveCompleteRewardRequestService>> CreateReceiveCompleteRewardRequestService() const override {
    return std::make_shared<::ReceiveCompleteRewardRequestService>();
  }
  std::shared_ptr<ServiceFace<::ListBonusPassProgressionsRequestService>> CreateListBonusPassProgressionsRequestService() const override {
    return std::make_shared<::ListBonusPassProgressionsRequestService>();
  }
  std::shared_ptr<ServiceFace<::CheckoffBonusPassProgressionRequestService>> CreateCheckoffBonusPassProgressionRequestService() const override {
    return std::make_shared<::CheckoffBonusPassProgressionRequestService>();
  }
  std::shared_ptr<ServiceFace<::ReceiveBonusPassTierRewardRequestService>> CreateReceiveBonusPassTierRewardRequestService() const override {
    return std::make_shared<::ReceiveBonusPassTierRewardRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetVotesCampaignRequestService>> GetVotesCampaignRequestService() const override {
    return std::make_shared<::GetVotesCampaignRequestService>();
  }
  std::shared_ptr<ServiceFace<::PostVoteRequestService>> PostVoteRequestService() const override {
    return std::make_shared<::PostVoteRequestService>();
  }
  std::shared_ptr<ServiceFace<::GetVoteRankingRequestService>> GetVoteRankingRequestService() const override {
    return std::make_shared<::GetVoteRankingRequestService>();
  }
  std::shared_ptr<ServiceFace<::SubdueRaidRequestService>> CreateConfirmSubdueRaidProgressRequestService() const override {
    return std::make_shared<::SubdueRaidRequestService>();
  }
  std::shared_ptr<ServiceFace<::ConfirmSealedCharaRequestService>> CreateConfirmSealedCharaRequestService() const override {
    return std::make_shared<::ConfirmSealedCharaRequestService>();
  }
  std::shared_ptr<ServiceFace<::ModifySealedCharaRequestService>> CreateModifySealedCharaRequestService() const override {
    return std::make_shared<::ModifySealedCharaRequestService>();
  }
  std::shared_ptr<ServiceFace<::ConfirmGrowCharaRequestService>> CreateConfirmGrowCharaRequestService() const override {
    return std::make_shared<::ConfirmGrowCharaRequestService>();
  }
};
