#include "devserver/StoryApi.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-story-api";
constexpr const char* kPassword = "pw-story-api";
constexpr const char* kAccount = "p1";

class StoryApiTest : public api_test::SealedApiTest {
 protected:
  StoryApiTest() : SealedApiTest("story_api", kToken, kPassword) {}
  void SetUp() override {
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(
        kAccount, Json{{"stories", Json::array({Json{{"id", "story.4.0042.7"}, {"is_already_read", false}},
                                                Json{{"id", "story.3.5.1"}, {"is_already_read", true}}})},
                       {"login_bonus_sheets", Json::array({Json{{"sheet_id", 3}, {"progress", 2}}})}}));
    story_ = std::make_unique<StoryApi>(*api_, *server_->Accounts(), kAccount);
    StartServer();
  }

  Json Stored() { return server_->Accounts()->Load(kAccount).document; }

  std::unique_ptr<StoryApi> story_;
};

TEST_F(StoryApiTest, AReadIsRecordedOnceAndSaved) {
  const Json read = {{"story_category", 4}, {"story_id", 42}, {"id", 7}};
  EXPECT_EQ(Call("story/read", read).status, 200);
  EXPECT_TRUE(Stored()["stories"][0]["is_already_read"].get<bool>());
  const api_test::SealedAnswer again = Call("story/read", read);
  EXPECT_EQ(again.status, 422);
  EXPECT_EQ(again.body["data"]["reasons"][0], "IS_ALREADY_READ");
  EXPECT_EQ(story_->Reads(), 1);
}

TEST_F(StoryApiTest, BadReadsAreRefusedWithTheirReason) {
  struct Case {
    Json request;
    int status;
    const char* reason;
  };
  const Case cases[] = {
      {{{"story_category", 4}, {"story_id", 42}, {"id", 8}}, 422, "HAS_INVALID_STORY_ID"},
      {{{"story_category", 2}, {"story_id", 42}, {"id", 7}}, 422, "HAS_INVALID_CATEGORY_ID"},
      {{{"story_category", 3}, {"story_id", 5}, {"id", 1}}, 422, "IS_ALREADY_READ"},
      {{{"story_category", "4"}, {"story_id", 42}, {"id", 7}}, 400, nullptr},
      {{{"story_category", 4}, {"id", 7}}, 400, nullptr},
  };
  for (const Case& c : cases) {
    const api_test::SealedAnswer answer = Call("story/read", c.request);
    EXPECT_EQ(answer.status, c.status) << c.request.dump();
    if (c.reason != nullptr) {
      EXPECT_EQ(answer.body["data"]["reasons"][0], c.reason) << c.request.dump();
    }
  }
  EXPECT_FALSE(Stored()["stories"][0]["is_already_read"].get<bool>());
}

TEST_F(StoryApiTest, TheSheetListComesFromTheDocument) {
  const api_test::SealedAnswer sheets = Call("loginbonus/sheets", Json::object());
  ASSERT_EQ(sheets.status, 200);
  EXPECT_EQ(sheets.body["data"]["sheets"], Json::array({Json{{"sheet_id", 3}, {"progress", 2}}}));
}

TEST_F(StoryApiTest, TheLoginBonusIsStampedOncePerGameDay) {
  // 2024-03-01 20:00 UTC is 2024-03-02 05:00 in UTC+9: a new game day begins.
  const std::int64_t dayBegins = 1709323200;
  std::int64_t now = dayBegins - 10 * 3600;
  story_->SetClock([&now] { return now; });
  const api_test::SealedAnswer first = Call("loginbonus/get", Json::object());
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(first.body["data"]["sheets"],
            Json::array({Json{{"sheet_id", 3}, {"progress", 3}, {"prev_progress", 2}, {"stamp_at", now}}}));
  EXPECT_EQ(Stored()["login_bonus_sheets"][0]["progress"], 3);
  EXPECT_FALSE(first.body.contains("sync")) << "the sheet names no rewards";

  // Asked again before 05:00: already taken that day.
  now = dayBegins - 1;
  const api_test::SealedAnswer again = Call("loginbonus/get", Json::object());
  ASSERT_EQ(again.status, 200);
  EXPECT_EQ(again.body["data"]["sheets"][0]["progress"], 3);
  EXPECT_EQ(again.body["data"]["sheets"][0]["prev_progress"], 3);

  // From 05:00 on, the next day's stamp.
  now = dayBegins;
  const api_test::SealedAnswer next = Call("loginbonus/get", Json::object());
  EXPECT_EQ(next.body["data"]["sheets"][0]["prev_progress"], 3);
  EXPECT_EQ(next.body["data"]["sheets"][0]["progress"], 4);
  EXPECT_EQ(Stored()["login_bonus_sheets"][0]["stamp_at"], dayBegins);
}

TEST_F(StoryApiTest, AStampCreditsTheDaysRewardsWithTheirWalletSyncAndARepeatThatDayCreditsNothing) {
  Json doc = Stored();
  doc["login_bonus_rewards"] = Json::parse(R"({"3": {"3": [{"category": "coin", "name": "gold", "val": 1000}],
                                                      "4": [{"category": "coin", "name": "stone", "val": 50}]}})");
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  std::int64_t now = 1709323200;
  story_->SetClock([&now] { return now; });
  const api_test::SealedAnswer first = Call("loginbonus/get", Json::object());
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(first.body["data"]["sheets"][0]["progress"], 3);
  auto gold = [&] {
    const Json stored = Stored();
    for (const Json& w : stored.value("wallets", Json::array()))
      if (w.value("category", std::string()) == "coin" && w.value("name", std::string()) == "gold")
        return w.value("val", 0LL);
    return -1LL;
  };
  EXPECT_EQ(gold(), 1000);
  ASSERT_TRUE(first.body.contains("sync"));
  EXPECT_EQ(first.body["sync"]["wallet"][0]["data"][0]["name"], "gold");
  EXPECT_EQ(first.body["sync"]["wallet"][0]["data"][0]["val"], 1000);
  // The same game day again: no stamp, nothing credited.
  const api_test::SealedAnswer again = Call("loginbonus/get", Json::object());
  EXPECT_EQ(again.body["data"]["sheets"][0]["progress"], 3);
  EXPECT_FALSE(again.body.contains("sync"));
  EXPECT_EQ(gold(), 1000);
}

TEST_F(StoryApiTest, AFinishedSheetIsNotStampedAndABrokenListIsRefused) {
  Json doc = Stored();
  doc["login_bonus_sheets"] = Json::array({Json{{"sheet_id", 1}, {"progress", 7}, {"days", 7}}});
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  const api_test::SealedAnswer full = Call("loginbonus/get", Json::object());
  ASSERT_EQ(full.status, 200);
  EXPECT_EQ(full.body["data"]["sheets"][0]["progress"], 7);
  EXPECT_EQ(full.body["data"]["sheets"][0]["prev_progress"], 7);

  doc["login_bonus_sheets"] = Json::array({Json{{"progress", 1}}});
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  EXPECT_EQ(Call("loginbonus/get", Json::object()).status, 400);
  doc.erase("login_bonus_sheets");
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  const api_test::SealedAnswer none = Call("loginbonus/get", Json::object());
  EXPECT_EQ(none.status, 200);
  EXPECT_EQ(none.body["data"]["sheets"], Json::array());
}

TEST(StoryApiGameDay, TheDayChangesAtFiveInTheMorningOfUtcPlusNine) {
  // 1970-01-01 20:00 UTC is 1970-01-02 05:00 UTC+9.
  EXPECT_EQ(StoryApi::GameDay(20 * 3600 - 1), 0);
  EXPECT_EQ(StoryApi::GameDay(20 * 3600), 1);
  EXPECT_EQ(StoryApi::GameDay(-4 * 3600), 0);
  EXPECT_EQ(StoryApi::GameDay(-4 * 3600 - 1), -1);
}

}  // namespace
}  // namespace devserver
