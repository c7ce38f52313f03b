/*
 * Gives callers their request services as typed interfaces instead of concrete classes.
 * ServiceFace works out at compile time which IServerRequestServiceT stands behind a service
 * class, and the abstract factory uses it as the return type of its hand-outs, with the Android
 * payment service as the exception. Callers thus keep the exact request and response types, and
 * another factory can be put in place of the real one. ServerRequestServiceFactory repeats the
 * list as overrides, so a new hand-out needs three things: a pure declaration, an override with
 * the same signature, and a definition.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "server/access/CheckMicroMaintenanceRequestService.h"
#include "server/access/sdk/AndroidGetZuvNicknameRequestService.h"
#include "server/access/sdk/AndroidPaymentRequestService.h"
#include "server/access/sdk/AndroidZuvLoginRequestService.h"
#include "server/access/services/AccountRequestServices.h"
#include "server/access/services/BoardGameRequestServices.h"
#include "server/access/services/EventRequestServices.h"
#include "server/access/services/GachaRequestServices.h"
#include "server/access/services/GrowthRequestServices.h"
#include "server/access/services/PresentRequestServices.h"
#include "server/access/services/QuestRequestServices.h"
#include "server/access/services/ShopRequestServices.h"
#include "server/access/services/SocialRequestServices.h"
#include "server/access/services/StartupRequestServices.h"

namespace services_detail {
// Has no body because it is only named inside decltype and never runs, so the null pointer given
// to it is never used either. A pointer to a service converts to a pointer to its
// ServerRequestService base, and from this the compiler deduces R and D. For
// StartQuestRequestService these are PavStartQuestRequest and StartQuestResponseData, and the face
// is IServerRequestServiceT of the two. The conversion needs the complete class, so the service
// headers must be included; a forward declaration would not compile.
template <class R, class D>
IServerRequestServiceT<R, D>* FaceOf(const ServerRequestService<R, D>*);
}  // namespace services_detail

// The typed face of a service class.
template <class Service>
using ServiceFace = std::remove_pointer_t<decltype(services_detail::FaceOf(static_cast<const Service*>(nullptr)))>;

// Hands out a new request service per call, so that one service object serves one request.
class IServerRequestServiceFactory {
 public:
  // Virtual, so that a factory can be destroyed through a pointer to this interface.
  virtual ~IServerRequestServiceFactory() = default;
  // Covariant return types work for raw pointers and references but not for std::shared_ptr. An
  // override must therefore return this same face and cannot narrow it to its own service class.
  // The holder of the returned service belongs to one start; its txid is empty until a valid 200
  // has been read.
  virtual std::shared_ptr<ServiceFace<StartQuestRequestService>> CreateStartQuestRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<UpdateUnitLockRequestService>> CreateUpdateUnitLockRequestService() const = 0;
  // Not to be confused with the ExSkill hand-out that follows. Each is tied to its own service
  // class, and the class decides which request can be sent.
  virtual std::shared_ptr<ServiceFace<ReinforceUnitRequestService>> CreateReinforceUnitRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ReinforceUnitExSkillRequestService>> CreateReinforceUnitExSkillRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<EquipExSkillRequestService>> CreateEquipExSkillRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ReinforceUniqueWeaponRequestService>> CreateReinforceUniqueWeaponRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<ClassChangeRequestService>> CreateClassChangeRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<UpdateAwakingAbilityRequestService>> CreateUpdateAwakingAbilityRequestService()
      const = 0;
  // The method name has "Skill" in it, but the class is ReinforceBomExRequestService. Look up the
  // class named in the return type, not the one the method name suggests.
  virtual std::shared_ptr<ServiceFace<ReinforceBomExRequestService>> CreateReinforceBomExSkillRequestService() const = 0;
  // Here the method says Reinforce and the class says Enhance, with a plural ending. It is still
  // one service for one request.
  virtual std::shared_ptr<ServiceFace<EnhanceBomPassiveSkillRequestServices>> CreateReinforceBomPassiveSkillRequestService()
      const = 0;
  // Attach and detach are two services and not one with a switch, so a caller chooses the
  // direction by the hand-out it calls.
  virtual std::shared_ptr<ServiceFace<AttachSubSkillRequestService>> CreateAttachSubSkillRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<DetachSubSkillRequestService>> CreateDetachSubSkillRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<UpdateTeamRequestService>> CreateUpdateTeamRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SetEquipmentRequestService>> CreateSetEquipmentRequestService() const = 0;
  // The item and the stone variant have separate service classes. The way of paying is settled
  // when the service is created and cannot be changed on it later.
  virtual std::shared_ptr<ServiceFace<RestoreStaminaByItemRequestService>> CreateRestoreStaminaByItemRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<RestoreStaminaByStoneRequestService>> CreateRestoreStaminaByStoneRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<ExchangeAwakePointRequestService>> CreateExchangeAwakePointRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<EquipSkinRequestService>> CreateEquipSkinRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SellItemRequestService>> CreateSellItemRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SynthesizeSubSkillRequestService>> CreateSynthesizeSubSkillRequestService() const = 0;
  // Starts with Get, unlike its neighbours, but follows the same rule: the call creates a service
  // and fetches nothing from the server by itself.
  virtual std::shared_ptr<ServiceFace<YieldFarmingResourcesRequestService>> GetYieldFarmingRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetGachaListRequestService>> CreateGetGachaListRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetGachaStampRecordListRequestService>> CreateGetGachaStampRecordListRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<GetGachaProbabilitiesRequestService>> CreateGetGachaProbabilitiesRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<DrawGachaRequestService>> CreateDrawGachaRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetGachaHistoryRequestService>> CreateGetGachaHistoryRequestService() const = 0;
  // The class name is plural, yet each call gives a single service.
  virtual std::shared_ptr<ServiceFace<OpenLootBoxRequestServices>> CreateOpenLootBoxRequestService() const = 0;
  // Belongs to the gacha group and is a different class from the FinishPaymentRequestService
  // handed out further down. The two names are close, so check which purchase is being finished.
  virtual std::shared_ptr<ServiceFace<FinishPaymentGachaRequestService>> CreateFinishPaymentGachaRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<UpdateLoginBonusRequestService>> CreateUpdateLoginBonusRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ListLoginBonusRequestService>> CreateListLoginBonusRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPresentsRequestService>> CreateGetPresentsRequestService() const = 0;
  // The class is spelled GetPresentsByTokenRequesService, and the spelling must match its
  // declaration; the method name has the usual ending.
  virtual std::shared_ptr<ServiceFace<GetPresentsByTokenRequesService>> CreateGetPresentsByTokenRequestService() const = 0;
  // The history has a first-page and a by-token service of its own, apart from the pair for the
  // presents themselves.
  virtual std::shared_ptr<ServiceFace<GetPresentHistoryRequestService>> CreateGetPresentHistoryRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPresentHistoryByTokenRequestService>> CreateGetPresentHistoryByTokenRequestService()
      const = 0;
  // Differs by one letter from the hand-out for OpenPresentsRequestService below. The singular and
  // the plural form are separate classes.
  virtual std::shared_ptr<ServiceFace<OpenPresentRequestService>> CreateOpenPresentRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<OpenPresentsRequestService>> CreateOpenPresentsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetMissionsRequestService>> CreateGetMissionsRequestService() const = 0;
  // The method says Rewards where the class says Reward; both lead to the one class
  // ReceiveMissionRewardRequestService.
  virtual std::shared_ptr<ServiceFace<ReceiveMissionRewardRequestService>> CreateReceiveMissionRewardsRequestService()
      const = 0;
  // The factory does not connect the board game services with one another. It does not know
  // whether a game has been started, so the order of start, turns, battles and end is up to the
  // caller.
  virtual std::shared_ptr<ServiceFace<StartSugorokuGameRequestService>> CreateStartSugorokuGameRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<SelectSugorokuItemInGameRequestService>> CreateSelectSugorokuItemInGameRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<SaveSugorokuBattleDeckRequestService>> CreateSaveSugorokuBattleDeckRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<QuerySugorokuSuspendedSessionRequestService>>
  CreateQuerySugorokuSuspendedSessionRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ExecSugorokuIngameTurnRequestService>> CreateExecSugorokuIngameTurnRequestService()
      const = 0;
  // Three hand-outs of this group begin with End: this one for a turn, then one for a battle and
  // one for the whole game. Only the middle of the name tells them apart.
  virtual std::shared_ptr<ServiceFace<EndSugorokuIngameTurnRequestService>> CreateEndSugorokuIngameTurnRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<EndSugorokuIngameBattleRequestService>> CreateEndSugorokuIngameBattleRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<EndSugorokuGameRequestService>> CreateEndSugorokuGameRequestService() const = 0;
  // In the data this service yields, a missing regular reward part means gains of 0, and delegate
  // rewards may be unset. A caller has to test the optional lists before reading them.
  virtual std::shared_ptr<ServiceFace<FinishQuestRequestService>> CreateFinishQuestRequestService() const = 0;
  // The request behind this face is PavCycleExecQuestRequest, so one skip can cover several runs;
  // the answer reports their number in num_of_exec.
  virtual std::shared_ptr<ServiceFace<SkipQuestRequestService>> CreateSkipQuestRequestService() const = 0;
  // Serves the first page. Its request type differs from that of the by-token service, so the two
  // faces are different types and the compiler rejects one in place of the other.
  virtual std::shared_ptr<ServiceFace<GetQuestsRequestService>> CreateGetQuestsRequestService() const = 0;
  // Serves the later pages. The response data type is the same as for the first page, so the code
  // that reads quests and seqToken works for both.
  virtual std::shared_ptr<ServiceFace<GetQuestsByTokenRequestService>> CreateGetQuestsByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetQuestMastersTeamListRequestService>> CreateGetQuestMastersTeamListRequestService()
      const = 0;
  // An answer that names the same prize id twice makes this service throw, so callers need an
  // error path even when the server replied with 200.
  virtual std::shared_ptr<ServiceFace<GetSubSkillProbabilitiesRequestService>> CreateGetSubSkillProbabilitiesRequestService()
      const = 0;
  // Reads the player and its modules. Experience has to be in the answer, or reading it throws;
  // farming may be missing and is then left unset.
  virtual std::shared_ptr<ServiceFace<GetPlayerRequestService>> CreateGetPlayerRequestService() const = 0;
  // A separate request from reading the player, although both names end in the same words. Use the
  // one above when the player's data is only to be loaded.
  virtual std::shared_ptr<ServiceFace<InitializePlayerRequestService>> CreateInitializePlayerRequestService() const = 0;
  // For the account load, a missing unit list is an error and an empty one is a player without
  // units. The quest record, followed friends and story services keep the same rule.
  virtual std::shared_ptr<ServiceFace<GetUnitsRequestService>> CreateGetUnitsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetBomsRequestService>> CreateGetBomsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetTeamsRequestService>> CreateGetTeamsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetWalletsRequestService>> CreateGetWalletsRequestService() const = 0;
  // Pairs with the by-token hand-out below: a list is begun with this service and continued with
  // that one, and each page takes a new service.
  virtual std::shared_ptr<ServiceFace<GetItemsRequestService>> CreateGetItemsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetItemsByTokenRequestService>> CreateGetItemsByTokenRequestService() const = 0;
  // Sets the gacha state together with the counters, even when the page has no items.
  virtual std::shared_ptr<ServiceFace<GetLimitCountersRequestService>> CreateGetLimitCountersRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetLimitCountersByTokenRequestService>> CreateGetLimitCountersByTokenRequestService()
      const = 0;
  // Sets the periods only. Counters and gacha state stay unset in its holder, so a caller must not
  // read this page as a counter page.
  virtual std::shared_ptr<ServiceFace<GetPeriodRequestService>> CreateGetPeriodRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetPeriodByTokenRequestService>> CreateGetPeriodByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetStoriesRequestService>> CreateGetStoriesRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetStoriesByTokenRequestService>> CreateGetStoriesByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetSkinAllRequestService>> CreateGetSkinAllRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<GetFlagListRequestService>> CreateGetFlagListRequestService() const = 0;
  // Yields one instance id for each of three slots, in slot order, with 0 for a slot the answer
  // does not name. Slot text that is not JSON makes the read throw.
  virtual std::shared_ptr<ServiceFace<GetLendUnitsRequestService>> CreateGetLendUnitsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<UpdatePlayerNameRequestService>> CreateUpdatePlayerNameRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<ReadStoryRequestService>> CreateReadStoryRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<VisitHomeRequestService>> CreateVisitHomeRequestService() const = 0;
  // The flagged and the revisioned reminder have different services; the kind of reminder decides
  // which of the two hand-outs to call.
  virtual std::shared_ptr<ServiceFace<CheckoffFlaggedReminderRequestService>> CreateCheckoffFlaggedReminderRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<CheckoffRevisionedReminderRequestService>>
  CreateCheckoffRevisionedReminderRequestService() const = 0;
  // This service has an effect beyond its holder: on a 200 it sets the tutorial progress of the
  // account bound as IAccountSyncTarget. That target must be bound and must already have the
  // player's metadata, or reading the answer throws.
  virtual std::shared_ptr<ServiceFace<SkipTutorialRequestService>> CreateSkipTutorialRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<AppEndpointConfigRequestService>> CreateAppEndpointConfigRequestService() const = 0;
  // The version it yields has passed a check. An empty one, one with slashes, one made of two dots
  // or one of 65 characters throws instead of reaching the caller.
  virtual std::shared_ptr<ServiceFace<GetAssetBundleVersionRequestService>> CreateGetAssetBundleVersionRequestService()
      const = 0;
  // Tells maintenance from the state before a download by two flags. An unknown mode leaves both
  // false, which is not reported as an error.
  virtual std::shared_ptr<ServiceFace<CheckMaintenanceRequestService>> CreateCheckMaintenanceRequestService() const = 0;
  // Not a variant of the check above but a class of its own, declared in server/access and not in
  // the services folder.
  virtual std::shared_ptr<ServiceFace<CheckMicroMaintenanceRequestService>> CreateCheckMicroMaintenanceRequestService()
      const = 0;
  // The platform-SDK variants.
  virtual std::shared_ptr<ServiceFace<AndroidZuvLoginRequestService>> CreateZuvLoginRequestService() const = 0;
  // The method name drops the Android prefix that the class has, as does the login hand-out above
  // it.
  virtual std::shared_ptr<ServiceFace<AndroidGetZuvNicknameRequestService>> CreateGetZuvNicknameRequestService() const = 0;
  // Returns the class itself and not a ServiceFace. Callers can reach everything public in
  // AndroidPaymentRequestService, but a substitute factory must also supply an object of that
  // class or of one derived from it.
  virtual std::shared_ptr<AndroidPaymentRequestService> CreatePaymentRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<HandshakeRequestService>> CreateHandshakeRequestService() const = 0;
  // Issuing a credential and logging in with one are two requests, each with a service of its own.
  virtual std::shared_ptr<ServiceFace<IssueClientCredentialRequestService>> CreateIssueClientCredentialRequestService()
      const = 0;
  // Reading its answer changes the static Configuration: the access token is replaced, and the
  // password too unless kdfp is empty. Requests built afterwards work with the new values, so this
  // is more than a plain read.
  virtual std::shared_ptr<ServiceFace<LoginByClientCredentialRequestService>> CreateLoginByClientCredentialRequestService()
      const = 0;
  // First of three data link services: issue, confirm and execute. The factory does not enforce an
  // order between them.
  virtual std::shared_ptr<ServiceFace<IssueDataLinkPasswordRequestService>> CreateIssueDataLinkPasswordRequestService()
      const = 0;
  // A refusal comes with status 200, so the lack of an exception does not mean the link was
  // confirmed. The holder's success flag decides, and rejectedReason names the message to show.
  virtual std::shared_ptr<ServiceFace<ConfirmDataLinkPasswordRequestService>> CreateConfirmDataLinkPasswordRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<ExecDataLinkPasswordRequestService>> CreateExecDataLinkPasswordRequestService()
      const = 0;
  // Has a class of its own beside GetPlayerRequestService, so the ordinary player read and the one
  // for account deletion can be changed separately.
  virtual std::shared_ptr<ServiceFace<GetPlayerRequestServiceForAccountDeletion>>
  CreateGetPlayerRequestServiceForAccountDeletion() const = 0;
  // The wallet read follows the same split: the ordinary hand-out is
  // CreateGetWalletsRequestService, and this one is for account deletion.
  virtual std::shared_ptr<ServiceFace<GetWalletsRequestServiceForAccountDeletion>>
  CreateGetWalletsRequestServiceForAccountDeletion() const = 0;
  // Entries whose payload cannot be read are left out of the result, so the list may be shorter
  // than the one the server sent. A missing list makes the read throw.
  virtual std::shared_ptr<ServiceFace<GetPrefsRequestService>> CreateGetPrefsRequestService() const = 0;
  // Gives the written document back as a list with one entry, so its result can be handled by the
  // same code as that of the read above.
  virtual std::shared_ptr<ServiceFace<UpdatePrefsRequestService>> CreateUpdatePrefsRequestService() const = 0;
  // ---- shop, payment, social, battle logs and events
  virtual std::shared_ptr<ServiceFace<::GetFollowFriendsRequestService>> CreateGetFollowFriendsRequestService() const = 0;
  // The method has an extra t after Friends. Overrides and callers must use this exact spelling;
  // the class name is the regular one.
  virtual std::shared_ptr<ServiceFace<::GetFollowFriendsByTokenRequestService>>
  CreateGetFollowFriendstByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetFollowerFriendsRequestService>> CreateGetFollowerFriendsRequestService()
      const = 0;
  // The same spelling as in the follow list. Following and follower differ by two letters only, so
  // read the class name to be sure of the direction.
  virtual std::shared_ptr<ServiceFace<::GetFollowerFriendsByTokenRequestService>>
  CreateGetFollowerFriendstByTokenRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::FollowFriendRequestService>> CreateFollowFriendRequestService() const = 0;
  // The method name mentions a token, but the class is UnfollowFriendRequestService. It belongs
  // with FollowFriendRequestService and not with the paged lists.
  virtual std::shared_ptr<ServiceFace<::UnfollowFriendRequestService>> CreateUnfollowFriendtByTokenRequestService()
      const = 0;
  // Here it is the class that has the unusual spelling, with a w after Recommended, while the
  // method name is regular.
  virtual std::shared_ptr<ServiceFace<::GetRecommendedwFriendsRequestService>> CreateGetRecommendedFriendsRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<::SearchFriendRequestService>> CreateSearchFriendRequestService() const = 0;
  // The method is plural and the class singular. It is also a different service from
  // GetLendUnitsRequestService, which reads the slots of lent units.
  virtual std::shared_ptr<ServiceFace<::GetRentalUnitRequestService>> CreateGetRentalUnitsRequestService() const = 0;
  // The writing side of the lent units; the reading side is CreateGetLendUnitsRequestService.
  virtual std::shared_ptr<ServiceFace<::UpdateLendUnitsRequestService>> CreateUpdateLendUnitsRequestService() const = 0;
  // The method name lacks the word Request, and the class has Update twice. Neither can be derived
  // from the other, so search for both when looking for uses.
  virtual std::shared_ptr<ServiceFace<::UpdateSocialUserTextUpdateRequestService>> CreateUpdateSocialUserTextService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<::GetSocialSharedLogFeedRequestService>> CreateGetSocialSharedLogFeedRequestService()
      const = 0;
  // Differs from the next hand-out only by the word All in the method and the class.
  virtual std::shared_ptr<ServiceFace<::GetBattleLogAllRequestService>> CreateGetBattleLogAllRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetBattleLogRequestService>> CreateGetBattleLogRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::PutBattleLogRequestService>> CreatePutBattleLogRequestService() const = 0;
  // Sharing and unsharing a battle log are two services, as with follow and unfollow. The caller
  // chooses by the method and passes no flag.
  virtual std::shared_ptr<ServiceFace<::ShareBattleLogRequestService>> CreateShareBattleLogRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::UnshareBattleLogRequestService>> CreateUnshareBattleLogRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::LikeBattleLogRequestService>> CreateLikeBattleLogRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ExchangeShopItemRequestService>> CreateExchangeShopItemRequestService() const = 0;
  // The general payment service. The one for gacha purchases is
  // CreateFinishPaymentGachaRequestService.
  virtual std::shared_ptr<ServiceFace<::FinishPaymentRequestService>> CreateFinishPaymentRequestService() const = 0;
  // Begin, cancel, confirm and finish each have a service of their own. As the factory remembers
  // nothing between calls, the caller has to carry along whatever identifies a payment from one to
  // the next.
  virtual std::shared_ptr<ServiceFace<::BeginPaymentRequestService>> CreateBeginPaymentRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::CancelPaymentRequestService>> CreateCancelPaymentRequestService() const = 0;
  // The two receipt hand-outs are the only ones that take an argument. The flag is given when the
  // service is created, so it must be decided before the request goes out, and each service can
  // have its own setting.
  virtual std::shared_ptr<ServiceFace<::ConfirmPaymentByAppStoreReceiptRequestService>>
  CreateConfirmPaymentByAppStoreReceiptRequestService(bool willIgnoreError) const = 0;
  // Takes the same flag as the App Store variant. The two stores have separate classes, so the
  // choice of store is made by the method and not by an argument.
  virtual std::shared_ptr<ServiceFace<::ConfirmPaymentByGooglePlayReceiptRequestService>>
  CreateConfirmPaymentByGooglePlayReceiptRequestService(bool willIgnoreError) const = 0;
  virtual std::shared_ptr<ServiceFace<::GetIncompletePaymentRequestService>> CreateGetIncompletePaymentRequestService()
      const = 0;
  // The method says Records and the class says RecordList. The by-token hand-out below follows the
  // same pattern.
  virtual std::shared_ptr<ServiceFace<::GetVcrRecordListRequestService>> CreateGetVcrRecordsRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetVcrRecordListByTokenRequestService>> CreateGetVcrRecordsByTokenRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<::GetSpecialFavorListRequestService>> CreateGetSpecialFavorListRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<::GetZuvPremiumBenefitsRequestService>> CreateGetZuvPremiumBenefitsRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<::GetBingoRecordRequestService>> CreateGetBingoRecordRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::LotteryBingoRequestService>> CreateLotteryBingoRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::OpenBingoNumberRequestService>> CreateOpenBingoNumberRequestService() const = 0;
  // Rewards for a line and for the complete card come from two services, so one request cannot
  // claim both.
  virtual std::shared_ptr<ServiceFace<::ReceiveLineRewardRequestService>> CreateReceiveLineRewardRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ReceiveCompleteRewardRequestService>> CreateReceiveCompleteRewardRequestService()
      const = 0;
  virtual std::shared_ptr<ServiceFace<::ListBonusPassProgressionsRequestService>>
  CreateListBonusPassProgressionsRequestService() const = 0;
  // Only marks progress as seen from the caller's choice of request; listing progressions and
  // receiving tier rewards are separate hand-outs around it.
  virtual std::shared_ptr<ServiceFace<::CheckoffBonusPassProgressionRequestService>>
  CreateCheckoffBonusPassProgressionRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ReceiveBonusPassTierRewardRequestService>>
  CreateReceiveBonusPassTierRewardRequestService() const = 0;
  // This method has the same name as the class it returns. Inside the factory the plain name would
  // mean the method, so the leading :: is needed to reach the class. The same holds for the next
  // two hand-outs.
  virtual std::shared_ptr<ServiceFace<::GetVotesCampaignRequestService>> GetVotesCampaignRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::PostVoteRequestService>> PostVoteRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::GetVoteRankingRequestService>> GetVoteRankingRequestService() const = 0;
  // The method says Confirm and Progress, but the class is SubdueRaidRequestService.
  virtual std::shared_ptr<ServiceFace<::SubdueRaidRequestService>> CreateConfirmSubdueRaidProgressRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ConfirmSealedCharaRequestService>> CreateConfirmSealedCharaRequestService()
      const = 0;
  // Confirm and Modify are separate services for the sealed character. Take care not to swap them,
  // as their names differ by one word only.
  virtual std::shared_ptr<ServiceFace<::ModifySealedCharaRequestService>> CreateModifySealedCharaRequestService() const = 0;
  virtual std::shared_ptr<ServiceFace<::ConfirmGrowCharaRequestService>> CreateConfirmGrowCharaRequestService() const = 0;
};

// Holds no state; the services it returns are not kept. Each group's hand-outs are defined beside
// that group's services, so only that file builds them.
class ServerRequestServiceFactory : public IServerRequestServiceFactory {
 public:
  // On platforms with the Itanium C++ ABI, such as Android, the vtable is emitted where the first
  // non-inline virtual function of the class is defined, and that is this one. If its definition
  // is left out of the build, the linker complains about the vtable of the whole factory and not
  // only about this method.
  std::shared_ptr<ServiceFace<StartQuestRequestService>> CreateStartQuestRequestService() const override;
  // The word override makes the compiler compare name, arguments, const and return type with the
  // interface. A changed spelling or a lost const is then an error here instead of a new,
  // unrelated method.
  std::shared_ptr<ServiceFace<UpdateUnitLockRequestService>> CreateUpdateUnitLockRequestService() const override;
  std::shared_ptr<ServiceFace<ReinforceUnitRequestService>> CreateReinforceUnitRequestService() const override;
  std::shared_ptr<ServiceFace<ReinforceUnitExSkillRequestService>> CreateReinforceUnitExSkillRequestService() const override;
  std::shared_ptr<ServiceFace<EquipExSkillRequestService>> CreateEquipExSkillRequestService() const override;
  std::shared_ptr<ServiceFace<ReinforceUniqueWeaponRequestService>> CreateReinforceUniqueWeaponRequestService()
      const override;
  std::shared_ptr<ServiceFace<ClassChangeRequestService>> CreateClassChangeRequestService() const override;
  std::shared_ptr<ServiceFace<UpdateAwakingAbilityRequestService>> CreateUpdateAwakingAbilityRequestService() const override;
  std::shared_ptr<ServiceFace<ReinforceBomExRequestService>> CreateReinforceBomExSkillRequestService() const override;
  std::shared_ptr<ServiceFace<EnhanceBomPassiveSkillRequestServices>> CreateReinforceBomPassiveSkillRequestService()
      const override;
  std::shared_ptr<ServiceFace<AttachSubSkillRequestService>> CreateAttachSubSkillRequestService() const override;
  std::shared_ptr<ServiceFace<DetachSubSkillRequestService>> CreateDetachSubSkillRequestService() const override;
  std::shared_ptr<ServiceFace<UpdateTeamRequestService>> CreateUpdateTeamRequestService() const override;
  std::shared_ptr<ServiceFace<SetEquipmentRequestService>> CreateSetEquipmentRequestService() const override;
  std::shared_ptr<ServiceFace<RestoreStaminaByItemRequestService>> CreateRestoreStaminaByItemRequestService() const override;
  std::shared_ptr<ServiceFace<RestoreStaminaByStoneRequestService>> CreateRestoreStaminaByStoneRequestService()
      const override;
  std::shared_ptr<ServiceFace<ExchangeAwakePointRequestService>> CreateExchangeAwakePointRequestService() const override;
  std::shared_ptr<ServiceFace<EquipSkinRequestService>> CreateEquipSkinRequestService() const override;
  std::shared_ptr<ServiceFace<SellItemRequestService>> CreateSellItemRequestService() const override;
  std::shared_ptr<ServiceFace<SynthesizeSubSkillRequestService>> CreateSynthesizeSubSkillRequestService() const override;
  // Has to keep the Get name of the interface; a Create name here would override nothing.
  std::shared_ptr<ServiceFace<YieldFarmingResourcesRequestService>> GetYieldFarmingRequestService() const override;
  std::shared_ptr<ServiceFace<GetGachaListRequestService>> CreateGetGachaListRequestService() const override;
  std::shared_ptr<ServiceFace<GetGachaStampRecordListRequestService>> CreateGetGachaStampRecordListRequestService()
      const override;
  std::shared_ptr<ServiceFace<GetGachaProbabilitiesRequestService>> CreateGetGachaProbabilitiesRequestService()
      const override;
  std::shared_ptr<ServiceFace<DrawGachaRequestService>> CreateDrawGachaRequestService() const override;
  std::shared_ptr<ServiceFace<GetGachaHistoryRequestService>> CreateGetGachaHistoryRequestService() const override;
  std::shared_ptr<ServiceFace<OpenLootBoxRequestServices>> CreateOpenLootBoxRequestService() const override;
  std::shared_ptr<ServiceFace<FinishPaymentGachaRequestService>> CreateFinishPaymentGachaRequestService() const override;
  std::shared_ptr<ServiceFace<UpdateLoginBonusRequestService>> CreateUpdateLoginBonusRequestService() const override;
  std::shared_ptr<ServiceFace<ListLoginBonusRequestService>> CreateListLoginBonusRequestService() const override;
  std::shared_ptr<ServiceFace<GetPresentsRequestService>> CreateGetPresentsRequestService() const override;
  std::shared_ptr<ServiceFace<GetPresentsByTokenRequesService>> CreateGetPresentsByTokenRequestService() const override;
  std::shared_ptr<ServiceFace<GetPresentHistoryRequestService>> CreateGetPresentHistoryRequestService() const override;
  std::shared_ptr<ServiceFace<GetPresentHistoryByTokenRequestService>> CreateGetPresentHistoryByTokenRequestService()
      const override;
  std::shared_ptr<ServiceFace<OpenPresentRequestService>> CreateOpenPresentRequestService() const override;
  std::shared_ptr<ServiceFace<OpenPresentsRequestService>> CreateOpenPresentsRequestService() const override;
  std::shared_ptr<ServiceFace<GetMissionsRequestService>> CreateGetMissionsRequestService() const override;
  std::shared_ptr<ServiceFace<ReceiveMissionRewardRequestService>> CreateReceiveMissionRewardsRequestService()
      const override;
  std::shared_ptr<ServiceFace<StartSugorokuGameRequestService>> CreateStartSugorokuGameRequestService() const override;
  std::shared_ptr<ServiceFace<SelectSugorokuItemInGameRequestService>> CreateSelectSugorokuItemInGameRequestService()
      const override;
  std::shared_ptr<ServiceFace<SaveSugorokuBattleDeckRequestService>> CreateSaveSugorokuBattleDeckRequestService()
      const override;
  std::shared_ptr<ServiceFace<QuerySugorokuSuspendedSessionRequestService>>
  CreateQuerySugorokuSuspendedSessionRequestService() const override;
  std::shared_ptr<ServiceFace<ExecSugorokuIngameTurnRequestService>> CreateExecSugorokuIngameTurnRequestService()
      const override;
  std::shared_ptr<ServiceFace<EndSugorokuIngameTurnRequestService>> CreateEndSugorokuIngameTurnRequestService()
      const override;
  std::shared_ptr<ServiceFace<EndSugorokuIngameBattleRequestService>> CreateEndSugorokuIngameBattleRequestService()
      const override;
  std::shared_ptr<ServiceFace<EndSugorokuGameRequestService>> CreateEndSugorokuGameRequestService() const override;
  std::shared_ptr<ServiceFace<FinishQuestRequestService>> CreateFinishQuestRequestService() const override;
  std::shared_ptr<ServiceFace<SkipQuestRequestService>> CreateSkipQuestRequestService() const override;
  std::shared_ptr<ServiceFace<GetQuestsRequestService>> CreateGetQuestsRequestService() const override;
  std::shared_ptr<ServiceFace<GetQuestsByTokenRequestService>> CreateGetQuestsByTokenRequestService() const override;
  std::shared_ptr<ServiceFace<GetQuestMastersTeamListRequestService>> CreateGetQuestMastersTeamListRequestService()
      const override;
  std::shared_ptr<ServiceFace<GetSubSkillProbabilitiesRequestService>> CreateGetSubSkillProbabilitiesRequestService()
      const override;
  std::shared_ptr<ServiceFace<GetPlayerRequestService>> CreateGetPlayerRequestService() const override;
  std::shared_ptr<ServiceFace<InitializePlayerRequestService>> CreateInitializePlayerRequestService() const override;
  std::shared_ptr<ServiceFace<GetUnitsRequestService>> CreateGetUnitsRequestService() const override;
  std::shared_ptr<ServiceFace<GetBomsRequestService>> CreateGetBomsRequestService() const override;
  std::shared_ptr<ServiceFace<GetTeamsRequestService>> CreateGetTeamsRequestService() const override;
  std::shared_ptr<ServiceFace<GetWalletsRequestService>> CreateGetWalletsRequestService() const override;
  std::shared_ptr<ServiceFace<GetItemsRequestService>> CreateGetItemsRequestService() const override;
  std::shared_ptr<ServiceFace<GetItemsByTokenRequestService>> CreateGetItemsByTokenRequestService() const override;
  std::shared_ptr<ServiceFace<GetLimitCountersRequestService>> CreateGetLimitCountersRequestService() const override;
  std::shared_ptr<ServiceFace<GetLimitCountersByTokenRequestService>> CreateGetLimitCountersByTokenRequestService()
      const override;
  std::shared_ptr<ServiceFace<GetPeriodRequestService>> CreateGetPeriodRequestService() const override;
  std::shared_ptr<ServiceFace<GetPeriodByTokenRequestService>> CreateGetPeriodByTokenRequestService() const override;
  std::shared_ptr<ServiceFace<GetStoriesRequestService>> CreateGetStoriesRequestService() const override;
  std::shared_ptr<ServiceFace<GetStoriesByTokenRequestService>> CreateGetStoriesByTokenRequestService() const override;
  std::shared_ptr<ServiceFace<GetSkinAllRequestService>> CreateGetSkinAllRequestService() const override;
  std::shared_ptr<ServiceFace<GetFlagListRequestService>> CreateGetFlagListRequestService() const override;
  std::shared_ptr<ServiceFace<GetLendUnitsRequestService>> CreateGetLendUnitsRequestService() const override;
  std::shared_ptr<ServiceFace<UpdatePlayerNameRequestService>> CreateUpdatePlayerNameRequestService() const override;
  std::shared_ptr<ServiceFace<ReadStoryRequestService>> CreateReadStoryRequestService() const override;
  std::shared_ptr<ServiceFace<VisitHomeRequestService>> CreateVisitHomeRequestService() const override;
  std::shared_ptr<ServiceFace<CheckoffFlaggedReminderRequestService>> CreateCheckoffFlaggedReminderRequestService()
      const override;
  std::shared_ptr<ServiceFace<CheckoffRevisionedReminderRequestService>> CreateCheckoffRevisionedReminderRequestService()
      const override;
  std::shared_ptr<ServiceFace<SkipTutorialRequestService>> CreateSkipTutorialRequestService() const override;
  std::shared_ptr<ServiceFace<AppEndpointConfigRequestService>> CreateAppEndpointConfigRequestService() const override;
  std::shared_ptr<ServiceFace<GetAssetBundleVersionRequestService>> CreateGetAssetBundleVersionRequestService()
      const override;
  std::shared_ptr<ServiceFace<CheckMaintenanceRequestService>> CreateCheckMaintenanceRequestService() const override;
  std::shared_ptr<ServiceFace<CheckMicroMaintenanceRequestService>> CreateCheckMicroMaintenanceRequestService()
      const override;
  // The return type names the Android class directly, so code using this factory depends on the
  // Android SDK headers included above.
  std::shared_ptr<ServiceFace<AndroidZuvLoginRequestService>> CreateZuvLoginRequestService() const override;
  std::shared_ptr<ServiceFace<AndroidGetZuvNicknameRequestService>> CreateGetZuvNicknameRequestService() const override;
  // As there is no face in between, the definition has to give an AndroidPaymentRequestService or
  // a class derived from it.
  std::shared_ptr<AndroidPaymentRequestService> CreatePaymentRequestService() const override;
  std::shared_ptr<ServiceFace<HandshakeRequestService>> CreateHandshakeRequestService() const override;
  std::shared_ptr<ServiceFace<IssueClientCredentialRequestService>> CreateIssueClientCredentialRequestService()
      const override;
  std::shared_ptr<ServiceFace<LoginByClientCredentialRequestService>> CreateLoginByClientCredentialRequestService()
      const override;
  std::shared_ptr<ServiceFace<IssueDataLinkPasswordRequestService>> CreateIssueDataLinkPasswordRequestService()
      const override;
  std::shared_ptr<ServiceFace<ConfirmDataLinkPasswordRequestService>> CreateConfirmDataLinkPasswordRequestService()
      const override;
  std::shared_ptr<ServiceFace<ExecDataLinkPasswordRequestService>> CreateExecDataLinkPasswordRequestService() const override;
  std::shared_ptr<ServiceFace<GetPlayerRequestServiceForAccountDeletion>> CreateGetPlayerRequestServiceForAccountDeletion()
      const override;
  std::shared_ptr<ServiceFace<GetWalletsRequestServiceForAccountDeletion>> CreateGetWalletsRequestServiceForAccountDeletion()
      const override;
  std::shared_ptr<ServiceFace<GetPrefsRequestService>> CreateGetPrefsRequestService() const override;
  std::shared_ptr<ServiceFace<UpdatePrefsRequestService>> CreateUpdatePrefsRequestService() const override;
  // ---- shop, payment, social, battle logs and events
  std::shared_ptr<ServiceFace<::GetFollowFriendsRequestService>> CreateGetFollowFriendsRequestService() const override;
  std::shared_ptr<ServiceFace<::GetFollowFriendsByTokenRequestService>> CreateGetFollowFriendstByTokenRequestService()
      const override;
  std::shared_ptr<ServiceFace<::GetFollowerFriendsRequestService>> CreateGetFollowerFriendsRequestService() const override;
  std::shared_ptr<ServiceFace<::GetFollowerFriendsByTokenRequestService>> CreateGetFollowerFriendstByTokenRequestService()
      const override;
  std::shared_ptr<ServiceFace<::FollowFriendRequestService>> CreateFollowFriendRequestService() const override;
  std::shared_ptr<ServiceFace<::UnfollowFriendRequestService>> CreateUnfollowFriendtByTokenRequestService() const override;
  std::shared_ptr<ServiceFace<::GetRecommendedwFriendsRequestService>> CreateGetRecommendedFriendsRequestService()
      const override;
  std::shared_ptr<ServiceFace<::SearchFriendRequestService>> CreateSearchFriendRequestService() const override;
  std::shared_ptr<ServiceFace<::GetRentalUnitRequestService>> CreateGetRentalUnitsRequestService() const override;
  std::shared_ptr<ServiceFace<::UpdateLendUnitsRequestService>> CreateUpdateLendUnitsRequestService() const override;
  std::shared_ptr<ServiceFace<::UpdateSocialUserTextUpdateRequestService>> CreateUpdateSocialUserTextService()
      const override;
  std::shared_ptr<ServiceFace<::GetSocialSharedLogFeedRequestService>> CreateGetSocialSharedLogFeedRequestService()
      const override;
  std::shared_ptr<ServiceFace<::GetBattleLogAllRequestService>> CreateGetBattleLogAllRequestService() const override;
  std::shared_ptr<ServiceFace<::GetBattleLogRequestService>> CreateGetBattleLogRequestService() const override;
  std::shared_ptr<ServiceFace<::PutBattleLogRequestService>> CreatePutBattleLogRequestService() const override;
  std::shared_ptr<ServiceFace<::ShareBattleLogRequestService>> CreateShareBattleLogRequestService() const override;
  std::shared_ptr<ServiceFace<::UnshareBattleLogRequestService>> CreateUnshareBattleLogRequestService() const override;
  std::shared_ptr<ServiceFace<::LikeBattleLogRequestService>> CreateLikeBattleLogRequestService() const override;
  std::shared_ptr<ServiceFace<::ExchangeShopItemRequestService>> CreateExchangeShopItemRequestService() const override;
  std::shared_ptr<ServiceFace<::FinishPaymentRequestService>> CreateFinishPaymentRequestService() const override;
  std::shared_ptr<ServiceFace<::BeginPaymentRequestService>> CreateBeginPaymentRequestService() const override;
  std::shared_ptr<ServiceFace<::CancelPaymentRequestService>> CreateCancelPaymentRequestService() const override;
  // The bool is part of the signature. Without it this would be another method, and the class
  // would stay abstract.
  std::shared_ptr<ServiceFace<::ConfirmPaymentByAppStoreReceiptRequestService>>
  CreateConfirmPaymentByAppStoreReceiptRequestService(bool willIgnoreError) const override;
  // The argument must be passed on to the new service by the definition, because the factory has
  // no field to keep it in.
  std::shared_ptr<ServiceFace<::ConfirmPaymentByGooglePlayReceiptRequestService>>
  CreateConfirmPaymentByGooglePlayReceiptRequestService(bool willIgnoreError) const override;
  std::shared_ptr<ServiceFace<::GetIncompletePaymentRequestService>> CreateGetIncompletePaymentRequestService()
      const override;
  std::shared_ptr<ServiceFace<::GetVcrRecordListRequestService>> CreateGetVcrRecordsRequestService() const override;
  std::shared_ptr<ServiceFace<::GetVcrRecordListByTokenRequestService>> CreateGetVcrRecordsByTokenRequestService()
      const override;
  std::shared_ptr<ServiceFace<::GetSpecialFavorListRequestService>> CreateGetSpecialFavorListRequestService() const override;
  std::shared_ptr<ServiceFace<::GetZuvPremiumBenefitsRequestService>> CreateGetZuvPremiumBenefitsRequestService()
      const override;
  std::shared_ptr<ServiceFace<::GetBingoRecordRequestService>> CreateGetBingoRecordRequestService() const override;
  std::shared_ptr<ServiceFace<::LotteryBingoRequestService>> CreateLotteryBingoRequestService() const override;
  std::shared_ptr<ServiceFace<::OpenBingoNumberRequestService>> CreateOpenBingoNumberRequestService() const override;
  std::shared_ptr<ServiceFace<::ReceiveLineRewardRequestService>> CreateReceiveLineRewardRequestService() const override;
  std::shared_ptr<ServiceFace<::ReceiveCompleteRewardRequestService>> CreateReceiveCompleteRewardRequestService()
      const override;
  std::shared_ptr<ServiceFace<::ListBonusPassProgressionsRequestService>> CreateListBonusPassProgressionsRequestService()
      const override;
  std::shared_ptr<ServiceFace<::CheckoffBonusPassProgressionRequestService>>
  CreateCheckoffBonusPassProgressionRequestService() const override;
  std::shared_ptr<ServiceFace<::ReceiveBonusPassTierRewardRequestService>> CreateReceiveBonusPassTierRewardRequestService()
      const override;
  // The definition needs the same care with names as the declaration: inside the method body,
  // GetVotesCampaignRequestService without :: means this method, so creating the service there has
  // to name the class with ::.
  std::shared_ptr<ServiceFace<::GetVotesCampaignRequestService>> GetVotesCampaignRequestService() const override;
  std::shared_ptr<ServiceFace<::PostVoteRequestService>> PostVoteRequestService() const override;
  std::shared_ptr<ServiceFace<::GetVoteRankingRequestService>> GetVoteRankingRequestService() const override;
  std::shared_ptr<ServiceFace<::SubdueRaidRequestService>> CreateConfirmSubdueRaidProgressRequestService() const override;
  std::shared_ptr<ServiceFace<::ConfirmSealedCharaRequestService>> CreateConfirmSealedCharaRequestService() const override;
  std::shared_ptr<ServiceFace<::ModifySealedCharaRequestService>> CreateModifySealedCharaRequestService() const override;
  // A hand-out added to the interface must be added to this class as well. Otherwise the class
  // becomes abstract, and every place that creates a ServerRequestServiceFactory stops compiling.
  std::shared_ptr<ServiceFace<::ConfirmGrowCharaRequestService>> CreateConfirmGrowCharaRequestService() const override;
};
