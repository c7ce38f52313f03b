/*
 * Checks the battle end's way home without a battle running. The fixture supplies a test world,
 * whose log the tests search, and fresh user metadata that carries the tutorial progress. The
 * tests cover the tutorial taking over the scene change, the shop-offer snapshots, results that
 * finish at once, and the start command from being set to being turned into a home state.
 */
#include "home/BattleEndHomeNeighbours.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "home/HomeStateController.h"
#include "home/tutorial/TutorialManager.h"

namespace {

class BattleEndHomeNeighboursTest : public ::testing::Test {
 protected:
  // SetProgress writes through MetaData, so it has to exist before a test body starts.
  void SetUp() override { UserData::Instance()->MetaData = std::make_shared<UserMetaData>(); }
  static void SetProgress(int progress) { UserData::Instance()->MetaData->TutorialProgress = progress; }

  engine::testing::World world;
  BattleEndHomeNeighbours neighbours;
};

// Goes through both answers of TutorialMoveNextScene: false at EndProgress, and true at progress
// 0, where the log also names quest 10000.
TEST_F(BattleEndHomeNeighboursTest, TheTutorialTakesTheSceneChangeWhileItRuns) {
  SetProgress(TutorialManager::EndProgress);
  EXPECT_FALSE(neighbours.TutorialMoveNextScene()) << "a finished tutorial lets the battle go home";
  SetProgress(0);
  EXPECT_EQ(neighbours.CurrentTutorialStep(), static_cast<int>(TutorialManager::Instance()->CurrentTutorialStep()));
  EXPECT_TRUE(neighbours.TutorialMoveNextScene()) << "the next tutorial quest follows the battle";
  EXPECT_TRUE(world.HasLog("quest 10000 does not start"));
}

TEST_F(BattleEndHomeNeighboursTest, TheShopOfferSnapshotsGoToTheTemporaryData) {
  // Called before the component exists, to cover the path that logs and takes no snapshot.
  neighbours.SetBeforeRecomend();
  EXPECT_TRUE(world.HasLog("no temporary data"));
  engine::Ref<TemporaryData> temporary = engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
  ASSERT_NE(TemporaryData::Instance(), nullptr);
  // Both lists start out filled, so finding them empty later proves that the snapshot replaced
  // them.
  temporary->CheckRecomend().NewRecomendShopItemList = {7};
  temporary->CheckRecomend().PrevRecomendShopItemList = {3};
  neighbours.SetBeforeRecomend();
  EXPECT_TRUE(temporary->CheckRecomend().NewRecomendShopItemList.empty());
  EXPECT_TRUE(temporary->CheckRecomend().PrevRecomendShopItemList.empty()) << "the shop has no limited offers now";
  // With no offers before or after the battle, the comparison has nothing new to report.
  neighbours.SetAfterRecomend();
  EXPECT_FALSE(temporary->CheckRecomend().CheckRecomend());
}

TEST_F(BattleEndHomeNeighboursTest, AResultWithoutResultScreensGoesOnAndTheStartCommandIsUsedOnce) {
  bool finished = false;
  BattleResultRecord record;
  // OpenResult calls onFinish before it returns, so the flag can be tested right after the call.
  record.onFinish = [&] { finished = true; };
  neighbours.OpenResult(record, std::nullopt);
  EXPECT_TRUE(finished);
  bool closed = false;
  // The null quest does no harm because the function does not use that parameter.
  neighbours.OpenReplayResult(nullptr, true, [&] { closed = true; });
  EXPECT_TRUE(closed);

  EXPECT_FALSE(neighbours.HasHomeStartCommand());
  BattleEndHomeCommand command;
  command.kind = BattleEndHomeCommand::Kind::Quest;
  command.questId = 5;
  neighbours.SetHomeStartCommand(command);
  EXPECT_TRUE(neighbours.HasHomeStartCommand());
  // Kind Quest with id 5 goes through the whole move, after which the stored command must be gone.
  neighbours.MoveHomeScene();
  EXPECT_FALSE(neighbours.HasHomeStartCommand());
  EXPECT_TRUE(world.HasLog("back to the home scene (start command"));
}

// Needs no fixture, as StateCommand is static and works from its argument alone. The casts are
// needed because it returns the base command type.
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
  auto home = std::dynamic_pointer_cast<HomeStateController::StateCmd>(
      BattleEndHomeNeighbours::StateCommand(BattleEndHomeCommand{}));
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->HomeAddState(), HomeStateController::AddState::None);
}

}  // namespace
