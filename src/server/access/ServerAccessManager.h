#pragma once

#include <exception>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/tasks/Task.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/settings/ClientSettings.h"
#include "masterdata/messages/MessageData.h"
#include "server/access/IServerRequestService.h"
#include "server/access/ServerAccessTypes.h"
#include "server/access/services/GrowthEndpointTypes.h"
#include "server/access/sync/ResponseDataSynchronizer.h"
#include "server/api/transport/PavServerRequestService.h"
#include "server/records/client/BingoResponseData.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/PaymentRecords.h"
#include "server/records/client/PresentResponseData.h"
#include "server/records/client/QuestResponseData.h"
#include "server/records/client/ResponseDataBase.h"
#include "server/records/game/BattleLogRows.h"

class CheckMicroMaintenanceResponse;
class Prefs;
namespace ServerData {
class GetOptionKeyValueResponse;
class SetOptionKeyValueResponse;
}  // namespace ServerData

// Thrown into the error action of a queued request that was dropped before it ran (the queue
// was cleared, the day changed, or an earlier request failed with an answer).
class RequestDroppedException : public std::runtime_error {
 public:
  RequestDroppedException() : std::runtime_error("the request was dropped before it was sent") {}
};

// The only road from a screen to the game server: services are queued and run one at a time in
// the order they came, at most one starting per frame, under the connecting cover; failures end
// in resends, the maintenance, version and error dialogs, or a return to the title.
class ServerAccessManager : public SceneSingleton<ServerAccessManager> {
 public:
  using ErrorCallback = ServerAccess::ErrorCallback;

  struct RequestTask {
    RequestTask() = default;
    RequestTask(const RequestTask&) = delete;
    RequestTask& operator=(const RequestTask&) = delete;
    ~RequestTask() { CancelWithManager.Dispose(); }
    std::shared_ptr<IServerRequestService> Service;
    engine::TaskCompletionSource<void> Source;
    // The latest failure the task met (a retry that fails again replaces it); handed to a
    // request that replays a cached maintenance.
    std::exception_ptr Error;
    // The caller's error action, told when the task is dropped unsent.
    ErrorCallback CallerError;
    // Cancels this task's current send; a fresh one per send, also cancelled with the manager.
    engine::CancellationTokenSource Cancel;
    engine::CancellationRegistration CancelWithManager;
  };
  using TaskRef = std::shared_ptr<RequestTask>;

  static constexpr const char* UnitDeckSection = "unit_deck";
  static constexpr int DialogSortingOrder = 2921;
  static constexpr int DefaultTimeoutSeconds = 5;
  static constexpr float MaintenanceReplaySeconds = 30.f;
  static constexpr int ContinueCode = 10000001;
  static constexpr int CancelCode = 10001;
  static constexpr int MaintenanceCode = 90000001;
  static constexpr int ClientVersionCode = 90000009;
  static constexpr int AssetBundleVersionCode = 90000010;
  static constexpr int MicroMaintenanceCode = 90000012;
  // How often one request may be sent again on 10000001 before it takes the error road.
  static constexpr int MaxContinues = 5;
  static constexpr const char* UpdateUrl = "zuvsdk-velcoraqz://update";
  // Setting holding the game server's root address.
  static constexpr const char* ServerUrlSetting = ClientSettings::ServerApiBaseUrl;

  // Record types refused once the game day has changed.
  static const std::vector<std::type_index>& disallowedRequestTypesInDateChange();

  const std::string& URL() const { return m_url; }
  void SetURL(std::string url);
  void SetClient(std::shared_ptr<pav::api::IPavServerRequestService> client);
  const std::shared_ptr<pav::api::IPavServerRequestService>& Client() const { return m_client; }
  // Takes the address from the settings when none is set, and points the client at its API.
  engine::Task<void> Setup();

  bool IsConnecting() const { return !m_reservedTasks.empty() || !m_runningTasks.empty(); }
  engine::Task<void> Connecting();

  // Queues the service; none when a gate refused it. The handle completes when the task ends,
  // and as cancelled when it is dropped unsent.
  template <class TRequest, class TResponseData>
  std::optional<engine::Task<void>> Request(std::shared_ptr<IServerRequestServiceT<TRequest, TResponseData>> service,
                                            std::function<void(std::shared_ptr<TResponseData>)> onSuccess,
                                            ErrorCallback onError) {
    if (service == nullptr) return std::nullopt;
    TaskRef task = Admit(service, onError);
    if (task == nullptr) return std::nullopt;
    std::weak_ptr<RequestTask> weak = task;
    service->OnSuccess([this, weak, onSuccess](std::shared_ptr<TResponseData> response) {
      if (auto t = weak.lock()) {
        OnSuccess(t, [onSuccess, response] {
          if (onSuccess) onSuccess(response);
        });
      }
    });
    service->OnError([this, weak, onError](std::exception_ptr error) {
      if (auto t = weak.lock()) OnError(t, error, onError);
    });
    m_reservedTasks.push_front(task);
    return task->Source.Task();
  }

  // The client's identification text in the platform login.
  static constexpr const char* ZuvLoginClientText = "ua.hqw.hmmyt.y";
  // The platform login through the SDK in the RSA envelope, with the client's identification
  // text, the application's version and the held bundle version; installs the token and the
  // password.
  std::optional<engine::Task<void>> ZuvLogin(std::function<void(std::shared_ptr<ServerData::ResponseDataBase>)> onSuccess,
                                             ErrorCallback onError);
  // The player's platform nickname through the SDK's people query; the answer's meta data carries it.
  std::optional<engine::Task<void>> GetZuvNickname(
      std::function<void(std::shared_ptr<ServerData::ResponseDataBase>)> onSuccess, ErrorCallback onError);
  // A purchase with the platform's points: publish, procedure, the platform's dialog. onPublished
  // hears the payment's id as soon as the platform issued it, before the dialog opens.
  std::optional<engine::Task<void>> StartPayment(const std::string& skuId, const std::string& name, const std::string& desc,
                                                 std::int32_t price, std::int32_t quantity, const std::string& imageUrl,
                                                 std::function<void(std::shared_ptr<ServerData::PaymentResponse>)> onSuccess,
                                                 ErrorCallback onError,
                                                 std::function<void(const std::string&)> onPublished = nullptr);

  // ---- typed endpoint methods (defined in services/ServerAccessManager*Endpoints.cpp, one file per group)
  template <class T>
  using OnSuccessOf = ServerAccess::OnSuccessOf<T>;
  using OnBase = ServerAccess::OnBase;
  using Handle = ServerAccess::Handle;
  // growth and possessions, lottery, presents, missions, login bonus, board game, start-up and
  // account (defined in services/ServerAccessManager*Endpoints.cpp)
  Handle AppEndpointConfig(OnSuccessOf<ServerData::AppEndpointConfigResponse> onSuccess, ErrorCallback onError);
  Handle CheckMaintenance(const std::string& id, const std::string& password,
                          OnSuccessOf<ServerData::CheckMaintenanceResponse> onSuccess, ErrorCallback onError);
  Handle Handshake(std::int64_t tms, OnSuccessOf<ServerData::HandshakeResponse> onSuccess, ErrorCallback onError);
  Handle IssueClientCredential(const std::string& token, OnSuccessOf<ServerData::IssueClientCredentialResponse> onSuccess,
                               ErrorCallback onError);
  // id and password are those of the stored client credential.
  Handle LoginByClientCredential(const std::string& id, const std::string& password, const std::string& token,
                                 OnSuccessOf<ServerData::LoginByClientCredentialResponse> onSuccess, ErrorCallback onError);
  Handle GetAssetBundleVersion(OnSuccessOf<ServerData::GetAssetBundleVersionResponse> onSuccess, ErrorCallback onError,
                               bool ignoreError = false);
  Handle GetPlayerForAccountDeletion(OnBase onSuccess, ErrorCallback onError);
  Handle GetDeck(OnBase onSuccess, ErrorCallback onError);
  Handle UpdateTeam(const DeckData& deckData, OnBase onSuccess, ErrorCallback onError);
  Handle GetWalletsForAccountDeletion(OnSuccessOf<ServerData::GetWalletsResponseData> onSuccess, ErrorCallback onError);
  // storyId must be decimal digits; anything else throws std::invalid_argument before queueing.
  Handle ReadStory(int category, const std::string& storyId, int id, OnBase onSuccess, ErrorCallback onError);
  Handle GetLimitCounter(const std::vector<std::string>& rangeName, int perView, OnBase onSuccess, ErrorCallback onError);
  Handle GetLimitCounterByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError);
  Handle GetPeriod(const std::vector<std::string>& rangeName, OnBase onSuccess, ErrorCallback onError);
  Handle GetPeriodByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError);
  Handle GetFlagList(OnBase onSuccess, ErrorCallback onError);
  Handle UpdateReminder(int groupId, int id, int revision, OnBase onSuccess, ErrorCallback onError);
  Handle UpdateReminder(const RevisionReminderKey& key, int revision, OnBase onSuccess, ErrorCallback onError);
  Handle UpdateFlaggedReminder(int groupId, int id, OnBase onSuccess, ErrorCallback onError);
  Handle UpdateFlaggedReminder(const FlaggedReminderKey& key, OnBase onSuccess, ErrorCallback onError);
  Handle UpdatePlayerName(const std::string& name, OnBase onSuccess, ErrorCallback onError);
  Handle VisitlHome(OnBase onSuccess, ErrorCallback onError, bool ignoreError = false);
  Handle YieldFarmingResourcesRequest(int assumed_duration, OnSuccessOf<ServerData::YieldFarmingResponseData> onSuccess,
                                      ErrorCallback onError);
  Handle GetSkinAll(OnSuccessOf<ServerData::GetSkinAllResponseData> onSuccess, ErrorCallback onError);
  // preferences and profile texts (services/ServerAccessManagerAccountEndpoints.cpp)
  Handle GetPrefs(OnBase onSuccess, ErrorCallback onError);
  Handle UpdatePrefs(const Prefs& prefs, OnBase onSuccess, ErrorCallback onError, bool ignoreError = false,
                     bool displayConnecting = true);
  // The three below build older records that no request service can send: each logs the refusal,
  // hands it to onError and queues nothing.
  Handle UpdateSelfIntroduction(const std::string& selfIntroduction, OnBase onSuccess, ErrorCallback onError);
  Handle GetOptionKeyValue(OnSuccessOf<ServerData::GetOptionKeyValueResponse> onSuccess, ErrorCallback onError,
                           bool ignoreError = false);
  Handle SetOptionKeyValue(const std::string& bgm_volume, const std::string& bgm_mute, const std::string& se_volume,
                           const std::string& se_mute, const std::string& voice_volume, const std::string& voice_mute,
                           const std::string& env_volume, const std::string& env_mute,
                           OnSuccessOf<ServerData::SetOptionKeyValueResponse> onSuccess, ErrorCallback onError,
                           bool ignoreError = false);
  Handle IssueDataLinkPassword(const std::string& password,
                               OnSuccessOf<ServerData::IssueDataLinkPasswordResponseData> onSuccess, ErrorCallback onError);
  Handle ConfirmDataLinkPassword(const std::string& playerCode, const std::string& password,
                                 OnSuccessOf<ServerData::ConfirmDataLinkPasswordResponseData> onSuccess,
                                 ErrorCallback onError);
  Handle ExecDataLinkPassword(const std::string& playerCode, const std::string& password,
                              OnSuccessOf<ServerData::ExecDataLinkPasswordResponseData> onSuccess, ErrorCallback onError);

  Handle ReinforceUnit(int unitId, const std::vector<ServerData::ReinforceUnitMaterial>& materials,
                       OnSuccessOf<ServerData::ReinforceUnitResponseData> onSuccess, ErrorCallback onError);
  Handle ReinforceExSkill(int unitId, int slotNo, OnSuccessOf<ServerData::ReinforceUnitResponseData> onSuccess,
                          ErrorCallback onError);
  // itemList: (item id, quantity) pairs; none makes the weapon.
  Handle ReinforceUniqueWeapon(int unitInvId, const std::optional<std::vector<std::pair<int, int>>>& itemList,
                               OnSuccessOf<ServerData::ReinforceUniqueWeaponResponseData> onSuccess, ErrorCallback onError);
  // skillIndex counts from 0; the server counts slots from 1.
  Handle EquipExSkill(int instanceId, int skillIndex, OnSuccessOf<ServerData::EquipExSkillResponseData> onSuccess,
                      ErrorCallback onError);
  Handle EquipRentalUnitExSkill(int instanceId, int skillIndex, OnSuccessOf<ServerData::EquipExSkillResponseData> onSuccess,
                                ErrorCallback onError);
  Handle ClassChange(int unitId, OnSuccessOf<ServerData::ClassChangeResponseData> onSuccess, ErrorCallback onError);
  Handle UpdateAwakingAbility(int unitId, const std::vector<int>& slots,
                              OnSuccessOf<ServerData::UpdateAwakingAbilityResponseData> onSuccess, ErrorCallback onError);
  Handle UpdateUnitLock(const std::vector<int>& lockedUnitIds, const std::vector<int>& unlockedUnitIds,
                        OnSuccessOf<ServerData::UpdateUnitLockResponseData> onSuccess, ErrorCallback onError);
  Handle ExchangeAwakePoint(int shopId, int unitId, OnBase onSuccess, ErrorCallback onError);
  // slot counts from 0.
  Handle AttachSubSkill(int unitId, int slot, int subSkillId, OnSuccessOf<ServerData::UpdateSubSkillResponseData> onSuccess,
                        ErrorCallback onError);
  Handle DetachSubSkill(int unitId, int slot, OnSuccessOf<ServerData::UpdateSubSkillResponseData> onSuccess,
                        ErrorCallback onError);
  Handle SetEquipment(int unitId, int slot, int equipmentId, OnBase onSuccess, ErrorCallback onError);
  // unit_id is the unit's card id; the held unit of that card is sent.
  Handle EqipSkin(int unit_id, int skin_id, OnBase onSuccess, ErrorCallback onError);
  Handle SynthesizeSubSkill(int recipeId, const std::vector<int>& unitInvIdList, const std::vector<int>& wcSkillIdList,
                            const std::vector<std::optional<pav::api::SynthesizeWildcardSpecFromUnit>>& wcAltList,
                            OnSuccessOf<ServerData::SynthesizeSubSkillResponseData> onSuccess, ErrorCallback onError);
  Handle GetSubSkillProbabilities(const QuestData& questData,
                                  OnSuccessOf<ServerData::GetSubSkillProbabilitiesResponseData> onSuccess,
                                  ErrorCallback onError);
  Handle ReinforceBomExSkill(int bomId, OnSuccessOf<ServerData::ReinforceBomResponseData> onSuccess, ErrorCallback onError);
  Handle ReinforceBomPassiveSkill(int bomId, OnSuccessOf<ServerData::ReinforceBomResponseData> onSuccess,
                                  ErrorCallback onError);
  // saleItems: (resource id, amount) pairs.
  Handle SellItem(const std::vector<std::pair<std::string, int>>& saleItems, OnBase onSuccess, ErrorCallback onError);
  // A premium-currency wallet pays with coins; any other wallet is the item by its name.
  Handle RestoreStamina(const cWalletData& wallet, int count, OnBase onSuccess, ErrorCallback onError);

  Handle GetQuestMastersTeamList(int questId, OnSuccessOf<ServerData::GetQuestMastersTeamListResponseData> onSuccess,
                                 ErrorCallback onError);
  Handle GetMissions(int categoryId, OnSuccessOf<ServerData::GetMissionsResponseData> onSuccess, ErrorCallback onError);
  Handle ReceiveMissionRewards(const std::vector<int>& missionIds,
                               OnSuccessOf<ServerData::ReceiveMissionRewardsResponseData> onSuccess, ErrorCallback onError);
  Handle UpdateLoginBonus(OnSuccessOf<ServerData::UpdateLoginBonusResponseData> onSuccess, ErrorCallback onError);
  Handle ListLoginBonus(OnSuccessOf<ServerData::ListLoginBonusResponseData> onSuccess, ErrorCallback onError);
  Handle GetPresents(const std::string& boxName, int perView, int order,
                     OnSuccessOf<ServerData::GetPresentsResponseData> onSuccess, ErrorCallback onError);
  Handle GetPresentsByToken(const std::string& seqToken, OnSuccessOf<ServerData::GetPresentsResponseData> onSuccess,
                            ErrorCallback onError);
  Handle GetPresentHistory(const std::string& boxName, int perView, int order,
                           OnSuccessOf<ServerData::GetPresentsResponseData> onSuccess, ErrorCallback onError);
  Handle GetPresentHistoryByToken(const std::string& seqToken, OnSuccessOf<ServerData::GetPresentsResponseData> onSuccess,
                                  ErrorCallback onError);
  Handle OpenPresent(const std::string& boxName, int no, OnSuccessOf<ServerData::OpenPresentsResponseData> onSuccess,
                     ErrorCallback onError);
  Handle OpenPresents(const std::string& boxName, const std::vector<int>& numbers,
                      OnSuccessOf<ServerData::OpenPresentsResponseData> onSuccess, ErrorCallback onError);

  Handle GetGachaList(OnSuccessOf<ServerData::GetGachaListResponseData> onSuccess, ErrorCallback onError);
  Handle GetGachaStampRecordList(const std::vector<int>& stampIds,
                                 OnSuccessOf<ServerData::GetGachaStampRecordListResponseData> onSuccess,
                                 ErrorCallback onError);
  Handle GetGachaProbabilities(const std::string& gachaId, bool useAlternativeTable,
                               OnSuccessOf<ServerData::GetGachaProbabilitiesResponseData> onSuccess, ErrorCallback onError);
  Handle DrawGacha(const std::string& gachaId, int count, OnSuccessOf<ServerData::DrawGachaResponseData> onSuccess,
                   ErrorCallback onError);
  Handle GetGachaHistory(OnSuccessOf<ServerData::GetGachaHistoryResponseData> onSuccess, ErrorCallback onError);
  Handle OpenLootBox(pav::api::OpenLootBoxSourceEnum::EnumSource enumSource, const std::string& lootBoxGachaId, int inboxNo,
                     int exec_num, OnSuccessOf<ServerData::DrawGachaResponseData> onSuccess, ErrorCallback onError);
  Handle FinishPaymentGacha(const std::string& paymentId, OnSuccessOf<ServerData::DrawGachaResponseData> onSuccess,
                            ErrorCallback onError, bool ignoreError = false);
  // No range names ask for the lottery counters.
  Handle GetGachaState(const std::optional<std::vector<std::string>>& rangeName, int perView, OnBase onSuccess,
                       ErrorCallback onError);
  Handle GetGachaStateByToken(const std::string& sequenceToken, OnBase onSuccess, ErrorCallback onError);

  Handle StartSugorokuGame(int stageId, const std::string& stageVer, int gameLv, int charaId,
                           OnSuccessOf<ServerData::StartSugorokuGameResponseData> onSuccess, ErrorCallback onError);
  Handle QuerySugorokuSuspendedSession(OnSuccessOf<ServerData::QuerySugorokuSuspendedSessionResponseData> onSuccess,
                                       ErrorCallback onError);
  Handle SelectSugorokuItemInGame(const std::string& txid, const std::string& itemName,
                                  OnSuccessOf<ServerData::SelectSugorokuItemInGameResponseData> onSuccess,
                                  ErrorCallback onError);
  Handle SaveSugorokuBattleDeck(const std::string& txid, const DeckData& deckData,
                                OnSuccessOf<ServerData::SaveSugorokuBattleDeckResponseData> onSuccess,
                                ErrorCallback onError);
  Handle ExecSugorokuIngameTurn(const std::string& txid, const std::optional<std::string>& selectedItem, int selectBranche,
                                OnSuccessOf<ServerData::ExecSugorokuIngameTurnResponseData> onSuccess,
                                ErrorCallback onError);
  Handle SelectSugorokuBranch(const std::string& txid, int selectBranche, bool displayConnecting,
                              OnSuccessOf<ServerData::ExecSugorokuIngameTurnResponseData> onSuccess, ErrorCallback onError);
  Handle EndSugorokuIngameTurn(const std::string& txid, OnSuccessOf<ServerData::EndSugorokuIngameTurnResponseData> onSuccess,
                               ErrorCallback onError);
  // evaluation above 0 reports a won battle.
  Handle EndSugorokuIngameBattle(const std::string& txid, int evaluation, const std::vector<int>& usedUnits,
                                 OnSuccessOf<ServerData::EndSugorokuIngameBattleResponseData> onSuccess,
                                 ErrorCallback onError);
  Handle EndSugorokuGame(const std::string& txid, OnSuccessOf<ServerData::EndSugorokuGameResponseData> onSuccess,
                         ErrorCallback onError);

  Handle InitializePlayer(OnBase onSuccess, ErrorCallback onError);
  // Which areas are under partial maintenance (defined beside its service).
  Handle CheckMicroMaintenance(OnSuccessOf<CheckMicroMaintenanceResponse> onSuccess, ErrorCallback onError);
  Handle GetPlayer(OnBase onSuccess, ErrorCallback onError);
  Handle GetUnits(OnSuccessOf<ServerData::GetUnitsResponseData> onSuccess, ErrorCallback onError);
  Handle GetBoms(OnBase onSuccess, ErrorCallback onError);
  Handle GetTeams(OnBase onSuccess, ErrorCallback onError);
  Handle GetWallets(OnSuccessOf<ServerData::GetWalletsResponseData> onSuccess, ErrorCallback onError);
  Handle GetItems(OnBase onSuccess, ErrorCallback onError);
  Handle GetItemsByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError);
  Handle GetStories(int category, OnBase onSuccess, ErrorCallback onError);
  Handle GetStoriesByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError);
  Handle GetQuests(int category, int chapter, int perView, OnSuccessOf<ServerData::GetQuestsResponseData> onSuccess,
                   ErrorCallback onError);
  Handle GetQuestsByToken(const std::string& seqToken, OnSuccessOf<ServerData::GetQuestsResponseData> onSuccess,
                          ErrorCallback onError);
  Handle StartQuest(int questId, int deckNo, const std::optional<std::string>& lentalUnitOwnerCode, int rMode,
                    OnSuccessOf<ServerData::StartQuestResponseData> onSuccess, ErrorCallback onError,
                    std::optional<std::vector<int>> trainingMenu = std::nullopt);
  // result: "COMPLETE", "FAILURE" or empty for a phase that is neither.
  Handle FinishQuest(const std::string& txid, const std::string& result, int rank, int ecScore,
                     const std::vector<int>& dropIds, OnSuccessOf<ServerData::FinishQuestResponseData> onSuccess,
                     ErrorCallback onError);
  Handle SkipQuest(int questId, int deckNo, int count, OnSuccessOf<ServerData::SkipQuestResponseData> onSuccess,
                   ErrorCallback onError);
  Handle SkipTutorial(OnBase onSuccess, ErrorCallback onError);

  // ---- shop, payment, social, battle logs and events (services/ServerAccessManagerSocialEndpoints.cpp)
  Handle ExchangeShopItem(int shopItemId, int count, OnSuccessOf<ServerData::ExchangeShopItemResponseData> onSuccess,
                          ErrorCallback onError);
  Handle GetShopSpecialFavors(OnSuccessOf<ServerData::GetSpecialFavorListResponseData> onSuccess, ErrorCallback onError);
  Handle GetShopSpecialFavorState(OnBase onSuccess, ErrorCallback onError);
  Handle GetShopSpecialFavorStateByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError);
  Handle GetShopPurchasedCount(OnBase onSuccess, ErrorCallback onError);
  Handle GetShopPurchasedCountByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError);
  Handle GetShopPeriod(OnBase onSuccess, ErrorCallback onError);
  Handle GetShopPeriodByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError);
  Handle FinishPayment(const std::string& paymentId, bool ignoreError, OnBase onSuccess, ErrorCallback onError);
  // The grant of a payment id kept from an earlier run: the server's answer that it has no paid
  // payment of that id (404) is an answer here, not a failure, and goes to onNoPaidPayment.
  Handle FinishKeptPayment(const std::string& paymentId, OnBase onGranted, std::function<void()> onNoPaidPayment,
                           ErrorCallback onError);
  Handle GetIncompletePayments(OnSuccessOf<ServerData::GetIncompletePaymentResponse> onSuccess, ErrorCallback onError);
  Handle BeginPayment(const std::string& skuId, OnBase onSuccess, ErrorCallback onError);
  Handle CancelPayment(const std::string& skuId, OnBase onSuccess, ErrorCallback onError);
  Handle ConfirmPaymentByAppStore(const std::string& receipt, const std::string& skuId, bool willIgnoreError,
                                  OnSuccessOf<ServerData::ConfirmPaymentByAppStoreReceiptResponse> onSuccess,
                                  ErrorCallback onError);
  Handle ConfirmPaymentByGooglePlay(const std::string& receipt, const std::string& signature, const std::string& skuId,
                                    bool willIgnoreError,
                                    OnSuccessOf<ServerData::ConfirmPaymentByGooglePlayReceiptResponse> onSuccess,
                                    ErrorCallback onError);
  Handle GetVcrRecord(OnSuccessOf<ServerData::GetVcrRecordListResponseData> onSuccess, ErrorCallback onError);
  Handle GetVcrRecordByToken(const std::string& seqToken, OnSuccessOf<ServerData::GetVcrRecordListResponseData> onSuccess,
                             ErrorCallback onError);

  Handle GetLendUnits(OnBase onSuccess, ErrorCallback onError);
  // The first three ids fill lend slots 1 to 3; fewer than three is refused.
  Handle UpdateLendUnits(const std::vector<int>& unitIds, OnBase onSuccess, ErrorCallback onError);
  Handle GetRentalUnits(OnBase onSuccess, ErrorCallback onError);
  Handle GetFollowFriends(OnBase onSuccess, ErrorCallback onError);
  Handle GetFollowFriendsByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError);
  Handle GetFollowerFriends(OnBase onSuccess, ErrorCallback onError);
  Handle GetFollowerFriendsByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError);
  Handle FollowFriend(const std::string& playerCode, OnBase onSuccess, ErrorCallback onError);
  Handle UnfollowFriend(const std::string& playerCode, OnBase onSuccess, ErrorCallback onError);
  Handle GetRecommendedFriends(OnBase onSuccess, ErrorCallback onError);
  Handle SearchFriend(const std::string& playerCode, OnSuccessOf<ServerData::FriendSearchResponseData> onSuccess,
                      ErrorCallback onError);
  Handle GetBattleLogInfoAll(OnSuccessOf<ServerData::GetBattleLogAllResponseData> onSuccess, ErrorCallback onError);
  Handle GetBattleLogUrl(const std::string& logFileName, OnSuccessOf<ServerData::GetBattleLogResponseData> onSuccess,
                         ErrorCallback onError);
  // Downloads a stored battle record outside the queue: https on the hosts of the setting
  // BattleLogHostsSetting only (plain http only on loopback), size-capped and timed, no token.
  Handle GetBattleLogData(const std::string& url, std::function<void(const std::string&)> onSuccess, ErrorCallback onError);
  Handle GetGetSocialSharedLogFeed(OnSuccessOf<ServerData::GetSocialSharedLogFeedResponseData> onSuccess,
                                   ErrorCallback onError);
  Handle ShareBattleLog(const std::string& fileName, bool isFriendOnly, const std::optional<std::string>& comment,
                        OnBase onSuccess, ErrorCallback onError);
  Handle UnshareBattleLog(const std::string& fileName, OnBase onSuccess, ErrorCallback onError);
  Handle PutBattleLog(int questId, const std::string& result, int rating, int defeat, int defeatMax,
                      const std::string& logData, const std::string& teamLogKey,
                      OnSuccessOf<ServerData::PutBattleLogResponseData> onSuccess, ErrorCallback onError);
  // Sent in batches of at most 100 entries; only the last batch calls back.
  Handle LikeBattleLog(const std::vector<pav::api::LikeBattleLog>& likeBattleLog,
                       OnSuccessOf<ServerData::LikeBattleLogResponseData> onSuccess, ErrorCallback onError);

  Handle GetSessionBingoCampaign(OnSuccessOf<ServerData::BingoCampaignResponseData> onSuccess, ErrorCallback onError);
  Handle LotteryBingoCampaign(int bingoId, int execNum, OnSuccessOf<ServerData::BingoLotteryResponseData> onSuccess,
                              ErrorCallback onError);
  Handle OpenBingoBorad(int bingoId, int target_index, OnSuccessOf<ServerData::BingoOpenNumberResponseData> onSuccess,
                        ErrorCallback onError);
  Handle ReceiveLineReward(int bingoId, const std::string& lineType, int lineIndex,
                           OnSuccessOf<ServerData::ReceiveBingoRewardResponseData> onSuccess, ErrorCallback onError);
  Handle ReceiveCompleteReward(int bingoId, OnSuccessOf<ServerData::ReceiveBingoRewardResponseData> onSuccess,
                               ErrorCallback onError);
  Handle CheckoffBonusPassProgression(int passId, int tier,
                                      OnSuccessOf<ServerData::CheckoffBonusPassProgressionResponseData> onSuccess,
                                      ErrorCallback onError);
  // After the screen's callback the bonus-pass state takes the answer's progressions.
  Handle ListBonusPassProgressions(OnSuccessOf<ServerData::ListBonusPassProgressionsResponseData> onSuccess,
                                   ErrorCallback onError);
  Handle ReceiveBonusPassTierReward(int passId, OnSuccessOf<ServerData::ReceiveBonusPassTierRewardResponseData> onSuccess,
                                    ErrorCallback onError);
  Handle GetVotesCampaign(int campaignId, int roundNo, OnSuccessOf<ServerData::GetVotesCampaignResponseData> onSuccess,
                          ErrorCallback onError);
  Handle PostVote(int campaignId, int roundNo, const std::vector<std::string>& choices,
                  OnSuccessOf<ServerData::PostVoteResponseData> onSuccess, ErrorCallback onError);
  // Before the screen's callback the vote state takes the answer's ranking.
  Handle GetVoteRanking(int campaignId, int roundNo, OnSuccessOf<ServerData::GetVoteRankingResponseData> onSuccess,
                        ErrorCallback onError);
  // type is a wire key: "player.name" or "player.bio".
  Handle UpdateSocialUserText(const std::string& type, const std::string& text, OnBase onSuccess, ErrorCallback onError);
  Handle GetZuvPremiumBenefits(OnSuccessOf<ServerData::GetZuvPremiumBenefitsResponseResponseData> onSuccess,
                               ErrorCallback onError);
  Handle ConfirmGrowChara(int eventId, OnSuccessOf<ServerData::ConfirmGrowCharaResponseData> onSuccess,
                          ErrorCallback onError);
  Handle ConfirmSealedChara(int eventId, OnSuccessOf<ServerData::ConfirmSealedCharaResponseData> onSuccess,
                            ErrorCallback onError);
  // modList holds (type, number) pairs in order; number 0 clears the type's selection.
  Handle ModifySealedChara(int eventId, const std::vector<std::pair<int, int>>& modList,
                           OnSuccessOf<ServerData::ModifySealedCharaResponseData> onSuccess, ErrorCallback onError);
  Handle ReceiveEveryoneKillEventData(const std::string& scene, int eventId,
                                      OnSuccessOf<ServerData::SubdueRaidResponseData> onSuccess, ErrorCallback onError);
  // Setting listing the hosts battle records may be downloaded from.
  static constexpr const char* BattleLogHostsSetting = ClientSettings::ServerBattleLogHosts;
  static constexpr std::int64_t BattleLogMaxBytes = 8 * 1024 * 1024;
  static constexpr int BattleLogTimeoutSeconds = 20;

  // Ends the running task, cancelling its send so that a late answer reaches nobody, and drops
  // every waiting one.
  void ClearTasks();

  static std::string GetProvider() { return "zuv"; }
  static std::string GetClientVariation() { return "unknown"; }

  // The reactions of the error road.
  void OnError(const TaskRef& task, std::exception_ptr error, const ErrorCallback& onError);
  void OnMaintenance(const TaskRef& task);
  void CacheErrorTask(const TaskRef& task);
  void OnClientVersionChange(const TaskRef& task);
  void OnAssetBundleVersionChange(const TaskRef& task);
  void OnMicroMaintenance(const TaskRef& task);
  void OnConnectionError(const TaskRef& task);
  void OnDateChanged();

  void OpenMessageDialog(const MessageData& message, std::function<void()> callback);
  void OpenMaintenanceDialog(const MessageData& message, std::function<void()> onOk);
  void OpenErrorDialog(const MessageData& message, std::function<void()> onRetry, std::function<void()> onGoToTitle);

  bool IsDateChanged() const;
  std::size_t WaitingCount() const { return m_reservedTasks.size(); }
  std::size_t RunningCount() const { return m_runningTasks.size(); }
  bool IsCachedError(std::type_index type) const { return m_errorTaskCache.count(type) != 0; }

 protected:
  void Update() override;
  void ActDestroy() override;

 private:
  TaskRef Admit(const std::shared_ptr<IServerRequestService>& service, const ErrorCallback& onError);
  void StartTask(const TaskRef& task);
  void EndTask(const TaskRef& task);
  void Continue(const TaskRef& task);
  void Retry(const TaskRef& task);
  void Requeue(const TaskRef& task);
  void OnSuccess(const TaskRef& task, std::function<void()> callScreen);
  bool RemoveRunning(const TaskRef& task);
  void DropWaitingTasks();
  // A fresh token for the task's next send, cancelled by the task or with the manager.
  engine::CancellationToken Token(RequestTask& task);
  static std::type_index RecordType(const IServerRequestService& service);

  std::shared_ptr<pav::api::IPavServerRequestService> m_client;
  std::list<TaskRef> m_reservedTasks;
  std::vector<TaskRef> m_runningTasks;
  std::map<std::type_index, TaskRef> m_errorTaskCache;
  std::map<const RequestTask*, int> m_continues;
  std::shared_ptr<std::function<void()>> m_versionDialogAction;
  std::string m_url;
};
