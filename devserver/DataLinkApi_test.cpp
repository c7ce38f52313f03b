/*
 * Plays a transfer between two stored accounts: "own" is the signed-in one and "old" the one to be
 * carried over. Requests go through the sealed API as the own account, while the old account's
 * password is planted directly in the store. The cases follow the three routes in turn: issuing a
 * password, confirming it with the refusals and their growing wait, and executing the transfer.
 */
#include "devserver/DataLinkApi.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-data-link";
constexpr const char* kPassword = "pw-data-link";
constexpr const char* kOwn = "own";
constexpr const char* kOld = "old";

// Holds just what a confirmation reports: the code, nickname and login time, and the level in the
// "basic" experience row, which comes back as the rank.
Json Player(const char* code, const char* name, int level) {
  return Json{{"player", {{"player_code", code}, {"nickname", name}, {"login_at", 1700000000}}},
              {"modules", {{"experience", Json::array({Json{{"section", "basic"}, {"exp", 0}, {"level", level}}})}}}};
}

class DataLinkApiTest : public api_test::SealedApiTest {
 protected:
  DataLinkApiTest() : SealedApiTest("data_link_api", kToken, kPassword) {}
  void SetUp() override {
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(kOwn, Player("P-NEW", "New", 1)));
    ASSERT_TRUE(server_->Accounts()->Save(kOld, Player("P-OLD", "Old", 37)));
    // Waits of 1 to 4 ms keep the refusal cases quick and let the limit be reached after three
    // refusals.
    link_ = std::make_unique<DataLinkApi>(*api_, *server_->Accounts(), kOwn, std::chrono::milliseconds(1),
                                          std::chrono::milliseconds(4));
    StartServer();
  }
  // Gives the old account a password, as its owner would have issued it there.
  void SetOldPassword(const std::string& password, std::int64_t expiresAt) {
    // Loads and saves the whole document so that the player and level survive; only data_link is
    // replaced.
    Json doc = server_->Accounts()->Load(kOld).document;
    doc["data_link"] = DataLinkApi::HashPassword(password, expiresAt);
    ASSERT_TRUE(server_->Accounts()->Save(kOld, doc));
  }
  // One hour ahead, in the same seconds that expires_at is kept in.
  static std::int64_t Later() { return static_cast<std::int64_t>(std::time(nullptr)) + 3600; }

  std::unique_ptr<DataLinkApi> link_;
};

TEST_F(DataLinkApiTest, AnIssuedPasswordIsStoredOnlyAsASaltedHashWithAnExpiry) {
  ASSERT_EQ(Call("data_link/password/issue", Json{{"password", "aB3dE5gH"}}).status, 200);
  const Json first = server_->Accounts()->Load(kOwn).document["data_link"];
  EXPECT_EQ(first.dump().find("aB3dE5gH"), std::string::npos);
  EXPECT_EQ(first["iterations"], DataLinkApi::HashIterations);
  EXPECT_GT(first["expires_at"].get<std::int64_t>(), static_cast<std::int64_t>(std::time(nullptr)));
  // Issuing the same password again must change both salt and hash, which shows that the salt is
  // not reused.
  ASSERT_EQ(Call("data_link/password/issue", Json{{"password", "aB3dE5gH"}}).status, 200);
  const Json second = server_->Accounts()->Load(kOwn).document["data_link"];
  EXPECT_NE(first["salt"], second["salt"]);
  EXPECT_NE(first["hash"], second["hash"]);
  // In turn: 6 characters, 13 characters, and a valid length of 8 spoiled by the hyphen.
  for (const char* bad : {"short1", "abcdefg123456", "abcd-123"}) {
    EXPECT_EQ(Call("data_link/password/issue", Json{{"password", bad}}).status, 400) << bad;
  }
}

TEST_F(DataLinkApiTest, TheConfirmationRefusesWithThePartsReasonsAndNamesTheAccount) {
  SetOldPassword("aB3dE5gH", Later());
  struct Case {
    const char* code;
    const char* password;
    const char* reason;
  };
  // The short password is refused before any account is looked up. P-NONE and the wrong password
  // for P-OLD must give the same reason.
  for (const Case& c : {Case{"P-OLD", "abc", "INVALID_INPUT_PARAMS"}, Case{"", "aB3dE5gH", "INVALID_INPUT_PARAMS"},
                        Case{"P-NEW", "aB3dE5gH", "TARGET_OWN"}, Case{"P-NONE", "aB3dE5gH", "INVALID_INPUT_PARAMS"},
                        Case{"P-OLD", "aB3dE5gX", "INVALID_INPUT_PARAMS"}}) {
    SCOPED_TRACE(c.code + std::string(" ") + c.password);
    const api_test::SealedAnswer answer =
        Call("data_link/password/confirm", Json{{"player_code", c.code}, {"password", c.password}});
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body["data"]["rejected_reason"], c.reason);
    EXPECT_FALSE(answer.body["data"].contains("success"));
  }
  // Each refusal makes the next answer wait longer, up to the limit.
  EXPECT_EQ(link_->Refusals(), 5);
  // The fifth refusal would give 1 ms doubled four times, 16 ms, which the limit cuts to 4.
  EXPECT_EQ(link_->CurrentDelay(), std::chrono::milliseconds(4));

  const api_test::SealedAnswer ok =
      Call("data_link/password/confirm", Json{{"player_code", "P-OLD"}, {"password", "aB3dE5gH"}});
  ASSERT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body["data"]["success"]["nickname"], "Old");
  EXPECT_EQ(ok.body["data"]["success"]["rank"], 37);
  EXPECT_EQ(ok.body["data"]["success"]["login_at"], 1700000000);
  // One accepted confirmation clears the whole run of five.
  EXPECT_EQ(link_->Refusals(), 0);

  // The password is right and 1000 seconds after the epoch is long past, so the expiry is the only
  // thing left to refuse.
  SetOldPassword("aB3dE5gH", 1000);
  const api_test::SealedAnswer expired =
      Call("data_link/password/confirm", Json{{"player_code", "P-OLD"}, {"password", "aB3dE5gH"}});
  EXPECT_EQ(expired.body["data"]["rejected_reason"], "PASSWORD_EXPIRED");
}

TEST_F(DataLinkApiTest, TheTransferCarriesTheAccountOverOnceAndUsesThePasswordUp) {
  SetOldPassword("aB3dE5gH", Later());
  const Json body{{"player_code", "P-OLD"}, {"password", "aB3dE5gH"}};
  ASSERT_EQ(Call("data_link/password/exec", body).status, 200);
  const Json own = server_->Accounts()->Load(kOwn).document;
  // The own account has taken on the old one's code, so P-NEW is gone from the store.
  EXPECT_EQ(own["player"]["player_code"], "P-OLD");
  EXPECT_FALSE(own.contains("data_link"));
  const Json old = server_->Accounts()->Load(kOld).document;
  EXPECT_FALSE(old.contains("data_link"));
  // The signed-in account now has the code P-OLD itself, so the repeat is refused as its own code
  // before any password is checked.
  const api_test::SealedAnswer again = Call("data_link/password/exec", body);
  EXPECT_EQ(again.status, 422);
}

}  // namespace
}  // namespace devserver
