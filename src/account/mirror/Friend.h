/*
 * Holds one such player as a plain value that owns its strings. FriendState keeps copies by
 * UserCode, and a copy shares its PlayerUnit records with the source through the shared pointers.
 */
#pragma once

// The client's record of another player, as the friend lists, searches and rental choices give it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/DateTime.h"
#include "server/api/records/client/PlayerUnit.h"

class Friend {
 public:
  // Sets every field at once. There is no default constructor, so a map of friends has to insert
  // whole values, as FriendState does with insert_or_assign.
  Friend(std::string userCode, std::string nickname, std::string introduction, std::int32_t rank,
         std::int32_t favoriteUnitCard, std::int32_t favoriteUnitSkin,
         std::vector<std::shared_ptr<ServerData::PlayerUnit>> rentalUnits, bool isFollowing, bool isFollower,
         std::optional<engine::DateTime> linkedAt, std::int32_t followerCount, bool isRecommended,
         engine::DateTime lastLogin)
      : UserCode(std::move(userCode)),
        Nickname(std::move(nickname)),
        Introduction(std::move(introduction)),
        Rank(rank),
        FavoriteUnitCard(favoriteUnitCard),
        FavoriteUnitSkin(favoriteUnitSkin),
        RentalUnits(std::move(rentalUnits)),
        IsFollowing(isFollowing),
        IsFollower(isFollower),
        LinkedAt(linkedAt),
        FollowerCount(followerCount),
        IsRecommended(isRecommended),
        LastLogin(lastLogin) {}

  // The key under which FriendState files the record; two records with the same code count as one
  // friend.
  std::string UserCode;
  std::string Nickname;
  std::string Introduction;
  std::int32_t Rank = 0;
  std::int32_t FavoriteUnitCard = 0;
  std::int32_t FavoriteUnitSkin = 0;
  // Positions 0 to 2 are the lend slots; an empty slot stays empty.
  std::vector<std::shared_ptr<ServerData::PlayerUnit>> RentalUnits;
  bool IsFollowing = false;
  bool IsFollower = false;
  // Empty when no link time is known; on a merge FriendState keeps the earlier of two known times.
  std::optional<engine::DateTime> LinkedAt;
  std::int32_t FollowerCount = 0;
  bool IsRecommended = false;
  engine::DateTime LastLogin;
};
