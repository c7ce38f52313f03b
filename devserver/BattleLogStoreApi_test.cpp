/*
 * Sends battle logs through a running server and back: a sealed PUT stores one, a sealed call asks
 * for its address, and a plain HTTP GET reads the text. The fixture saves the account and builds
 * the API between MakeServer and StartServer. Names that no put gave out must get 400 from the API
 * and 404 from the download route.
 */
#include "devserver/BattleLogStoreApi.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kLogsToken = "tok-battle-log-store";
constexpr const char* kLogsPassword = "pw-battle-log-store";

class BattleLogStoreApiTest : public api_test::SealedApiTest {
 protected:
  BattleLogStoreApiTest() : SealedApiTest("battle_log_store", kLogsToken, kLogsPassword) {}
  void SetUp() override {
    MakeServer();
    // The player_code is saved first because the first test expects it in the kept log's entry.
    ASSERT_TRUE(server_->Accounts()->Save("p1", Json{{"player", {{"player_code", "P-LOG"}}}}));
    // The base address is passed as a callback because the server has not been started at this
    // point.
    logs_ = std::make_unique<BattleLogStoreApi>(*api_, server_->Routes(), *server_->Accounts(), "p1",
                                                [this] { return server_->BaseUrl(); });
    StartServer();
  }

  // The client puts its log (a PUT, sealed as every call).
  api_test::SealedAnswer PutCall(const Json& request) {
    httplib::Headers headers{{"x-sl-protocol", "2"}, {"x-sl-token", token_}};
    auto res = client_->Put("/api/battle_log/put", headers, ApiHost::SealAes(request.dump(), password_),
                            "application/octet-stream");
    // A call that got no HTTP response returns a default answer instead of dereferencing an empty
    // result.
    if (!res) return {};
    api_test::SealedAnswer answer{res->status, Json()};
    std::string error;
    // Parsing does not throw: opened text that is not JSON becomes a discarded value, and a body
    // that cannot be opened leaves the answer's body null.
    if (auto opened = ApiHost::OpenAes(res->body, password_, &error)) answer.body = Json::parse(*opened, nullptr, false);
    return answer;
  }
  Json Put(const std::string& result) {
    return PutCall(Json{{"quest_id", 7},
                        {"result", result},
                        {"rating", 3},
                        {"defeat", -1},
                        {"defeat_max", -1},
                        {"log_data", "{\"questId\":7,\"battleVersion\":4}"},
                        {"team_log_key", "team-1"}})
        .body;
  }

  std::unique_ptr<BattleLogStoreApi> logs_;
};

TEST_F(BattleLogStoreApiTest, APutLogIsListedAndItsTextServedAtTheAddressTheServerGives) {
  EXPECT_EQ(Put("COMPLETE")["data"]["log_file_name"], "log-1");
  EXPECT_EQ(Put("FAILED")["data"]["log_file_name"], "log-2");
  const Json doc = server_->Accounts()->Load("p1").document;
  ASSERT_EQ(doc["battle_logs"].size(), 2u);
  EXPECT_EQ(doc["battle_logs"][0]["player_code"], "P-LOG");
  EXPECT_EQ(doc["battle_logs"][0]["quest_id"], 7);
  // The list keeps the order of the puts, with COMPLETE stored as "win" and FAILED as "lose". The
  // version 4 comes from battleVersion inside the log_data text, as the request has no such field
  // of its own.
  EXPECT_EQ(doc["battle_logs"][0]["result"], "win");
  EXPECT_EQ(doc["battle_logs"][1]["result"], "lose");
  EXPECT_EQ(doc["battle_logs"][0]["version"], 4) << "the battle version the log was recorded with";

  const api_test::SealedAnswer url = Call("battle_log/", Json{{"log_file_name", "log-1"}});
  ASSERT_EQ(url.status, 200) << url.body.dump();
  const std::string address = url.body["data"]["log_url"];
  ASSERT_EQ(address, server_->BaseUrl() + "/battle_log_data/log-1");
  // The download uses a fresh client without token or sealing, and must return the log_data text
  // unchanged.
  httplib::Client http(server_->BaseUrl());
  auto got = http.Get("/battle_log_data/log-1");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "{\"questId\":7,\"battleVersion\":4}");
}

TEST_F(BattleLogStoreApiTest, UnknownOrForeignNamesAreRefusedAndNothingOutsideTheLogsIsServed) {
  Put("COMPLETE");
  for (const char* name : {"log-9", "feed-lender-01", "../accounts/p1", "log-1/..", ""}) {
    EXPECT_EQ(Call("battle_log/", Json{{"log_file_name", name}}).status, 400) << name;
  }
  httplib::Client http(server_->BaseUrl());
  for (const char* path : {"/battle_log_data/log-9", "/battle_log_data/..%2Faccounts", "/battle_log_data/"}) {
    auto got = http.Get(path);
    ASSERT_TRUE(got) << path;
    EXPECT_EQ(got->status, 404) << path;
  }
  EXPECT_EQ(PutCall(Json{{"quest_id", 7}}).status, 400) << "no log text";
}

}  // namespace
}  // namespace devserver
