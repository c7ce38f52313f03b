// The road a player walks, run whole as the client runs it against the embedded stand-in server,
// then the account as the server keeps it; and a second run on the same data continuing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "RoadRun.h"
#include "RoadRunFixture.h"
#include "devserver/AccountStore.h"
#include "devserver/StoryApi.h"
#include "devserver/TitleRoad.h"
#include "engine/json/Json.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"

namespace {

namespace fs = std::filesystem;

class RoadIntegration : public RoadRunFixture {
 protected:
  RoadIntegration() : RoadRunFixture("road-test") {}

  RoadResult Walk(const std::string& script = {}) {
    engine::testing::World world;
    RoadOptions options;
    options.dataDir = dir_;
    options.scriptText = script;
    options.echo = false;
    options.recordPath = (dir_ / "battle.record").string();
    return RoadRun::Run(options);
  }

  nlohmann::ordered_json Account() const {
    devserver::AccountStore store(dir_ / "devserver" / "accounts");
    devserver::AccountLoad load = store.Load(devserver::TitleRoad::SampleAccountId);
    EXPECT_EQ(load.status, devserver::AccountLoadStatus::Ok) << load.error;
    return load.document;
  }

  static int Wins(const nlohmann::ordered_json& account, int quest) {
    if (!account.contains("quests")) return 0;
    for (const auto& q : account["quests"])
      if (q.value("quest_id", 0) == quest) return q.value("wins", 0);
    return 0;
  }

  static nlohmann::ordered_json Unit(const nlohmann::ordered_json& account, int instanceId) {
    for (const auto& u : account.value("units", nlohmann::ordered_json::array()))
      if (u.value("instance_id", 0) == instanceId) return u;
    return {};
  }

  static std::int64_t Wallet(const nlohmann::ordered_json& account, const std::string& name,
                             const std::string& category = "money") {
    for (const auto& w : account.value("wallets", nlohmann::ordered_json::array()))
      if (w.value("name", std::string()) == name && w.value("category", std::string()) == category)
        return w.value("val", std::int64_t{0});
    return -1;
  }

  // The growth crystals the draws paid, from the server's draw history.
  static int CrystalPrizes(const nlohmann::ordered_json& account) {
    int n = 0;
    for (const auto& draw : account.value("gacha_history", nlohmann::ordered_json::array()))
      for (const auto& prize : draw["result"].value("main_prizes", nlohmann::ordered_json::array()))
        n += prize["prize"].value("rid", std::string()) == "wallet.unit_exp.r_all" ? 1 : 0;
    return n;
  }
};

TEST_F(RoadIntegration, TheWholeRoadEndsAtHomeAndTheServerKeepsTheAccount) {
  const std::int64_t dayOfFirst = devserver::StoryApi::GameDay(std::time(nullptr));
  const RoadResult first = Walk();
  ASSERT_TRUE(first.finished) << first.failure;
  EXPECT_EQ(first.exitCode, 0) << first.failure;
  EXPECT_TRUE(first.homeReached);
  for (const char* stage : {"title", "home", "quest", "deck", "battle", "result", "gacha", "shop", "growth"}) {
    EXPECT_NE(std::find(first.stages.begin(), first.stages.end(), stage), first.stages.end()) << stage;
  }
  ASSERT_TRUE(first.battleEnd.has_value());
  EXPECT_FALSE(first.before.empty());
  EXPECT_FALSE(first.after.empty());
  EXPECT_TRUE(fs::exists(dir_ / "battle.record"));
  EXPECT_TRUE(fs::exists(dir_ / "battle.record.hashes"));
  // The server counted the win of the quest played, credited its loot and first-clear stones
  // (300 + 50) and took the draw's 300.
  EXPECT_EQ(Wins(Account(), 1), 1);
  EXPECT_EQ(Wallet(Account(), "free_coin"), 1500 + 350 - 300);
  // The quest's 100 gold, the shop's gold pack (1000), and the level-up took 500: five growth
  // crystals of 100 experience at one gold a point, unit 1 from level 1 to 3. The draw's prizes
  // that were not the unit were growth crystals.
  EXPECT_EQ(Wallet(Account(), "gold", "point"), 10000 + 100 + 1000 - 500);
  const int crystals = CrystalPrizes(Account());
  EXPECT_EQ(Wallet(Account(), "r_all", "unit_exp"), 20 + crystals - 5);
  EXPECT_EQ(Unit(Account(), 1).value("t_exp", 0), 500);
  EXPECT_EQ(Unit(Account(), 1).value("r_unit_lv", 0), 3);
  // The deck sent from the sortie window holds the picked unit.
  EXPECT_FALSE(Account()["compositions"][0]["slots"].empty());
  // The client's account summary tells the same.
  EXPECT_NE(first.before.find("1001:1 "), std::string::npos) << first.before;
  EXPECT_NE(first.before.find(" gold=10000"), std::string::npos) << first.before;
  EXPECT_NE(first.before.find(" r_all=20"), std::string::npos) << first.before;
  EXPECT_NE(first.after.find("1001:3 "), std::string::npos) << first.after;
  EXPECT_NE(first.after.find(" gold=10600"), std::string::npos) << first.after;
  EXPECT_NE(first.after.find(" r_all=" + std::to_string(15 + crystals)), std::string::npos) << first.after;
  EXPECT_NE(first.after.find("free_coin=1550"), std::string::npos) << first.after;
  // The first visit of the game day stamped day 1 of the sample sheet, on both sides.
  EXPECT_NE(first.loginBonus.find("asked the server, stamped day 1 of sheet 1"), std::string::npos) << first.loginBonus;
  EXPECT_NE(first.loginBonus.find("its page closed with Skip"), std::string::npos) << first.loginBonus;
  ASSERT_TRUE(Account()["login_bonus_sheets"].is_array());
  EXPECT_EQ(Account()["login_bonus_sheets"][0].value("progress", 0), 1);
  EXPECT_GT(Account()["login_bonus_sheets"][0].value("stamp_at", std::int64_t{0}), 0);

  // The same data directory continues the account: the quest is won a second time.
  const RoadResult second = Walk();
  ASSERT_TRUE(second.finished) << second.failure;
  EXPECT_EQ(Wins(Account(), 1), 2);
  EXPECT_EQ(Wallet(Account(), "free_coin"), 1550 + 300 - 300);
  EXPECT_EQ(Wallet(Account(), "gold", "point"), 10600 + 600);
  EXPECT_EQ(Unit(Account(), 1).value("r_unit_lv", 0), 5);
  EXPECT_NE(second.after.find("1001:5 "), std::string::npos) << second.after;
  // The same game day: the server was asked again and stamped nothing more.
  if (devserver::StoryApi::GameDay(std::time(nullptr)) == dayOfFirst) {
    EXPECT_NE(second.loginBonus.find("asked the server, already taken today: sheet 1"), std::string::npos)
        << second.loginBonus;
    EXPECT_NE(second.loginBonus.find("at day 1"), std::string::npos) << second.loginBonus;
    EXPECT_EQ(second.loginBonus.find("Skip"), std::string::npos) << second.loginBonus;
    EXPECT_EQ(Account()["login_bonus_sheets"][0].value("progress", 0), 1);
  }
}

TEST_F(RoadIntegration, TheBackKeyClosesTheUnitDetailWindow) {
  const RoadResult result = Walk(
      "stage title\ntitle\nstage home\nhome\nloginbonus\nstage growth\npress Footer/ButtonUnit\nhome Unit\n"
      "unit.open 1\nback\ngone Unit_Detail_Rework(Clone)\nhome Unit\npress Footer/ButtonHome\nhome\n");
  ASSERT_TRUE(result.finished) << result.failure;
  EXPECT_EQ(result.exitCode, 0) << result.failure;
}

TEST_F(RoadIntegration, ABrokenScriptIsRefusedBeforeTheClientStarts) {
  const RoadResult result = Walk("stage title\nfly to the moon\n");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.failure.find("line 2"), std::string::npos) << result.failure;
  EXPECT_FALSE(result.homeReached);
}

}  // namespace
