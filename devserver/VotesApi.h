#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The popular vote of one account (AES envelope, token required), from its document:
// "vote_campaign" ({campaign_id, tickets, candidates, message, rewards, rounds: [{round_no,
// start_at, end_at, ranking_rev, ranks}]}), "vote_records" (the player's vote per round) and
// "votes" (the round summaries the player answer carries).
//   votes/campaign {campaign_id, round_no}: the round's campaign info and the player's record; a
//     new day starts a new vote (vote_id = the day number), the last choices becoming past_choices.
//   votes/post {campaign_id, round_no, choices}: at most "tickets" distinct candidates, once a
//     vote; answers the record and the campaign's rewards. A repeated vote 422 ALREADY_VOTED.
//   votes/ranking {campaign_id, round_no}: the round's ranking_rev and ranks.
// An unknown campaign or round 404.
class VotesApi {
 public:
  VotesApi(ApiHost& api, AccountStore& store, std::string accountId);

  // Writes the sample campaign ({campaign_id, ..., rounds with "start_days_ago" and
  // "end_days_ahead"}) into the account's document where it has none, and the summaries.
  static bool SeedCampaign(AccountStore& store, const std::string& accountId, const std::filesystem::path& file,
                           std::string* error);

 private:
  using Json = nlohmann::ordered_json;
  // An endpoint of one campaign round: the request, the document, the campaign and the round it names.
  using RoundAnswer = ApiReply (VotesApi::*)(const Json& request, Json& doc, const Json& campaign, const Json& round);
  // Finds the campaign and the round the request names (404 when either is unknown), then answers.
  AccountHandler OnRound(RoundAnswer answer);
  static Json RecordOfToday(Json& doc, const Json& campaign, int roundNo, std::int64_t now);
  ApiReply Campaign(const Json& request, Json& doc, const Json& campaign, const Json& round);
  ApiReply Post(const Json& request, Json& doc, const Json& campaign, const Json& round);
  ApiReply Ranking(const Json& request, Json& doc, const Json& campaign, const Json& round);

  AccountStore& store_;
  std::string accountId_;
  std::mutex mutex_;
};

}  // namespace devserver
