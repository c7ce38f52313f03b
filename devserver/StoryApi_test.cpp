#include "devserver/StoryApi.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-story-api";
constexpr const char* kPassword = "pw-story-api";
constexpr const char* kAccount = "p1";

struct StoryAnswer {
  int status = 0;
  Json body;
};

class StoryApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("story_api_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    DevServerOptions options;
    options.dataDir = root_;
    server_ = std::make_unique<DevServer>(options);
    api_ = std::make_unique<ApiHost>(server_->Routes());
    api_->SetAesPassword(kPassword);
    api_->SetExpectedToken(kToken);
    ASSERT_TRUE(server_->Accounts()->Save(
        kAccount, Json{{"stories", Json::array({Json{{"id", "story.4.0042.7"}, {"is_already_read", false}},
                                                 Json{{"id", "story.3.5.1"}, {"is_already_read", true}}})},
                       {"login_bonus_sheets", Json::array({Json{{"sheet_id", 3}, {"progress", 2}}})}}));
    story_ = std::make_unique<StoryApi>(*api_, *server_->Accounts(), kAccount);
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

  StoryAnswer Call(const std::string& path, const Json& request) {
    httplib::Headers headers{{"x-sl-protocol", "2"}, {"x-sl-token", kToken}};
    auto res = client_->Post("/api/" + path, headers, ApiHost::SealAes(request.dump(), kPassword),
                             "application/octet-stream");
    if (!res) return {};
    StoryAnswer answer{res->status, Json()};
    std::string error;
    if (auto opened = ApiHost::OpenAes(res->body, kPassword, &error)) answer.body = Json::parse(*opened, nullptr, false);
    return answer;
  }
  Json Stored() { return server_->Accounts()->Load(kAccount).document; }

  std::filesystem::path root_;
  std::unique_ptr<DevServer> server_;
  std::unique_ptr<ApiHost> api_;
  std::unique_ptr<StoryApi> story_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(StoryApiTest, AReadIsRecordedOnceAndSaved) {
  const Json read = {{"story_category", 4}, {"story_id", 42}, {"id", 7}};
  EXPECT_EQ(Call("story/read", read).status, 200);
  EXPECT_TRUE(Stored()["stories"][0]["is_already_read"].get<bool>());
  const StoryAnswer again = Call("story/read", read);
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
    const StoryAnswer answer = Call("story/read", c.request);
    EXPECT_EQ(answer.status, c.status) << c.request.dump();
    if (c.reason != nullptr) {
      EXPECT_EQ(answer.body["data"]["reasons"][0], c.reason) << c.request.dump();
    }
  }
  EXPECT_FALSE(Stored()["stories"][0]["is_already_read"].get<bool>());
}

TEST_F(StoryApiTest, TheSheetListComesFromTheDocument) {
  const StoryAnswer sheets = Call("loginbonus/sheets", Json::object());
  ASSERT_EQ(sheets.status, 200);
  EXPECT_EQ(sheets.body["data"]["sheets"], Json::array({Json{{"sheet_id", 3}, {"progress", 2}}}));
}

}  // namespace
}  // namespace devserver
