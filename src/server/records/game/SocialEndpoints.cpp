/*
 * Builds the requests of the friends feature and turns lent units from JSON text into PlayerUnit
 * rows. A constructor hands RequestBasic the path and a table that ties each expected status to
 * the type its answer is read as, then stores its arguments in the public fields that make up the
 * JSON body. The two read methods work in the other direction, on rows that came back in an
 * answer. The macros at the end go with the ENGINE_JSON_RECORD lines in the headers.
 */
#include "server/records/game/SocialEndpoints.h"

#include "engine/json/RecordDefine.h"
#include "server/records/EmbeddedRecord.h"

namespace pav::api {
// The array index is the slot number less one: s1 lands in [0], s2 in [1] and s3 in [2], so a
// caller can still tell which slot gave nothing. The slots are read separately, and a damaged text
// in one leaves the other two usable.
std::array<std::optional<PlayerUnit>, 3> SocialPlayerRentalUnits::ReadUnits() const {
  // The label goes into the error log when a text can't be read, so it has to name the slot: s3
  // holding "[1,2]" gives no unit and an error that mentions "lent unit s3".
  return {ReadEmbeddedRecord<PlayerUnit>(s1, "lent unit s1"), ReadEmbeddedRecord<PlayerUnit>(s2, "lent unit s2"),
          ReadEmbeddedRecord<PlayerUnit>(s3, "lent unit s3")};
}

// The text is a plain string here, so there is no null slot as in ReadUnits. The result is still
// optional and has to be checked, since the text may not read as a unit.
std::optional<PlayerUnit> SocialRentalUnit::ReadUnit() const { return ReadEmbeddedRecord<PlayerUnit>(s, "rental unit"); }

// CommonStatusTable covers 200, 400 and 503, and takes only the type for 200.
GetSocialFollowListRequest::GetSocialFollowListRequest(std::int32_t per_view_)
    : RequestBasic("social/follow/list", CommonStatusTable<GetSocialFollowListResponse200>(), "Post", "aes", 1),
      per_view(per_view_) {}

// A further page is asked for with the token alone; the page size isn't sent again.
GetSocialFollowListContinueRequest::GetSocialFollowListContinueRequest(std::string sequence_token_)
    : RequestBasic("social/follow/list/continue", CommonStatusTable<GetSocialFollowListContinueResponse200>(), "Post", "aes",
                   1),
      sequence_token(std::move(sequence_token_)) {}

GetSocialFollowerListRequest::GetSocialFollowerListRequest(std::int32_t per_view_)
    : RequestBasic("social/follower/list", CommonStatusTable<GetSocialFollowerListResponse200>(), "Post", "aes", 1),
      per_view(per_view_) {}

GetSocialFollowerListContinueRequest::GetSocialFollowerListContinueRequest(std::string sequence_token_)
    : RequestBasic("social/follower/list/continue", CommonStatusTable<GetSocialFollowerListContinueResponse200>(), "Post",
                   "aes", 1),
      sequence_token(std::move(sequence_token_)) {}

// Spelled out because a follow can be answered with 404 and 422 besides the common three. The 422
// answer has data of its own, a rejected_reason that RejectedReasonIs turns into a number.
EntrySocialFollowRequest::EntrySocialFollowRequest(std::string player_code_)
    : RequestBasic("social/follow/entry",
                   {StatusEntry<EntrySocialFollowResponse200>(200), StatusEntry<ApiResponse400>(400),
                    StatusEntry<EntrySocialFollowResponse404>(404), StatusEntry<EntrySocialFollowResponse422>(422),
                    StatusEntry<ApiResponse503>(503)},
                   "Post", "aes", 1),
      player_code(std::move(player_code_)) {}

// Four statuses, with no 422 as there is for a follow. The 200 answer is ApiResponse200<void>, so
// no updated player comes back, where a follow returns one in latest_data.
DeleteSocialFollowRequest::DeleteSocialFollowRequest(std::string player_code_)
    : RequestBasic("social/follow/delete",
                   {StatusEntry<DeleteSocialFollowResponse200>(200), StatusEntry<ApiResponse400>(400),
                    StatusEntry<DeleteSocialFollowResponse404>(404), StatusEntry<ApiResponse503>(503)},
                   "Post", "aes", 1),
      player_code(std::move(player_code_)) {}

SearchSocialPlayerByIdRequest::SearchSocialPlayerByIdRequest(std::string player_code_)
    : RequestBasic("social/player/search", CommonStatusTable<SearchSocialPlayerByIdResponse200>(), "Post", "aes", 1),
      player_code(std::move(player_code_)) {}

SelectRecommendedSocialPlayerRequest::SelectRecommendedSocialPlayerRequest(std::int32_t z0)
    : RequestBasic("social/player/selects/recommended", CommonStatusTable<SelectRecommendedSocialPlayerResponse200>(),
                   "Post", "aes", 1),
      _z0(z0) {}

GetSocialRentalUnitsRequest::GetSocialRentalUnitsRequest(std::int32_t z0)
    : RequestBasic("social/rental_units", CommonStatusTable<GetSocialRentalUnitsResponse200>(), "Post", "aes", 1), _z0(z0) {}

// Copied, not moved: the struct is three 32-bit integers, so a move would gain nothing.
UpdateSocialRentalUnitsRequest::UpdateSocialRentalUnitsRequest(UpdateSocialRentalUnitsRequestRentalUnits units)
    : RequestBasic("social/rental_units/update", CommonStatusTable<UpdateSocialRentalUnitsResponse200>(), "Post", "aes", 1),
      rental_units(units) {}

SelectRentalUnitsRequest::SelectRentalUnitsRequest(std::int32_t z0)
    : RequestBasic("social/rental_units/selects", CommonStatusTable<SelectRentalUnitsResponse200>(), "Post", "aes", 1),
      _z0(z0) {}

// Both arguments are strings, so swapping them still compiles. The key is stored as given, without
// a check against EnumKeyData.
UpdateSocialUserTextRequest::UpdateSocialUserTextRequest(std::string key_, std::string text_)
    : RequestBasic("social/user_text/update", CommonStatusTable<UpdateSocialUserTextResponse200>(), "Post", "aes", 1),
      key(std::move(key_)),
      text(std::move(text_)) {}

GetSocialSharedLogFeedRequest::GetSocialSharedLogFeedRequest(std::int32_t z0)
    : RequestBasic("battle_log/feed/list", CommonStatusTable<GetSocialSharedLogFeedResponse200>(), "Post", "aes", 1),
      _z0(z0) {}

}  // namespace pav::api

namespace pav::api {

// Each name here has its ENGINE_JSON_RECORD in a header, and a new row gets both. The four list
// answers are entered one by one, while their base SocialPlayerPage is in neither place. Answers
// without data, such as that of an unfollow, have no row to enter.
ENGINE_JSON_DEFINE(SocialPlayerProfile)
ENGINE_JSON_DEFINE(SocialPlayerRentalUnits)
ENGINE_JSON_DEFINE(SocialPlayerInfo)
ENGINE_JSON_DEFINE(SocialRentalUnit)
ENGINE_JSON_DEFINE(GetSocialFollowListResponse200Data)
ENGINE_JSON_DEFINE(GetSocialFollowListContinueResponse200Data)
ENGINE_JSON_DEFINE(GetSocialFollowerListResponse200Data)
ENGINE_JSON_DEFINE(GetSocialFollowerListContinueResponse200Data)
ENGINE_JSON_DEFINE(GetSocialFollowListRequest)
ENGINE_JSON_DEFINE(GetSocialFollowListContinueRequest)
ENGINE_JSON_DEFINE(GetSocialFollowerListRequest)
ENGINE_JSON_DEFINE(GetSocialFollowerListContinueRequest)
ENGINE_JSON_DEFINE(EntrySocialFollowResponse200Data)
ENGINE_JSON_DEFINE(EntrySocialFollowResponse422Data)
ENGINE_JSON_DEFINE(EntrySocialFollowRequest)
ENGINE_JSON_DEFINE(DeleteSocialFollowRequest)
ENGINE_JSON_DEFINE(SearchSocialPlayerByIdResponse200Data)
ENGINE_JSON_DEFINE(SearchSocialPlayerByIdRequest)
ENGINE_JSON_DEFINE(SelectRecommendedSocialPlayerResponse200Data)
ENGINE_JSON_DEFINE(SelectRecommendedSocialPlayerRequest)
ENGINE_JSON_DEFINE(GetSocialRentalUnitsResponse200Data)
ENGINE_JSON_DEFINE(GetSocialRentalUnitsRequest)
ENGINE_JSON_DEFINE(UpdateSocialRentalUnitsRequestRentalUnits)
ENGINE_JSON_DEFINE(UpdateSocialRentalUnitsRequest)
ENGINE_JSON_DEFINE(SelectRentalUnitsResponse200Data)
ENGINE_JSON_DEFINE(SelectRentalUnitsRequest)
ENGINE_JSON_DEFINE(UpdateSocialUserTextRequest)
ENGINE_JSON_DEFINE(GetSocialSharedLogFeedResponse200Data)
ENGINE_JSON_DEFINE(GetSocialSharedLogFeedRequest)

}  // namespace pav::api
