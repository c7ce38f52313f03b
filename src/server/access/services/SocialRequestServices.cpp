#include "server/access/services/SocialRequestServices.h"

#include "server/access/services/AnswerOf.h"
#include "server/access/services/FriendConversions.h"

using services_detail::AnswerOf;

namespace {

// A friend list page: the friends and the token of the next page.
template <class Answer>
void TakeFriendPage(const pav::api::IResponsePva* response, ServerData::ResponseDataBase& holder) {
  const auto* answer = AnswerOf<Answer>(response);
  if (answer == nullptr || !answer->data) return;
  holder.friendState = FriendConversions::ToFriendState(answer->data->items, false, nullptr);
  holder.sequenceToken = answer->data->sequence_token;
}

}  // namespace

void GetFollowFriendsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  TakeFriendPage<pav::api::GetSocialFollowListResponse200>(response, *ResponseData);
}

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

void FollowFriendRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::EntrySocialFollowResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->friendState = FriendConversions::ToFriendState({answer->data->latest_data}, false, nullptr);
}

void SearchFriendRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::SearchSocialPlayerByIdResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  // An answer without a found player reads as a record without a code: nobody was found.
  const auto& found = answer->data->found_data;
  if (found.profile.player_code.empty()) return;
  ResponseData->friend_ = std::make_shared<Friend>(FriendConversions::ToFriend(found, false));
}

void GetRecommendedwFriendsRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::SelectRecommendedSocialPlayerResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->friendState = FriendConversions::ToFriendState(answer->data->players, true, nullptr);
}

void GetRentalUnitRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::SelectRentalUnitsResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  const auto& data = *answer->data;
  ResponseData->friendState =
      FriendConversions::ToFriendState(data.rental_units, data.rental_owners, data.owner_texts, nullptr);
}

void GetSocialSharedLogFeedRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::GetSocialSharedLogFeedResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->battleLogs = answer->data->battle_logs;
  ResponseData->sharedLogProfs = answer->data->shared_log_profs;
  ResponseData->listOfLikes = answer->data->list_of_likes;
}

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
  ResponseData->logUrl = answer->data->log_url;
}

void PutBattleLogRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::PutBattleLogResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->logFileName = answer->data->log_file_name;
}
