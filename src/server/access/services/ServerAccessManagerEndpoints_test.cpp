/*
 * Checks what the access manager really sends. Each test calls a manager method, lets the queue
 * run, opens the encrypted body captured by the fake sender and compares the JSON; some then
 * answer the request to follow the callbacks.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Bytes.h"
#include "server/access/AccessTestSupport.h"
#include "server/access/services/MissionNotificationManager.h"
#include "server/api/crypto/AesCrypt.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"

namespace {

using access_test::AccessWorld;
using pav::api::testing::FakeHttpSender;

constexpr const char* kPassword = "endpoint-test-password";

struct EndpointsTest : ::testing::Test {
  AccessWorld w;
  // Must be the same password that SentJson uses, otherwise the captured bodies cannot be opened.
  EndpointsTest() { pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kPassword)); }

  // Runs the queue one frame and opens the body of the n-th request sent.
  std::string SentJson(std::size_t n) {
    w.pages.world.Step(1);
    // Returns a readable marker instead of failing, so the comparison in the test prints what went
    // wrong.
    if (w.sender->sent.size() <= n) return "(nothing sent)";
    pav::api::AesCrypt aes(std::make_shared<pav::api::SecretString>(kPassword), 256, 32, 10000);
    auto plain = aes.Decrypt(w.sender->sent.at(n).body);
    return plain ? engine::crypto::ToString(plain.Value()) : "(not opened: " + plain.Error() + ")";
  }
  std::string SentUrl(std::size_t n) const { return w.sender->sent.at(n).url; }
};

// Category 0 means no range, even with chapter 5. Category 3 with chapter 0 sends only "3", and
// chapter 2 adds a second name.
TEST_F(EndpointsTest, QuestRecordRangesFollowCategoryAndChapter) {
  struct Case {
    int category, chapter;
    const char* json;
  };
  const Case cases[] = {{0, 5, R"({"range_names":[],"per_view":50})"},
                        {3, 0, R"({"range_names":["3"],"per_view":50})"},
                        {3, 2, R"({"range_names":["3","2"],"per_view":50})"}};
  std::size_t n = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(w.manager->GetQuests(c.category, c.chapter, 50, nullptr, nullptr));
    EXPECT_EQ(SentJson(n), c.json) << c.category << "/" << c.chapter;
    // Each request is answered before the next call, so n matches the index in the sent list.
    w.sender->Answer(FakeHttpSender::Reply(200, R"({"status":{"code":0},"data":{"items":[],"sequence_token":""}})"));
    w.pages.world.Step(2);
    ++n;
  }
  EXPECT_NE(SentUrl(0).find("/api/quest/record/list"), std::string::npos);
}

TEST_F(EndpointsTest, PlayerReadAsksForTheFourModules) {
  ASSERT_TRUE(w.manager->GetPlayer(nullptr, nullptr));
  EXPECT_EQ(SentJson(0), R"({"player_module_ids":["stamina","composition","experience","farming"]})");
}

// With no owner given, rental_unit is null and its id goes out as 0.
TEST_F(EndpointsTest, StartQuestSendsTheDeckAnEmptyTrainingListAndNoRentalIdWithoutAnOwner) {
  ASSERT_TRUE(w.manager->StartQuest(1001, 2, std::nullopt, 0, nullptr, nullptr));
  EXPECT_EQ(SentJson(0),
            R"({"quest_id":1001,"statement":{"use_deck":{"section":"unit_deck","no":2},"rental_unit":null,)"
            R"("rental_unit_iid":0,"t_menus":[],"r_mode":0}})");
}

// The flag is copied inside the error callback, because reading it afterwards could not prove that
// notices were resumed before the caller was told.
TEST_F(EndpointsTest, AFailingQuestFinishResumesMissionNoticesBeforeTheCallerHears) {
  std::optional<bool> stopWhenToldOfTheError;
  ASSERT_TRUE(w.manager->FinishQuest("tx", "COMPLETE", 3, 0, {}, nullptr,
                                     [&](std::exception_ptr) { stopWhenToldOfTheError = MissionNotificationManager::IsStop(); }));
  EXPECT_TRUE(MissionNotificationManager::IsStop());
  EXPECT_EQ(SentJson(0), R"({"txid":"tx","result":"COMPLETE","statement":{"rating":3,"ec_score":0,"loot_list":[]}})");
  w.sender->Answer(FakeHttpSender::Reply(400, R"({"status":{"code":1,"message":""},"data":{"errors":[]}})"));
  // Bounded, so a lost callback fails the test instead of hanging it.
  for (int i = 0; i < 5 && !stopWhenToldOfTheError; ++i) w.pages.world.Step(1);
  ASSERT_TRUE(stopWhenToldOfTheError.has_value()) << "the error reached the caller";
  EXPECT_FALSE(*stopWhenToldOfTheError);
}

// Success does not resume the notices; they are still stopped after the callback.
TEST_F(EndpointsTest, ASuccessfulQuestFinishLeavesMissionNoticesStopped) {
  bool done = false;
  ASSERT_TRUE(w.manager->FinishQuest("tx", "", 0, 0, {5}, [&](auto) { done = true; }, nullptr));
  EXPECT_EQ(SentJson(0), R"({"txid":"tx","result":"","statement":{"rating":0,"ec_score":0,"loot_list":[5]}})");
  w.sender->Answer(FakeHttpSender::Reply(200, R"({"status":{"code":0},"data":{"quest_id":1}})"));
  for (int i = 0; i < 5 && !done; ++i) w.pages.world.Step(1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(MissionNotificationManager::IsStop());
}

TEST_F(EndpointsTest, TwoCallsGetTwoServices) {
  ASSERT_TRUE(w.manager->GetUnits(nullptr, nullptr));
  ASSERT_TRUE(w.manager->GetUnits(nullptr, nullptr));
  // Adds waiting and running, so the check does not depend on how many the queue has already
  // started.
  EXPECT_EQ(w.manager->WaitingCount() + w.manager->RunningCount(), 2u);
}

}  // namespace
