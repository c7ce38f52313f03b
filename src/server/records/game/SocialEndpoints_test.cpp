/*
 * Checks the requests as they are sent and the answers as they are read. One table-driven test
 * covers the path, method, statuses and exact body of each request. The other tests feed JSON text
 * to the rows and look at what comes out, including strings and slots that can't be understood. A
 * World is created before any request or row is used in them, except in the enumeration test,
 * which needs none.
 */
#include "server/records/game/SocialEndpoints.h"

#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

// GoogleTest builds a new fixture for each case, so every case gets its own World, alive until the
// case ends.
class SocialWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(SocialWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

// The statuses of CommonStatusTable. Follow and Unfollow have longer tables and list theirs in
// full.
const std::vector<std::int32_t> kCommon{200, 400, 503};

// Each case holds a function that makes the request, so nothing is constructed while the table is
// being set up. The bodies are compared as text given here, which pins the key names: a renamed
// field shows up as a failed case. A new request needs a line here.
INSTANTIATE_TEST_SUITE_P(
    Social, SocialWire,
    ::testing::Values(
        WireCase{"FollowList", [] { return std::make_shared<PavGetSocialFollowListRequest>(25); }, "social/follow/list",
                 HttpMethod::Post, kCommon, R"({"per_view":25})"},
        WireCase{"FollowListContinue", [] { return std::make_shared<PavGetSocialFollowListContinueRequest>("t1"); },
                 "social/follow/list/continue", HttpMethod::Post, kCommon, R"({"sequence_token":"t1"})"},
        WireCase{"FollowerList", [] { return std::make_shared<PavGetSocialFollowerListRequest>(25); },
                 "social/follower/list", HttpMethod::Post, kCommon, R"({"per_view":25})"},
        WireCase{"FollowerListContinue", [] { return std::make_shared<PavGetSocialFollowerListContinueRequest>("t2"); },
                 "social/follower/list/continue", HttpMethod::Post, kCommon, R"({"sequence_token":"t2"})"},
        WireCase{"Follow",
                 [] { return std::make_shared<PavEntrySocialFollowRequest>("ABC"); },
                 "social/follow/entry",
                 HttpMethod::Post,
                 {200, 400, 404, 422, 503},
                 R"({"player_code":"ABC"})"},
        WireCase{"Unfollow",
                 [] { return std::make_shared<PavDeleteSocialFollowRequest>("ABC"); },
                 "social/follow/delete",
                 HttpMethod::Post,
                 {200, 400, 404, 503},
                 R"({"player_code":"ABC"})"},
        WireCase{"Search", [] { return std::make_shared<PavSearchSocialPlayerByIdRequest>("XYZ"); }, "social/player/search",
                 HttpMethod::Post, kCommon, R"({"player_code":"XYZ"})"},
        WireCase{"Recommended", [] { return std::make_shared<PavSelectRecommendedSocialPlayerRequest>(); },
                 "social/player/selects/recommended", HttpMethod::Post, kCommon, R"({"_z0":0})"},
        WireCase{"OwnLentUnits", [] { return std::make_shared<PavGetSocialRentalUnitsRequest>(); }, "social/rental_units",
                 HttpMethod::Post, kCommon, R"({"_z0":0})"},
        WireCase{"UpdateLentUnits",
                 [] {
                   // The middle slot is empty on purpose: it must leave as "s2":0, neither dropped
                   // nor sent as null.
                   return std::make_shared<PavUpdateSocialRentalUnitsRequest>(
                       UpdateSocialRentalUnitsRequestRentalUnits{11, 0, 13});
                 },
                 "social/rental_units/update", HttpMethod::Post, kCommon, R"({"rental_units":{"s1":11,"s2":0,"s3":13}})"},
        WireCase{"OthersLentUnits", [] { return std::make_shared<PavSelectRentalUnitsRequest>(); },
                 "social/rental_units/selects", HttpMethod::Post, kCommon, R"({"_z0":0})"},
        WireCase{"UserText", [] { return std::make_shared<PavUpdateSocialUserTextRequest>("player.bio", "hi"); },
                 "social/user_text/update", HttpMethod::Post, kCommon, R"({"key":"player.bio","text":"hi"})"},
        WireCase{"SharedLogFeed", [] { return std::make_shared<PavGetSocialSharedLogFeedRequest>(); },
                 "battle_log/feed/list", HttpMethod::Post, kCommon, R"({"_z0":0})"}));

// Takes both enumerations through a known and an unknown string. An unknown one gives 0, so a
// value the server adds later doesn't break the client.
TEST(SocialEnumerations, WireStringsNotEnumeratorNames) {
  PavUpdateSocialUserTextRequest text("player.name", "n");
  EXPECT_EQ(text.KeyIs(), 1);
  // The enumerator is spelled with an underscore, the wire string with a dot, so this must not
  // match. It also shows that KeyIs follows a changed key.
  text.key = "player_name";
  EXPECT_EQ(text.KeyIs(), 0);
  EntrySocialFollowResponse422Data reason;
  reason.rejected_reason = "FOLLOWS_IS_REACHED_LIMIT";
  EXPECT_EQ(reason.RejectedReasonIs(), 1);
  reason.rejected_reason = "SOMETHING_NEW";
  EXPECT_EQ(reason.RejectedReasonIs(), 0);
}

// Takes one slot of each kind through ReadUnits: a good text, a null and a text of the wrong
// shape.
TEST(SocialPlayerRentalUnits, EmptySlotGivesNoUnitAndDamagedSlotIsLogged) {
  engine::testing::World world;
  // The units are JSON inside JSON strings, hence the escaped quotes: the first read yields s1 as
  // text, and ReadUnits reads that text again. The s3 text is valid JSON, but an array where a
  // unit needs an object.
  auto units = engine::json::FromText<SocialPlayerRentalUnits>(
      R"({"format_ver":1,"s1":"{\"instance_id\":4,\"card_id\":77}","s2":null,"s3":"[1,2]"})");
  ASSERT_TRUE(units);
  auto read = units->ReadUnits();
  ASSERT_TRUE(read[0]);
  EXPECT_EQ(read[0]->card_id, 77);
  EXPECT_EQ(read[0]->instance_id, 4);
  // An empty and a damaged slot look the same to the caller; only the log tells them apart.
  EXPECT_FALSE(read[1]);
  EXPECT_FALSE(read[2]);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "lent unit s3"));
}

// Two units but one owner: rental_units is matched to owners by player_code, not by position. Only
// owner_texts goes by position, so text 0 ("Ann") belongs to owner 0 ("A").
TEST(SocialAnswers, OthersLentUnitsKeepOwnersAndTextsParallel) {
  engine::testing::World world;
  auto r = AnswerAs<SelectRentalUnitsResponse200>(std::make_shared<PavSelectRentalUnitsRequest>(), 200,
                                                  R"({"status":{"code":0,"message":""},"data":{
          "rental_units":[{"player_code":"A","format_ver":1,"s":"{\"card_id\":5}"},{"player_code":"B","format_ver":1,"s":"{\"card_id\":6}"}],
          "rental_owners":[{"format_ver":1,"player_code":"A","rank":30,"fav_unit_card":5,"fav_unit_skin":0,"followers":2,"login_at":1700000000}],
          "owner_texts":[{"name":"Ann","bio":"hello"}]}})");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->data->rental_units.size(), 2u);
  EXPECT_EQ(r->data->rental_units[1].ReadUnit()->card_id, 6);
  ASSERT_EQ(r->data->rental_owners.size(), 1u);
  EXPECT_EQ(r->data->rental_owners[0].rank, 30);
  EXPECT_EQ(r->data->owner_texts[0].name, "Ann");
}

// Covers a first page and a refused follow. The profile has only its player_code and the slots
// have no format_ver, yet the page must still be read.
TEST(SocialAnswers, FollowListPageAndRefusal) {
  engine::testing::World world;
  auto page = AnswerAs<GetSocialFollowListResponse200>(
      std::make_shared<PavGetSocialFollowListRequest>(25), 200,
      R"({"status":{"code":0,"message":""},"data":{"items":[{"text":{"name":"N","bio":"B"},
          "profile":{"player_code":"C1"},"rental_units":{"s1":null,"s2":null,"s3":null},"is_follower":true,
          "is_following":false,"linked_at":1700000001}],"sequence_token":"next"}})");
  ASSERT_NE(page, nullptr);
  // The list is optional, so it is checked before the lines below dereference it.
  ASSERT_TRUE(page->data->items);
  ASSERT_EQ(page->data->items->size(), 1u);
  EXPECT_TRUE((*page->data->items)[0].is_follower);
  EXPECT_EQ((*page->data->items)[0].profile.player_code, "C1");
  EXPECT_EQ(page->data->sequence_token, "next");

  auto refusal = AnswerAs<EntrySocialFollowResponse422>(
      std::make_shared<PavEntrySocialFollowRequest>("C1"), 422,
      R"({"status":{"code":2,"message":""},"data":{"rejected_reason":"UNFOLLOWABLE_TARGET"}})");
  ASSERT_NE(refusal, nullptr);
  // The 2 comes from looking up "UNFOLLOWABLE_TARGET" in the table; the status code in the answer
  // is also 2, but RejectedReasonIs doesn't use it.
  EXPECT_EQ(refusal->data->RejectedReasonIs(), 2);
}

}  // namespace
}  // namespace pav::api
