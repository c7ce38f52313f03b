/*
 * Runs the two quest page endpoints through a started server and checks their answers against an
 * account document prepared by the fixture. SetUp saves the account, seeds the sample players,
 * registers the routes and starts the server; the tests then send their requests through Call. One
 * test changes the stored document while the server runs, so its answer must come from the store
 * at request time.
 */
#include "devserver/QuestPagesApi.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"
#include "devserver/SocialApi.h"
#include "engine/testing/SourceRoot.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kQuestPagesToken = "tok-quest-pages-api";
constexpr const char* kQuestPagesPassword = "pw-quest-pages-api";
constexpr const char* kQuestPagesAccount = "p1";

class QuestPagesApiTest : public api_test::SealedApiTest {
 protected:
  QuestPagesApiTest() : SealedApiTest("quest_pages_api", kQuestPagesToken, kQuestPagesPassword) {}
  // The account is saved with its odds before the players are seeded into it, and the routes are
  // registered before the server starts.
  void SetUp() override {
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(kQuestPagesAccount,
                                          Json{{"player", {{"player_code", "P-1"}}},
                                               {"subskill_probabilities", QuestPagesApi::SampleSubSkillProbabilities()}}));
    std::string error;
    ASSERT_TRUE(SocialApi::SeedPlayers(*server_->Accounts(), kQuestPagesAccount,
                                       engine::testing::SourceRoot() / "data/sample/social_players.json", &error))
        << error;
    pages_ = std::make_unique<QuestPagesApi>(*api_, *server_->Accounts(), kQuestPagesAccount);
    StartServer();
  }

  // A member of the derived class, so it is destroyed before the base's server_, whose account
  // store it refers to.
  std::unique_ptr<QuestPagesApi> pages_;
};

TEST_F(QuestPagesApiTest, MastersTeamListsTheSamplePlayersWhoLendUnits) {
  // The document saved by SetUp has no masters_team entry, so quest 1 gets the list built from the
  // players.
  const api_test::SealedAnswer answer = Call("quest/masters_team", Json{{"quest_id", 1}});
  ASSERT_EQ(answer.status, 200);
  const Json& logs = answer.body["data"]["team_logs"];
  ASSERT_FALSE(logs.empty());
  const Json& first = logs[0];
  EXPECT_EQ(first["player_code"], "LENDER01");
  EXPECT_EQ(first["name"], "Lender <Rin>");
  EXPECT_EQ(first["log_sharing_scope"], "fwr");
  ASSERT_EQ(first["team"]["units"].size(), 2u);
  EXPECT_EQ(first["team"]["units"][0]["slot"], 1);
  // A unit travels as JSON text inside the JSON answer, so it is parsed a second time before
  // card_id can be read.
  EXPECT_EQ(Json::parse(first["team"]["units"][0]["unit"].get<std::string>())["card_id"], 1002);
  for (const Json& log : logs) EXPECT_FALSE(log["team"]["units"].empty()) << log["player_code"];
}

TEST_F(QuestPagesApiTest, AStoredTeamListOfTheQuestAnswersInstead) {
  Json doc = server_->Accounts()->Load(kQuestPagesAccount).document;
  doc["masters_team"] = Json{{"42", Json::array({Json{{"name", "A"}, {"player_code", "X1"}}})}};
  ASSERT_TRUE(server_->Accounts()->Save(kQuestPagesAccount, doc));
  // The seeded players are still in the document, so a single log with X1 shows that the stored
  // list replaces the built one instead of adding to it.
  const api_test::SealedAnswer answer = Call("quest/masters_team", Json{{"quest_id", 42}});
  ASSERT_EQ(answer.status, 200);
  ASSERT_EQ(answer.body["data"]["team_logs"].size(), 1u);
  EXPECT_EQ(answer.body["data"]["team_logs"][0]["player_code"], "X1");
}

TEST_F(QuestPagesApiTest, SubSkillOddsComeFromTheAccountAndAnUnknownQuestHasAnEmptyTable) {
  const api_test::SealedAnswer known =
      Call("quest/subskill_probabilities", Json{{"category", 7}, {"section", 0}, {"quest_id", 701}});
  ASSERT_EQ(known.status, 200);
  EXPECT_EQ(known.body["data"]["table_id"], "dungeon_premium_701");
  ASSERT_EQ(known.body["data"]["prizes"].size(), 2u);
  EXPECT_EQ(known.body["data"]["prizes"][0]["id"], 77);
  // A quest without odds is a normal answer with status 200, not an error.
  const api_test::SealedAnswer unknown = Call("quest/subskill_probabilities", Json{{"quest_id", 5}});
  ASSERT_EQ(unknown.status, 200);
  EXPECT_EQ(unknown.body["data"]["table_id"], "");
  EXPECT_TRUE(unknown.body["data"]["prizes"].empty());
}

TEST_F(QuestPagesApiTest, AQuestIdThatIsNotAPositiveIntegerIsRefused) {
  // The text and null fail the integer test, 0 and -3 the lower bound of 1; the request after the
  // loop has no quest_id at all.
  for (const Json& id : {Json("1"), Json(0), Json(-3), Json(nullptr)}) {
    EXPECT_EQ(Call("quest/masters_team", Json{{"quest_id", id}}).status, 400) << id.dump();
    EXPECT_EQ(Call("quest/subskill_probabilities", Json{{"quest_id", id}}).status, 400) << id.dump();
  }
  EXPECT_EQ(Call("quest/masters_team", Json::object()).status, 400);
}

}  // namespace
}  // namespace devserver
