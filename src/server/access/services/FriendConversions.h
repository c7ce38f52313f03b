#pragma once

// The friend conversions of the social answers: social player records and rental units become
// friends of a friend state. Unit texts that are not a unit record fail the whole answer.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "account/mirror/FriendState.h"
#include "server/api/records/SocialEndpoints.h"

class FriendConversions {
 public:
  // The three lend slots s1 to s3; an empty slot stays empty. Throws for a slot that holds no unit.
  static std::vector<std::shared_ptr<ServerData::PlayerUnit>> GetRentalUnits(const pav::api::SocialPlayerInfo& player);
  static Friend ToFriend(const pav::api::SocialPlayerInfo& player, bool isRecommended);
  // The given state, or a new one, with one friend per player merged in.
  static std::shared_ptr<FriendState> ToFriendState(const std::vector<pav::api::SocialPlayerInfo>& players,
                                                    bool isRecommended, std::shared_ptr<FriendState> state);
  // The owners of rental units, each with the units it lends, in the order owners first appear.
  static std::shared_ptr<FriendState> ToFriendState(const std::vector<pav::api::SocialRentalUnit>& rentalUnits,
                                                    const std::vector<pav::api::SocialPlayerProfile>& owners,
                                                    const std::vector<pav::api::PlayerText>& ownerTexts,
                                                    std::shared_ptr<FriendState> state);
};
