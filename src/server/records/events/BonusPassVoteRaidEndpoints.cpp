/*
 * Builds the seven event requests and defines the JSON code of their records. Each constructor
 * hands RequestBasic the path, a status table, the HTTP method and the same "aes" and 1, then
 * stores the arguments that become the body. The status table ties the 200 answer to its response
 * type, so the table and the path have to be changed together.
 */
#include "server/records/events/BonusPassVoteRaidEndpoints.h"
#include "engine/json/RecordDefine.h"

namespace pav::api {

// The default argument gives the body {"_z0":0}; the field has no other use here.
ListBonusPassProgressionsRequest::ListBonusPassProgressionsRequest(std::int32_t z0)
    : RequestBasic("bonus_pass/progressions", CommonStatusTable<ListBonusPassProgressionsResponse200>(), "Post", "aes", 1),
      _z0(z0) {}

// The only Put among these requests, and its table adds 404 to the common 200, 400 and 503.
CheckoffBonusPassProgressionRequest::CheckoffBonusPassProgressionRequest(std::int32_t pass_id_, std::int32_t tier_)
    : RequestBasic("bonus_pass/progression/checkoff", StatusTableWith404<CheckoffBonusPassProgressionResponse200>(), "Put",
                   "aes", 1),
      pass_id(pass_id_),
      tier(tier_) {}

ReceiveBonusPassTierRewardRequest::ReceiveBonusPassTierRewardRequest(std::int32_t pass_id_)
    : RequestBasic("bonus_pass/tier/receive_reward", CommonStatusTable<ReceiveBonusPassTierRewardResponse200>(), "Post",
                   "aes", 1),
      pass_id(pass_id_) {}

GetVotesCampaignRequest::GetVotesCampaignRequest(std::int32_t campaign_id_, std::int32_t round_no_)
    : RequestBasic("votes/campaign", CommonStatusTable<GetVotesCampaignResponse200>(), "Post", "aes", 1),
      campaign_id(campaign_id_),
      round_no(round_no_) {}

// The choices are taken by value and moved, which keeps their order for the body.
PostVoteRequest::PostVoteRequest(std::int32_t campaign_id_, std::int32_t round_no_, std::vector<std::string> choices_)
    : RequestBasic("votes/post", CommonStatusTable<PostVoteResponse200>(), "Post", "aes", 1),
      campaign_id(campaign_id_),
      round_no(round_no_),
      choices(std::move(choices_)) {}

GetVoteRankingRequest::GetVoteRankingRequest(std::int32_t campaign_id_, std::int32_t round_no_)
    : RequestBasic("votes/ranking", CommonStatusTable<GetVoteRankingResponse200>(), "Post", "aes", 1),
      campaign_id(campaign_id_),
      round_no(round_no_) {}

// A 422 answer has its own type, which carries the rejected reason, so the table takes two
// response types. The scene text is stored without a check.
ConfirmSubdueRaidProgressRequest::ConfirmSubdueRaidProgressRequest(std::string scene_, std::int32_t event_id_)
    : RequestBasic("event/subdue_raid/confirm",
                   StatusTableWith404And422<ConfirmSubdueRaidProgressResponse200, ConfirmSubdueRaidProgressResponse422>(),
                   "Post", "aes", 1),
      scene(std::move(scene_)),
      event_id(event_id_) {}

}  // namespace pav::api

namespace pav::api {

// The requests are records too, since their bodies are written from their own fields; a new
// request in the header needs its line here as well.
ENGINE_JSON_DEFINE(ReceivedTierRewardResult)
ENGINE_JSON_DEFINE(VotesCampaignInfo)
ENGINE_JSON_DEFINE(VoteRecord)
ENGINE_JSON_DEFINE(VoteRankRecord)
ENGINE_JSON_DEFINE(ProgressRewardResult)
ENGINE_JSON_DEFINE(ListBonusPassProgressionsResponse200Data)
ENGINE_JSON_DEFINE(ListBonusPassProgressionsRequest)
ENGINE_JSON_DEFINE(CheckoffBonusPassProgressionRequest)
ENGINE_JSON_DEFINE(ReceiveBonusPassTierRewardResponse200Data)
ENGINE_JSON_DEFINE(ReceiveBonusPassTierRewardRequest)
ENGINE_JSON_DEFINE(GetVotesCampaignResponse200Data)
ENGINE_JSON_DEFINE(GetVotesCampaignRequest)
ENGINE_JSON_DEFINE(PostVoteResponse200Data)
ENGINE_JSON_DEFINE(PostVoteRequest)
ENGINE_JSON_DEFINE(GetVoteRankingResponse200Data)
ENGINE_JSON_DEFINE(GetVoteRankingRequest)
ENGINE_JSON_DEFINE(ConfirmSubdueRaidProgressResponse200Data)
ENGINE_JSON_DEFINE(ConfirmSubdueRaidProgressResponse422Data)
ENGINE_JSON_DEFINE(ConfirmSubdueRaidProgressRequest)

}  // namespace pav::api
