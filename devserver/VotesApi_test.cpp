/*
 * Runs the vote endpoints over the sample campaign, seeded into a bare account. The first test
 * follows one player from an unvoted record through a refused and an accepted vote, and the second
 * reads a ranking.
 */
#include "devserver/VotesApi.h"

#include <gtest/gtest.h>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"
#include "engine/testing/SourceRoot.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kVoteAccount = "me";

class VotesApiTest : public api_test::SealedApiTest {
 protected:
  VotesApiTest() : SealedApiTest("votes_api", "tok-votes", "pw-votes") {}
  void SetUp() override {
    MakeServer();
    // The account must exist before seeding, because SeedCampaign fails for one it can't load.
    ASSERT_TRUE(server_->Accounts()->Save(kVoteAccount, Json{{"player", {{"player_code", "MEME0001"}}}}));
    std::string error;
    ASSERT_TRUE(VotesApi::SeedCampaign(*server_->Accounts(), kVoteAccount,
                                       engine::testing::SourceRoot() / "data/sample/popular_vote.json", &error))
        << error;
    votes_ = std::make_unique<VotesApi>(*api_, *server_->Accounts(), kVoteAccount);
    StartServer();
  }
  static Json VoteRound(int round) { return Json{{"campaign_id", 1}, {"round_no", round}}; }
  // The registered handlers point back to this object, so the fixture holds it while requests are
  // served.
  std::unique_ptr<VotesApi> votes_;
};

TEST_F(VotesApiTest, TheSampleHasTwoRoundsOfWhichTheSecondRunsAndCanBeVotedOnce) {
  const Json summaries = server_->Accounts()->Load(kVoteAccount).document["votes"];
  ASSERT_EQ(summaries.size(), 2u);
  const auto campaign = Call("votes/campaign", VoteRound(2));
  ASSERT_EQ(campaign.status, 200);
  EXPECT_EQ(campaign.body["data"]["campaign"]["tickets"], 3);
  EXPECT_EQ(campaign.body["data"]["record"]["voted_at"], 0);

  Json tooMany = VoteRound(2);
  // Four candidates against three tickets. The refusal must not use up the vote, or the valid post
  // after it would fail.
  tooMany["choices"] = Json::array({"unit.card.1001", "unit.card.1002", "unit.card.1003", "unit.card.1004"});
  EXPECT_EQ(Call("votes/post", tooMany).status, 400) << "more choices than tickets";
  Json post = VoteRound(2);
  post["choices"] = Json::array({"unit.card.1003", "unit.card.1001"});
  const auto voted = Call("votes/post", post);
  ASSERT_EQ(voted.status, 200);
  // The order of the choices is kept as sent, 1003 before 1001.
  EXPECT_EQ(voted.body["data"]["record"]["choices"], post["choices"]);
  EXPECT_EQ(voted.body["data"]["rewards"].size(), 1u);
  EXPECT_EQ(Call("votes/post", post).status, 422) << "once a vote";

  // Records are kept per round, so the vote in round 2 doesn't count here and the 422 comes from
  // the ended period.
  Json over = VoteRound(1);
  over["choices"] = Json::array({"unit.card.1001"});
  EXPECT_EQ(Call("votes/post", over).status, 422) << "round 1 is over";
}

TEST_F(VotesApiTest, TheRankingComesWithItsRevisionAndUnknownRoundsAreRefused) {
  const auto ranking = Call("votes/ranking", VoteRound(1));
  ASSERT_EQ(ranking.status, 200);
  EXPECT_EQ(ranking.body["data"]["ranking_rev"], "round-1");
  EXPECT_EQ(ranking.body["data"]["ranks"].size(), 3u);
  EXPECT_EQ(Call("votes/ranking", VoteRound(9)).status, 404);
}

}  // namespace
}  // namespace devserver
