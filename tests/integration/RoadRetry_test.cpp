// Wrong or lost answers on the whole road, run as the client runs it against the embedded stand-in
// server: a request dropped on its way and retried from the connection dialog still shows the
// screen its answer fills (the draw's result page, the level-up popup's result), and a quest
// reward too large for the possession cap shows the cap popup with its text, the road going on.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <system_error>

#include <unistd.h>

#include "RoadDriver.h"
#include "RoadRun.h"
#include "devserver/AccountStore.h"
#include "devserver/FaultInjector.h"
#include "devserver/LocalServer.h"
#include "devserver/TitleRoad.h"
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

class RoadRetry : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("road-retry-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(engine::testing::SourceRoot());
  }
  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The road (or the script given), with a fault on the server's requests to `path` when given.
  RoadResult Walk(const std::string& script, const std::string& faultPath = {}) {
    engine::testing::World world;
    RoadOptions options;
    options.dataDir = dir_;
    options.scriptText = script;
    options.echo = false;
    if (!faultPath.empty()) {
      options.onServer = [faultPath](devserver::LocalServer& local) {
        local.Server().Faults().Add(faultPath, devserver::Fault::Drop().Once());
      };
    }
    return RoadRun::Run(options);
  }

  nlohmann::ordered_json Account() const {
    devserver::AccountStore store(dir_ / "devserver" / "accounts");
    return store.Load(devserver::TitleRoad::SampleAccountId).document;
  }
  void SaveAccount(const nlohmann::ordered_json& document) const {
    devserver::AccountStore store(dir_ / "devserver" / "accounts");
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

  fs::path dir_;
  fs::path previous_;
};

// "press" waits until the button is there: the step after a dropped request only passes once the
// connection dialog offers its Retry.
constexpr const char* kRetry = "press Window/RetryButton";

TEST_F(RoadRetry, ADrawDroppedAndRetriedFromItsDialogShowsTheResultPageOfTheAnswer) {
  const std::string script = RoadWithStepAfter("press Gacha_Confirm/Window/DecideButton", kRetry);
  ASSERT_FALSE(script.empty());
  const RoadResult road = Walk(script, "/api/gacha/draw");
  ASSERT_TRUE(road.finished) << road.failure;
  EXPECT_EQ(road.exitCode, 0) << road.failure;
  ExpectTheConnectionDialog(road);
  // The dropped request was never served; the retried one drew once, and the result page shows
  // its ten prizes: as many growth crystals as the server gave, the unit marked new when it was
  // drawn for the first time.
  const nlohmann::ordered_json account = Account();
  ASSERT_EQ(account["gacha_history"].size(), 1u);
  int crystals = 0;
  int units = 0;
  for (const auto& prize : account["gacha_history"][0]["result"]["main_prizes"]) {
    const std::string rid = prize["prize"].value("rid", std::string());
    crystals += rid == "wallet.unit_exp.r_all" ? 1 : 0;
    units += rid == "unit.card.10001" ? 1 : 0;
  }
  ASSERT_EQ(road.gacha.rfind("10 prizes:", 0), 0u) << road.gacha;
  std::smatch shown;
  int shownCrystals = 0;
  if (std::regex_search(road.gacha, shown, std::regex("Growth crystal \\(R\\)( x([0-9]+))?")))
    shownCrystals = shown[2].matched ? std::stoi(shown[2].str()) : 1;
  EXPECT_EQ(shownCrystals, crystals) << road.gacha;
  EXPECT_EQ(road.gacha.find("(new)") != std::string::npos, units > 0) << road.gacha;
  EXPECT_EQ(account["units"].size(), units > 0 ? 4u : 3u);
}

TEST_F(RoadRetry, ALevelUpDroppedAndRetriedFromItsDialogShowsItsPopupsResult) {
  const std::string script = RoadWithStepAfter("press Unit_LevelUpPopup/Window/Decide", kRetry);
  ASSERT_FALSE(script.empty());
  const RoadResult road = Walk(script, "/api/unit/enhancement");
  // growth.done passes only once the popup has shown the answered result.
  ASSERT_TRUE(road.finished) << road.failure;
  ExpectTheConnectionDialog(road);
  const nlohmann::ordered_json account = Account();
  int level = 0;
  for (const auto& unit : account["units"])
    if (unit.value("instance_id", 0) == 1) level = unit.value("r_unit_lv", 0);
  EXPECT_EQ(level, 3);
  EXPECT_NE(road.levelUp.find("unit 1 (card 1001) level 1, "), std::string::npos) << road.levelUp;
  EXPECT_NE(road.levelUp.find(" -> level 3, "), std::string::npos) << road.levelUp;
  EXPECT_NE(road.levelUp.find("used gold -500, r_all -5"), std::string::npos) << road.levelUp;
}

TEST_F(RoadRetry, AQuestRewardOfTheLargestCountShowsTheCapPopupWithItsTextAndTheRoadGoesOn) {
  // A first visit makes the account; its quest then pays 2147483647 paid stones as loot.
  const RoadResult first = Walk("stage title\ntitle\nstage home\nhome\n");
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

}  // namespace
