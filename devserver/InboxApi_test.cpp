/*
 * Drives the present box over HTTP through one long scenario: page through it, open several
 * presents, open one more, then read the archive and the stored document. The steps build on each
 * other, so their order matters. The clock is pinned to the moment the sample presents were built
 * for, which settles which of them have expired.
 */
#include "devserver/InboxApi.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kNow = 1715000000;

class InboxApiTest : public api_test::SealedApiTest {
 protected:
  InboxApiTest() : SealedApiTest("inbox_api", "tok-inbox-api", "pw-inbox-api") {}
  void SetUp() override {
    MakeServer();
    Json presents = InboxApi::SamplePresents(kNow);
    // Forty-five more presents join the five samples for 50 in all; numbering from 10 keeps them
    // clear of the samples' 1 to 5.
    for (int no = 10; no < 55; ++no) {
      presents.push_back(Json{{"inbox", "main"},
                              {"no", no},
                              {"message", ""},
                              {"reward", {{"rid", "wallet.point.gold"}, {"val", 1}}},
                              {"tags", Json::array()},
                              {"receive_at", kNow},
                              {"expire_at", 0}});
    }
    ASSERT_TRUE(server_->Accounts()->Save("p1", Json{{"player", {{"player_code", "P-1"}}}, {"presents", presents}}));
    inbox_ = std::make_unique<InboxApi>(*api_, *server_->Accounts(), "p1");
    // Set before the server starts, so no request sees the real time; present 5 expires at kNow -
    // 1 and is therefore past.
    inbox_->SetClock([] { return kNow; });
    StartServer();
  }
  Json Stored() { return server_->Accounts()->Load("p1").document; }
  std::unique_ptr<InboxApi> inbox_;
};

TEST_F(InboxApiTest, TheBoxPagesByTheAskedSizeAndOpenedPresentsMoveToTheArchive) {
  const api_test::SealedAnswer first =
      Call("inbox/list/seq_start", Json{{"inbox_name", "main"}, {"per_view", 20}, {"order", 2}});
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(first.body["data"]["items"].size(), 20u);
  std::string token = first.body["data"]["sequence_token"];
  std::size_t total = 20;
  while (!token.empty()) {
    const api_test::SealedAnswer next = Call("inbox/list/seq_continue", Json{{"sequence_token", token}});
    ASSERT_EQ(next.status, 200);
    total += next.body["data"]["items"].size();
    token = next.body["data"]["sequence_token"];
  }
  // The pages hold 20, 20 and 10.
  EXPECT_EQ(total, 50u);
  EXPECT_EQ(Call("inbox/list/seq_continue", Json{{"sequence_token", "x"}}).status, 400);

  // Present 4 is gold, 5 has expired and 99 does not exist, and rejections keep the order of the
  // request. The account was saved without wallets, so the gold wallet ends at exactly 5000.
  const api_test::SealedAnswer opened =
      Call("inbox/message/multi_open", Json{{"inbox_name", "main"}, {"message_no_list", {4, 5, 99}}});
  ASSERT_EQ(opened.status, 200);
  ASSERT_EQ(opened.body["data"]["successes"].size(), 1u);
  EXPECT_EQ(opened.body["data"]["successes"][0]["no"], 4);
  EXPECT_EQ(opened.body["data"]["rejected_reasons"][0]["reason"], "EXPIRED");
  EXPECT_EQ(opened.body["data"]["rejected_reasons"][1]["reason"], "NOT_FOUND");
  EXPECT_EQ(opened.body["sync"]["wallet"][0]["data"][0]["val"], 5000);

  const api_test::SealedAnswer one = Call("inbox/message/open", Json{{"inbox_name", "main"}, {"message_no", 1}});
  EXPECT_EQ(one.body["data"]["success"]["no"], 1);
  const api_test::SealedAnswer history = Call(
      "inbox_archive/list/seq_start", Json{{"inbox_name", "history"}, {"log_filter", 0}, {"per_view", 20}, {"order", 2}});
  ASSERT_EQ(history.body["data"]["items"].size(), 2u);
  EXPECT_EQ(history.body["data"]["items"][0]["item"]["no"], 1) << "newest first";
  EXPECT_EQ(history.body["data"]["items"][0]["log_type"], 1);
  // Two of the 50 presents were opened; the expired one is still in the box.
  EXPECT_EQ(Stored()["presents"].size(), 48u);
}

}  // namespace
}  // namespace devserver
