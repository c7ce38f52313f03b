/*
 * Declares one service per social or battle-log request by pairing the request type with an answer
 * holder through ServerRequestService. Friend lists use the plain ResponseDataBase, since it
 * already has friendState and sequenceToken, while search and most log services have holders of
 * their own. A class overrides CreateResponseData when its answer has fields to copy, and is
 * otherwise empty.
 */
#pragma once

// Request services of the social side: follow and follower lists, following, search,
// recommendations, rental and lend units, the profile text, and the battle logs.

#include "account/states/social/FriendState.h"
#include "server/access/ServerRequestService.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/game/BattleLogEndpoints.h"
#include "server/records/game/SocialEndpoints.h"

// Starts the follow list; the token left in the holder is what the by-token service below
// continues from.
class GetFollowFriendsRequestService
    : public ServerRequestService<pav::api::PavGetSocialFollowListRequest, ServerData::ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// A separate class is needed because both the request and the 200 answer have their own types,
// even though the reading is identical.
class GetFollowFriendsByTokenRequestService
    : public ServerRequestService<pav::api::PavGetSocialFollowListContinueRequest, ServerData::ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Follower counterpart of the follow list, read by the same template.
class GetFollowerFriendsRequestService
    : public ServerRequestService<pav::api::PavGetSocialFollowerListRequest, ServerData::ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetFollowerFriendsByTokenRequestService
    : public ServerRequestService<pav::api::PavGetSocialFollowerListContinueRequest, ServerData::ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// The answer brings the followed player's latest record, which ends up as a friend state of one.
class FollowFriendRequestService
    : public ServerRequestService<pav::api::PavEntrySocialFollowRequest, ServerData::ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// The holder carries only what the sync step adds.
class UnfollowFriendRequestService
    : public ServerRequestService<pav::api::PavDeleteSocialFollowRequest, ServerData::ResponseDataBase> {};

// Has its own holder because the result is one friend or none, not a list.
class SearchFriendRequestService
    : public ServerRequestService<pav::api::PavSearchSocialPlayerByIdRequest, ServerData::FriendSearchResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetRecommendedwFriendsRequestService
    : public ServerRequestService<pav::api::PavSelectRecommendedSocialPlayerRequest, ServerData::ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Answers with units, owners and owner texts as separate lists, which are joined into one friend
// state.
class GetRentalUnitRequestService
    : public ServerRequestService<pav::api::PavSelectRentalUnitsRequest, ServerData::ResponseDataBase> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// No override, so the answer is not read for lend units here.
class UpdateLendUnitsRequestService
    : public ServerRequestService<pav::api::PavUpdateSocialRentalUnitsRequest, ServerData::ResponseDataBase> {};

class UpdateSocialUserTextUpdateRequestService
    : public ServerRequestService<pav::api::PavUpdateSocialUserTextRequest, ServerData::ResponseDataBase> {};

// The only log service here that copies likes besides logs and sharing records.
class GetSocialSharedLogFeedRequestService : public ServerRequestService<pav::api::PavGetSocialSharedLogFeedRequest,
                                                                         ServerData::GetSocialSharedLogFeedResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetBattleLogAllRequestService
    : public ServerRequestService<pav::api::PavGetBattleLogAllRequest, ServerData::GetBattleLogAllResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Asks for one log and receives its address.
class GetBattleLogRequestService
    : public ServerRequestService<pav::api::PavGetBattleLogRequest, ServerData::GetBattleLogResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Stores a log and receives the file name it was given.
class PutBattleLogRequestService
    : public ServerRequestService<pav::api::PavPutBattleLogRequest, ServerData::PutBattleLogResponseData> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

// Sharing and unsharing use the plain holder, so beyond the base step there is nothing to read.
class ShareBattleLogRequestService
    : public ServerRequestService<pav::api::PavShareBattleLogRequest, ServerData::ResponseDataBase> {};

class UnshareBattleLogRequestService
    : public ServerRequestService<pav::api::PavUnshareBattleLogRequest, ServerData::ResponseDataBase> {};

// Names a holder of its own but copies no fields into it in this class.
class LikeBattleLogRequestService
    : public ServerRequestService<pav::api::PavLikeBattleLogRequest, ServerData::LikeBattleLogResponseData> {};
