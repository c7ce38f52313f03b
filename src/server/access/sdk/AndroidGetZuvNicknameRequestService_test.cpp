/*
 * Runs the nickname request through the access manager against a scripted SDK and checks the
 * answer, the mirror's copy and the log. Each test fills the people result first and then calls
 * Ask, which records the outcome as "ok" or "error: ...".
 */
#include "server/access/sdk/AndroidGetZuvNicknameRequestService.h"
#include "foundation/core/ServiceLocator.h"

#include <gtest/gtest.h>

#include "server/access/AccessTestSupport.h"

namespace {

struct NicknameFixture : ::testing::Test {
  access_test::AccessWorld w;
  std::shared_ptr<access_test::ScriptedZuvSdk> sdk = std::make_shared<access_test::ScriptedZuvSdk>();
  std::vector<std::string> log;
  std::shared_ptr<ServerData::ResponseDataBase> answer;

  void SetUp() override { ServiceLocator::Bind<IZuvSdk>(sdk); }

  // The handle stays open after a failure: the error dialog holds the task.
  std::optional<engine::Task<void>> Ask() {
    auto task = w.manager->GetZuvNickname(
        [this](std::shared_ptr<ServerData::ResponseDataBase> r) {
          answer = r;
          log.push_back("ok");
        },
        [this](std::exception_ptr e) { log.push_back("error: " + DescribeException(e)); });
    w.pages.world.Step(4);
    return task;
  }
};

TEST_F(NicknameFixture, TheFirstNicknameReachesTheMirrorWithoutAnyServerRequest) {
  // Two entries show that the first is taken and the rest are ignored.
  sdk->people.Response.Items = {{"Mio"}, {"Other"}};
  auto task = Ask();
  ASSERT_TRUE(task.has_value());
  EXPECT_TRUE(task->IsCompleted());
  ASSERT_EQ(log, std::vector<std::string>{"ok"});
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"initialize", "people"}));
  // The sender stays unused because the nickname comes from the SDK's people query.
  EXPECT_TRUE(w.sender->sent.empty());
  ASSERT_TRUE(answer && answer->metaData);
  EXPECT_EQ(answer->metaData->Nickname, "Mio");
  EXPECT_FALSE(answer->metaData->Code.has_value());
  ASSERT_TRUE(w.target->metaData.has_value());
  EXPECT_EQ(w.target->metaData->Nickname, "Mio");
  EXPECT_TRUE(w.pages.world.HasLog("Success Get Nickname."));
}

TEST_F(NicknameFixture, AnErrorThatStillListsANicknameIsLoggedAndSucceeds) {
  Zuv::Games::Store::Error error;
  error.Message = "profile partly loaded";
  // The values are class, file, method and line, an order that differs from the printed one:
  // class.method (file:line).
  error.StackTraces = {{"PeopleApi", "People.java", "fetch", 42}};
  sdk->people.Error = error;
  sdk->people.Response.Items = {{"Mio"}};
  Ask();
  EXPECT_EQ(log, std::vector<std::string>{"ok"});
  EXPECT_TRUE(w.pages.world.HasLog(engine::LogType::Error,
                                   "Failed to get nickname\nprofile partly loaded\nPeopleApi.fetch (People.java:42)"));
}

TEST_F(NicknameFixture, AProfileWithoutEntriesTakesTheErrorRoad) {
  // The scripted result is left as it starts, without entries, so the failure is the service's own
  // and the mirror must stay without meta data.
  Ask();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "error: the platform profile lists no nickname");
  EXPECT_FALSE(w.target->metaData.has_value());
}

}  // namespace
