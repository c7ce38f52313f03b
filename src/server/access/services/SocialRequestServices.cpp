/*
 * Reads the answers of the friend, rental and battle-log services into their holders, and builds
 * those services for the factory. Each override runs the base step, then looks for its own 200
 * record and returns if there is none. Player lists go through ServerResponseExtension, which
 * turns the received records into a FriendState or a single Friend, while battle-log fields are
 * copied over as they are. The four follow and follower pages share one template and are stricter
 * than the rest: without data they throw, where the other services return and leave the holder as
 * it was.
 */
#include "server/access/services/SocialRequestServices.h"

#include "server/access/services/AnswerOf.h"
#include "server/access/services/ServerRequestServiceFactory.h"
#include "server/access/sync/ServerResponseExtension.h"

using services_detail::AnswerOf;
using services_detail::Required;

namespace {

// A friend list page: the friends and the token of the next page.
template <class Answer>
void TakeFriendPage(const pav::api::IResponsePva* response, ServerData::ResponseDataBase& holder) {
  // A refused or null response gives null here and is no error; the throwing checks below apply
  // only to a real 200 answer.
  const auto* answer = AnswerOf<Answer>(response);
  if (answer == nullptr) return;
  // An absent data member throws here, so a broken page cannot pass for an empty friend list.
  const auto& data = Required(answer->data, "data in the friend list");
  // The false becomes IsRecommended on each friend; only the recommendation service passes true.
  holder.friendState =
      ServerResponseExtension::ToFriendState(Required(data.items, "items of the friend list"), false, nullptr);
  // Set last, so an answer that throws above never leaves a token without its friends.
  holder.sequenceToken = data.sequence_token;
}

}  // namespace

// First page of the players being followed. The by-token version below differs only in its answer
// type, as do the two follower services.
void GetFollowFriendsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeFriendPage<pav::api::GetSocialFollowListResponse200>(response, *ResponseData);
}

// The continuing page replaces friendState in its own holder; joining it to earlier pages is left
// to the caller.
void GetFollowFriendsByTokenRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeFriendPage<pav::api::GetSocialFollowListContinueResponse200>(response, *ResponseData);
}

void GetFollowerFriendsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeFriendPage<pav::api::GetSocialFollowerListResponse200>(response, *ResponseData);
}

void GetFollowerFriendsByTokenRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeFriendPage<pav::api::GetSocialFollowerListContinueResponse200>(response, *ResponseData);
}

// Gives a state with just the followed player, not the whole follow list, so a caller must not
// take it for the complete list.
void FollowFriendRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::EntrySocialFollowResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // ToFriendState takes a list, so the single record is wrapped in a vector of one.
  ResponseData->friendState = ServerResponseExtension::ToFriendState(
      std::vector<pav::api::SocialPlayerInfo>{answer->data->latest_data}, false, nullptr);
}

// Leaves friend_ null when nobody was found, so callers must test it before use.
void SearchFriendRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::SearchSocialPlayerByIdResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // An answer without a found player reads as a record without a code: nobody was found.
  const auto& found = answer->data->found_data;
  // The player code is the sign of a real record: for data of {} the found record has an empty
  // code, and going on would create a friend with no identity.
  if (found.profile.player_code.empty()) return;
  // The found record also carries lend slots as JSON text; a slot that does not parse as a unit
  // makes this throw and fails the answer.
  ResponseData->friend_ = ServerResponseExtension::ToFriend(&found, false);
}

// Reads the list from players, not items, and takes no sequence token, since this answer is not
// paged here.
void GetRecommendedwFriendsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::SelectRecommendedSocialPlayerResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // The true marks all of these players as recommended, which sets them apart from the follow and
  // follower lists.
  ResponseData->friendState = ServerResponseExtension::ToFriendState(answer->data->players, true, nullptr);
}

void GetRentalUnitRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::SelectRentalUnitsResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  const auto& data = *answer->data;
  // This overload groups the units by player code. Units of B, X, B with only B among the owners
  // give two friends: B with two units and its listed rank, and X with rank 1. An owner without a
  // matching text makes it throw, so owners and texts have to arrive together.
  ResponseData->friendState =
      ServerResponseExtension::ToFriendState(data.rental_units, data.rental_owners, data.owner_texts, nullptr);
}

// The three lists are copied without Required checks. An empty list of likes stays an empty list,
// which callers can tell from one that was never set.
void GetSocialSharedLogFeedRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetSocialSharedLogFeedResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->battleLogs = answer->data->battle_logs;
  ResponseData->sharedLogProfs = answer->data->shared_log_profs;
  ResponseData->listOfLikes = answer->data->list_of_likes;
}

// Same as the feed but without likes, as this holder is given none.
void GetBattleLogAllRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetBattleLogAllResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->battleLogs = answer->data->battle_logs;
  ResponseData->sharedLogProfs = answer->data->shared_log_profs;
}

void GetBattleLogRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetBattleLogResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // Hands over only the address of the log; the log itself is not loaded here.
  ResponseData->logUrl = answer->data->log_url;
}

void PutBattleLogRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::PutBattleLogResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // The name comes from the server's answer, so the caller learns it only after the upload has
  // been answered.
  ResponseData->logFileName = answer->data->log_file_name;
}

// ---- factory hand-outs of this group
std::shared_ptr<ServiceFace<::GetFollowFriendsRequestService>>
ServerRequestServiceFactory::CreateGetFollowFriendsRequestService() const {
  // This and the functions below return a new service each time and hold on to nothing, so one
  // service's answer cannot mix with another's.
  return std::make_shared<::GetFollowFriendsRequestService>();
}
std::shared_ptr<ServiceFace<::GetFollowFriendsByTokenRequestService>>
ServerRequestServiceFactory::CreateGetFollowFriendstByTokenRequestService() const {
  return std::make_shared<::GetFollowFriendsByTokenRequestService>();
}
std::shared_ptr<ServiceFace<::GetFollowerFriendsRequestService>>
ServerRequestServiceFactory::CreateGetFollowerFriendsRequestService() const {
  return std::make_shared<::GetFollowerFriendsRequestService>();
}
std::shared_ptr<ServiceFace<::GetFollowerFriendsByTokenRequestService>>
ServerRequestServiceFactory::CreateGetFollowerFriendstByTokenRequestService() const {
  return std::make_shared<::GetFollowerFriendsByTokenRequestService>();
}
std::shared_ptr<ServiceFace<::FollowFriendRequestService>> ServerRequestServiceFactory::CreateFollowFriendRequestService()
    const {
  return std::make_shared<::FollowFriendRequestService>();
}
std::shared_ptr<ServiceFace<::UnfollowFriendRequestService>>
ServerRequestServiceFactory::CreateUnfollowFriendtByTokenRequestService() const {
  // Despite the token in the function's name, this is the plain unfollow service, and no token is
  // passed in.
  return std::make_shared<::UnfollowFriendRequestService>();
}
std::shared_ptr<ServiceFace<::GetRecommendedwFriendsRequestService>>
ServerRequestServiceFactory::CreateGetRecommendedFriendsRequestService() const {
  // The class name has an extra w that the factory function lacks, so a search for one will miss
  // the other.
  return std::make_shared<::GetRecommendedwFriendsRequestService>();
}
std::shared_ptr<ServiceFace<::SearchFriendRequestService>> ServerRequestServiceFactory::CreateSearchFriendRequestService()
    const {
  return std::make_shared<::SearchFriendRequestService>();
}
std::shared_ptr<ServiceFace<::GetRentalUnitRequestService>> ServerRequestServiceFactory::CreateGetRentalUnitsRequestService()
    const {
  return std::make_shared<::GetRentalUnitRequestService>();
}
std::shared_ptr<ServiceFace<::UpdateLendUnitsRequestService>>
ServerRequestServiceFactory::CreateUpdateLendUnitsRequestService() const {
  // This service has no reading step in this file, so its answer gets the base step only; the same
  // goes for the profile text service below.
  return std::make_shared<::UpdateLendUnitsRequestService>();
}
std::shared_ptr<ServiceFace<::UpdateSocialUserTextUpdateRequestService>>
ServerRequestServiceFactory::CreateUpdateSocialUserTextService() const {
  return std::make_shared<::UpdateSocialUserTextUpdateRequestService>();
}
std::shared_ptr<ServiceFace<::GetSocialSharedLogFeedRequestService>>
ServerRequestServiceFactory::CreateGetSocialSharedLogFeedRequestService() const {
  return std::make_shared<::GetSocialSharedLogFeedRequestService>();
}
std::shared_ptr<ServiceFace<::GetBattleLogAllRequestService>>
ServerRequestServiceFactory::CreateGetBattleLogAllRequestService() const {
  return std::make_shared<::GetBattleLogAllRequestService>();
}
std::shared_ptr<ServiceFace<::GetBattleLogRequestService>> ServerRequestServiceFactory::CreateGetBattleLogRequestService()
    const {
  return std::make_shared<::GetBattleLogRequestService>();
}
std::shared_ptr<ServiceFace<::PutBattleLogRequestService>> ServerRequestServiceFactory::CreatePutBattleLogRequestService()
    const {
  return std::make_shared<::PutBattleLogRequestService>();
}
std::shared_ptr<ServiceFace<::ShareBattleLogRequestService>>
ServerRequestServiceFactory::CreateShareBattleLogRequestService() const {
  // Sharing, unsharing and liking also add no reading of their own.
  return std::make_shared<::ShareBattleLogRequestService>();
}
std::shared_ptr<ServiceFace<::UnshareBattleLogRequestService>>
ServerRequestServiceFactory::CreateUnshareBattleLogRequestService() const {
  return std::make_shared<::UnshareBattleLogRequestService>();
}
std::shared_ptr<ServiceFace<::LikeBattleLogRequestService>> ServerRequestServiceFactory::CreateLikeBattleLogRequestService()
    const {
  return std::make_shared<::LikeBattleLogRequestService>();
}
