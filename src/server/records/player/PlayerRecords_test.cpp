#include "server/records/player/PlayerRecords.h"

#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(PlayerRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(InitPlayer, "player/init", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetPlayer, "player/get", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetNickname, "player/nickname/", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(SetNickname, "player/nickname/update/", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(CreatePrefs, "prefs/create", "Post", 2, true, {200, 400, 409, 422, 503}),
      PAV_TEST_ENDPOINT(GetPrefs, "prefs", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(GetPrefsList, "prefs/list", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(SetPrefs, "prefs/set", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(IssueDataLinkPassword, "data_link/password/issue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(ConfirmDataLinkPassword, "data_link/password/confirm", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(ExecDataLinkPassword, "data_link/password/exec", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(SkipTutorial, "tutorial/skip", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetWalletAll, "wallet/all", "Post", 2, true, {200, 400, 503}),
  });
}

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

class PlayerWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(PlayerWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

const std::vector<std::int32_t> kCommon{200, 400, 503};
const std::vector<std::int32_t> kPrefs{200, 400, 422, 503};

INSTANTIATE_TEST_SUITE_P(
    Account, PlayerWire,
    ::testing::Values(
        WireCase{"Init", [] { return std::make_shared<PavInitPlayerRequest>(); }, "player/init", HttpMethod::Post, kCommon,
                 R"({"_z0":0})"},
        WireCase{"Get",
                 [] {
                   return std::make_shared<PavGetPlayerRequest>(
                       std::vector<std::string>{"stamina", "composition", "experience", "farming"});
                 },
                 "player/get", HttpMethod::Post, kCommon,
                 R"({"player_module_ids":["stamina","composition","experience","farming"]})"},
        WireCase{"NicknameKeepsTheTrailingSlash", [] { return std::make_shared<PavGetNicknameRequest>(); },
                 "player/nickname/", HttpMethod::Post, kCommon, R"({"_z0":0})"},
        WireCase{"SetNickname", [] { return std::make_shared<PavSetNicknameRequest>("あおい"); }, "player/nickname/update/",
                 HttpMethod::Post, kCommon, R"({"nickname":"あおい"})"},
        WireCase{"CreatePrefs", [] { return std::make_shared<PavCreatePrefsRequest>("player", "@me", "game_option"); },
                 "prefs/create", HttpMethod::Post, std::vector<std::int32_t>{200, 400, 409, 422, 503},
                 R"({"owner_domain":"player","owner_id":"@me","prefs_name":"game_option"})"},
        WireCase{"OnePrefsIsTheBarePath", [] { return std::make_shared<PavGetPrefsRequest>("player", "@me", "bom_cutin"); },
                 "prefs", HttpMethod::Post, kPrefs,
                 R"({"owner_domain":"player","owner_id":"@me","prefs_name":"bom_cutin"})"},
        WireCase{"PrefsList",
                 [] {
                   return std::make_shared<PavGetPrefsListRequest>("player", "@me",
                                                                   std::vector<std::string>{"home_favorite", "game_option"});
                 },
                 "prefs/list", HttpMethod::Post, kPrefs,
                 R"({"owner_domain":"player","owner_id":"@me","prefs_names":["home_favorite","game_option"]})"},
        WireCase{"SetPrefs",
                 [] { return std::make_shared<PavSetPrefsRequest>("player", "@me", "game_option", R"({"bgm":"3"})"); },
                 "prefs/set", HttpMethod::Post, kPrefs,
                 R"({"owner_domain":"player","owner_id":"@me","prefs_name":"game_option","payload":"{\"bgm\":\"3\"}"})"},
        WireCase{"IssueLinkPassword", [] { return std::make_shared<PavIssueDataLinkPasswordRequest>("abcd1234"); },
                 "data_link/password/issue", HttpMethod::Post, kCommon, R"({"password":"abcd1234"})"},
        WireCase{"ConfirmLink", [] { return std::make_shared<PavConfirmDataLinkPasswordRequest>("P-100", "abcd1234"); },
                 "data_link/password/confirm", HttpMethod::Post, kPrefs, R"({"player_code":"P-100","password":"abcd1234"})"},
        WireCase{"ExecLink", [] { return std::make_shared<PavExecDataLinkPasswordRequest>("P-100", "abcd1234"); },
                 "data_link/password/exec", HttpMethod::Post, kPrefs, R"({"player_code":"P-100","password":"abcd1234"})"},
        WireCase{"SkipTutorial", [] { return std::make_shared<PavSkipTutorialRequest>(); }, "tutorial/skip",
                 HttpMethod::Post, kCommon, R"({"_z0":0})"},
        WireCase{"Wallets", [] { return std::make_shared<PavGetWalletAllRequest>(); }, "wallet/all", HttpMethod::Post,
                 kCommon, R"({"_z0":0})"}));

TEST(PlayerAnswers, LinkConfirmationWithoutSuccessIsARefusal) {
  engine::testing::World world;
  auto refused = AnswerAs<ConfirmDataLinkPasswordResponse200>(
      std::make_shared<PavConfirmDataLinkPasswordRequest>("P-100", "abcd1234"), 200,
      R"({"status":{"code":0,"message":""},"data":{"rejected_reason":"TARGET_OWN","success":null}})");
  ASSERT_NE(refused, nullptr);
  EXPECT_FALSE(refused->data->success.has_value());
  EXPECT_EQ(refused->data->RejectedReasonIs(), 2);

  auto found = AnswerAs<ConfirmDataLinkPasswordResponse200>(
      std::make_shared<PavConfirmDataLinkPasswordRequest>("P-100", "abcd1234"), 200,
      R"({"status":{"code":0,"message":""},"data":{"rejected_reason":null,
          "success":{"player_code":"P-100","nickname":"あおい","rank":42,"login_at":1700000000}}})");
  ASSERT_NE(found, nullptr);
  ASSERT_TRUE(found->data->success.has_value());
  EXPECT_EQ(found->data->success->rank, 42);
  EXPECT_EQ(found->data->success->login_at, 1700000000);
}

TEST(PlayerAnswers, PrefsListKeepsTheOrderReceived) {
  engine::testing::World world;
  auto list = AnswerAs<GetPrefsListResponse200>(
      std::make_shared<PavGetPrefsListRequest>("player", "@me", std::vector<std::string>{"b", "a"}), 200,
      R"({"status":{"code":0,"message":""},"data":{"prefs_list":[
          {"prefs_name":"bom_cutin","owner_domain":"player","owner_id":"@me","payload":"{}"},
          {"prefs_name":"game_option","owner_domain":"player","owner_id":"@me","payload":"{\"bgm\":\"3\"}"}]}})");
  ASSERT_NE(list, nullptr);
  const auto& prefs = *list->data->prefs_list;
  ASSERT_EQ(prefs.size(), 2u);
  EXPECT_EQ(prefs[0].prefs_name, "bom_cutin");
  EXPECT_EQ(prefs[1].payload, R"({"bgm":"3"})");
}

}  // namespace
}  // namespace pav::api
