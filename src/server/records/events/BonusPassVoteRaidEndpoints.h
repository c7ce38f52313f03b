/*
 * Declares one class per request of the three events, each with its body fields as public members.
 * The constructor takes the field values, and SerializeBody turns the current ones into JSON when
 * the body is needed. After each class, ENGINE_JSON_RECORD names the fields that are written, and
 * a PavRequest alias gives the type that callers create.
 */
#pragma once

// Three limited-time events: the bonus pass (progressions, check-off, tier rewards), the popular
// vote (campaign round, voting, ranking) and the subdue raid's kill counts and rewards.
//
// The requests; the rows they send and read are in BonusPassVoteRaidRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRecordFamily.h"
#include "server/records/events/BonusPassVoteRaidRows.h"

namespace pav::api {

class ListBonusPassProgressionsRequest : public RequestBasic {
 public:
  explicit ListBonusPassProgressionsRequest(std::int32_t _z0 = 0);
  std::int32_t _z0 = 0;
  // Overridden in each class because *this has the concrete type here, which leads the writer to
  // the fields of that class.
  std::string SerializeBody() const override { return WriteBody(*this); }
};
// Only the fields listed here enter the body; what RequestBasic holds stays out of it.
ENGINE_JSON_RECORD(ListBonusPassProgressionsRequest, _z0)
using PavListBonusPassProgressionsRequest = PavRequest<ListBonusPassProgressionsRequest>;

// Checks off one tier of one pass, so both numbers go into the body.
class CheckoffBonusPassProgressionRequest : public RequestBasic {
 public:
  CheckoffBonusPassProgressionRequest(std::int32_t pass_id, std::int32_t tier);
  std::int32_t pass_id = 0;
  std::int32_t tier = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(CheckoffBonusPassProgressionRequest, pass_id, tier)
using PavCheckoffBonusPassProgressionRequest = PavRequest<CheckoffBonusPassProgressionRequest>;

// Names no tier: the answer lists what was received, possibly for several tracks and tiers.
class ReceiveBonusPassTierRewardRequest : public RequestBasic {
 public:
  explicit ReceiveBonusPassTierRewardRequest(std::int32_t pass_id);
  std::int32_t pass_id = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(ReceiveBonusPassTierRewardRequest, pass_id)
using PavReceiveBonusPassTierRewardRequest = PavRequest<ReceiveBonusPassTierRewardRequest>;

// A round is identified by the campaign and the round number together, as in the vote and ranking
// requests below.
class GetVotesCampaignRequest : public RequestBasic {
 public:
  GetVotesCampaignRequest(std::int32_t campaign_id, std::int32_t round_no);
  std::int32_t campaign_id = 0;
  std::int32_t round_no = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetVotesCampaignRequest, campaign_id, round_no)
using PavGetVotesCampaignRequest = PavRequest<GetVotesCampaignRequest>;

class PostVoteRequest : public RequestBasic {
 public:
  PostVoteRequest(std::int32_t campaign_id, std::int32_t round_no, std::vector<std::string> choices);
  std::int32_t campaign_id = 0;
  std::int32_t round_no = 0;
  std::vector<std::string> choices;  // unit resource ids in the order chosen
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(PostVoteRequest, campaign_id, round_no, choices)
using PavPostVoteRequest = PavRequest<PostVoteRequest>;

class GetVoteRankingRequest : public RequestBasic {
 public:
  GetVoteRankingRequest(std::int32_t campaign_id, std::int32_t round_no);
  std::int32_t campaign_id = 0;
  std::int32_t round_no = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetVoteRankingRequest, campaign_id, round_no)
using PavGetVoteRankingRequest = PavRequest<GetVoteRankingRequest>;

// Keeps the scene as the text that is sent; the enum is only a way to read it back through
// SceneIs.
class ConfirmSubdueRaidProgressRequest : public RequestBasic {
 public:
  // "login" at start-up, "quest" after a battle of the event.
  enum class EnumScene : std::int32_t { unknown = 0, login = 1, quest = 2 };
  // The numbers repeat the values of EnumScene and the 3 is the count of entries, so a new scene
  // has to be added in both places and the count raised.
  static constexpr EnumStringTable<3> EnumSceneData{{{0, "unknown"}, {1, "login"}, {2, "quest"}}};

  ConfirmSubdueRaidProgressRequest(std::string scene, std::int32_t event_id);
  std::string scene;
  std::int32_t event_id = 0;

  // Looks at the current text on each call: "quest" gives 2, and a text outside the table, such as
  // "title", gives 0, the same as "unknown".
  std::int32_t SceneIs() const { return EnumStringIs(EnumSceneData, scene); }
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(ConfirmSubdueRaidProgressRequest, scene, event_id)
using PavConfirmSubdueRaidProgressRequest = PavRequest<ConfirmSubdueRaidProgressRequest>;

}  // namespace pav::api
