// The typed endpoint methods of start-up, authentication, the player and the account load.

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "account/states/missions/FlaggedReminderState.h"
#include "account/states/missions/RevisionReminder.h"
#include "foundation/core/cConstData.h"
#include "server/access/services/endpoints/EndpointSupport.h"

using namespace pav::api;
using namespace endpoints_detail;

namespace {

// A story id is decimal digits only.
std::int32_t StoryIdOf(const std::string& storyId) {
  std::int32_t value = 0;
  const char* end = storyId.data() + storyId.size();
  const bool digitsOnly =
      !storyId.empty() && std::all_of(storyId.begin(), storyId.end(), [](char c) { return c >= '0' && c <= '9'; });
  auto [ptr, ec] = std::from_chars(storyId.data(), end, value);
  if (!digitsOnly || ec != std::errc{} || ptr != end) {
    throw std::invalid_argument("the story id \"" + storyId + "\" is not a decimal number");
  }
  return value;
}

}  // namespace

using M = ServerAccessManager;

// ---- start-up and authentication

M::Handle M::AppEndpointConfig(OnSuccessOf<ServerData::AppEndpointConfigResponse> onSuccess, ErrorCallback onError) {
  // The answer's endpoint address is kept in the holder only; nothing switches to it.
  return Request(With(Factory().CreateAppEndpointConfigRequestService(),
                      std::make_shared<PavAppEndpointConfigRequest>(GetProvider(), AppVersion())),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::CheckMaintenance(const std::string& id, const std::string& password,
                              OnSuccessOf<ServerData::CheckMaintenanceResponse> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateCheckMaintenanceRequestService(),
                      std::make_shared<PavCheckMaintenanceRequest>(GetProvider(), id, password)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::Handshake(std::int64_t tms, OnSuccessOf<ServerData::HandshakeResponse> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateHandshakeRequestService(), std::make_shared<PavHandshakeRequest>(tms)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::IssueClientCredential(const std::string& token,
                                   OnSuccessOf<ServerData::IssueClientCredentialResponse> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateIssueClientCredentialRequestService(),
                      std::make_shared<PavIssueClientCredentialRequest>(GetProvider(), token)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::LoginByClientCredential(const std::string& id, const std::string& password, const std::string& token,
                                     OnSuccessOf<ServerData::LoginByClientCredentialResponse> onSuccess,
                                     ErrorCallback onError) {
  auto record = std::make_shared<PavLoginByClientCredentialRequest>(GetProvider(), id, password, GetClientVariation(),
                                                                    AppVersion(), cConstData::AbVer(), token);
  return Request(With(Factory().CreateLoginByClientCredentialRequestService(), std::move(record)), std::move(onSuccess),
                 std::move(onError));
}

M::Handle M::GetAssetBundleVersion(OnSuccessOf<ServerData::GetAssetBundleVersionResponse> onSuccess, ErrorCallback onError,
                                   bool ignoreError) {
  auto record = std::make_shared<PavAssetBundleVersionRequest>(AppVersion(), GetProvider());
  record->SetTimeout(DefaultTimeoutSeconds);
  auto service = With(Factory().CreateGetAssetBundleVersionRequestService(), std::move(record));
  service->SetIgnoreError(ignoreError);
  return Request(service, std::move(onSuccess), std::move(onError));
}

// ---- player, account load and small account writes

M::Handle M::GetPlayerForAccountDeletion(OnBase onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateGetPlayerRequestServiceForAccountDeletion(),
                      std::make_shared<PavGetPlayerRequest>(GetPlayerRequestBody{{"experience"}})),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::GetDeck(OnBase onSuccess, ErrorCallback onError) { return GetTeams(std::move(onSuccess), std::move(onError)); }

M::Handle M::UpdateTeam(const DeckData& deckData, OnBase onSuccess, ErrorCallback onError) {
  auto slots = DeckSlotsOf(deckData);
  Composition composition{kDeckSection, deckData.DeckNum(), deckData.DeckName(), std::move(slots.slots),
                          std::move(slots.exdata)};
  return Request(With(Factory().CreateUpdateTeamRequestService(),
                      std::make_shared<PavUpdateCompositionRequest>(std::move(composition))),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::GetWalletsForAccountDeletion(OnSuccessOf<ServerData::GetWalletsResponseData> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateGetWalletsRequestServiceForAccountDeletion(),
                      std::make_shared<PavGetWalletAllRequest>(ApiEmptyBody{})),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::ReadStory(int category, const std::string& storyId, int id, OnBase onSuccess, ErrorCallback onError) {
  auto record = std::make_shared<PavReadStoryRequest>(category, StoryIdOf(storyId), id);
  return Request(With(Factory().CreateReadStoryRequestService(), std::move(record)), std::move(onSuccess),
                 std::move(onError));
}

M::Handle M::GetLimitCounter(const std::vector<std::string>& rangeName, int perView, OnBase onSuccess,
                             ErrorCallback onError) {
  return Request(With(Factory().CreateGetLimitCountersRequestService(),
                      std::make_shared<PavGetLimitCounterListSeqStartRequest>(rangeName, perView)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::GetLimitCounterByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateGetLimitCountersByTokenRequestService(),
                      std::make_shared<PavGetLimitCounterListSeqContinueRequest>(seqToken)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::GetPeriod(const std::vector<std::string>& rangeName, OnBase onSuccess, ErrorCallback onError) {
  return Request(
      With(Factory().CreateGetPeriodRequestService(), std::make_shared<PavGetPeriodInfoListSeqStartRequest>(rangeName, 100)),
      std::move(onSuccess), std::move(onError));
}

M::Handle M::GetPeriodByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateGetPeriodByTokenRequestService(),
                      std::make_shared<PavGetPeriodInfoListSeqContinueRequest>(seqToken)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::GetFlagList(OnBase onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateGetFlagListRequestService(), std::make_shared<PavGetFlagListRequest>(ApiEmptyBody{})),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::UpdateReminder(int groupId, int id, int revision, OnBase onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateCheckoffRevisionedReminderRequestService(),
                      std::make_shared<PavCheckoffRevisionedReminderRequest>(groupId, id, revision)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::UpdateReminder(const RevisionReminderKey& key, int revision, OnBase onSuccess, ErrorCallback onError) {
  return UpdateReminder(static_cast<int>(key.GroupType), key.Id, revision, std::move(onSuccess), std::move(onError));
}

M::Handle M::UpdateFlaggedReminder(int groupId, int id, OnBase onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateCheckoffFlaggedReminderRequestService(),
                      std::make_shared<PavCheckoffFlaggedReminderRequest>(groupId, id)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::UpdateFlaggedReminder(const FlaggedReminderKey& key, OnBase onSuccess, ErrorCallback onError) {
  return UpdateFlaggedReminder(static_cast<int>(key.GroupType), key.Id, std::move(onSuccess), std::move(onError));
}

M::Handle M::UpdatePlayerName(const std::string& name, OnBase onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateUpdatePlayerNameRequestService(), std::make_shared<PavSetNicknameRequest>(name)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::VisitlHome(OnBase onSuccess, ErrorCallback onError, bool ignoreError) {
  auto service = With(Factory().CreateVisitHomeRequestService(), std::make_shared<PavVisitHomeRequest>(ApiEmptyBody{}));
  service->SetIgnoreError(ignoreError);
  return Request(service, std::move(onSuccess), std::move(onError));
}

M::Handle M::YieldFarmingResourcesRequest(int assumed_duration, OnSuccessOf<ServerData::YieldFarmingResponseData> onSuccess,
                                          ErrorCallback onError) {
  return Request(With(Factory().GetYieldFarmingRequestService(),
                      std::make_shared<PavYieldFarmingResourcesRequest>("basic", assumed_duration)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::GetSkinAll(OnSuccessOf<ServerData::GetSkinAllResponseData> onSuccess, ErrorCallback onError) {
  return Request(With(Factory().CreateGetSkinAllRequestService(), std::make_shared<PavGetSkinAllRequest>(ApiEmptyBody{})),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::IssueDataLinkPassword(const std::string& password,
                                   OnSuccessOf<ServerData::IssueDataLinkPasswordResponseData> onSuccess,
                                   ErrorCallback onError) {
  return Request(With(Factory().CreateIssueDataLinkPasswordRequestService(),
                      std::make_shared<PavIssueDataLinkPasswordRequest>(password)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::ConfirmDataLinkPassword(const std::string& playerCode, const std::string& password,
                                     OnSuccessOf<ServerData::ConfirmDataLinkPasswordResponseData> onSuccess,
                                     ErrorCallback onError) {
  return Request(With(Factory().CreateConfirmDataLinkPasswordRequestService(),
                      std::make_shared<PavConfirmDataLinkPasswordRequest>(playerCode, password)),
                 std::move(onSuccess), std::move(onError));
}

M::Handle M::ExecDataLinkPassword(const std::string& playerCode, const std::string& password,
                                  OnSuccessOf<ServerData::ExecDataLinkPasswordResponseData> onSuccess,
                                  ErrorCallback onError) {
  return Request(With(Factory().CreateExecDataLinkPasswordRequestService(),
                      std::make_shared<PavExecDataLinkPasswordRequest>(playerCode, password)),
                 std::move(onSuccess), std::move(onError));
}
