/*
 * Checks the event requests on their way out and some of their answers on the way in. The
 * parameterized suite compares path, method, statuses and body of each request with literal
 * values. The remaining tests map enum texts to numbers, or pass a literal JSON answer through
 * AnswerAs together with the request it belongs to and look at the typed result.
 */
#include "server/records/events/BonusPassVoteRaidEndpoints.h"

#include "engine/testing/World.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

// Each case gets its own world through this member, which lives until the case ends.
class EventWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(EventWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

// The statuses of the common table; the check-off and the raid spell out their longer lists
// themselves.
const std::vector<std::int32_t> kCommon{200, 400, 503};

// The check-off is the only case with Put, and the raid is the only one that expects 422.
INSTANTIATE_TEST_SUITE_P(
    Events, EventWire,
    ::testing::Values(
        WireCase{"PassProgressions", [] { return std::make_shared<PavListBonusPassProgressionsRequest>(); },
                 "bonus_pass/progressions", HttpMethod::Post, kCommon, R"({"_z0":0})"},
        WireCase{"PassCheckoffIsPut",
                 [] { return std::make_shared<PavCheckoffBonusPassProgressionRequest>(3, 7); },
                 "bonus_pass/progression/checkoff",
                 HttpMethod::Put,
                 {200, 400, 404, 503},
                 R"({"pass_id":3,"tier":7})"},
        WireCase{"PassRewards", [] { return std::make_shared<PavReceiveBonusPassTierRewardRequest>(3); },
                 "bonus_pass/tier/receive_reward", HttpMethod::Post, kCommon, R"({"pass_id":3})"},
        WireCase{"VoteCampaign", [] { return std::make_shared<PavGetVotesCampaignRequest>(2, 1); }, "votes/campaign",
                 HttpMethod::Post, kCommon, R"({"campaign_id":2,"round_no":1})"},
        WireCase{
            "Vote",
            [] {
              // Deliberately not in sorted order: the body has to keep the order in which the
              // units were chosen.
              return std::make_shared<PavPostVoteRequest>(2, 1, std::vector<std::string>{"unit.card.30", "unit.card.4"});
            },
            "votes/post", HttpMethod::Post, kCommon,
            R"({"campaign_id":2,"round_no":1,"choices":["unit.card.30","unit.card.4"]})"},
        WireCase{"VoteRanking", [] { return std::make_shared<PavGetVoteRankingRequest>(2, 1); }, "votes/ranking",
                 HttpMethod::Post, kCommon, R"({"campaign_id":2,"round_no":1})"},
        WireCase{"SubdueRaid",
                 [] { return std::make_shared<PavConfirmSubdueRaidProgressRequest>("quest", 900); },
                 "event/subdue_raid/confirm",
                 HttpMethod::Post,
                 {200, 400, 404, 422, 503},
                 R"({"scene":"quest","event_id":900})"}));

TEST(EventEnumerations, SceneAndReasonMapExactly) {
  PavConfirmSubdueRaidProgressRequest login("login", 1);
  EXPECT_EQ(login.SceneIs(), 1);
  // Changing the public field after construction is enough, because SceneIs reads the text afresh.
  // "title" is not in the table and gives 0.
  login.scene = "title";
  EXPECT_EQ(login.SceneIs(), 0);
  ConfirmSubdueRaidProgressResponse422Data reason;
  reason.rejected_reason = "OUT_OF_SCHEDULE";
  EXPECT_EQ(reason.RejectedReasonIs(), 2);
}

// The reward lists are plain vectors, so a JSON null becomes an empty list and does not make the
// answer fail. The count 5000000000 is above 2147483647, so a 32-bit field could not hold it.
TEST(EventAnswers, RaidWithNullRewardsOnlyCarriesCounts) {
  engine::testing::World world;
  auto r = AnswerAs<ConfirmSubdueRaidProgressResponse200>(
      std::make_shared<PavConfirmSubdueRaidProgressRequest>("login", 900), 200,
      R"({"status":{"code":0,"message":""},"data":{"progress_of_self":12,"progress_of_best":8,
          "progress_of_everyone":5000000000,"rewards_of_self":null,"rewards_of_best":null,"rewards_of_everyone":null}})");
  // Has to be an ASSERT: the test must stop here on a null answer, before the lines below
  // dereference it.
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->data->progress_of_everyone, 5000000000);  // counts are 64-bit
  EXPECT_TRUE(r->data->rewards_of_self.empty());
  EXPECT_TRUE(r->data->rewards_of_best.empty());
  EXPECT_TRUE(r->data->rewards_of_everyone.empty());
}

// Here the lists are optional, so null stays distinguishable from an empty list, unlike the raid
// rewards above.
TEST(EventAnswers, CampaignKeepsNullChoicesApartFromEmptyOnes) {
  engine::testing::World world;
  auto r = AnswerAs<GetVotesCampaignResponse200>(
      std::make_shared<PavGetVotesCampaignRequest>(2, 1), 200,
      R"({"status":{"code":0,"message":""},"data":{"campaign":{"summary":{"campaign_id":2,"round_no":1,
          "start_at":1700000000,"end_at":1700600000,"ranking_rev":null},"tickets":3,
          "candidates":["unit.card.1","unit.card.2"],"message":"m"},
          "record":{"campaign_id":2,"round_no":1,"vote_id":77,"past_choices":["unit.card.1","unit.card.2"],
          "choices":null,"voted_at":0}}})");
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->data->campaign.summary.ranking_rev);
  EXPECT_EQ(r->data->campaign.tickets, 3);
  // Tests whether a value is present, not whether the list is empty; past_choices in the same
  // record does have a value.
  EXPECT_FALSE(r->data->record.choices);
  ASSERT_TRUE(r->data->record.past_choices);
  EXPECT_EQ(r->data->record.past_choices->size(), 2u);
}

TEST(EventAnswers, TierRewardsAndRanking) {
  engine::testing::World world;
  auto rewards = AnswerAs<ReceiveBonusPassTierRewardResponse200>(
      std::make_shared<PavReceiveBonusPassTierRewardRequest>(3), 200,
      R"({"status":{"code":0,"message":""},"data":{"pass_id":3,"received_list":[
          {"track":1,"tier":1,"rewards":[{"rid":"item.a","val":1}]},{"track":2,"tier":1,"rewards":[{"rid":"item.b","val":2}]}]}})");
  ASSERT_NE(rewards, nullptr);
  // Stops the test before received_list[1] could read past the end of a shorter list.
  ASSERT_EQ(rewards->data->received_list.size(), 2u);
  EXPECT_EQ(rewards->data->received_list[1].rewards.at(0).rid, "item.b");
  auto ranking = AnswerAs<GetVoteRankingResponse200>(
      std::make_shared<PavGetVoteRankingRequest>(2, 1), 200,
      R"({"status":{"code":0,"message":""},"data":{"ranking_rev":"r5","ranks":[{"rank":1,"candidate":"unit.card.9","ratio":1234}]}})");
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(ranking->data->ranking_rev, "r5");
  // The ratio is kept as the integer that was sent, with no scaling.
  EXPECT_EQ(ranking->data->ranks.at(0).ratio, 1234);
}

}  // namespace
}  // namespace pav::api
