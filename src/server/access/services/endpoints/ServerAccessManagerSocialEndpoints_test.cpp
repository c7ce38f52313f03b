#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "account/mirror/UserData.h"
#include "engine/crypto/Bytes.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/AccessTestSupport.h"
#include "server/access/services/LoopbackFileServer.h"
#include "server/access/services/ServerRequestServiceFactory.h"
#include "server/api/crypto/AesCrypt.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"

namespace {

using access_test::AccessWorld;
using pav::api::testing::FakeHttpSender;
using uipages_test::PageWorld;

constexpr const char* kPassword = "social-endpoint-test-password";
constexpr const char* kEmptyOk = R"({"status":{"code":0}})";

struct SocialEndpointsTest : ::testing::Test {
  AccessWorld w;
  SocialEndpointsTest() { pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kPassword)); }

  nlohmann::json Sent(std::size_t n) const {
    pav::api::AesCrypt aes(std::make_shared<pav::api::SecretString>(kPassword), 256, 32, 10000);
    auto plain = aes.Decrypt(w.sender->sent.at(n).body);
    if (!plain) return nlohmann::json("(not opened: " + plain.Error() + ")");
    return nlohmann::json::parse(engine::crypto::ToString(plain.Value()));
  }
  // Starts the next queued request and answers it.
  void AnswerNext(const std::string& json) {
    w.pages.world.Step(1);
    ASSERT_FALSE(w.sender->pending.empty()) << "nothing was sent";
    w.sender->Answer(FakeHttpSender::Reply(200, json));
    w.pages.world.Step(1);
  }
};

std::vector<pav::api::LikeBattleLog> Likes(std::size_t count) {
  std::vector<pav::api::LikeBattleLog> likes;
  for (std::size_t i = 0; i < count; ++i) likes.push_back({"P" + std::to_string(i), "f" + std::to_string(i), 1});
  return likes;
}

TEST_F(SocialEndpointsTest, LikesGoInBatchesOfAHundredAndOnlyTheLastCallsBack) {
  struct Case {
    std::size_t entries;
    std::vector<std::size_t> batches;
  };
  const Case cases[] = {{0, {0}}, {100, {100}}, {101, {100, 1}}, {200, {100, 100}}, {250, {100, 100, 50}}};
  for (const Case& c : cases) {
    const std::size_t first = w.sender->sent.size();
    int calls = 0;
    ASSERT_TRUE(w.manager->LikeBattleLog(
        Likes(c.entries), [&](auto) { ++calls; }, nullptr));
    for (std::size_t b = 0; b < c.batches.size(); ++b) {
      EXPECT_EQ(calls, 0) << c.entries << ": called back before the last batch";
      AnswerNext(kEmptyOk);
    }
    ASSERT_EQ(w.sender->sent.size(), first + c.batches.size()) << c.entries;
    for (std::size_t b = 0; b < c.batches.size(); ++b) {
      const auto body = Sent(first + b);
      EXPECT_EQ(body["battle_log_like_list"].size(), c.batches[b]) << c.entries << " batch " << b;
      if (c.entries > 0) {
        EXPECT_EQ(body["battle_log_like_list"][0]["player_code"], "P" + std::to_string(b * 100)) << c.entries;
      }
    }
    EXPECT_EQ(calls, 1) << c.entries;
    EXPECT_EQ(w.manager->WaitingCount(), 0u);
    EXPECT_NE(w.sender->sent.at(first).url.find("/api/battle_log/like"), std::string::npos);
  }
}

TEST_F(SocialEndpointsTest, SharingSendsTheScopeNameAndNoEmptyComment) {
  struct Case {
    bool friendsOnly;
    std::optional<std::string> comment;
    const char* scope;
    nlohmann::json sentComment;
  };
  const Case cases[] = {{true, std::string(""), "fnd", nullptr},
                        {false, std::nullopt, "fwr", nullptr},
                        {false, std::string("gg"), "fwr", "gg"}};
  std::size_t n = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(w.manager->ShareBattleLog("log-1", c.friendsOnly, c.comment, nullptr, nullptr));
    AnswerNext(kEmptyOk);
    const auto body = Sent(n++);
    EXPECT_EQ(body["log_file_name"], "log-1");
    EXPECT_EQ(body["sharing_scope"], c.scope);
    EXPECT_EQ(body.value("comment", nlohmann::json()), c.sentComment) << body.dump();
  }
}

TEST_F(SocialEndpointsTest, LendUnitsNeedThreeIdsAndSendTheFirstThree) {
  std::vector<std::string> errors;
  EXPECT_FALSE(
      w.manager->UpdateLendUnits({4, 5}, nullptr, [&](std::exception_ptr e) { errors.push_back(DescribeException(e)); }));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("three"), std::string::npos);
  EXPECT_EQ(w.manager->WaitingCount(), 0u);
  ASSERT_TRUE(w.manager->UpdateLendUnits({4, 5, 6, 7}, nullptr, nullptr));
  AnswerNext(kEmptyOk);
  EXPECT_EQ(Sent(0)["rental_units"], nlohmann::json::parse(R"({"s1":4,"s2":5,"s3":6})"));
}

TEST_F(SocialEndpointsTest, RequestBodiesFollowTheArguments) {
  struct Case {
    std::function<ServerAccessManager::Handle()> call;
    const char* path;
    const char* body;
    const char* answer = kEmptyOk;
  };
  const char* page = R"({"status":{"code":0},"data":{"items":[],"sequence_token":""}})";
  const Case cases[] = {
      {[&] { return w.manager->ExchangeShopItem(31, 2, nullptr, nullptr); }, "sales/exchange/item",
       R"({"shop_id":31,"quantity":2})"},
      {[&] { return w.manager->GetShopSpecialFavorState(nullptr, nullptr); }, "limit/list/seq_start",
       R"({"range_names":["shop_sp_favor"],"per_view":100})", page},
      {[&] { return w.manager->GetShopPurchasedCount(nullptr, nullptr); }, "limit/list/seq_start",
       R"({"range_names":["shop"],"per_view":100})", page},
      {[&] { return w.manager->GetShopPeriod(nullptr, nullptr); }, "period/list/seq_start",
       R"({"range_names":["sales"],"per_view":100})", page},
      {[&] { return w.manager->GetShopPeriodByToken("tk", nullptr, nullptr); }, "period/list/seq_continue",
       R"({"sequence_token":"tk"})", page},
      {[&] { return w.manager->BeginPayment("sku.1", nullptr, nullptr); }, "purchase/payment/begin",
       R"({"sku_id":"sku.1","count":1})"},
      {[&] { return w.manager->CancelPayment("sku.1", nullptr, nullptr); }, "purchase/payment/cancel",
       R"({"sku_id":"sku.1"})"},
      {[&] { return w.manager->ConfirmPaymentByGooglePlay("r", "sig", "sku.2", false, nullptr, nullptr); },
       "purchase/payment/confirm/gp", R"({"receipt":"r","signature":"sig","sku_id":"sku.2"})"},
      {[&] { return w.manager->ConfirmPaymentByAppStore("r", "sku.3", false, nullptr, nullptr); },
       "purchase/payment/confirm/as", R"({"receipt":"r","sku_id":"sku.3"})"},
      {[&] { return w.manager->FinishPayment("pay-1", false, nullptr, nullptr); }, "sales/exchange/item/payment",
       R"({"payment_id":"pay-1"})"},
      {[&] { return w.manager->GetVcrRecord(nullptr, nullptr); }, "purchase/vcr/record/list", R"({"per_view":100})", page},
      {[&] { return w.manager->GetFollowFriends(nullptr, nullptr); }, "social/follow/list", R"({"per_view":25})", page},
      {[&] { return w.manager->GetFollowerFriendsByToken("s", nullptr, nullptr); }, "social/follower/list/continue",
       R"({"sequence_token":"s"})", page},
      {[&] { return w.manager->UnfollowFriend("P9", nullptr, nullptr); }, "social/follow/delete", R"({"player_code":"P9"})"},
      {[&] { return w.manager->GetBattleLogUrl("f7", nullptr, nullptr); }, "battle_log/", R"({"log_file_name":"f7"})"},
      {[&] { return w.manager->PutBattleLog(1001, "COMPLETE", 3, 10, 12, "{}", "key", nullptr, nullptr); }, "battle_log/put",
       R"({"quest_id":1001,"result":"COMPLETE","rating":3,"defeat":10,"defeat_max":12,"log_data":"{}","team_log_key":"key"})"},
      {[&] { return w.manager->LotteryBingoCampaign(4, 10, nullptr, nullptr); }, "bingo/lottery",
       R"({"bingo_id":4,"exec_num":10})"},
      {[&] { return w.manager->OpenBingoBorad(4, 13, nullptr, nullptr); }, "bingo/open",
       R"({"bingo_id":4,"target_index":13})"},
      {[&] { return w.manager->ReceiveLineReward(4, "Col", 2, nullptr, nullptr); }, "bingo/line/receive",
       R"({"bingo_id":4,"line_type":"Col","index":2})"},
      {[&] { return w.manager->CheckoffBonusPassProgression(2, 5, nullptr, nullptr); }, "bonus_pass/progression/checkoff",
       R"({"pass_id":2,"tier":5})"},
      {[&] {
         return w.manager->PostVote(8, 2, {"unit.card.1", "unit.card.2"}, nullptr, nullptr);
       },
       "votes/post", R"({"campaign_id":8,"round_no":2,"choices":["unit.card.1","unit.card.2"]})"},
      {[&] { return w.manager->UpdateSocialUserText("player.bio", "hello", nullptr, nullptr); }, "social/user_text/update",
       R"({"key":"player.bio","text":"hello"})"},
      {[&] { return w.manager->GetZuvPremiumBenefits(nullptr, nullptr); }, "vip/zuv_premium/benefits", R"({"_z0":0})",
       R"({"status":{"code":0},"data":{"is_obtained":false,"benefits":null}})"},
      {[&] { return w.manager->ConfirmGrowChara(61, nullptr, nullptr); }, "event/grow_chara/confirm", R"({"event_id":61})"},
      {[&] { return w.manager->ConfirmSealedChara(62, nullptr, nullptr); }, "event/sealed_chara/confirm",
       R"({"event_id":62})"},
      {[&] {
         return w.manager->ModifySealedChara(62, {{1, 3}, {2, 0}}, nullptr, nullptr);
       },
       "event/sealed_chara/modify", R"({"event_id":62,"mods":[{"type":1,"no":3},{"type":2,"no":0}]})"},
      {[&] { return w.manager->ReceiveEveryoneKillEventData("home", 63, nullptr, nullptr); }, "event/subdue_raid/confirm",
       R"({"scene":"home","event_id":63})"},
  };
  std::size_t n = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(c.call()) << c.path;
    AnswerNext(c.answer);
    EXPECT_FALSE(w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>()) << c.path;
    ASSERT_EQ(w.sender->sent.size(), n + 1) << c.path;
    EXPECT_EQ(Sent(n), nlohmann::json::parse(c.body)) << c.path;
    const std::string url = w.sender->sent.at(n).url;
    EXPECT_EQ(url.substr(url.find("/api/") + 5), c.path);
    ++n;
  }
}

// Keeps the friend state the sync step hands over.
struct FriendCapture : RecordingAccountSyncTarget {
  std::vector<std::string> codes;
  void UpdateFriendState(const FriendState& state) override {
    RecordingAccountSyncTarget::UpdateFriendState(state);
    codes.clear();
    for (const auto& entry : state.Friends()) codes.push_back(entry->UserCode);
  }
};

TEST_F(SocialEndpointsTest, AFollowHandsTheOnePlayerStateToTheMirror) {
  auto capture = std::make_shared<FriendCapture>();
  ServiceLocator::Bind<IAccountSyncTarget>(capture);
  ASSERT_TRUE(w.manager->FollowFriend("P7", nullptr, nullptr));
  AnswerNext(R"({"status":{"code":0},"data":{"latest_data":{"text":{"name":"n","bio":""},)"
             R"("profile":{"player_code":"P7","rank":3},"rental_units":{},"linked_at":0}}})");
  EXPECT_EQ(Sent(0), nlohmann::json::parse(R"({"player_code":"P7"})"));
  EXPECT_EQ(capture->codes, std::vector<std::string>{"P7"});
}

TEST_F(SocialEndpointsTest, TheVoteRankingIsStoredBeforeTheScreenHearsAndTheBonusPassAfter) {
  std::vector<std::string> seen;
  ASSERT_TRUE(w.manager->GetVoteRanking(
      8, 2,
      [&](auto) {
        seen.push_back("ranking stored: " + std::to_string(UserData::Instance()->PopularVoteState.RankingRecords().size()));
      },
      nullptr));
  AnswerNext(R"({"status":{"code":0},"data":{"ranking_rev":"r","ranks":[{"rank":1,"candidate":"unit.card.1"}]}})");
  ASSERT_TRUE(w.manager->ListBonusPassProgressions(
      [&](auto response) {
        seen.push_back("progressions stored: " + std::to_string(UserData::Instance()->BonusPassState.Progressions().size()) +
                       " of " + std::to_string(response->progressions->size()));
      },
      nullptr));
  AnswerNext(R"({"status":{"code":0},"data":{"progressions":[{}]}})");
  EXPECT_EQ(seen, (std::vector<std::string>{"ranking stored: 1", "progressions stored: 0 of 1"}));
  EXPECT_EQ(UserData::Instance()->BonusPassState.Progressions().size(), 1u);
}

TEST_F(SocialEndpointsTest, TheFactoryMakesANewServiceWithItsOwnHolderPerCall) {
  ServerRequestServiceFactory factory;
  auto a = factory.CreateSearchFriendRequestService();
  auto b = factory.CreateSearchFriendRequestService();
  EXPECT_NE(a, b);
  auto* first = dynamic_cast<SearchFriendRequestService*>(a.get());
  auto* second = dynamic_cast<SearchFriendRequestService*>(b.get());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->ResponseData, second->ResponseData);
  EXPECT_TRUE(
      dynamic_cast<GetRecommendedwFriendsRequestService*>(factory.CreateGetRecommendedFriendsRequestService().get()));
  EXPECT_TRUE(dynamic_cast<UnfollowFriendRequestService*>(factory.CreateUnfollowFriendtByTokenRequestService().get()));
  EXPECT_TRUE(dynamic_cast<UpdateSocialUserTextUpdateRequestService*>(factory.CreateUpdateSocialUserTextService().get()));
  EXPECT_TRUE(
      dynamic_cast<GetVcrRecordListByTokenRequestService*>(factory.CreateGetVcrRecordsByTokenRequestService().get()));
  EXPECT_TRUE(dynamic_cast<SubdueRaidRequestService*>(factory.CreateConfirmSubdueRaidProgressRequestService().get()));
  EXPECT_TRUE(dynamic_cast<GetVoteRankingRequestService*>(factory.GetVoteRankingRequestService().get()));
  // The platform-SDK variants.
  EXPECT_TRUE(dynamic_cast<AndroidZuvLoginRequestService*>(factory.CreateZuvLoginRequestService().get()));
  EXPECT_TRUE(dynamic_cast<AndroidGetZuvNicknameRequestService*>(factory.CreateGetZuvNicknameRequestService().get()));
  EXPECT_TRUE(dynamic_cast<AndroidPaymentRequestService*>(factory.CreatePaymentRequestService().get()));
  EXPECT_TRUE(dynamic_cast<CheckMicroMaintenanceRequestService*>(factory.CreateCheckMicroMaintenanceRequestService().get()));
}

// ---- the battle-record download

struct DownloadTest : SocialEndpointsTest {
  DownloadTest() {
    engine::EngineRuntime::Install();
    engine::Settings::SetCurrent(engine::Settings::Parse(R"({"server":{"battleLogHosts":["127.0.0.1"]}})"));
    pav::api::Configuration::ApiKeyExtra()[pav::api::Configuration::kTokenHeader] = "secret-token";
  }
  // The answer comes from another thread: the wait is bounded by real time.
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      w.pages.world.Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
};

TEST_F(DownloadTest, ALoopbackRecordArrivesAsTextWithoutTheTokenHeader) {
  services_test::LoopbackFileServer server(R"({"frames":[1,2]})");
  std::optional<std::string> text;
  ASSERT_TRUE(w.manager->GetBattleLogData(
      server.Url(), [&](const std::string& body) { text = body; }, nullptr));
  EXPECT_EQ(w.Covers(), 1) << "the connecting cover is up while the download runs";
  ASSERT_TRUE(StepUntil([&] { return text.has_value(); }));
  EXPECT_EQ(*text, R"({"frames":[1,2]})");
  EXPECT_EQ(w.Covers(), 0);
  ASSERT_EQ(server.Heads().size(), 1u);
  EXPECT_EQ(server.Heads()[0].find("x-sl-token"), std::string::npos) << server.Heads()[0];
  EXPECT_EQ(server.Heads()[0].find("secret-token"), std::string::npos);
  EXPECT_EQ(w.manager->WaitingCount(), 0u) << "the download does not use the queue";
}

TEST_F(DownloadTest, RefusedAddressesCallTheErrorActionAndOfferRetryAndTitle) {
  const char* refused[] = {"http://logs.example.com/f1", "https://logs.example.com/f1", "ftp://127.0.0.1/f1",
                           "not an address"};
  for (const char* url : refused) {
    std::vector<std::string> errors;
    ASSERT_TRUE(
        w.manager->GetBattleLogData(url, nullptr, [&](std::exception_ptr e) { errors.push_back(DescribeException(e)); }));
    w.pages.Settle();
    EXPECT_EQ(errors.size(), 1u) << url;
    auto popup = w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>();
    ASSERT_TRUE(popup) << url;
    EXPECT_TRUE(popup->transform()->Find("Window/RetryButton")->gameObject()->activeSelf());
    EXPECT_TRUE(popup->transform()->Find("Window/GoToTitleButton")->gameObject()->activeSelf());
    EXPECT_FALSE(w.pages.world.HasLog("example.com/f1?"));
    popup->Close();
    w.pages.Settle();
  }
}

TEST_F(DownloadTest, WithoutConfiguredHostsNothingIsDownloaded) {
  engine::Settings::SetCurrent(engine::Settings::Parse(R"({"server":{}})"));
  services_test::LoopbackFileServer server("x");
  int errors = 0;
  ASSERT_TRUE(w.manager->GetBattleLogData(server.Url(), nullptr, [&](std::exception_ptr) { ++errors; }));
  w.pages.Settle();
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(server.Heads().empty());
}

TEST_F(DownloadTest, AFailedDownloadRetriesWithTheSameCallbacksAndSucceedsOnce) {
  std::string body = "record";
  auto server = std::make_unique<services_test::LoopbackFileServer>(body);
  const std::string url = server->Url();
  int successes = 0;
  int errors = 0;
  // A record over the size cap fails the first time.
  auto big = std::make_unique<services_test::LoopbackFileServer>(
      std::string(static_cast<std::size_t>(ServerAccessManager::BattleLogMaxBytes) + 1, 'x'));
  ASSERT_TRUE(w.manager->GetBattleLogData(
      big->Url(), [&](const std::string&) { ++successes; }, [&](std::exception_ptr) { ++errors; }));
  ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
  w.pages.Settle();
  EXPECT_EQ(successes, 0);
  auto popup = w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(popup);
  big.reset();
  ASSERT_TRUE(PageWorld::Press(*popup, "Window/RetryButton"));
  ASSERT_TRUE(StepUntil([&] { return successes + errors > 1; }));
  // The retry goes to the same address, which is now gone: a second failure, no success.
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(errors, 2);
  w.pages.Settle();

  // And a retry of a working address calls the screen once.
  successes = errors = 0;
  ASSERT_TRUE(w.manager->GetBattleLogData(
      url, [&](const std::string&) { ++successes; }, [&](std::exception_ptr) { ++errors; }));
  ASSERT_TRUE(StepUntil([&] { return successes == 1; }));
  w.pages.Settle();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(errors, 0);
}

TEST_F(DownloadTest, ACancelledDownloadCallsTheErrorAction) {
  services_test::LoopbackFileServer slow("late", std::chrono::milliseconds(3000));
  int errors = 0;
  int successes = 0;
  ASSERT_TRUE(w.manager->GetBattleLogData(
      slow.Url(), [&](const std::string&) { ++successes; }, [&](std::exception_ptr) { ++errors; }));
  w.pages.world.Step(2);
  engine::Destroy(w.manager->gameObject());
  ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
  EXPECT_EQ(successes, 0);
  EXPECT_FALSE(w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>()) << "no dialog for a manager that is gone";
}

}  // namespace
