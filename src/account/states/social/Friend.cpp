/*
 * Builds a friend from separate values; the strings and the unit list are moved in, while the unit
 * objects stay shared with their other holders.
 */
#include "account/states/social/Friend.h"

#include "foundation/clock/ClientTime.h"

// A friend with no login time counts as logged in now, so it sorts ahead of earlier logins when
// FriendState orders rental units of equal experience.
Friend::Friend(std::string userCode, std::string nickName, std::string selfIntroduction, int rank, int favUnitCardId,
               int favUnitSkinId, std::vector<std::shared_ptr<UnitBasisData>> units, bool isFollowing, bool isFollower,
               std::optional<engine::DateTime> linkedAt, int followerCount, bool isRecommended,
               std::optional<engine::DateTime> lastLoginAt)
    : UserCode(std::move(userCode)),
      Nickname(std::move(nickName)),
      SelfIntroduction(std::move(selfIntroduction)),
      Rank(rank),
      LastLoginAt(lastLoginAt.value_or(ClientTime::Now())),
      IsFollwedByMe(isFollowing),
      IsFollower(isFollower),
      IsRecommended(isRecommended),
      FollowerCount(followerCount),
      FavUnitCardId(favUnitCardId),
      FavUnitSkinId(favUnitSkinId),
      LinkedAt(linkedAt),
      m_rentalUnits(std::move(units)) {}
