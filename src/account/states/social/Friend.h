#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/units/UnitBasisData.h"
#include "engine/time/DateTime.h"

// Another player the client knows about: a followed player, a follower, a recommended player, a
// search result or the owner of a rental unit, with the units that player lends.
class Friend {
 public:
  Friend() = default;
  // From the unit records another player lends; no login time reads as now in game time.
  Friend(std::string userCode, std::string nickName, std::string selfIntroduction, int rank, int favUnitCardId,
         int favUnitSkinId, std::vector<std::shared_ptr<UnitBasisData>> units, bool isFollowing, bool isFollower,
         std::optional<engine::DateTime> linkedAt, int followerCount, bool isRecommended,
         std::optional<engine::DateTime> lastLoginAt);
  // A copy whose follow-link time is replaced; the rental units are the same objects.
  Friend(const Friend& other, std::optional<engine::DateTime> linkedAt) : Friend(other) { LinkedAt = linkedAt; }

  // They follow the player.
  bool IsFollowingMe() const { return IsFollower; }
  // Both follow each other.
  bool IsMutuallyFollowing() const { return IsFollwedByMe && IsFollower; }
  bool UpdateFollwedByMe(bool isFollow) {
    IsFollwedByMe = isFollow;
    return IsFollwedByMe;
  }
  // targetTimer is given and at or before the follow-link time.
  bool IsOverLinkedAt(std::optional<engine::DateTime> targetTimer) const {
    return targetTimer.has_value() && LinkedAt.has_value() && *targetTimer <= *LinkedAt;
  }
  const std::vector<std::shared_ptr<UnitBasisData>>& RentalUnits() const { return m_rentalUnits; }
  void SetRentalUnits(std::vector<std::shared_ptr<UnitBasisData>> units) { m_rentalUnits = std::move(units); }

  std::string UserCode;
  std::string Nickname;
  std::string SelfIntroduction;
  // The owner's player level.
  int Rank = 0;
  engine::DateTime LastLoginAt;
  // The player follows them.
  bool IsFollwedByMe = false;
  // They follow the player.
  bool IsFollower = false;
  bool IsRecommended = false;
  int FollowerCount = 0;
  int FavUnitCardId = 0;
  int FavUnitSkinId = 0;
  // When the follow link was made.
  std::optional<engine::DateTime> LinkedAt;

 private:
  std::vector<std::shared_ptr<UnitBasisData>> m_rentalUnits;
};
