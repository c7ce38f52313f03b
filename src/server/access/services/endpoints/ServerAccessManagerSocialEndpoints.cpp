// The typed endpoint methods of the social features: each takes a new service from the factory,
// builds its record from the caller's values and queues it.

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "server/access/services/endpoints/EndpointSupport.h"

using namespace pav::api;
using Handle = ServerAccessManager::Handle;
using ErrorCallback = ServerAccessManager::ErrorCallback;

using endpoints_detail::Factory;
using endpoints_detail::kFriendPageSize;
using endpoints_detail::kPageSize;
using endpoints_detail::Queue;

// ---- social features

Handle ServerAccessManager::GetLendUnits(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetLendUnitsRequestService(), std::make_shared<PavGetSocialRentalUnitsRequest>(),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::UpdateSocialUserText(const std::string& type, const std::string& text, OnBase onSuccess,
                                                 ErrorCallback onError) {
  return Queue(*this, Factory().CreateUpdateSocialUserTextService(),
               std::make_shared<PavUpdateSocialUserTextRequest>(type, text), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::UpdateLendUnits(const std::vector<int>& unitIds, OnBase onSuccess, ErrorCallback onError) {
  if (unitIds.size() < 3) {
    // Three slots are always sent; a shorter list is the caller's fault, answered like a failed request.
    const std::string text = "the lend units need three ids, got " + std::to_string(unitIds.size());
    engine::Debug::LogError(text);
    if (onError) onError(std::make_exception_ptr(std::invalid_argument(text)));
    return std::nullopt;
  }
  return Queue(*this, Factory().CreateUpdateLendUnitsRequestService(),
               std::make_shared<PavUpdateSocialRentalUnitsRequest>(
                   UpdateSocialRentalUnitsRequestRentalUnits{unitIds[0], unitIds[1], unitIds[2]}),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetRentalUnits(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetRentalUnitsRequestService(), std::make_shared<PavSelectRentalUnitsRequest>(),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetFollowFriends(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetFollowFriendsRequestService(),
               std::make_shared<PavGetSocialFollowListRequest>(kFriendPageSize), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetFollowFriendsByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetFollowFriendstByTokenRequestService(),
               std::make_shared<PavGetSocialFollowListContinueRequest>(seqToken), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetFollowerFriends(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetFollowerFriendsRequestService(),
               std::make_shared<PavGetSocialFollowerListRequest>(kFriendPageSize), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetFollowerFriendsByToken(const std::string& seqToken, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetFollowerFriendstByTokenRequestService(),
               std::make_shared<PavGetSocialFollowerListContinueRequest>(seqToken), std::move(onSuccess),
               std::move(onError));
}

Handle ServerAccessManager::FollowFriend(const std::string& playerCode, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateFollowFriendRequestService(),
               std::make_shared<PavEntrySocialFollowRequest>(playerCode), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::UnfollowFriend(const std::string& playerCode, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateUnfollowFriendtByTokenRequestService(),
               std::make_shared<PavDeleteSocialFollowRequest>(playerCode), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetRecommendedFriends(OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetRecommendedFriendsRequestService(),
               std::make_shared<PavSelectRecommendedSocialPlayerRequest>(), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::SearchFriend(const std::string& playerCode,
                                         OnSuccessOf<ServerData::FriendSearchResponseData> onSuccess,
                                         ErrorCallback onError) {
  return Queue(*this, Factory().CreateSearchFriendRequestService(),
               std::make_shared<PavSearchSocialPlayerByIdRequest>(playerCode), std::move(onSuccess), std::move(onError));
}
