/*
 * Drives account routes through a running server with sealed calls and checks what reaches the
 * row's handler. The fixture saves one account with count 1; the Counting handler adds to it and
 * records that it ran and whether the lock was held. Rows are registered before StartServer, and
 * the two records are atomic because the handler need not run on the test's thread.
 */
#include "devserver/AccountRoutes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"
#include "devserver/GameAccountApi.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRoutesAccount = "routes";

class AccountRoutesTest : public api_test::SealedApiTest {
 protected:
  AccountRoutesTest() : SealedApiTest("account_routes", "tok-routes", "pw-routes") {}
  void SetUp() override {
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(kRoutesAccount, Json{{"count", 1}}));
  }

  // A row that echoes the request's "add" on top of the document's count and saves it.
  AccountHandler Counting() {
    return [this](const Json& request, Json& doc) {
      ++handled_;
      // Asked while the handler runs, so it shows whether the route still holds the lock during
      // the answer.
      locked_ = HeldElsewhere();
      doc["count"] = doc.value("count", 0) + request.value("add", 0);
      server_->Accounts()->Save(kRoutesAccount, doc);
      return SealedOk(Json{{"count", doc["count"]}});
    };
  }

  // Whether the lock is held, asked from another thread (the handler's own would not be told).
  bool HeldElsewhere() {
    return std::async(std::launch::async,
                      [this] {
                        // A lock won here is given back at once, or the next call would block on
                        // it.
                        if (!lock_.try_lock()) return true;
                        lock_.unlock();
                        return false;
                      })
        .get();
  }

  std::mutex lock_;
  std::atomic<int> handled_{0};
  std::atomic<bool> locked_{false};
};

TEST_F(AccountRoutesTest, EachRowAnswersItsOwnMethodAndPathWithTheDocumentUnderTheLock) {
  AddAccountRoutes(*api_, {server_->Accounts(), kRoutesAccount, &lock_, {}, {}},
                   {{"POST", "count/add", Counting()}, {"PUT", "count/read", [](const Json&, Json& doc) {
                                                          return SealedOk(Json{{"count", doc["count"]}});
                                                        }}});
  StartServer();

  const auto added = Call("count/add", Json{{"add", 4}});
  ASSERT_EQ(added.status, 200);
  // 1 from SetUp plus 4 from the request.
  EXPECT_EQ(added.body["data"]["count"], 5);
  EXPECT_TRUE(locked_);
  // Read back from the store, so the handler's save is checked as well as its reply.
  EXPECT_EQ(server_->Accounts()->Load(kRoutesAccount).document["count"], 5);
  // The PUT row is not reached with a POST.
  EXPECT_EQ(Call("count/read", Json::object()).status, 404);
}

TEST_F(AccountRoutesTest, RefusalsComeBeforeTheHandlerAndNameTheCauseUnlessTheDeskSaysOtherwise) {
  AddAccountRoutes(*api_, {server_->Accounts(), kRoutesAccount, &lock_, {}, {}}, {{"POST", "named", Counting()}});
  // No account "nobody" is saved, so the load gives Missing; the null lock also takes the route
  // through its unguarded path.
  AddAccountRoutes(*api_, {server_->Accounts(), "nobody", nullptr, {}, {}}, {{"POST", "missing", Counting()}});
  AddAccountRoutes(*api_, {server_->Accounts(), "nobody", nullptr, "the account cannot be read", {}},
                   {{"POST", "plain", Counting()}});
  StartServer();

  httplib::Headers headers{{"x-sl-protocol", "2"}, {"x-sl-token", token_}};
  // Valid JSON but an array, sealed by hand as protocol 2: it opens and parses, and is stopped by
  // the object check.
  const auto notObject =
      client_->Post("/api/named", headers, ApiHost::SealAes("[1, 2]", password_), "application/octet-stream");
  ASSERT_TRUE(notObject);
  EXPECT_EQ(notObject->status, 400);
  EXPECT_NE(ApiHost::OpenAes(notObject->body, password_, nullptr)->find("the body is not a JSON object"), std::string::npos);

  const auto missing = Call("missing", Json::object());
  EXPECT_EQ(missing.status, 400);
  EXPECT_NE(missing.body["status"]["message"].get<std::string>().find("the account cannot be read: "), std::string::npos);

  const auto plain = Call("plain", Json::object());
  EXPECT_EQ(plain.status, 400);
  EXPECT_EQ(plain.body["status"]["message"], "the account cannot be read");
  // Every endpoint asks for the access token.
  EXPECT_EQ(Call("named", Json::object(), "wrong").status, 401);
  // The three desks count in the same handler, so zero shows that none of the four refused calls
  // got through.
  EXPECT_EQ(handled_, 0);
}

TEST_F(AccountRoutesTest, TheDesksWaitRunsBeforeTheLockIsTaken) {
  // Starts as true so that a wait that never ran would fail the check below.
  std::atomic<bool> heldDuringWait{true};
  AddAccountRoutes(
      *api_,
      {server_->Accounts(), kRoutesAccount, &lock_, {}, [this, &heldDuringWait] { heldDuringWait = HeldElsewhere(); }},
      {{"POST", "waits", Counting()}});
  StartServer();
  EXPECT_EQ(Call("waits", Json{{"add", 1}}).status, 200);
  EXPECT_FALSE(heldDuringWait);
  EXPECT_TRUE(locked_);
}

}  // namespace
}  // namespace devserver
