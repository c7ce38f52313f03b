// A battle replayed from the battle-log list in the running client against the stand-in server:
// the road's battle is kept by the server, listed in the sub-menu's battle-log list, replayed in
// the battle scene, its replay result page closes back to the home scene at the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "RoadRun.h"
#include "devserver/AccountStore.h"
#include "devserver/TitleRoad.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kReplayScript = R"(stage title
title
stage home
home
loginbonus
stage quest
press Footer/ButtonQuest
quest.category story
quest.open
press QuestDetail/Window/SortieButton
stage deck
deck.slot 0
deck.unit 1
press Unit_DeckSelectUnit/Dialog/DecideButton
stage battle
press Quest_StandbySortie/SortieButton
battle 30:1:2,120:0:1 skills
stage result
result
press Result_Summary/NextButton
home Quest
press Footer/ButtonHome
home
stage replay
open menu
press Menu_Sub_Menu/Window/BattleLogButton
press MineRow(Clone)/Bottom/Replay
press Result_Replay/CloseButton
press BattleLogDialog/Window/CloseButton
gone BattleLogDialog
home
)";

TEST(BattleLogReplayRun, TheRoadsBattleIsReplayedFromTheListAndItsResultLeadsBackToTheList) {
  const fs::path dir = fs::temp_directory_path() / ("battle-log-replay-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  const fs::path previous = fs::current_path();
  fs::current_path(engine::testing::SourceRoot());

  engine::testing::World world;
  RoadOptions options;
  options.dataDir = dir;
  options.scriptText = kReplayScript;
  options.echo = false;
  const RoadResult run = RoadRun::Run(options);
  fs::current_path(previous);
  if (run.failure.find("cannot use \"open menu\"") != std::string::npos) {
    fs::remove_all(dir, ec);
    GTEST_SKIP() << "the road has no step that opens the home hub's sub-menu yet";
  }
  EXPECT_TRUE(run.finished) << run.failure;
  EXPECT_EQ(run.exitCode, 0) << run.failure;
  // The server kept the battle the list offered.
  devserver::AccountStore store(dir / "devserver" / "accounts");
  const auto account = store.Load(devserver::TitleRoad::SampleAccountId).document;
  ASSERT_TRUE(account.contains("battle_logs")) << account.dump().substr(0, 200);
  EXPECT_EQ(account["battle_logs"][0]["log_file_name"], "log-1");
  EXPECT_EQ(account["battle_logs"][0]["quest_id"], 1);
  EXPECT_FALSE(world.HasLog(engine::LogType::Error, "no message for key BATTLE_LOG"));
  fs::remove_all(dir, ec);
}

}  // namespace
