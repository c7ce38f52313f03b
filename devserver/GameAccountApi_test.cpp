#include "devserver/GameAccountApi.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/UserTextWords.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

// The token and password are used on both ends: SetUp gives them to the ApiHost, and Call sends
// the token and seals with the password. A mismatch would make every call fail.
constexpr const char* kToken = "tok-account-api";
constexpr const char* kPassword = "pw-account-api";
// The store's key for the document; the player code inside it is "P1", a separate value.
constexpr const char* kAccount = "p1";

// The defaults stand for a call that got no HTTP response: status 0 and a null body. A body that
// could not be opened also stays null, while the status is the one received.
struct Answer {
  int status = 0;
  Json body;
};

class GameAccountApiTest : public ::testing::Test {
 protected:
  // Order matters here: the account is saved and the API objects are built before Start, so the
  // first request already finds both. The port is read only after Start has succeeded.
  void SetUp() override {
    // Process id and test name keep tests running in parallel processes out of each other's
    // directories; the removal below clears leftovers should a process id come round again.
    root_ = std::filesystem::temp_directory_path() / ("game_account_api_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    DevServerOptions options;
    options.dataDir = root_;
    server_ = std::make_unique<DevServer>(options);
    api_ = std::make_unique<ApiHost>(server_->Routes());
    api_->SetAesPassword(kPassword);
    api_->SetExpectedToken(kToken);
    Json follows = Json::array();
    // Thirty rows, F1 to F30, so that a page of 25 leaves a second, shorter page of 5.
    for (int i = 1; i <= 30; ++i) follows.push_back({{"profile", {{"player_code", "F" + std::to_string(i)}}}});
    // The stamp ids are stored as strings, though the lottery test asks for them as numbers.
    ASSERT_TRUE(server_->Accounts()->Save(
        kAccount,
        Json{{"player", {{"player_code", "P1"}}},
             {"follows", follows},
             {"gacha_stamp_records", Json::array({Json{{"id", "3"}, {"step", 2}}, Json{{"id", "5"}, {"step", 1}}})}}));
    game_ = std::make_unique<GameAccountApi>(*api_, *server_->Accounts(), kAccount);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
    // A handler that hangs ends the call after five seconds with no response, which shows up as
    // status 0.
    client_->set_read_timeout(5, 0);
  }
  // The client goes before the server it talks to, and the directory is deleted only once the
  // server is gone. It also runs when an ASSERT in SetUp fails; resetting an empty pointer is
  // harmless.
  void TearDown() override {
    client_.reset();
    server_.reset();
    std::filesystem::remove_all(root_);
  }

  // One sealed call as the client sends it; the answer opened.
  Answer Call(const std::string& path, const Json& request, bool put = false) {
    httplib::Headers headers{{"x-sl-protocol", "2"}, {"x-sl-token", kToken}};
    const std::string body = ApiHost::SealAes(request.dump(), kPassword);
    auto res = put ? client_->Put("/api/" + path, headers, body, "application/octet-stream")
                   : client_->Post("/api/" + path, headers, body, "application/octet-stream");
    if (!res) return {};
    Answer answer{res->status, Json()};
    std::string error;
    // Parsing with exceptions off turns malformed JSON into a discarded value, so a bad answer
    // fails the test's own checks instead of throwing here.
    if (auto opened = ApiHost::OpenAes(res->body, kPassword, &error)) answer.body = Json::parse(*opened, nullptr, false);
    return answer;
  }
  // Goes to the store rather than through an endpoint, so it shows what was really saved and not
  // what an answer claims.
  Json Stored() { return server_->Accounts()->Load(kAccount).document; }

  std::filesystem::path root_;
  std::unique_ptr<DevServer> server_;
  std::unique_ptr<ApiHost> api_;
  std::unique_ptr<GameAccountApi> game_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(GameAccountApiTest, APreferenceReadGivesBackTheDocumentAsItWasWritten) {
  // The keys are deliberately not in alphabetical order: parsing the payload and writing it back
  // sorted would change the text and fail the comparisons.
  const std::string payload = R"({"zeta":1,"alpha":[3,1],"home_prefs_ver":2})";
  Answer set = Call(
      "prefs/set", {{"owner_domain", "player"}, {"owner_id", "@me"}, {"prefs_name", "home_favorite"}, {"payload", payload}});
  ASSERT_EQ(set.status, 200);
  EXPECT_EQ(set.body["data"]["prefs"]["payload"], payload);

  // "tutorial_browsing" was never written, so it must be left out of the answer and not come back
  // as an empty entry.
  Answer list =
      Call("prefs/list",
           {{"owner_domain", "player"}, {"owner_id", "@me"}, {"prefs_names", {"tutorial_browsing", "home_favorite"}}});
  ASSERT_EQ(list.status, 200);
  const Json& prefs = list.body["data"]["prefs_list"];
  // Only what was stored; the payload text is unchanged, key order included.
  ASSERT_EQ(prefs.size(), 1u);
  EXPECT_EQ(prefs[0]["prefs_name"], "home_favorite");
  EXPECT_EQ(prefs[0]["owner_domain"], "player");
  EXPECT_EQ(prefs[0]["payload"], payload);
  EXPECT_EQ(Stored()["prefs"]["home_favorite"], payload);
}

TEST_F(GameAccountApiTest, MalformedWritesAreRefusedAndChangeNothing) {
  const Json before = Stored();
  struct Case {
    const char* path;
    Json request;
  };
  // In order: a payload that is not JSON, one that is JSON but no object, one sent as an object
  // instead of text, a missing name, a key that is neither name nor bio, a text that is a number,
  // a bio of 2000 characters, and a malformed page token.
  const Case cases[] = {
      {"prefs/set", {{"prefs_name", "home_favorite"}, {"payload", "{not json"}}},
      {"prefs/set", {{"prefs_name", "home_favorite"}, {"payload", "[1,2]"}}},
      {"prefs/set", {{"prefs_name", "home_favorite"}, {"payload", Json{{"a", 1}}}}},
      {"prefs/set", {{"payload", "{}"}}},
      {"social/user_text/update", {{"key", "player.code"}, {"text", "x"}}},
      {"social/user_text/update", {{"key", "player.name"}, {"text", 7}}},
      {"social/user_text/update", {{"key", "player.bio"}, {"text", std::string(2000, 'a')}}},
      {"social/follow/list/continue", {{"sequence_token", "x1"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(c.path, c.request).status, 400) << c.path << " " << c.request.dump();
  }
  // Comparing the whole document once at the end catches a write by any of the cases, wherever it
  // landed.
  EXPECT_EQ(Stored(), before);
}

TEST_F(GameAccountApiTest, ThePlayerTextsAreStoredAndComeBackWithThePlayer) {
  // Quotes and non-ASCII characters must survive JSON escaping, sealing and storage unchanged.
  ASSERT_EQ(Call("social/user_text/update", {{"key", "player.name"}, {"text", "Rin \"R\" 凛"}}).status, 200);
  ASSERT_EQ(Call("social/user_text/update", {{"key", "player.bio"}, {"text", "よろしくお願いします"}}).status, 200);
  Answer player = Call("player/get", Json::object());
  ASSERT_EQ(player.status, 200);
  EXPECT_EQ(player.body["data"]["player_text"], (Json{{"name", "Rin \"R\" 凛"}, {"bio", "よろしくお願いします"}}));
  EXPECT_EQ(player.body["data"]["player"]["player_code"], "P1");
}

TEST_F(GameAccountApiTest, ANameWithAWordOfTheServersListIsRefusedAndNothingIsStored) {
  // The word list is set by a static call, not on the fixture, so it has to be emptied again below
  // or later tests in the process would run with it. "an NGName here" matches "ngname" despite the
  // different case and the words around it.
  UserTextWords::Set({"ngname"});
  ASSERT_EQ(Call("social/user_text/update", {{"key", "player.name"}, {"text", "Rin"}}).status, 200);
  EXPECT_EQ(Call("social/user_text/update", {{"key", "player.name"}, {"text", "an NGName here"}}).status, 400);
  UserTextWords::Set({});
  Answer player = Call("player/get", Json::object());
  ASSERT_EQ(player.status, 200);
  EXPECT_EQ(player.body["data"]["player_text"]["name"], "Rin");
}

TEST_F(GameAccountApiTest, AnswersKeepTheDeclaredKeyOrderAndCarryNoDataWhereNoneIsDeclared) {
  // An ordered_json object iterates in insertion order, so the collected keys show the order in
  // which the answer was written.
  auto keys = [](const Json& object) {
    std::vector<std::string> out;
    for (auto it = object.begin(); it != object.end(); ++it) out.push_back(it.key());
    return out;
  };
  using Keys = std::vector<std::string>;
  Answer text = Call("social/user_text/update", {{"key", "player.name"}, {"text", "Rin"}});
  ASSERT_EQ(text.status, 200);
  EXPECT_EQ(keys(text.body), (Keys{"status", "timesync"})) << text.body.dump();
  Answer visit = Call("player/home/visit", {{"_z0", 0}}, true);
  ASSERT_EQ(visit.status, 200);
  EXPECT_EQ(keys(visit.body), (Keys{"status", "timesync"})) << visit.body.dump();
  Answer player = Call("player/get", Json::object());
  ASSERT_EQ(player.status, 200);
  EXPECT_EQ(keys(player.body), (Keys{"status", "timesync", "data"}));
  EXPECT_EQ(keys(player.body["status"]), (Keys{"code", "message"}));
  EXPECT_EQ(keys(player.body["data"]), (Keys{"player", "player_text", "modules"}));
  // The seeded document has no items, yet both keys must be present.
  EXPECT_EQ(keys(Call("item/list", {{"per_view", 5}}).body["data"]), (Keys{"items", "sequence_token"}));
}

TEST_F(GameAccountApiTest, TheFollowListComesInPagesThatFollowTheirToken) {
  Answer first = Call("social/follow/list", {{"per_view", 25}});
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(first.body["data"]["items"].size(), 25u);
  const std::string token = first.body["data"]["sequence_token"];
  ASSERT_FALSE(token.empty());
  Answer rest = Call("social/follow/list/continue", {{"sequence_token", token}});
  ASSERT_EQ(rest.status, 200);
  ASSERT_EQ(rest.body["data"]["items"].size(), 5u);
  // The first page ended at F25, so a token off by one would show F25 or F27 here.
  EXPECT_EQ(rest.body["data"]["items"][0]["profile"]["player_code"], "F26");
  // An empty token marks the last page.
  EXPECT_EQ(rest.body["data"]["sequence_token"], "");
}

TEST_F(GameAccountApiTest, ThePaidCoinLotsComeInPagesOfTheAskedSize) {
  Json doc = Stored();
  Json lots = Json::array();
  for (int i = 1; i <= 3; ++i) lots.push_back({{"balance", 10 * i}, {"expire", 1800000000 + i}});
  doc["vcr_records"] = lots;
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  Answer first = Call("purchase/vcr/record/list", {{"per_view", 2}});
  ASSERT_EQ(first.status, 200);
  ASSERT_EQ(first.body["data"]["items"].size(), 2u);
  // The follow-up sends only the token, without per_view; of the balances 10, 20 and 30, the third
  // is left.
  Answer rest = Call("purchase/vcr/record/list/continue", {{"sequence_token", first.body["data"]["sequence_token"]}});
  ASSERT_EQ(rest.status, 200);
  ASSERT_EQ(rest.body["data"]["items"].size(), 1u);
  EXPECT_EQ(rest.body["data"]["items"][0]["balance"], 30);
  EXPECT_EQ(rest.body["data"]["sequence_token"], "");
  EXPECT_EQ(Call("purchase/vcr/record/list/continue", {{"sequence_token", "x"}}).status, 400);
}

TEST_F(GameAccountApiTest, TheLotteryAnswersReadTheStoredRows) {
  // Id 5 matches the stored "5" with step 1; id 9 has no row and is skipped, and the stored "3"
  // was not asked for.
  Answer stamps = Call("gacha/stamp_record/list", {{"stamp_ids", {5, 9}}});
  ASSERT_EQ(stamps.status, 200);
  ASSERT_EQ(stamps.body["data"]["gacha_stamp_records"].size(), 1u);
  EXPECT_EQ(stamps.body["data"]["gacha_stamp_records"][0]["step"], 1);
  // No lottery ids and no premium benefits stored: an empty list and nothing obtained.
  EXPECT_EQ(Call("gacha/list", {{"_z0", 0}}).body["data"]["gacha_ids"], Json::array());
  EXPECT_EQ(Call("vip/zuv_premium/benefits", {{"_z0", 0}}).body["data"], (Json{{"is_obtained", false}}));
  // No special favours stored: an empty list, not a missing one.
  EXPECT_EQ(Call("sales/sp_favor/list", {{"_z0", 0}}).body["data"]["record_list"], Json::array());
}

// A skip run takes one ticket and the quest's stamina a run and records the wins; a refusal
// changes nothing in the document.
TEST_F(GameAccountApiTest, ASkipRunTakesItsCostsOrChangesNothing) {
  // Three tickets, 50 stamina at 10 a run, and gold 5. Quest 7 has been won, quest 8 only tried,
  // and quest 9 has no record.
  Json doc = Stored();
  doc["modules"] = {{"stamina", Json::array({Json{{"section", "basic"}, {"amount", 50}, {"capacity", 60}}})}};
  doc["wallets"] = Json::array({Json{{"category", "ticket"}, {"name", "quest_skip"}, {"val", 3}},
                                Json{{"category", "point"}, {"name", "gold"}, {"val", 5}}});
  doc["quests"] =
      Json::array({Json{{"quest_id", 7}, {"wins", 1}, {"tries", 1}}, Json{{"quest_id", 8}, {"wins", 0}, {"tries", 2}}});
  doc["quest_stamina"] = {{"7", 10}};
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  struct Refusal {
    Json request;
    const char* reason;
  };
  auto run = [](int quest, int n) {
    return Json{
        {"quest_id", quest}, {"num_of_exec", n}, {"statement", {{"use_deck", {{"section", "unit_deck"}, {"no", 1}}}}}};
  };
  // Four runs need 40 stamina, which is held, but four tickets, which are not. 101 runs would
  // exceed the tickets too, so its own reason shows that the run limit is checked before the
  // costs.
  for (const Refusal& r :
       {Refusal{run(7, 4), "NOT_ENOUGH_COST"}, Refusal{run(8, 1), "NOT_QUALIFIED"}, Refusal{run(9, 1), "NOT_QUALIFIED"},
        Refusal{run(7, 0), "INVALID_STATEMENT"}, Refusal{run(7, 101), "TOO_LARGE_NUM_OF_CYCLE_EXEC"}}) {
    const Answer refused = Call("quest/cycle_exec", r.request);
    EXPECT_EQ(refused.status, 422) << r.request.dump();
    EXPECT_EQ(refused.body["data"]["rejected_reason"], r.reason) << r.request.dump();
    EXPECT_EQ(Stored(), doc) << r.request.dump();
  }
  // Six runs would need 60 stamina of the 50 held.
  doc["wallets"][0]["val"] = 10;
  // With ten tickets stored, six runs can fail only on stamina.
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  EXPECT_EQ(Call("quest/cycle_exec", run(7, 6)).status, 422);
  EXPECT_EQ(Stored(), doc);

  // Three runs take tickets from 10 to 7 and stamina from 50 to 20, add 3 × 100 gold to the 5
  // held, and raise wins and tries from 1 to 4.
  const Answer done = Call("quest/cycle_exec", run(7, 3));
  ASSERT_EQ(done.status, 200) << done.body.dump();
  EXPECT_EQ(done.body["data"]["num_of_exec"], 3);
  EXPECT_EQ(done.body["data"]["report"]["regular_rewards"]["gold"], 300);
  const Json stored = Stored();
  EXPECT_EQ(stored["modules"]["stamina"][0]["amount"], 20);
  EXPECT_EQ(stored["wallets"][0]["val"], 7);
  EXPECT_EQ(stored["wallets"][1]["val"], 305);
  EXPECT_EQ(stored["quests"][0]["wins"], 4);
  EXPECT_EQ(stored["quests"][0]["tries"], 4);
  // The sync blocks carry the values after the run, not the differences; the ticket wallet is
  // expected first, ahead of gold.
  EXPECT_EQ(done.body["sync"]["module_prop"][0]["data"]["stamina"][0]["amount"], 20);
  EXPECT_EQ(done.body["sync"]["wallet"][0]["data"][0]["val"], 7);
}

}  // namespace
}  // namespace devserver
