/*
 * Tests the battle-log routes through a running DevServer and the two sample-data helpers by
 * direct calls. SetUp stores an account with three own logs, two shares and a feed of one foreign
 * log, then builds FeedsApi and starts the server. Call sends a request and Stored reads the
 * document back from the store, so a test can check that a change was saved and not just answered.
 */
#include "devserver/FeedsApi.h"

#include <gtest/gtest.h>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"
#include "engine/testing/SourceRoot.h"

#include <ctime>
#include <filesystem>

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFeedAccount = "me";

// The times passed in are small made-up numbers, chosen by the caller to fix the order of the
// logs.
Json FeedHeader(const std::string& file, std::int64_t createdAt) {
  return Json{{"player_code", "MEME0001"}, {"log_file_name", file}, {"quest_id", 11}, {"rating", 3}, {"version", 2},
              {"created_at", createdAt}};
}

// The name "other" differs from the account's own "Me", which tells these prepared rows from
// shares made by a request.
Json FeedShare(const std::string& file, std::int64_t sharedAt, int likes = 0) {
  return Json{{"log_file_name", file}, {"name", "other"},    {"sharing_scope", "fwr"},
              {"like_count", likes},   {"comment", nullptr}, {"shared_at", sharedAt}};
}

class FeedsApiTest : public api_test::SealedApiTest {
 protected:
  FeedsApiTest() : SealedApiTest("feeds_api", "tok-feeds", "pw-feeds") {}
  void SetUp() override {
    MakeServer();
    // Two shares with a share_limit of 2 mean the list is full from the start, so the next new
    // share must push one out. Log c is the one not shared yet.
    Json doc{
        {"player", {{"player_code", "MEME0001"}, {"name", "Me"}}},
        {"battle_logs", Json::array({FeedHeader("a", 100), FeedHeader("b", 200), FeedHeader("c", 300)})},
        {"shared_log_profs", Json::array({FeedShare("a", 1000), FeedShare("b", 2000)})},
        {"share_limit", 2},
        {"feed",
         {{"battle_logs", Json::array({FeedHeader("x", 10)})}, {"shared_log_profs", Json::array({FeedShare("x", 50, 4)})}}},
        {"list_of_likes", Json::array()}};
    ASSERT_TRUE(server_->Accounts()->Save(kFeedAccount, doc));
    feeds_ = std::make_unique<FeedsApi>(*api_, *server_->Accounts(), kFeedAccount);
    StartServer();
  }
  // Loads anew at each call, so a value taken before a request does not show what that request
  // changed.
  Json Stored() { return server_->Accounts()->Load(kFeedAccount).document; }
  std::unique_ptr<FeedsApi> feeds_;
};

TEST_F(FeedsApiTest, ListsAnswerTheOwnLogsAndTheFeedWithTheLikes) {
  // These two routes do not read their request, so the field sent here has no effect on the
  // answer.
  const auto own = Call("battle_log/all", Json{{"_z0", 0}});
  ASSERT_EQ(own.status, 200);
  EXPECT_EQ(own.body["data"]["battle_logs"].size(), 3u);
  EXPECT_EQ(own.body["data"]["shared_log_profs"].size(), 2u);
  const auto feed = Call("battle_log/feed/list", Json{{"_z0", 0}});
  ASSERT_EQ(feed.status, 200);
  EXPECT_EQ(feed.body["data"]["battle_logs"][0]["log_file_name"], "x");
  EXPECT_TRUE(feed.body["data"]["list_of_likes"].empty());
}

TEST_F(FeedsApiTest, SharingAtTheLimitDropsTheEarliestShareAndUnknownLogsAreRefused) {
  EXPECT_EQ(Call("battle_log/share", Json{{"log_file_name", "c"}, {"sharing_scope", "fnd"}, {"comment", "gg"}}).status, 200);
  const Json shares = Stored()["shared_log_profs"];
  ASSERT_EQ(shares.size(), 2u);
  // Share a was made at 1000 and b at 2000, so a went and b moved to the front.
  EXPECT_EQ(shares[0]["log_file_name"], "b");
  EXPECT_EQ(shares[1]["log_file_name"], "c");
  EXPECT_EQ(shares[1]["comment"], "gg");
  // The name comes from the account's player entry, not from the request.
  EXPECT_EQ(shares[1]["name"], "Me");
  EXPECT_EQ(Call("battle_log/share", Json{{"log_file_name", "zz"}, {"sharing_scope", "fwr"}}).status, 404);
  // Log a is still an own log although its share was dropped, so the scope is what gets refused
  // here.
  EXPECT_EQ(Call("battle_log/share", Json{{"log_file_name", "a"}, {"sharing_scope", "all"}}).status, 400);
  EXPECT_EQ(Call("battle_log/unshare", Json{{"log_file_name", "b"}}).status, 200);
  // The first unshare removed the row, so the second finds nothing.
  EXPECT_EQ(Call("battle_log/unshare", Json{{"log_file_name", "b"}}).status, 404);
  // Just c is left, which also shows that the refused shares above added no row.
  EXPECT_EQ(Stored()["shared_log_profs"].size(), 1u);
}

TEST_F(FeedsApiTest, LikesMoveTheCountOnceEachWayAndAreRefusedForUnknownLogs) {
  auto like = [&](int order) {
    return Call("battle_log/like", Json{{"battle_log_like_list",
                                         Json::array({{{"player_code", "P"}, {"log_file_name", "x"}, {"order", order}}})}});
  };
  EXPECT_EQ(like(1).status, 200);
  EXPECT_EQ(like(1).status, 200);
  // The feed row starts at 4 likes; two equal requests bring it to 5, not 6.
  EXPECT_EQ(Stored()["feed"]["shared_log_profs"][0]["like_count"], 5);
  EXPECT_EQ(Stored()["list_of_likes"], Json::array({"x"}));
  EXPECT_EQ(like(2).status, 200);
  // Taking the like back returns the count to its starting 4 and empties the list of likes.
  EXPECT_EQ(Stored()["feed"]["shared_log_profs"][0]["like_count"], 4);
  EXPECT_TRUE(Stored()["list_of_likes"].empty());
  EXPECT_EQ(Call("battle_log/like", Json{{"battle_log_like_list",
                                          Json::array({{{"player_code", "P"}, {"log_file_name", "nope"}, {"order", 1}}})}})
                .status,
            404);
}

}  // namespace
}  // namespace devserver

namespace devserver {
namespace {

TEST_F(FeedsApiTest, TheSampleFeedIsSeededOnceWithRecentTimesAndTheNewsIsPublished) {
  Json doc = Stored();
  // SeedFeed leaves an existing feed alone, so the one from SetUp has to go first.
  doc.erase("feed");
  ASSERT_TRUE(server_->Accounts()->Save(kFeedAccount, doc));
  std::string error;
  const std::filesystem::path sample = engine::testing::SourceRoot() / "data/sample";
  ASSERT_TRUE(FeedsApi::SeedFeed(*server_->Accounts(), kFeedAccount, sample / "battle_log_feed.json", &error)) << error;
  const Json feed = Stored()["feed"];
  ASSERT_EQ(feed["battle_logs"].size(), 2u);
  EXPECT_NE(feed["battle_logs"][0]["player_code"], feed["battle_logs"][1]["player_code"]) << "two other players";
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  // The second sample share is given as 4 hours old, which is 14400 seconds. The 60 seconds allow
  // for the time between seeding and reading the clock here.
  EXPECT_NEAR(static_cast<double>(feed["shared_log_profs"][1]["shared_at"].get<std::int64_t>()),
              static_cast<double>(now - 4 * 3600), 60.0);
  // The age field must be gone once it has been turned into a time.
  EXPECT_FALSE(feed["battle_logs"][0].contains("created_hours_ago"));

  const std::filesystem::path assets = std::filesystem::temp_directory_path() / "feeds_news_publish";
  // Clears what an earlier run may have left; old files would satisfy the checks below even if
  // nothing were copied.
  std::filesystem::remove_all(assets);
  ASSERT_TRUE(FeedsApi::PublishNews(sample / "news", assets, &error)) << error;
  EXPECT_TRUE(std::filesystem::exists(assets / "res/information/news/0/news.json"));
  EXPECT_TRUE(std::filesystem::exists(assets / "res/information/news/0/image/event_banner.png"));
  std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace devserver
