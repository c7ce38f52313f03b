/*
 * Sends sealed requests over HTTP to a running server and compares both the answers and the calls
 * that BattleEndApi recorded. The fixture gives each test its own server and data folder, so the
 * recorded list starts empty. One test follows accepted calls in order; the other shows that
 * refused ones are not recorded.
 */
#include "devserver/BattleEndApi.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-battle-end";
constexpr const char* kPassword = "pw-battle-end";

class BattleEndApiTest : public api_test::SealedApiTest {
 protected:
  BattleEndApiTest() : SealedApiTest("battle_end_api", kToken, kPassword) {}
  void SetUp() override {
    // The order matters: MakeServer creates the api_ that BattleEndApi registers with, and the
    // routes are in place before the server takes its first request.
    MakeServer();
    end_ = std::make_unique<BattleEndApi>(*api_);
    StartServer();
  }

  // Destroyed with the fixture, after TearDown has dropped the server whose handlers point to it.
  std::unique_ptr<BattleEndApi> end_;
};

TEST_F(BattleEndApiTest, TheBattleEndRequestsAreAnsweredAndKeptInOrder) {
  // The nested braces become JSON by shape: {{"rating", 0}} is an object because its pair starts
  // with a string, {4, 5} an array.
  const Json defeat{
      {"txid", "sg-1"}, {"result", "FAILURE"}, {"statement", {{"rating", 0}}}, {"used_unit_instances", {4, 5}}};
  EXPECT_EQ(Call("sugoroku/ingame/battle/end", defeat).status, 200);
  const auto progress = Call("event/subdue_raid/confirm", {{"scene", "quest"}, {"event_id", 63}});
  EXPECT_EQ(progress.status, 200);
  EXPECT_EQ(progress.body["data"]["progress_of_self"], 0);
  const auto grow = Call("event/grow_chara/confirm", {{"event_id", 61}});
  EXPECT_EQ(grow.status, 200);
  EXPECT_TRUE(grow.body["data"]["achieved_list"].is_array());
  const auto calls = end_->Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].endpoint, "sugoroku/ingame/battle/end");
  EXPECT_EQ(calls[0].result, "FAILURE");
  EXPECT_EQ(calls[0].rating, 0);
  EXPECT_EQ(calls[1].eventId, 63);
  EXPECT_EQ(calls[2].endpoint, "event/grow_chara/confirm");
}

TEST_F(BattleEndApiTest, MalformedOrContradictoryRequestsAreRefused) {
  struct Case {
    const char* path;
    Json body;
  };
  // In order: no txid, an unknown result, a rating that contradicts the result, no unit list, no
  // scene, and an event_id sent as a string. The fourth has a matching result and rating, so the
  // missing list is what refuses it.
  const Case cases[] = {
      {"sugoroku/ingame/battle/end",
       {{"result", "COMPLETE"}, {"statement", {{"rating", 2}}}, {"used_unit_instances", Json::array()}}},
      {"sugoroku/ingame/battle/end",
       {{"txid", "t"}, {"result", "WIN"}, {"statement", {{"rating", 2}}}, {"used_unit_instances", Json::array()}}},
      // a won rating reported as a failure
      {"sugoroku/ingame/battle/end",
       {{"txid", "t"}, {"result", "FAILURE"}, {"statement", {{"rating", 2}}}, {"used_unit_instances", Json::array()}}},
      {"sugoroku/ingame/battle/end", {{"txid", "t"}, {"result", "COMPLETE"}, {"statement", {{"rating", 1}}}}},
      {"event/subdue_raid/confirm", {{"event_id", 63}}},
      {"event/grow_chara/confirm", {{"event_id", "61"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Call(c.path, c.body).status, 400) << c.path << " " << c.body.dump();
  // The body is valid here; the token alone causes the 401, before the handler runs.
  EXPECT_EQ(Call("event/grow_chara/confirm", {{"event_id", 61}}, "wrong").status, 401);
  EXPECT_TRUE(end_->Calls().empty());
}

}  // namespace
}  // namespace devserver
