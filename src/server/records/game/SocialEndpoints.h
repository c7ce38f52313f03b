/*
 * Each request is a small class over RequestBasic whose public fields are its JSON body.
 * ENGINE_JSON_RECORD names the fields, SerializeBody passes the object to WriteBody, and the
 * PavRequest alias is the form the tests create, with the same arguments. Lists run in two steps:
 * the first request gives a page size, and the continue request sends back the token of the page
 * before. Fields stay open to change after construction, and the body takes the values they have
 * when SerializeBody runs.
 */
#pragma once

// The friends feature: follow and follower lists, follow and unfollow, search, recommendations,
// lent units, the player's name and introduction, and the shared battle-log feed.
//
// The requests; the rows they send and read are in SocialRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRecordFamily.h"
#include "server/records/game/SocialRows.h"

namespace pav::api {

class GetSocialFollowListRequest : public RequestBasic {
 public:
  // Explicit, so a bare integer never turns into a request by accident.
  explicit GetSocialFollowListRequest(std::int32_t per_view);
  std::int32_t per_view = 0;
  // Repeated in each class because *this must have the concrete type here: in RequestBasic it
  // would be the base, which doesn't have these fields.
  std::string SerializeBody() const override { return WriteBody(*this); }
};
// The field names double as the JSON keys, so renaming a field changes what is sent: per_view set
// to 25 leaves as {"per_view":25}.
ENGINE_JSON_RECORD(GetSocialFollowListRequest, per_view)
using PavGetSocialFollowListRequest = PavRequest<GetSocialFollowListRequest>;

// Sent only while the page before gave a token that isn't empty. Its answer holds the next token,
// so a caller repeats this request until the list ends.
class GetSocialFollowListContinueRequest : public RequestBasic {
 public:
  explicit GetSocialFollowListContinueRequest(std::string sequence_token);
  // Passed back exactly as it was received; nothing here reads it.
  std::string sequence_token;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetSocialFollowListContinueRequest, sequence_token)
using PavGetSocialFollowListContinueRequest = PavRequest<GetSocialFollowListContinueRequest>;

class GetSocialFollowerListRequest : public RequestBasic {
 public:
  explicit GetSocialFollowerListRequest(std::int32_t per_view);
  std::int32_t per_view = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetSocialFollowerListRequest, per_view)
using PavGetSocialFollowerListRequest = PavRequest<GetSocialFollowerListRequest>;

// Kept apart from the follow list's continue request by path and answer type. The field is the
// same, so the compiler won't notice a token from one list sent to the other.
class GetSocialFollowerListContinueRequest : public RequestBasic {
 public:
  explicit GetSocialFollowerListContinueRequest(std::string sequence_token);
  std::string sequence_token;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetSocialFollowerListContinueRequest, sequence_token)
using PavGetSocialFollowerListContinueRequest = PavRequest<GetSocialFollowerListContinueRequest>;

// A refusal comes back as 422 with a reason: the limit of follows is reached, or the target can't
// be followed.
class EntrySocialFollowRequest : public RequestBasic {
 public:
  explicit EntrySocialFollowRequest(std::string player_code);
  std::string player_code;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(EntrySocialFollowRequest, player_code)
using PavEntrySocialFollowRequest = PavRequest<EntrySocialFollowRequest>;

class DeleteSocialFollowRequest : public RequestBasic {
 public:
  explicit DeleteSocialFollowRequest(std::string player_code);
  std::string player_code;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(DeleteSocialFollowRequest, player_code)
using PavDeleteSocialFollowRequest = PavRequest<DeleteSocialFollowRequest>;

class SearchSocialPlayerByIdRequest : public RequestBasic {
 public:
  explicit SearchSocialPlayerByIdRequest(std::string player_code);
  std::string player_code;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(SearchSocialPlayerByIdRequest, player_code)
using PavSearchSocialPlayerByIdRequest = PavRequest<SearchSocialPlayerByIdRequest>;

class SelectRecommendedSocialPlayerRequest : public RequestBasic {
 public:
  // The default lets callers write the request with no arguments, and the field is still sent, as
  // {"_z0":0}.
  explicit SelectRecommendedSocialPlayerRequest(std::int32_t _z0 = 0);
  std::int32_t _z0 = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(SelectRecommendedSocialPlayerRequest, _z0)
using PavSelectRecommendedSocialPlayerRequest = PavRequest<SelectRecommendedSocialPlayerRequest>;

// Asks for the player's own three slots, which come back as one SocialPlayerRentalUnits, to be
// read with ReadUnits.
class GetSocialRentalUnitsRequest : public RequestBasic {
 public:
  explicit GetSocialRentalUnitsRequest(std::int32_t _z0 = 0);
  std::int32_t _z0 = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetSocialRentalUnitsRequest, _z0)
using PavGetSocialRentalUnitsRequest = PavRequest<GetSocialRentalUnitsRequest>;

class UpdateSocialRentalUnitsRequest : public RequestBasic {
 public:
  explicit UpdateSocialRentalUnitsRequest(UpdateSocialRentalUnitsRequestRentalUnits rental_units);
  // Goes out as a nested object with all three slots, so a caller that changes one has to fill in
  // the other two as well. Slots left at 0 are sent as empty.
  UpdateSocialRentalUnitsRequestRentalUnits rental_units;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(UpdateSocialRentalUnitsRequest, rental_units)
using PavUpdateSocialRentalUnitsRequest = PavRequest<UpdateSocialRentalUnitsRequest>;

// Asks for units other players lend. These come as a list of single units, each with the
// player_code of its owner, not as sets of three slots.
class SelectRentalUnitsRequest : public RequestBasic {
 public:
  explicit SelectRentalUnitsRequest(std::int32_t _z0 = 0);
  std::int32_t _z0 = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(SelectRentalUnitsRequest, _z0)
using PavSelectRentalUnitsRequest = PavRequest<SelectRentalUnitsRequest>;

class UpdateSocialUserTextRequest : public RequestBasic {
 public:
  // The wire strings differ from the enumerator names.
  enum class EnumKey : std::int32_t { unknown = 0, player_name = 1, player_bio = 2 };
  // The numbers repeat the EnumKey values by hand, so a new key has to be added to both, and the
  // table size raised.
  static constexpr EnumStringTable<3> EnumKeyData{{{0, "unknown"}, {1, "player.name"}, {2, "player.bio"}}};

  UpdateSocialUserTextRequest(std::string key, std::string text);
  std::string key;
  std::string text;

  // Looks up the current key on each call and returns a plain integer to compare with EnumKey:
  // "player.bio" gives 2, and a string not in the table gives 0.
  std::int32_t KeyIs() const { return EnumStringIs(EnumKeyData, key); }
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(UpdateSocialUserTextRequest, key, text)
using PavUpdateSocialUserTextRequest = PavRequest<UpdateSocialUserTextRequest>;

class GetSocialSharedLogFeedRequest : public RequestBasic {
 public:
  explicit GetSocialSharedLogFeedRequest(std::int32_t _z0 = 0);
  std::int32_t _z0 = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetSocialSharedLogFeedRequest, _z0)
using PavGetSocialSharedLogFeedRequest = PavRequest<GetSocialSharedLogFeedRequest>;

}  // namespace pav::api
