#pragma once

// Three limited-time events: the bonus pass (progressions, check-off, tier rewards), the popular
// vote (campaign round, voting, ranking) and the subdue raid's kill counts and rewards.
//
// The rows only (no JSON library): the requests that send and read them are in BonusPassVoteRaidEndpoints.h.

#include "server/records/ApiRows.h"
#include "server/records/EnumString.h"
#include "server/records/ResourceDeliverResult.h"
#include "server/records/SyncData.h"
#include "server/records/events/VotesCampaignSummary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// One received tier reward; track 1 is the free track, 2 the purchased one.
struct ReceivedTierRewardResult {
  std::int32_t track = 0;
  std::int32_t tier = 0;
  std::vector<ResourceDeliverResult> rewards;
};
ENGINE_JSON_RECORD(ReceivedTierRewardResult, track, tier, rewards)

struct VotesCampaignInfo {
  VotesCampaignSummary summary;
  std::int32_t tickets = 0;
  std::vector<std::string> candidates;  // unit resource ids
  std::string message;
};
ENGINE_JSON_RECORD(VotesCampaignInfo, summary, tickets, candidates, message)

// The player's vote in a round; voted_at 0 means not yet voted.
struct VoteRecord {
  std::int32_t campaign_id = 0;
  std::int32_t round_no = 0;
  std::int32_t vote_id = 0;
  std::optional<std::vector<std::string>> past_choices;
  std::optional<std::vector<std::string>> choices;
  std::int64_t voted_at = 0;
};
ENGINE_JSON_RECORD(VoteRecord, campaign_id, round_no, vote_id, past_choices, choices, voted_at)

// One place of the ranking; ratio in hundredths of a percent point.
struct VoteRankRecord {
  std::int32_t rank = 0;
  std::string candidate;
  std::int32_t ratio = 0;
};
ENGINE_JSON_RECORD(VoteRankRecord, rank, candidate, ratio)

struct ProgressRewardResult {
  std::int64_t progress_num = 0;
  std::vector<ResourceDeliverResult> rewards;
};
ENGINE_JSON_RECORD(ProgressRewardResult, progress_num, rewards)

// ---- bonus_pass/progressions

struct ListBonusPassProgressionsResponse200Data {
  std::vector<BonusPassProgression> progressions;
};
ENGINE_JSON_RECORD(ListBonusPassProgressionsResponse200Data, progressions)
using ListBonusPassProgressionsResponse200 = ApiResponse200<ListBonusPassProgressionsResponse200Data>;

// ---- bonus_pass/progression/checkoff (Put)

using CheckoffBonusPassProgressionResponse200 = ApiResponse200<void>;
using CheckoffBonusPassProgressionResponse404 = ApiResponse404;

// ---- bonus_pass/tier/receive_reward

struct ReceiveBonusPassTierRewardResponse200Data {
  std::int32_t pass_id = 0;
  std::vector<ReceivedTierRewardResult> received_list;
};
ENGINE_JSON_RECORD(ReceiveBonusPassTierRewardResponse200Data, pass_id, received_list)
using ReceiveBonusPassTierRewardResponse200 = ApiResponse200<ReceiveBonusPassTierRewardResponse200Data>;

// ---- votes/campaign, votes/post, votes/ranking

struct GetVotesCampaignResponse200Data {
  VotesCampaignInfo campaign;
  VoteRecord record;
};
ENGINE_JSON_RECORD(GetVotesCampaignResponse200Data, campaign, record)
using GetVotesCampaignResponse200 = ApiResponse200<GetVotesCampaignResponse200Data>;

struct PostVoteResponse200Data {
  VoteRecord record;
  std::vector<ResourceDeliverResult> rewards;
};
ENGINE_JSON_RECORD(PostVoteResponse200Data, record, rewards)
using PostVoteResponse200 = ApiResponse200<PostVoteResponse200Data>;

struct GetVoteRankingResponse200Data {
  std::optional<std::string> ranking_rev;
  std::vector<VoteRankRecord> ranks;
};
ENGINE_JSON_RECORD(GetVoteRankingResponse200Data, ranking_rev, ranks)
using GetVoteRankingResponse200 = ApiResponse200<GetVoteRankingResponse200Data>;

// ---- event/subdue_raid/confirm

struct ConfirmSubdueRaidProgressResponse200Data {
  std::int64_t progress_of_self = 0;
  std::int64_t progress_of_best = 0;
  std::int64_t progress_of_everyone = 0;
  std::vector<ProgressRewardResult> rewards_of_self;  // null reads as none reached
  std::vector<ProgressRewardResult> rewards_of_best;
  std::vector<ProgressRewardResult> rewards_of_everyone;
};
ENGINE_JSON_RECORD(ConfirmSubdueRaidProgressResponse200Data, progress_of_self, progress_of_best, progress_of_everyone,
                   rewards_of_self, rewards_of_best, rewards_of_everyone)

struct ConfirmSubdueRaidProgressResponse422Data {
  enum class EnumRejectedReason : std::int32_t { unknown = 0, INVALID_EVENT_ID = 1, OUT_OF_SCHEDULE = 2 };
  static constexpr EnumStringTable<3> EnumRejectedReasonData{
      {{0, "unknown"}, {1, "INVALID_EVENT_ID"}, {2, "OUT_OF_SCHEDULE"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(ConfirmSubdueRaidProgressResponse422Data, rejected_reason)

using ConfirmSubdueRaidProgressResponse200 = ApiResponse200<ConfirmSubdueRaidProgressResponse200Data>;
using ConfirmSubdueRaidProgressResponse404 = ApiResponse404;
using ConfirmSubdueRaidProgressResponse422 = ApiResponseWithData<ConfirmSubdueRaidProgressResponse422Data>;

}  // namespace pav::api
