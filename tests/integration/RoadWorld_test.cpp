// The road as a player sees it, run as the client program with its engine log: a clean log (no
// error, no asset the host lacks, no dialog without text), a battle fought and won with kills
// and the units' skills used,
// the quest's stamina spent, the server's rewards on the account; and many runs on one data
// directory, each continuing the account.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoadDriver.h"
#include "devserver/AccountStore.h"
#include "devserver/TitleRoad.h"
#include "engine/testing/SourceRoot.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

#ifdef PAV_GAME_CLIENT

// Runs the client program from the repository root to its end; its output (both streams) in *out.
int RunRoadWorldClient(const fs::path& dataDir, std::string* out, const std::string& script = {}) {
  const fs::path log = dataDir.parent_path() / (dataDir.filename().string() + ".log");
  std::vector<std::string> argv = {PAV_GAME_CLIENT, "--log", "--data-dir", dataDir.string()};
  if (!script.empty()) {
    argv.push_back("--script");
    argv.push_back(script);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  const fs::path previous = fs::current_path();
  fs::current_path(engine::testing::SourceRoot());
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  fs::current_path(previous);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int raw = 0;
  if (::waitpid(pid, &raw, 0) != pid) return -1;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  *out = text.str();
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::vector<std::string> RoadWorldLines(const std::string& text, const std::string& part) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) lines.push_back(line);
  return lines;
}

// The number after `label` on the first line holding it; -1 when none.
long long RoadWorldNumber(const std::string& text, const std::string& label) {
  std::smatch found;
  const std::regex pattern(label + "(-?[0-9]+)");
  return std::regex_search(text, found, pattern) ? std::stoll(found[1].str()) : -1;
}

class RoadWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("road-world-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    fs::remove(dir_.parent_path() / (dir_.filename().string() + ".log"), ec);
  }
  nlohmann::ordered_json Account() const {
    devserver::AccountStore store(dir_ / "devserver" / "accounts");
    return store.Load(devserver::TitleRoad::SampleAccountId).document;
  }
  static long long WalletOf(const nlohmann::ordered_json& account, const std::string& category, const std::string& name) {
    for (const auto& w : account.value("wallets", nlohmann::ordered_json::array()))
      if (w.value("category", std::string()) == category && w.value("name", std::string()) == name)
        return w.value("val", 0LL);
    return -1;
  }
  // The log's faults: every error line, every asset the host answered 404 and every empty dialog.
  // The road injects no fault, so none of them is expected.
  static void ExpectACleanLog(const std::string& log, int run) {
    for (const std::string& line : RoadWorldLines(log, "[Error]")) ADD_FAILURE() << "run " << run << ": " << line;
    for (const std::string& line : RoadWorldLines(log, "-> 404")) ADD_FAILURE() << "run " << run << ": " << line;
    for (const std::string& line : RoadWorldLines(log, "(no message)")) ADD_FAILURE() << "run " << run << ": " << line;
  }
  fs::path dir_;
};

TEST_F(RoadWorld, TheRoadFightsItsBattleSpendsStaminaAndTheResultShowsWhatTheServerGave) {
  std::string log;
  ASSERT_EQ(RunRoadWorldClient(dir_, &log), 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
  ExpectACleanLog(log, 1);
  // The battle is fought: the waves meet the units, which kill them and use their skill.
  EXPECT_GE(RoadWorldNumber(log, "ticks, "), 1) << "no kills";
  EXPECT_NE(log.find("kills, rating 3, core life 10"), std::string::npos);
  // Each deployed unit's skill is tapped as it comes ready, through the command layer.
  EXPECT_NE(log.find("battle: a unit's skill at tick"), std::string::npos);
  EXPECT_GE(RoadWorldNumber(log, "skills used "), 1);
  EXPECT_EQ(RoadWorldNumber(log, "skills used "),
            static_cast<long long>(RoadWorldLines(log, "a unit's skill at tick").size()));
  // The quest took its cost (5) from a full gauge of the first rank (50).
  EXPECT_NE(log.find("account before: stamina 50/50, level 1"), std::string::npos);
  EXPECT_EQ(RoadWorldNumber(log, "takes the field; stamina "), 45);
  // The result page shows what the server credited, and so does the account: 100 gold, the loot
  // and first-clear stones (300 + 50), the rank-up from level 1 to 2 with its wider gauge.
  const nlohmann::ordered_json account = Account();
  // The result line tells what the server's document has the quest pay: its gold, experience,
  // loot and (a first win) first-clear orders, in the answer's order.
  const nlohmann::ordered_json& pays = account["quest_rewards"]["1"];
  std::string expected = "result: gold " + std::to_string(pays.value("gold", 0)) + ", player experience " +
                         std::to_string(pays.value("rank_exp", 0)) + ", unit experience " +
                         std::to_string(pays.value("unit_exp", 0)) + "; rewards";
  std::string separator = " ";
  for (const char* list : {"loot", "first_clear"}) {
    for (const auto& order : pays[list]) {
      expected += separator + (std::string(list) == "loot" ? "drop " : "clear ") + order.value("rid", std::string()) + " " +
                  std::to_string(order.value("val", 0));
      separator = ", ";
    }
  }
  expected += "; player level 1 -> 2";
  EXPECT_EQ(RoadWorldLines(log, expected).size(), 2u) << expected;
  EXPECT_EQ(account["modules"]["experience"][0].value("level", 0), 2);
  EXPECT_EQ(account["modules"]["stamina"][0].value("capacity", 0), 52);
  // The draw: ten prizes; when the unit not held before was among them it joined the box, on
  // both sides.
  bool unitDrawn = false;
  for (const auto& draw : account.value("gacha_history", nlohmann::ordered_json::array()))
    for (const auto& prize : draw["result"].value("main_prizes", nlohmann::ordered_json::array()))
      unitDrawn |= prize["prize"].value("rid", std::string()) == "unit.card.10001";
  EXPECT_EQ(account["units"].size(), unitDrawn ? 4u : 3u);
  EXPECT_NE(log.find("account after:  stamina 52/52, level 2"), std::string::npos);
  EXPECT_NE(log.find(unitDrawn ? "units 4 (levels" : "units 3 (levels"), std::string::npos);
  // Stones: 1500 + 300 + 50 - 300 for the draw.
  EXPECT_EQ(WalletOf(account, "money", "free_coin"), 1550);
  EXPECT_NE(log.find("free_coin=1550"), std::string::npos);
  // The login bonus, the exchange and the level-up print what they gave, on their step and again
  // in the summary at the end: the first day's 1000 gold, the free gold pack's 1000 gold, and the
  // unit fed five growth crystals from level 1 to 3 with its status numbers rising.
  for (const char* line : {"login bonus of the day: asked the server, stamped day 1 of sheet 1 \"Daily bonus\" (gold 1000)",
                           "exchange: product 102: gold +1000",
                           "level-up: unit 1 (card 1001) level 1, life 4100, power 210, defense 60, magic defense 0 -> "
                           "level 3, life 4373, power 231, defense 66, magic defense 0; used gold -500, r_all -5"}) {
    EXPECT_EQ(RoadWorldLines(log, line).size(), 2u) << line;
  }
}

TEST_F(RoadWorld, ManyRunsOnOneDataDirectoryEachContinueTheAccount) {
  // Past the sixth run, where the free stones used to run out.
  constexpr int kRuns = 8;
  long long lastExp = -1;
  for (int run = 1; run <= kRuns; ++run) {
    std::string log;
    ASSERT_EQ(RunRoadWorldClient(dir_, &log), 0)
        << "run " << run << ": " << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    ExpectACleanLog(log, run);
    // Only the first run downloads; later ones find every bundle kept.
    if (run > 1) {
      EXPECT_EQ(log.find("first-download dialog"), std::string::npos) << "run " << run;
    }
    const nlohmann::ordered_json account = Account();
    const long long exp = account["modules"]["experience"][0].value("exp", 0LL);
    EXPECT_EQ(exp, lastExp < 0 ? 10 : lastExp + 10) << "run " << run;
    lastExp = exp;
    EXPECT_GE(WalletOf(account, "money", "free_coin"), 300) << "run " << run;
  }
  // Rank 4 starts at 60 experience: eight wins of 10 reach it.
  EXPECT_EQ(Account()["modules"]["experience"][0].value("level", 0), 4);
}

#endif

}  // namespace
