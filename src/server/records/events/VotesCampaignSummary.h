#pragma once

#include "engine/json/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pav::api {

// One popular-vote campaign round; arrives with the player answer and with the vote campaign.
struct VotesCampaignSummary {
  std::int32_t campaign_id = 0;
  std::int32_t round_no = 0;
  std::int64_t start_at = 0;
  std::int64_t end_at = 0;
  std::optional<std::string> ranking_rev;  // none when the round has no ranking yet
};
ENGINE_JSON_RECORD(VotesCampaignSummary, campaign_id, round_no, start_at, end_at, ranking_rev)

}  // namespace pav::api
