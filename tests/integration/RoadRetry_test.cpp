// Wrong or lost answers on the whole road, run as the client runs it against the embedded stand-in
// server: a request whose answer is lost and which is retried from the connection dialog still
// shows the screen its (second) answer fills (the draw's result page, the level-up popup's
// result, the quest's result page, the server answering the repeated end as the first); a quest
// reward too large for the possession cap shows the cap popup with its text, the road going on;
// numbers out of their range in the login bonus, quest records and story list are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <system_error>

#include <unistd.h>

#include "RoadDriver.h"
#include "RoadRun.h"
#include "RoadRunFixture.h"
#include "devserver/AccountStore.h"
#include "devserver/FaultInjector.h"
#include "devserver/LocalServer.h"
#include "devserver/TitleRoad.h"
#include "devserver/TitleRoadHost.h"
#include "engine/json/Json.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"

namespace {

namespace fs = std::filesystem;

// The built-in road with one step put after the line `after` (which must be in it).
std::string RoadWithStepAfter(const std::string& after, const std::string& step) {
  std::string script = RoadDriver::DefaultScript();
  const std::string line = after + "\n";
  const auto at = script.find(line);
  if (at == std::string::npos) return {};
  return script.insert(at + line.size(), step + "\n");
}

class RoadRetry : public RoadRunFixture {
 protected:
  RoadRetry() : RoadRunFixture("road-retry") {}

  // The road (or the script given), with a fault on the server's requests to `path` when given.
  RoadResult Walk(const std::string& script, const std::string& faultPath = {},
                  devserver::Fault fault = devserver::Fault::Drop().Once()) {
    return WalkIn(dir_, script, faultPath, fault);
  }
  static RoadResult WalkIn(const fs::path& dir, const std::string& script, const std::string& faultPath = {},
                           devserver::Fault fault = devserver::Fault::Drop().Once()) {
    engine::testing::World world;
    RoadOptions options;
    options.dataDir = dir;
    options.scriptText = script;
    options.echo = false;
    if (!faultPath.empty()) {
      options.onServer = [faultPath, fault](devserver::LocalServer& local) {
        local.Server().Faults().Add(faultPath, fault);
      };
    }
    return RoadRun::Run(options);
  }

  nlohmann::ordered_json Account() const { return AccountIn(dir_); }
  static nlohmann::ordered_json AccountIn(const fs::path& dir) {
    devserver::AccountStore store(dir / "devserver" / "accounts");
    return store.Load(devserver::TitleRoad::SampleAccountId).document;
  }
  void SaveAccount(const nlohmann::ordered_json& document) const { SaveAccountIn(dir_, document); }
  static void SaveAccountIn(const fs::path& dir, const nlohmann::ordered_json& document) {
    devserver::AccountStore store(dir / "devserver" / "accounts");
    std::string error;
    ASSERT_TRUE(store.Save(devserver::TitleRoad::SampleAccountId, document, &error)) << error;
  }

  // The dropped request's dialog opened once, with its text and its Retry.
  static void ExpectTheConnectionDialog(const RoadResult& road) {
    int shown = 0;
    for (const std::string& dialog : road.dialogs) {
      EXPECT_EQ(dialog.find("(no message)"), std::string::npos) << dialog;
      shown += dialog.find("RetryButton") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
  }
};

// "press" waits until the button is there: the step after a dropped request only passes once the
// connection dialog offers its Retry.
constexpr const char* kRetry = "press Window/RetryButton";
constexpr const char* kToHome = "stage title\ntitle\nstage home\nhome\nloginbonus\n";

TEST_F(RoadRetry, ADrawWhoseAnswerIsLostIsRetriedFromItsDialogAndTheResultPageShowsTheSecondAnswer) {
  const std::string script = RoadWithStepAfter("press Gacha_Confirm/Window/DecideButton", kRetry);
  ASSERT_FALSE(script.empty());
  const RoadResult road = Walk(script, "/api/gacha/draw", devserver::Fault::DropAnswer().Once());
  ASSERT_TRUE(road.finished) << road.failure;
  EXPECT_EQ(road.exitCode, 0) << road.failure;
  ExpectTheConnectionDialog(road);
  // The server drew for the lost answer and again for the retry (the same request sent twice, as
  // the protocol has it); the result page shows the second draw's ten prizes: as many growth
  // crystals as it gave, the unit marked new when it brought the unit.
  const nlohmann::ordered_json account = Account();
  ASSERT_EQ(account["gacha_history"].size(), 2u);
  const nlohmann::ordered_json& first = account["gacha_history"][1]["result"]["main_prizes"];
  const nlohmann::ordered_json& second = account["gacha_history"][0]["result"]["main_prizes"];
  auto count = [](const nlohmann::ordered_json& prizes, const std::string& rid) {
    int n = 0;
    for (const auto& prize : prizes) n += prize["prize"].value("rid", std::string()) == rid ? 1 : 0;
    return n;
  };
  const int crystals = count(second, "wallet.unit_exp.r_all");
  // New is what the player held when drawing: the lost answer never reached the client.
  const bool newUnit = count(second, "unit.card.10001") > 0;
  EXPECT_EQ(first.size(), 10u);
  ASSERT_EQ(road.gacha.rfind("10 prizes:", 0), 0u) << road.gacha;
  std::smatch shown;
  int shownCrystals = 0;
  if (std::regex_search(road.gacha, shown, std::regex("Growth crystal \\(R\\)( x([0-9]+))?")))
    shownCrystals = shown[2].matched ? std::stoi(shown[2].str()) : 1;
  EXPECT_EQ(shownCrystals, crystals) << road.gacha;
  EXPECT_EQ(road.gacha.find("(new)") != std::string::npos, newUnit) << road.gacha;
}

TEST_F(RoadRetry, ALevelUpWhoseAnswerIsLostIsRetriedFromItsDialogAndThePopupShowsTheSecondAnswer) {
  const std::string script = RoadWithStepAfter("press Unit_LevelUpPopup/Window/Decide", kRetry);
  ASSERT_FALSE(script.empty());
  const RoadResult road = Walk(script, "/api/unit/enhancement", devserver::Fault::DropAnswer().Once());
  // growth.done passes only once the popup has shown the answered result.
  ASSERT_TRUE(road.finished) << road.failure;
  ExpectTheConnectionDialog(road);
  // Both feedings were served: 2 x 500 experience takes unit 1 from level 1 to 5, and the popup
  // and the account show the second answer's level.
  const nlohmann::ordered_json account = Account();
  int level = 0;
  for (const auto& unit : account["units"])
    if (unit.value("instance_id", 0) == 1) level = unit.value("r_unit_lv", 0);
  EXPECT_EQ(level, 5);
  EXPECT_NE(road.levelUp.find("unit 1 (card 1001) level 1, "), std::string::npos) << road.levelUp;
  EXPECT_NE(road.levelUp.find(" -> level 5, "), std::string::npos) << road.levelUp;
  EXPECT_NE(road.levelUp.find("used gold -1000, r_all -10"), std::string::npos) << road.levelUp;
}

TEST_F(RoadRetry, AQuestRewardOfTheLargestCountShowsTheCapPopupWithItsTextAndTheRoadGoesOn) {
  // A first visit makes the account; its quest then pays 2147483647 paid stones as loot.
  const RoadResult first = Walk(kToHome);
  ASSERT_TRUE(first.finished) << first.failure;
  nlohmann::ordered_json account = Account();
  account["quest_rewards"]["1"]["loot"] =
      nlohmann::ordered_json::array({{{"rid", "wallet.money.paid_coin"}, {"val", 2147483647}}});
  SaveAccount(account);
  // After the summary's next button the cap popup opens; the road closes it with its OK, which
  // it can only press when the popup is there.
  const std::string script =
      RoadWithStepAfter("press Result_Summary/NextButton", "press Common_MessagePopup/Window/OkButton");
  ASSERT_FALSE(script.empty());
  const RoadResult road = Walk(script);
  ASSERT_TRUE(road.finished) << road.failure;
  EXPECT_NE(road.rewards.find("drop wallet.money.paid_coin 2147483647"), std::string::npos) << road.rewards;
  bool capShown = false;
  for (const std::string& dialog : road.dialogs) {
    EXPECT_EQ(dialog.find("(no message)"), std::string::npos) << dialog;
    capShown |= dialog.find("所持上限を超えたアイテムはプレゼントボックスに送られました") != std::string::npos;
  }
  EXPECT_TRUE(capShown);
  EXPECT_NE(road.after.find("paid_coin=2147483647"), std::string::npos) << road.after;
  EXPECT_EQ(Account()["quests"][0].value("wins", 0), 1);
}

TEST_F(RoadRetry, AQuestEndWhoseAnswerIsLostIsRetriedAndTheServerAnswersTheRepeatAsTheFirstCreditingOnce) {
  // The server records the run's end, its answer is lost, and the client sends the same end again.
  const std::string script = RoadWithStepAfter("battle 30:1:2,120:0:1 skills", kRetry);
  ASSERT_FALSE(script.empty());
  const RoadResult road = Walk(script, "/api/quest/end", devserver::Fault::DropAnswer().Once());
  ASSERT_TRUE(road.finished) << road.failure;
  ExpectTheConnectionDialog(road);
  // The result page showed the first answer again, and the account has the run once: one win,
  // the loot and first-clear stones once (1500 + 300 + 50, less the draw's 300), 10 experience.
  EXPECT_NE(road.rewards.find("rewards drop wallet.money.free_coin 300, clear wallet.money.free_coin 50"), std::string::npos)
      << road.rewards;
  const nlohmann::ordered_json account = Account();
  EXPECT_EQ(account["quests"][0].value("wins", 0), 1);
  EXPECT_EQ(account["modules"]["experience"][0].value("exp", 0), 10);
  for (const auto& wallet : account["wallets"]) {
    if (wallet.value("name", std::string()) == "free_coin") {
      EXPECT_EQ(wallet.value("val", 0), 1550);
    }
  }
}

TEST_F(RoadRetry, AQuestStartWithoutItsTransactionIsRefusedWithItsDialogAndNoBattleIsPlayed) {
  const char* answers[] = {R"({})", R"({"status":{"code":0,"message":""},"data":{"txid":"","drop_list":[]}})"};
  int n = 0;
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    const fs::path dir = dir_ / ("start-" + std::to_string(++n));
    engine::testing::World world;
    RoadOptions options;
    options.dataDir = dir;
    options.scriptText = RoadDriver::DefaultScript();
    options.echo = false;
    const std::string json = answer;
    options.onServer = [json](devserver::LocalServer& local) {
      local.Road().Api().Add("POST", "quest/start", true, [json](const devserver::ApiCall&) {
        return devserver::ApiReply{200, json, devserver::ApiSeal::Sealed, {}};
      });
    };
    const RoadResult road = RoadRun::Run(options);
    // The road stops at the sortie with the error dialog; no battle was played, nothing recorded.
    EXPECT_FALSE(road.finished);
    EXPECT_FALSE(road.battleEnd.has_value());
    bool refused = false;
    for (const std::string& dialog : road.dialogs)
      refused |= dialog.find("The server's answer could not be handled.") != std::string::npos;
    EXPECT_TRUE(refused) << road.failure;
    const nlohmann::ordered_json account = AccountIn(dir);
    EXPECT_TRUE(!account.contains("quests") || account["quests"].empty()) << account["quests"].dump();
  }
}

TEST_F(RoadRetry, NumbersOutOfTheirRangeInTheLoginBonusQuestRecordsAndStoryListAreRefusedWithTheErrorDialog) {
  using Json = nlohmann::ordered_json;
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
  };
  const Case cases[] = {
      {"login-bonus day -1", [](Json& doc) { doc["login_bonus_sheets"][0]["progress"] = -1; }},
      {"login-bonus day 2^31", [](Json& doc) { doc["login_bonus_sheets"][0]["progress"] = 2147483648LL; }},
      {"quest wins -1",
       [](Json& doc) {
         doc["quests"] = Json::array({{{"quest_id", 1}, {"wins", -1}, {"tries", 1}}});
       }},
      {"quest id 2^31",
       [](Json& doc) {
         doc["quests"] = Json::array({{{"quest_id", 2147483648LL}, {"wins", 1}, {"tries", 1}}});
       }},
      {"story number -1", [](Json& doc) { doc["stories"][0]["id"] = "story.4.1001.-1"; }},
      {"story number 2^31", [](Json& doc) { doc["stories"][0]["id"] = "story.4.1001.2147483648"; }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = dir_ / std::to_string(++n);
    // A first visit makes the account; then the server's document holds the value out of range.
    const RoadResult first = WalkIn(dir, kToHome);
    ASSERT_TRUE(first.finished) << first.failure;
    Json account = AccountIn(dir);
    c.change(account);
    SaveAccountIn(dir, account);
    // The next visit's answer carrying it is an error with its dialog: the road does not reach a
    // rested home or a login-bonus line, and the client kept none of it.
    const RoadResult road = WalkIn(dir, kToHome);
    EXPECT_FALSE(road.finished);
    bool refused = false;
    for (const std::string& dialog : road.dialogs)
      refused |= dialog.find("The server's answer could not be handled.") != std::string::npos;
    EXPECT_TRUE(refused) << road.failure;
    EXPECT_EQ(road.loginBonus, "");
  }
}

}  // namespace
