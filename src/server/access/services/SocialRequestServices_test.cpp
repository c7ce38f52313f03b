/*
 * Feeds hand-written JSON answers to the social services and checks the friends, tokens and log
 * fields that land in their holders. Player builds the record most tests share, and a Probe opens
 * the protected reading step. The tests reach through ServerResponseExtension, so they also pin
 * down how lend slots keep their positions, how units group by owner and which broken records must
 * throw. The last one makes sure that refused or null responses leave the holders empty.
 */
#include "server/access/services/SocialRequestServices.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "server/access/services/ServiceTestSupport.h"

namespace {

using services_test::Answer;
using services_test::Ok;
using services_test::Probe;

// Each test gets its own world, because gtest creates a new fixture object per test.
struct SocialServicesTest : ::testing::Test {
  engine::testing::World world;
};

// Derives name and bio from the code, so P7 gives N-P7 and B-P7 and a mixed-up field shows at
// once. The extra text is inserted inside rental_units after format_ver, so it must begin with a
// comma. The two follow flags differ on purpose, so swapping them would fail a test.
std::string Player(const std::string& code, const std::string& extra = "") {
  return R"({"text":{"name":"N-)" + code + R"(","bio":"B-)" + code + R"("},"profile":{"player_code":")" + code +
         R"(","rank":12,"fav_unit_card":7,"fav_unit_skin":2,"followers":5,"login_at":1700000000},)"
         R"("rental_units":{"format_ver":1)" +
         extra + R"(},"is_follower":true,"is_following":false,"linked_at":1690000000})";
}

// The answer holds one record, and the resulting state must hold exactly one friend with each
// field in its place.
TEST_F(SocialServicesTest, AFollowAnswerGivesAFriendStateOfTheFollowedPlayerOnly) {
  Probe<FollowFriendRequestService> service;
  auto answer = Answer<pav::api::EntrySocialFollowResponse200>(Ok(R"({"latest_data":)" + Player("P7") + "}"));
  service.CreateResponseData(&answer);
  ASSERT_TRUE(service.Holder().friendState);
  const auto& friends = service.Holder().friendState->Friends();
  // Must stop the test on a wrong size, since front() on an empty list is undefined.
  ASSERT_EQ(friends.size(), 1u);
  const Friend& f = *friends.front();
  EXPECT_EQ(f.UserCode, "P7");
  EXPECT_EQ(f.Nickname, "N-P7");
  EXPECT_EQ(f.SelfIntroduction, "B-P7");
  EXPECT_EQ(f.Rank, 12);
  EXPECT_EQ(f.FavUnitCardId, 7);
  EXPECT_EQ(f.FavUnitSkinId, 2);
  EXPECT_EQ(f.FollowerCount, 5);
  EXPECT_TRUE(f.IsFollower);
  EXPECT_FALSE(f.IsFollwedByMe);
  EXPECT_FALSE(f.IsRecommended);
  ASSERT_TRUE(f.LinkedAt);
  // The expected time is made from the same seconds that Player puts in login_at.
  EXPECT_EQ(f.LastLoginAt, *ClientTime::FromUnixTimeSeconds(1700000000, false));
}

// Runs all five list services through one loop, so the four plain lists and the recommended one
// are held to the same checks and differ only in the expected flag.
TEST_F(SocialServicesTest, OnlyTheRecommendedListMarksItsPlayersAsRecommended) {
  // One text serves the four follow and follower answers, as they share the same layout.
  const std::string page = Ok(R"({"items":[)" + Player("A") + "," + Player("B") + R"(],"sequence_token":"t2"})");
  struct Case {
    const char* name;
    // Runs the service and returns its friend state, writing the token through the pointer. The
    // shared_ptr keeps the state alive after the local probe is gone.
    std::function<std::shared_ptr<FriendState>(std::optional<std::string>*)> read;
    bool recommended;
  };
  const Case cases[] = {
      {"follow",
       [&](std::optional<std::string>* token) {
         Probe<GetFollowFriendsRequestService> s;
         auto a = Answer<pav::api::GetSocialFollowListResponse200>(page);
         s.CreateResponseData(&a);
         *token = s.Holder().sequenceToken;
         return s.Holder().friendState;
       },
       false},
      {"follow by token",
       [&](std::optional<std::string>* token) {
         Probe<GetFollowFriendsByTokenRequestService> s;
         auto a = Answer<pav::api::GetSocialFollowListContinueResponse200>(page);
         s.CreateResponseData(&a);
         *token = s.Holder().sequenceToken;
         return s.Holder().friendState;
       },
       false},
      {"follower",
       [&](std::optional<std::string>* token) {
         Probe<GetFollowerFriendsRequestService> s;
         auto a = Answer<pav::api::GetSocialFollowerListResponse200>(page);
         s.CreateResponseData(&a);
         *token = s.Holder().sequenceToken;
         return s.Holder().friendState;
       },
       false},
      {"follower by token",
       [&](std::optional<std::string>* token) {
         Probe<GetFollowerFriendsByTokenRequestService> s;
         auto a = Answer<pav::api::GetSocialFollowerListContinueResponse200>(page);
         s.CreateResponseData(&a);
         *token = s.Holder().sequenceToken;
         return s.Holder().friendState;
       },
       false},
      {"recommended",
       [&](std::optional<std::string>* token) {
         // Its players come under another key and its answer has no token, so the case writes t2
         // itself to satisfy the check shared by all rows.
         Probe<GetRecommendedwFriendsRequestService> s;
         auto a = Answer<pav::api::SelectRecommendedSocialPlayerResponse200>(
             Ok(R"({"players":[)" + Player("A") + "," + Player("B") + "]}"));
         s.CreateResponseData(&a);
         *token = "t2";
         return s.Holder().friendState;
       },
       true},
  };
  // The case name is added to each message, because a failure in the loop would otherwise not tell
  // which service it came from.
  for (const Case& c : cases) {
    std::optional<std::string> token;
    auto state = c.read(&token);
    ASSERT_TRUE(state) << c.name;
    ASSERT_EQ(state->Friends().size(), 2u) << c.name;
    EXPECT_EQ(state->Friends().front()->UserCode, "A") << c.name;
    for (const auto& f : state->Friends()) EXPECT_EQ(f->IsRecommended, c.recommended) << c.name << " " << f->UserCode;
    EXPECT_EQ(token, std::optional<std::string>("t2")) << c.name;
  }
}

// Covers both outcomes: data without a found player, and a player with two filled lend slots.
TEST_F(SocialServicesTest, ASearchWithoutAFoundPlayerLeavesTheFriendUnset) {
  Probe<SearchFriendRequestService> none;
  // Data is present but empty, so it is the empty player code, not missing data, that ends the
  // reading.
  auto empty = Answer<pav::api::SearchSocialPlayerByIdResponse200>(Ok("{}"));
  none.CreateResponseData(&empty);
  EXPECT_EQ(none.Holder().friend_, nullptr);

  Probe<SearchFriendRequestService> found;
  // The slots are JSON inside a JSON string, hence the escaped quotes. Only s2 and s3 are filled.
  auto answer = Answer<pav::api::SearchSocialPlayerByIdResponse200>(
      Ok(R"({"found_data":)" +
         Player("S1", R"(,"s2":"{\"instance_id\":4,\"gear_set\":{}}","s3":"{\"instance_id\":5,\"gear_set\":{}}")") + "}"));
  found.CreateResponseData(&answer);
  ASSERT_NE(found.Holder().friend_, nullptr);
  const auto& units = found.Holder().friend_->RentalUnits();
  // The absent s1 still takes up position 0 as a null entry, so s2 stays at 1 and s3 at 2;
  // dropping empty slots would shift the units.
  ASSERT_EQ(units.size(), 3u) << "positions stay the lend slots";
  EXPECT_EQ(units[0], nullptr);
  ASSERT_NE(units[1], nullptr);
  ASSERT_NE(units[2], nullptr);
}

// Bad slot text must throw and not pass as an empty slot, which would hide the broken record.
TEST_F(SocialServicesTest, ALendSlotThatIsNoUnitRecordFailsTheAnswer) {
  Probe<SearchFriendRequestService> service;
  auto answer = Answer<pav::api::SearchSocialPlayerByIdResponse200>(
      Ok(R"({"found_data":)" + Player("S1", R"(,"s1":"not a unit")") + "}"));
  EXPECT_THROW(service.CreateResponseData(&answer), std::runtime_error);
}

TEST_F(SocialServicesTest, RentalUnitsGroupByOwnerAndAnUnlistedOwnerGetsRankOne) {
  Probe<GetRentalUnitRequestService> service;
  // B owns units 1 and 3 with X's unit 2 between them, so the grouping cannot rely on neighbours.
  // Only B is listed as an owner, and the text Bee carries no player code of its own.
  auto answer = Answer<pav::api::SelectRentalUnitsResponse200>(Ok(R"({
      "rental_units":[{"player_code":"B","s":"{\"instance_id\":1,\"gear_set\":{}}"},{"player_code":"X","s":"{\"instance_id\":2,\"gear_set\":{}}"},
                      {"player_code":"B","s":"{\"instance_id\":3,\"gear_set\":{}}"}],
      "rental_owners":[{"player_code":"B","rank":40,"fav_unit_card":9,"fav_unit_skin":1,"login_at":1700000000}],
      "owner_texts":[{"name":"Bee","bio":"hi"}]})"));
  // The clock is read before and after, since the time given to X falls somewhere between the two
  // readings and cannot be known exactly.
  const auto before = ClientTime::Now();
  service.CreateResponseData(&answer);
  const auto after = ClientTime::Now();
  ASSERT_TRUE(service.Holder().friendState);
  const auto& state = *service.Holder().friendState;
  ASSERT_EQ(state.Friends().size(), 2u);
  // Friends come in the order their first unit appears, so B leads.
  EXPECT_EQ(state.Friends().front()->UserCode, "B");
  ASSERT_TRUE(state.FindFriend("B") && state.FindFriend("X"));
  const Friend& b = *state.FindFriend("B");
  EXPECT_EQ(b.Nickname, "Bee");
  EXPECT_EQ(b.SelfIntroduction, "hi");
  EXPECT_EQ(b.Rank, 40);
  EXPECT_EQ(b.FavUnitCardId, 9);
  ASSERT_EQ(b.RentalUnits().size(), 2u);
  // Unit 3 is B's second although it was third in the answer, so the order within an owner is
  // kept.
  EXPECT_EQ(b.RentalUnits()[1]->InvId, 3);
  const Friend& x = *state.FindFriend("X");
  // X has units but no owner record, so it gets the defaults: rank 1, card 1, skin 0 and an empty
  // name.
  EXPECT_EQ(x.Rank, 1);
  EXPECT_EQ(x.FavUnitCardId, 1);
  EXPECT_EQ(x.FavUnitSkinId, 0);
  EXPECT_TRUE(x.Nickname.empty());
  EXPECT_TRUE(before <= x.LastLoginAt && x.LastLoginAt <= after) << "no login time means the present game time";
}

// One owner against an empty text list must throw; a friend with a silently blank name would be
// the alternative.
TEST_F(SocialServicesTest, AnOwnerWithoutItsTextsFailsTheAnswer) {
  Probe<GetRentalUnitRequestService> service;
  auto answer = Answer<pav::api::SelectRentalUnitsResponse200>(Ok(R"({
      "rental_units":[{"player_code":"B","s":"{\"instance_id\":1,\"gear_set\":{}}"}],
      "rental_owners":[{"player_code":"B","rank":40}],"owner_texts":[]})"));
  EXPECT_THROW(service.CreateResponseData(&answer), std::runtime_error);
}

// Guards the difference between no likes and likes that never arrived: the optional has to be set
// and hold an empty list.
TEST_F(SocialServicesTest, AFeedWithNoLikesGivesAnEmptyListNotAnUnsetOne) {
  Probe<GetSocialSharedLogFeedRequestService> service;
  auto answer = Answer<pav::api::GetSocialSharedLogFeedResponse200>(Ok(
      R"({"battle_logs":[{"player_code":"P","log_file_name":"f1","quest_id":3}],"shared_log_profs":[],"list_of_likes":[]})"));
  service.CreateResponseData(&answer);
  ASSERT_TRUE(service.Holder().listOfLikes);
  EXPECT_TRUE(service.Holder().listOfLikes->empty());
  ASSERT_TRUE(service.Holder().battleLogs);
  // Uses at(0), which throws on an empty list and so fails the test instead of reading past its
  // end.
  EXPECT_EQ(service.Holder().battleLogs->at(0).log_file_name, "f1");
  EXPECT_TRUE(service.Holder().sharedLogProfs);
}

// Runs the three remaining log services, each with its own small answer.
TEST_F(SocialServicesTest, BattleLogAnswersGiveTheirAddressFileNameAndLists) {
  Probe<GetBattleLogRequestService> url;
  auto urlAnswer = Answer<pav::api::GetBattleLogResponse200>(Ok(R"({"log_url":"https://logs.example.com/f1"})"));
  url.CreateResponseData(&urlAnswer);
  EXPECT_EQ(url.Holder().logUrl, std::optional<std::string>("https://logs.example.com/f1"));

  Probe<PutBattleLogRequestService> put;
  auto putAnswer = Answer<pav::api::PutBattleLogResponse200>(Ok(R"({"log_file_name":"new-log"})"));
  put.CreateResponseData(&putAnswer);
  EXPECT_EQ(put.Holder().logFileName, std::optional<std::string>("new-log"));

  Probe<GetBattleLogAllRequestService> all;
  auto allAnswer = Answer<pav::api::GetBattleLogAllResponse200>(
      Ok(R"({"battle_logs":[],"shared_log_profs":[{"log_file_name":"f1","sharing_scope":"fnd"}]})"));
  all.CreateResponseData(&allAnswer);
  ASSERT_TRUE(all.Holder().sharedLogProfs);
  // The scope text fnd must read as 2.
  EXPECT_EQ(all.Holder().sharedLogProfs->at(0).SharingScopeIs(), 2);
  EXPECT_TRUE(all.Holder().battleLogs);
}

// Tries a 400 on two services and a null response on a third; none may throw, and each holder must
// exist with its field unset.
TEST_F(SocialServicesTest, AnotherStatusLeavesTheSocialHoldersEmpty) {
  pav::api::ApiResponse400 refused;
  Probe<FollowFriendRequestService> follow;
  follow.CreateResponseData(&refused);
  EXPECT_EQ(follow.Holder().friendState, nullptr);
  Probe<GetBattleLogRequestService> url;
  url.CreateResponseData(&refused);
  EXPECT_FALSE(url.Holder().logUrl);
  Probe<GetRentalUnitRequestService> rental;
  // A null pointer has to pass through both the base step and AnswerOf without being dereferenced.
  rental.CreateResponseData(nullptr);
  EXPECT_EQ(rental.Holder().friendState, nullptr);
}

}  // namespace
