/*
 * Checks the battle-log requests and answers in both directions. A table of wire cases pairs a
 * request factory with the path, method, statuses and body text expected of it, and one
 * parameterized test runs them all. Separate tests cover what the table can't show well: the cap's
 * edges, the cutting of likes into batches and the enumeration lookups. The last tests feed JSON
 * answers through AnswerAs and look at the typed result.
 */
#include "server/records/game/BattleLogEndpoints.h"

#include "engine/testing/World.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

// GoogleTest builds a new fixture for each case, so world_ is created before the case's body runs
// and destroyed after it.
class BattleLogWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

// The parameter holds a factory rather than a finished request, so the request is made while the
// fixture's world exists.
TEST_P(BattleLogWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

// Body texts list the fields in the order of the ENGINE_JSON_RECORD line, so reordering that line
// changes them. In the first case log_data appears with escaped quotes because the battle record
// is a string inside the body, not a nested object. The second shows the cap touching one count
// alone: 120 stays and 12000 becomes 9999.
INSTANTIATE_TEST_SUITE_P(
    BattleLog, BattleLogWire,
    ::testing::Values(
        WireCase{
            "PutOrdinaryQuest",
            [] { return std::make_shared<PavPutBattleLogRequest>(31, "FAILURE", 1, -1, -1, R"({"seed":5})", "K"); },
            "battle_log/put",
            HttpMethod::Put,
            {200, 400, 503},
            R"({"quest_id":31,"result":"FAILURE","rating":1,"defeat":-1,"defeat_max":-1,"log_data":"{\"seed\":5}","team_log_key":"K"})"},
        WireCase{
            "PutCapsTheKillTarget",
            [] { return std::make_shared<PavPutBattleLogRequest>(32, "COMPLETE", 3, 120, 12000, "{}", "K2"); },
            "battle_log/put",
            HttpMethod::Put,
            {200, 400, 503},
            R"({"quest_id":32,"result":"COMPLETE","rating":3,"defeat":120,"defeat_max":9999,"log_data":"{}","team_log_key":"K2"})"},
        WireCase{"All",
                 [] { return std::make_shared<PavGetBattleLogAllRequest>(); },
                 "battle_log/all",
                 HttpMethod::Post,
                 {200, 400, 503},
                 R"({"_z0":0})"},
        WireCase{"OneLogKeepsTheTrailingSlash",
                 [] { return std::make_shared<PavGetBattleLogRequest>("log-a"); },
                 "battle_log/",
                 HttpMethod::Post,
                 {200, 400, 503},
                 R"({"log_file_name":"log-a"})"},
        WireCase{"ShareWithEmptyCommentSendsNull",
                 [] { return std::make_shared<PavShareBattleLogRequest>("log-a", "fnd", std::string()); },
                 "battle_log/share",
                 HttpMethod::Post,
                 {200, 400, 404, 503},
                 R"({"log_file_name":"log-a","sharing_scope":"fnd","comment":null})"},
        WireCase{"ShareWithComment",
                 [] { return std::make_shared<PavShareBattleLogRequest>("log-b", "fwr", std::string("gg")); },
                 "battle_log/share",
                 HttpMethod::Post,
                 {200, 400, 404, 503},
                 R"({"log_file_name":"log-b","sharing_scope":"fwr","comment":"gg"})"},
        WireCase{"Unshare",
                 [] { return std::make_shared<PavUnshareBattleLogRequest>("log-a"); },
                 "battle_log/unshare",
                 HttpMethod::Post,
                 {200, 400, 404, 503},
                 R"({"log_file_name":"log-a"})"},
        WireCase{
            "Like",
            [] {
              // The last number is the kind of change, not a position, though here the two
              // coincide: the first row likes and the second takes a like back.
              return std::make_shared<PavLikeBattleLogRequest>(
                  std::vector<LikeBattleLog>{{"P1", "log-a", 1}, {"P2", "log-b", 2}});
            },
            "battle_log/like",
            HttpMethod::Put,
            {200, 400, 404, 503},
            R"({"battle_log_like_list":[{"player_code":"P1","log_file_name":"log-a","order":1},{"player_code":"P2","log_file_name":"log-b","order":2}]})"}));

// Covers both sides of the limit: 10000 is the first value to be lowered and 9999 the last to pass
// untouched.
TEST(PutBattleLogRequest, KillCountsStopAtTheCapAndMinusOnePasses) {
  PavPutBattleLogRequest capped(1, "COMPLETE", 3, 10000, 9999, "{}", "");
  EXPECT_EQ(capped.defeat, 9999);
  EXPECT_EQ(capped.defeat_max, 9999);
  PavPutBattleLogRequest none(1, "COMPLETE", 3, -1, -1, "{}", "");
  EXPECT_EQ(none.defeat, -1);
  EXPECT_EQ(none.defeat_max, -1);
  // "COMPLETE" is looked up in the result table the request inherits, where its number is 1.
  EXPECT_EQ(none.ResultIs(), 1);
}

// The sizes are those around the limit: nothing, exactly one full batch, one row more, and two
// full batches with a remainder.
TEST(LikeBattleLogRequest, ChangesAreCutIntoRequestsOfAHundred) {
  struct Case {
    std::size_t changes;
    std::vector<std::size_t> sizes;
  };
  // The braced list lives as long as the loop, so binding each case by reference is valid.
  for (const auto& c : {Case{0, {}}, Case{100, {100}}, Case{101, {100, 1}}, Case{250, {100, 100, 50}}}) {
    std::vector<LikeBattleLog> likes(c.changes);
    // Each row carries its own index as its file name, so a row's original place can be read back
    // from a batch.
    for (std::size_t i = 0; i < c.changes; ++i) likes[i].log_file_name = std::to_string(i);
    auto batches = LikeBattleLogRequest::SplitIntoRequests(likes);
    std::vector<std::size_t> sizes;
    for (const auto& b : batches) sizes.push_back(b.size());
    EXPECT_EQ(sizes, c.sizes) << c.changes;
    // Two full batches hold rows 0 to 199, so the third has to start with row 200.
    if (c.changes == 250) {
      EXPECT_EQ(batches[2].front().log_file_name, "200");  // list order kept
    }
  }
}

// The lookup needs the exact short name. "fwr" gives 1 and "fnd" gives 2, while the longer
// "friends" matches no entry and falls to 0, the unknown value.
TEST(BattleLogEnumerations, ScopeAndResultMapExactly) {
  SharedLogProfile profile;
  profile.sharing_scope = "fwr";
  EXPECT_EQ(profile.SharingScopeIs(), 1);
  profile.sharing_scope = "friends";
  EXPECT_EQ(profile.SharingScopeIs(), 0);
  PavShareBattleLogRequest share("l", "fnd", std::nullopt);
  EXPECT_EQ(share.SharingScopeIs(), 2);
  EXPECT_FALSE(share.comment);
}

// The answer holds one log and one profile tied by the file name f1. The profile's name and
// comment are plain strings, so null leaves them empty, unlike the optional comment of the share
// request.
TEST(BattleLogAnswers, AllListsLogsAndProfilesWithNullTextsReadEmpty) {
  engine::testing::World world;
  auto r = AnswerAs<GetBattleLogAllResponse200>(
      std::make_shared<PavGetBattleLogAllRequest>(), 200,
      R"({"status":{"code":0,"message":""},"data":{"battle_logs":[{"player_code":"P","log_file_name":"f1","quest_id":3,
          "result":"COMPLETE","rating":2,"defeat":-1,"defeat_max":-1,"training_rank":0,
          "team":{"format_ver":1,"units":[],"bom":null,"rental":null},"version":7,"fmt_ver":"1","created_at":1700000000}],
          "shared_log_profs":[{"log_file_name":"f1","name":null,"sharing_scope":"fnd","like_count":4,"comment":null,"shared_at":1700000100}]}})");
  // The assertion ends the test here when no typed answer came back, before r is dereferenced
  // below.
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->data->battle_logs.size(), 1u);
  EXPECT_EQ(r->data->battle_logs[0].version, 7);
  ASSERT_EQ(r->data->shared_log_profs.size(), 1u);
  EXPECT_EQ(r->data->shared_log_profs[0].name, "");
  EXPECT_EQ(r->data->shared_log_profs[0].comment, "");
  EXPECT_EQ(r->data->shared_log_profs[0].like_count, 4);
}

// Covers an answer whose data is a single address and one with no data key at all, which the void
// body type of the share answer allows.
TEST(BattleLogAnswers, UrlAnswerAndDatalessShareAnswerAreRead) {
  engine::testing::World world;
  auto url = AnswerAs<GetBattleLogResponse200>(std::make_shared<PavGetBattleLogRequest>("f"), 200,
                                               R"({"status":{"code":0,"message":""},"data":{"log_url":"https://cdn/x"}})");
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(url->data->log_url, "https://cdn/x");
  auto share = AnswerAs<ShareBattleLogResponse200>(std::make_shared<PavShareBattleLogRequest>("f", "fwr", std::nullopt), 200,
                                                   R"({"status":{"code":0,"message":"ok"},"timesync":9})");
  ASSERT_NE(share, nullptr);
  // timesync stands beside status at the top level, so it is readable even though this answer has
  // no data.
  EXPECT_EQ(share->SyncTime(), 9);
}

}  // namespace
}  // namespace pav::api
