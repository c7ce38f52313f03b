#include "devserver/BattleEndApi.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-battle-end";
constexpr const char* kPassword = "pw-battle-end";

class BattleEndApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("battle_end_api_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    DevServerOptions options;
    options.dataDir = root_;
    server_ = std::make_unique<DevServer>(options);
    api_ = std::make_unique<ApiHost>(server_->Routes());
    api_->SetAesPassword(kPassword);
    api_->SetExpectedToken(kToken);
    end_ = std::make_unique<BattleEndApi>(*api_);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
    client_->set_read_timeout(5, 0);
  }
  void TearDown() override {
    client_.reset();
    server_.reset();
    std::filesystem::remove_all(root_);
  }

  std::pair<int, Json> Call(const std::string& path, const Json& request, const std::string& token = kToken) {
    httplib::Headers headers{{"x-sl-protocol", "2"}, {"x-sl-token", token}};
    auto res = client_->Post("/api/" + path, headers, ApiHost::SealAes(request.dump(), kPassword),
                             "application/octet-stream");
    if (!res) return {0, Json()};
    std::string error;
    Json body;
    if (auto opened = ApiHost::OpenAes(res->body, kPassword, &error)) body = Json::parse(*opened, nullptr, false);
    return {res->status, body};
  }

  std::filesystem::path root_;
  std::unique_ptr<DevServer> server_;
  std::unique_ptr<ApiHost> api_;
  std::unique_ptr<BattleEndApi> end_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(BattleEndApiTest, TheBattleEndRequestsAreAnsweredAndKeptInOrder) {
  const Json defeat{{"txid", "sg-1"}, {"result", "FAILURE"}, {"statement", {{"rating", 0}}},
                    {"used_unit_instances", {4, 5}}};
  EXPECT_EQ(Call("sugoroku/ingame/battle/end", defeat).first, 200);
  const auto progress = Call("event/subdue_raid/confirm", {{"scene", "quest"}, {"event_id", 63}});
  EXPECT_EQ(progress.first, 200);
  EXPECT_EQ(progress.second["data"]["progress_of_self"], 0);
  const auto grow = Call("event/grow_chara/confirm", {{"event_id", 61}});
  EXPECT_EQ(grow.first, 200);
  EXPECT_TRUE(grow.second["data"]["achieved_list"].is_array());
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
  const Case cases[] = {
      {"sugoroku/ingame/battle/end", {{"result", "COMPLETE"}, {"statement", {{"rating", 2}}}, {"used_unit_instances", Json::array()}}},
      {"sugoroku/ingame/battle/end", {{"txid", "t"}, {"result", "WIN"}, {"statement", {{"rating", 2}}}, {"used_unit_instances", Json::array()}}},
      // a won rating reported as a failure
      {"sugoroku/ingame/battle/end", {{"txid", "t"}, {"result", "FAILURE"}, {"statement", {{"rating", 2}}}, {"used_unit_instances", Json::array()}}},
      {"sugoroku/ingame/battle/end", {{"txid", "t"}, {"result", "COMPLETE"}, {"statement", {{"rating", 1}}}}},
      {"event/subdue_raid/confirm", {{"event_id", 63}}},
      {"event/grow_chara/confirm", {{"event_id", "61"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Call(c.path, c.body).first, 400) << c.path << " " << c.body.dump();
  EXPECT_EQ(Call("event/grow_chara/confirm", {{"event_id", 61}}, "wrong").first, 401);
  EXPECT_TRUE(end_->Calls().empty());
}

}  // namespace
}  // namespace devserver
