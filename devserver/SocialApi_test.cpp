/*
 * Runs the social calls through a server against an account with three known players, one of them
 * a follower, and a follow limit of two. The fixture saves that account and builds the API before
 * the server starts; the tests compare the answers and the stored lists. Within a test the calls
 * build on each other, above all where the limit is reached and freed again. Seeding is tested
 * without a server, on an account store in a temporary directory.
 */
#include "devserver/SocialApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"
#include "engine/testing/SourceRoot.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-social";
constexpr const char* kPassword = "pw-social";
constexpr const char* kAccount = "me";

// Both flags are false and linked_at is 0 here, so a true flag in an answer can only come from the
// account's lists.
Json Row(const std::string& code, const std::string& name) {
  return Json{{"text", {{"name", name}, {"bio", ""}}},
              {"profile",
               {{"format_ver", 1},
                {"player_code", code},
                {"rank", 4},
                {"fav_unit_card", 1001},
                {"fav_unit_skin", 0},
                {"followers", 0},
                {"login_at", 1700000000}}},
              {"rental_units", {{"format_ver", 1}, {"s1", nullptr}, {"s2", nullptr}, {"s3", nullptr}}},
              {"is_follower", false},
              {"is_following", false},
              {"linked_at", 0}};
}

class SocialApiTest : public api_test::SealedApiTest {
 protected:
  SocialApiTest() : SealedApiTest("social_api", kToken, kPassword) {}
  void SetUp() override {
    MakeServer();
    // B is a known player and a follower at once, which lets one account show both flags. The
    // limit of 2 is one below the number of players, so the third follow must fail.
    Json doc{{"player", {{"player_code", "MEME0001"}}},
             {"players", Json::array({Row("AAAA0001", "A"), Row("BBBB0002", "B"), Row("CCCC0003", "C")})},
             {"followers", Json::array({Row("BBBB0002", "B")})},
             {"follows", Json::array()},
             {"follow_limit", 2}};
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
    social_ = std::make_unique<SocialApi>(*api_, *server_->Accounts(), kAccount);
    StartServer();
  }
  Json Stored() { return server_->Accounts()->Load(kAccount).document; }
  // Holds a reference to the account store of server_, which therefore has to outlive it.
  std::unique_ptr<SocialApi> social_;
};

TEST_F(SocialApiTest, SearchFindsKnownPlayersWithTheirFlagsAndAnUnknownCodeFindsNobody) {
  const api_test::SealedAnswer found = Call("social/player/search", Json{{"player_code", "BBBB0002"}});
  ASSERT_EQ(found.status, 200);
  EXPECT_EQ(found.body["data"]["found_data"]["profile"]["player_code"], "BBBB0002");
  // The stored row says false; the flag is true because the code stands in "followers".
  EXPECT_EQ(found.body["data"]["found_data"]["is_follower"], true);
  // The account's own code is treated like an unknown one: a 200 with an empty row, not an error.
  for (const char* code : {"ZZZZ9999", "MEME0001"}) {
    const api_test::SealedAnswer none = Call("social/player/search", Json{{"player_code", code}});
    ASSERT_EQ(none.status, 200) << code;
    EXPECT_EQ(none.body["data"]["found_data"]["profile"]["player_code"], "") << code;
  }
  // A number instead of a text is refused before any lookup.
  EXPECT_EQ(Call("social/player/search", Json{{"player_code", 5}}).status, 400);
}

TEST_F(SocialApiTest, FollowsStopAtTheLimitAndRecommendationsLeaveFollowedPlayersOut) {
  ASSERT_EQ(Call("social/follow/entry", Json{{"player_code", "AAAA0001"}}).status, 200);
  const api_test::SealedAnswer mutual = Call("social/follow/entry", Json{{"player_code", "BBBB0002"}});
  ASSERT_EQ(mutual.status, 200);
  EXPECT_EQ(mutual.body["data"]["latest_data"]["is_following"], true);
  EXPECT_EQ(mutual.body["data"]["latest_data"]["is_follower"], true);
  // Following again changes nothing; a third player passes the limit of two.
  EXPECT_EQ(Call("social/follow/entry", Json{{"player_code", "AAAA0001"}}).status, 200);
  // C is known and not yet followed, so only the limit can stop this call.
  const api_test::SealedAnswer limit = Call("social/follow/entry", Json{{"player_code", "CCCC0003"}});
  EXPECT_EQ(limit.status, 422);
  EXPECT_EQ(limit.body["data"]["rejected_reason"], "FOLLOWS_IS_REACHED_LIMIT");
  // The limit is still reached here, yet the answer is 404, because the player is looked up before
  // the list is counted.
  EXPECT_EQ(Call("social/follow/entry", Json{{"player_code", "NOPE0000"}}).status, 404);
  EXPECT_EQ(Stored()["follows"].size(), 2u);

  const api_test::SealedAnswer recommended = Call("social/player/selects/recommended", Json{{"_z0", 0}});
  ASSERT_EQ(recommended.status, 200);
  // A and B are followed by now, which leaves C alone out of the three.
  ASSERT_EQ(recommended.body["data"]["players"].size(), 1u);
  EXPECT_EQ(recommended.body["data"]["players"][0]["profile"]["player_code"], "CCCC0003");

  EXPECT_EQ(Call("social/follow/delete", Json{{"player_code", "AAAA0001"}}).status, 200);
  // The second removal finds nothing any more and is a 404, unlike a repeated follow, which
  // succeeds.
  EXPECT_EQ(Call("social/follow/delete", Json{{"player_code", "AAAA0001"}}).status, 404);
  EXPECT_EQ(Stored()["follows"].size(), 1u);
  // The same call was refused with 422 above; the removal of A freed a place.
  EXPECT_EQ(Call("social/follow/entry", Json{{"player_code", "CCCC0003"}}).status, 200);
}

TEST(SocialApiSeed, TheSamplePlayersGoIntoAnAccountThatHasNone) {
  // The process id keeps test runs going on at the same time apart, and the directory is cleared
  // first in case an earlier process with the same id left one behind.
  const auto root = std::filesystem::temp_directory_path() / ("social_seed_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  AccountStore store(root);
  // The account has to exist, because SeedPlayers refuses one it cannot load. It has neither list,
  // so both are taken from the sample.
  ASSERT_TRUE(store.Save("me", Json{{"player", {{"player_code", "MEME0001"}}}}));
  std::string error;
  const auto sample = engine::testing::SourceRoot() / "data/sample/social_players.json";
  ASSERT_TRUE(SocialApi::SeedPlayers(store, "me", sample, &error)) << error;
  const Json doc = store.Load("me").document;
  ASSERT_TRUE(doc["players"].is_array());
  EXPECT_GE(doc["players"].size(), 2u);
  EXPECT_EQ(doc["followers"].size(), 1u);
  // The account already has its players here, yet an unreadable file still fails, since the file
  // is read before the account.
  EXPECT_FALSE(SocialApi::SeedPlayers(store, "me", root / "missing.json", &error));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace devserver
