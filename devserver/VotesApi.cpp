/*
 * Serves a vote campaign kept inside one account's document. SeedCampaign puts the campaign there
 * first, turning day offsets into absolute times. Each endpoint then goes through OnRound, which
 * checks the two ids, finds the campaign and round, and hands them to Campaign, Post or Ranking.
 * The first two share RecordOfToday, which yields the player's record for the current day, and
 * they save the document before answering.
 */
#include "devserver/VotesApi.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

Json VoteSummary(const Json& campaign, const Json& round) {
  Json summary{{"campaign_id", campaign.value("campaign_id", 0)},
               {"round_no", round.value("round_no", 0)},
               {"start_at", round.value("start_at", std::int64_t{0})},
               {"end_at", round.value("end_at", std::int64_t{0})}};
  // The key is written in every case, as null when the round has no revision yet.
  summary["ranking_rev"] = round.contains("ranking_rev") ? round["ranking_rev"] : Json();
  return summary;
}

}  // namespace

bool VotesApi::SeedCampaign(AccountStore& store, const std::string& accountId, const std::filesystem::path& file,
                            std::string* error) {
  std::ifstream in(file);
  // Neither a missing file nor malformed JSON throws: they give a null or discarded value, and
  // both fail the object check below.
  Json sample = in ? Json::parse(in, nullptr, false) : Json();
  if (!sample.is_object() || !sample.contains("rounds") || !sample["rounds"].is_array()) {
    if (error) *error = "the sample vote " + file.string() + " cannot be read";
    return false;
  }
  AccountLoad load = store.Load(accountId);
  if (load.status != AccountLoadStatus::Ok) {
    if (error) *error = "the account to seed the vote into is not there";
    return false;
  }
  // A campaign already in the document is kept and counts as success, so seeding again doesn't
  // move its dates or touch the votes.
  if (load.document.contains("vote_campaign")) return true;
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  Json summaries = Json::array();
  for (Json& round : sample["rounds"]) {
    // Offsets in days become Unix seconds around the present. With now = 1000000 and
    // start_days_ago = 2 the start is 1000000 - 172800 = 827200. The loop variable is a reference,
    // so the rounds inside sample itself are changed before it is stored.
    round["start_at"] = now - round.value("start_days_ago", std::int64_t{0}) * 86400;
    round["end_at"] = now + round.value("end_days_ahead", std::int64_t{0}) * 86400;
    round.erase("start_days_ago");
    round.erase("end_days_ahead");
    // Taken after the dates are set, since the summary copies start_at and end_at.
    summaries.push_back(VoteSummary(sample, round));
  }
  load.document["vote_campaign"] = sample;
  load.document["votes"] = summaries;
  return store.Save(accountId, load.document, error);
}

VotesApi::VotesApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "votes/campaign", OnRound(&VotesApi::Campaign)},
                    {"POST", "votes/post", OnRound(&VotesApi::Post)},
                    {"POST", "votes/ranking", OnRound(&VotesApi::Ranking)}});
}

AccountHandler VotesApi::OnRound(RoundAnswer answer) {
  // The handler captures this, so the VotesApi object must outlive the routes it is registered
  // under.
  return [this, answer](const Json& request, Json& doc) -> ApiReply {
    if (!request.contains("campaign_id") || !request["campaign_id"].is_number_integer() || !request.contains("round_no") ||
        !request["round_no"].is_number_integer()) {
      return SealedBadRequest("campaign_id and round_no must be whole numbers");
    }
    const int roundNo = request["round_no"].get<int>();
    // A copy, not a reference into doc: the endpoints add vote_records to the same document, which
    // could move its members and leave a reference dangling.
    const Json campaign = doc.value("vote_campaign", Json::object());
    if (!campaign.is_object() || campaign.value("campaign_id", -1) != request["campaign_id"].get<int>()) {
      return SealedRejection(404, "NOT_FOUND");
    }
    Json round;
    for (const Json& r : campaign.value("rounds", Json::array())) {
      // The loop doesn't stop at a match, so if two rounds shared a number the later one would be
      // used.
      if (r.value("round_no", -1) == roundNo) round = r;
    }
    if (round.is_null()) return SealedRejection(404, "NOT_FOUND");
    return (this->*answer)(request, doc, campaign, round);
  };
}

ApiReply VotesApi::Ranking(const Json&, Json&, const Json&, const Json& round) {
  return SealedOk(Json{{"ranking_rev", round.contains("ranking_rev") ? round["ranking_rev"] : Json()},
                       {"ranks", round.value("ranks", Json::array())}});
}

// The player's record of the round for today: a new day starts a new vote.
Json VotesApi::RecordOfToday(Json& doc, const Json& campaign, int roundNo, std::int64_t now) {
  // Days are counted in UTC from the epoch: 90000 seconds gives day 1. The vote therefore renews
  // at midnight UTC, not at the player's.
  const int today = static_cast<int>(now / 86400);
  if (!doc.contains("vote_records") || !doc["vote_records"].is_object()) doc["vote_records"] = Json::object();
  // The record is a copy, so callers must write it back under the round number. Only vote_records
  // itself is created in doc here, which makes that write possible.
  Json record = doc["vote_records"].value(std::to_string(roundNo), Json());
  if (!record.is_object() || record.value("vote_id", -1) != today) {
    // The choices of the stored record become past_choices, or null when that record held no vote.
    const Json last = record.is_object() ? record.value("choices", Json()) : Json();
    record = Json{{"campaign_id", campaign.value("campaign_id", 0)}, {"round_no", roundNo}, {"vote_id", today},
                  {"past_choices", last.is_array() ? last : Json()}, {"choices", Json()},   {"voted_at", 0}};
  }
  return record;
}

ApiReply VotesApi::Campaign(const Json& request, Json& doc, const Json& campaign, const Json& round) {
  const int roundNo = request["round_no"].get<int>();
  const Json record = RecordOfToday(doc, campaign, roundNo, static_cast<std::int64_t>(std::time(nullptr)));
  // Saved even though the player only looked, so a record begun today, with its past_choices, is
  // what a later vote continues from.
  doc["vote_records"][std::to_string(roundNo)] = record;
  if (!store_.Save(accountId_, doc)) return ApiReply{500, "", ApiSeal::Plain, {}};
  return SealedOk(Json{{"campaign",
                        {{"summary", VoteSummary(campaign, round)},
                         {"tickets", campaign.value("tickets", 1)},
                         {"candidates", campaign.value("candidates", Json::array())},
                         {"message", campaign.value("message", std::string())}}},
                       {"record", record}});
}

ApiReply VotesApi::Post(const Json& request, Json& doc, const Json& campaign, const Json& round) {
  const int roundNo = request["round_no"].get<int>();
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  Json record = RecordOfToday(doc, campaign, roundNo, now);
  // voted_at stays 0 until a vote is stored, which makes it the mark of an open vote.
  if (record.value("voted_at", std::int64_t{0}) != 0) return SealedRejection(422, "ALREADY_VOTED");
  // The start second belongs to the period and the end second doesn't.
  if (now < round.value("start_at", std::int64_t{0}) || now >= round.value("end_at", std::int64_t{0})) {
    return SealedRejection(422, "OUT_OF_PERIOD");
  }
  if (!request.contains("choices") || !request["choices"].is_array()) return SealedBadRequest("choices must be a list");
  const Json& choices = request["choices"];
  const Json candidates = campaign.value("candidates", Json::array());
  std::set<std::string> seen;
  for (const Json& choice : choices) {
    // The order of the tests matters: get<std::string> throws on anything but a string, so the
    // type is checked first. insert reports false for a repeat, so ["a", "a"] fails on its second
    // entry.
    if (!choice.is_string() || std::find(candidates.begin(), candidates.end(), choice) == candidates.end() ||
        !seen.insert(choice.get<std::string>()).second) {
      return SealedBadRequest("every choice must be a distinct candidate");
    }
  }
  if (choices.empty() || static_cast<int>(choices.size()) > campaign.value("tickets", 1)) {
    return SealedBadRequest("between one choice and the campaign's tickets");
  }
  // The record changes only after every check has passed, so a refused vote leaves today's attempt
  // open.
  record["choices"] = choices;
  record["voted_at"] = now;
  doc["vote_records"][std::to_string(roundNo)] = record;
  if (!store_.Save(accountId_, doc)) return ApiReply{500, "", ApiSeal::Plain, {}};
  return SealedOk(Json{{"record", record}, {"rewards", campaign.value("rewards", Json::array())}});
}

}  // namespace devserver
