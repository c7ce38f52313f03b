#pragma once

// The friends feature: follow and follower lists, follow and unfollow, search, recommendations,
// lent units, the player's name and introduction, and the shared battle-log feed.
//
// The rows only (no JSON library): the requests that send and read them are in SocialEndpoints.h.

#include "server/records/ApiRows.h"
#include "server/records/EnumString.h"
#include "server/records/SyncData.h"
#include "server/records/game/BattleLogRows.h"
#include "server/records/player/PlayerText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

struct SocialPlayerProfile {
  std::int32_t format_ver = 0;
  std::string player_code;
  std::int32_t rank = 0;
  std::int32_t fav_unit_card = 0;
  std::int32_t fav_unit_skin = 0;
  std::int32_t followers = 0;
  std::int64_t login_at = 0;
};
ENGINE_JSON_RECORD(SocialPlayerProfile, format_ver, player_code, rank, fav_unit_card, fav_unit_skin, followers, login_at)

// The three units a player lends, each the JSON text of one PlayerUnit, null for an empty slot.
struct SocialPlayerRentalUnits {
  std::int32_t format_ver = 0;
  std::optional<std::string> s1;
  std::optional<std::string> s2;
  std::optional<std::string> s3;

  // Slots 1 to 3; none for an empty or unreadable slot (the latter logged).
  std::array<std::optional<PlayerUnit>, 3> ReadUnits() const;
};
ENGINE_JSON_RECORD(SocialPlayerRentalUnits, format_ver, s1, s2, s3)

struct SocialPlayerInfo {
  PlayerText text;
  SocialPlayerProfile profile;
  SocialPlayerRentalUnits rental_units;
  bool is_follower = false;
  bool is_following = false;
  std::int64_t linked_at = 0;
};
ENGINE_JSON_RECORD(SocialPlayerInfo, text, profile, rental_units, is_follower, is_following, linked_at)

// One unit another player lends.
struct SocialRentalUnit {
  std::string player_code;
  std::int32_t format_ver = 0;
  std::string s;  // JSON text of one PlayerUnit

  std::optional<PlayerUnit> ReadUnit() const;
};
ENGINE_JSON_RECORD(SocialRentalUnit, player_code, format_ver, s)

// A page of players and the token of the next page (null or empty ends the list).
struct SocialPlayerPage {
  std::optional<std::vector<SocialPlayerInfo>> items;  // none when the answer left it out
  std::string sequence_token;
};

// ---- follow and follower lists

struct GetSocialFollowListResponse200Data : SocialPlayerPage {};
ENGINE_JSON_RECORD(GetSocialFollowListResponse200Data, items, sequence_token)
struct GetSocialFollowListContinueResponse200Data : SocialPlayerPage {};
ENGINE_JSON_RECORD(GetSocialFollowListContinueResponse200Data, items, sequence_token)
struct GetSocialFollowerListResponse200Data : SocialPlayerPage {};
ENGINE_JSON_RECORD(GetSocialFollowerListResponse200Data, items, sequence_token)
struct GetSocialFollowerListContinueResponse200Data : SocialPlayerPage {};
ENGINE_JSON_RECORD(GetSocialFollowerListContinueResponse200Data, items, sequence_token)

using GetSocialFollowListResponse200 = ApiResponse200<GetSocialFollowListResponse200Data>;
using GetSocialFollowListContinueResponse200 = ApiResponse200<GetSocialFollowListContinueResponse200Data>;
using GetSocialFollowerListResponse200 = ApiResponse200<GetSocialFollowerListResponse200Data>;
using GetSocialFollowerListContinueResponse200 = ApiResponse200<GetSocialFollowerListContinueResponse200Data>;

// ---- follow, unfollow

struct EntrySocialFollowResponse200Data {
  SocialPlayerInfo latest_data;
};
ENGINE_JSON_RECORD(EntrySocialFollowResponse200Data, latest_data)

struct EntrySocialFollowResponse422Data {
  enum class EnumRejectedReason : std::int32_t { unknown = 0, FOLLOWS_IS_REACHED_LIMIT = 1, UNFOLLOWABLE_TARGET = 2 };
  static constexpr EnumStringTable<3> EnumRejectedReasonData{
      {{0, "unknown"}, {1, "FOLLOWS_IS_REACHED_LIMIT"}, {2, "UNFOLLOWABLE_TARGET"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(EntrySocialFollowResponse422Data, rejected_reason)

using EntrySocialFollowResponse200 = ApiResponse200<EntrySocialFollowResponse200Data>;
using EntrySocialFollowResponse404 = ApiResponse404;
using EntrySocialFollowResponse422 = ApiResponseWithData<EntrySocialFollowResponse422Data>;

using DeleteSocialFollowResponse200 = ApiResponse200<void>;
using DeleteSocialFollowResponse404 = ApiResponse404;

// ---- search, recommendations

struct SearchSocialPlayerByIdResponse200Data {
  SocialPlayerInfo found_data;
};
ENGINE_JSON_RECORD(SearchSocialPlayerByIdResponse200Data, found_data)
using SearchSocialPlayerByIdResponse200 = ApiResponse200<SearchSocialPlayerByIdResponse200Data>;

struct SelectRecommendedSocialPlayerResponse200Data {
  std::vector<SocialPlayerInfo> players;
};
ENGINE_JSON_RECORD(SelectRecommendedSocialPlayerResponse200Data, players)
using SelectRecommendedSocialPlayerResponse200 = ApiResponse200<SelectRecommendedSocialPlayerResponse200Data>;

// ---- lent units

struct GetSocialRentalUnitsResponse200Data {
  SocialPlayerRentalUnits rental_units;
};
ENGINE_JSON_RECORD(GetSocialRentalUnitsResponse200Data, rental_units)
using GetSocialRentalUnitsResponse200 = ApiResponse200<GetSocialRentalUnitsResponse200Data>;

// Instance ids for lend slots 1 to 3, 0 for an empty slot.
struct UpdateSocialRentalUnitsRequestRentalUnits {
  std::int32_t s1 = 0;
  std::int32_t s2 = 0;
  std::int32_t s3 = 0;
};
ENGINE_JSON_RECORD(UpdateSocialRentalUnitsRequestRentalUnits, s1, s2, s3)

using UpdateSocialRentalUnitsResponse200 = ApiResponse200<void>;

// owner_texts runs parallel to rental_owners.
struct SelectRentalUnitsResponse200Data {
  std::vector<SocialRentalUnit> rental_units;
  std::vector<SocialPlayerProfile> rental_owners;
  std::vector<PlayerText> owner_texts;
};
ENGINE_JSON_RECORD(SelectRentalUnitsResponse200Data, rental_units, rental_owners, owner_texts)
using SelectRentalUnitsResponse200 = ApiResponse200<SelectRentalUnitsResponse200Data>;

// ---- name and introduction

using UpdateSocialUserTextResponse200 = ApiResponse200<void>;

// ---- shared battle-log feed

struct GetSocialSharedLogFeedResponse200Data {
  std::vector<BattleLog> battle_logs;
  std::vector<SharedLogProfile> shared_log_profs;
  std::vector<std::string> list_of_likes;
};
ENGINE_JSON_RECORD(GetSocialSharedLogFeedResponse200Data, battle_logs, shared_log_profs, list_of_likes)
using GetSocialSharedLogFeedResponse200 = ApiResponse200<GetSocialSharedLogFeedResponse200Data>;

}  // namespace pav::api
