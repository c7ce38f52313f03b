/*
 * Converts social answers into Friend entries and stores them in a FriendState, either one given
 * by the caller or a new one. One path takes full player records with up to three rental units;
 * the other joins a flat list of rental units with separate lists of owners and texts. Both
 * convert everything first and call UpdateByFriends once at the end, so an exception from a bad
 * record leaves the given state unchanged.
 */
#include "server/access/services/FriendConversions.h"

#include <stdexcept>
#include <string>

#include "engine/json/Record.h"
#include "foundation/ClientTime.h"
#include "server/api/records/client/GameTimeOf.h"

namespace {

// A unit that parses but reports errors is rejected as well, so a half-read unit does not get
// through. The what text names the source in the exception.
std::shared_ptr<ServerData::PlayerUnit> UnitOfText(const std::string& text, const std::string& what) {
  std::vector<std::string> errors;
  auto unit = engine::json::FromText<pav::api::PlayerUnit>(text, &errors);
  if (!unit || !errors.empty()) throw std::runtime_error(what + " holds no unit record");
  return std::make_shared<ServerData::PlayerUnit>(*unit);
}

// An absent slot is normal and gives null; a slot with unreadable text throws.
std::shared_ptr<ServerData::PlayerUnit> SlotUnit(const std::optional<std::string>& text, const char* slot) {
  if (!text) return nullptr;
  return UnitOfText(*text, std::string("lend slot ") + slot);
}

// None means the present game time.
engine::DateTime LoginTimeOf(std::int64_t unixSeconds) {
  return ServerData::GameTimeOf(unixSeconds, "last login").value_or(ClientTime::Now());
}

}  // namespace

std::vector<std::shared_ptr<ServerData::PlayerUnit>> FriendConversions::GetRentalUnits(
    const pav::api::SocialPlayerInfo& player) {
  const auto& slots = player.rental_units;
  // The result has three entries whatever is filled, so the position tells the slot. Callers must
  // expect nulls.
  return {SlotUnit(slots.s1, "s1"), SlotUnit(slots.s2, "s2"), SlotUnit(slots.s3, "s3")};
}

Friend FriendConversions::ToFriend(const pav::api::SocialPlayerInfo& player, bool isRecommended) {
  const auto& profile = player.profile;
  return Friend(profile.player_code, player.text.name, player.text.bio, profile.rank, profile.fav_unit_card,
                profile.fav_unit_skin, GetRentalUnits(player), player.is_following, player.is_follower,
                ServerData::GameTimeOf(player.linked_at, "link time"), profile.followers, isRecommended,
                LoginTimeOf(profile.login_at));
}

std::shared_ptr<FriendState> FriendConversions::ToFriendState(const std::vector<pav::api::SocialPlayerInfo>& players,
                                                              bool isRecommended, std::shared_ptr<FriendState> state) {
  if (state == nullptr) state = std::make_shared<FriendState>();
  std::vector<Friend> friends;
  friends.reserve(players.size());
  for (const auto& player : players) friends.push_back(ToFriend(player, isRecommended));
  state->UpdateByFriends(friends);
  return state;
}

std::shared_ptr<FriendState> FriendConversions::ToFriendState(
    const std::vector<pav::api::SocialRentalUnit>& rentalUnits, const std::vector<pav::api::SocialPlayerProfile>& owners,
    const std::vector<pav::api::PlayerText>& ownerTexts, std::shared_ptr<FriendState> state) {
  if (state == nullptr) state = std::make_shared<FriendState>();
  std::vector<std::string> order;
  std::vector<std::vector<std::shared_ptr<ServerData::PlayerUnit>>> groups;
  for (const auto& rental : rentalUnits) {
    // Groups units by owner in order of first appearance: codes A, B, A give order A, B with two
    // units for A and one for B. order and groups grow together and share their index.
    std::size_t at = 0;
    while (at < order.size() && order[at] != rental.player_code) ++at;
    if (at == order.size()) {
      order.push_back(rental.player_code);
      groups.emplace_back();
    }
    groups[at].push_back(UnitOfText(rental.s, "the rental unit of " + rental.player_code));
  }
  std::vector<Friend> friends;
  for (std::size_t g = 0; g < order.size(); ++g) {
    std::size_t o = 0;
    while (o < owners.size() && owners[o].player_code != order[g]) ++o;
    // No profile matches this code, so the units are still listed under placeholder values: empty
    // name and bio, and the present time as last login.
    if (o == owners.size()) {
      friends.emplace_back(order[g], "", "", 1, 1, 0, groups[g], false, false, std::nullopt, 0, false,
                           ClientTime::Now());
      continue;
    }
    const auto& owner = owners[o];
    // Texts are matched to owners by position, not by code, so a shorter text list has to be
    // caught before indexing.
    if (o >= ownerTexts.size()) throw std::runtime_error("the rental answer has no texts for owner " + order[g]);
    const auto& text = ownerTexts[o];
    friends.emplace_back(order[g], text.name, text.bio, owner.rank, owner.fav_unit_card, owner.fav_unit_skin,
                         groups[g], false, false, std::nullopt, 0, false, LoginTimeOf(owner.login_at));
  }
  state->UpdateByFriends(friends);
  return state;
}
