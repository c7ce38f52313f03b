#include "home/BattleEndHomeNeighbours.h"

#include <gtest/gtest.h>

#include "home/HomeStateController.h"

namespace {

TEST(BattleEndHomeCommandTest, TheWayBackFromAReplayAsksTheHomeForTheBattleLogListAtTheReplayedLog) {
  BattleEndHomeCommand command;
  command.kind = BattleEndHomeCommand::Kind::HomeOpenBattleLog;
  command.battleLogFileName = "log-3";
  auto cmd = std::dynamic_pointer_cast<HomeStateController::StateCmd>(BattleEndHomeNeighbours::StateCommand(command));
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->HomeAddState(), HomeStateController::AddState::OpenBattleLog);
  EXPECT_EQ(cmd->SelectBattleLogFile, std::optional<std::string>("log-3"));

  // Without a file the list opens without a selection; a plain way home asks for nothing more.
  command.battleLogFileName.clear();
  cmd = std::dynamic_pointer_cast<HomeStateController::StateCmd>(BattleEndHomeNeighbours::StateCommand(command));
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->HomeAddState(), HomeStateController::AddState::OpenBattleLog);
  EXPECT_FALSE(cmd->SelectBattleLogFile.has_value());
  auto home = std::dynamic_pointer_cast<HomeStateController::StateCmd>(BattleEndHomeNeighbours::StateCommand(BattleEndHomeCommand{}));
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->HomeAddState(), HomeStateController::AddState::None);
}

}  // namespace
