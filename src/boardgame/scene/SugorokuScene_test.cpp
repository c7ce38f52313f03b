#include "boardgame/scene/SugorokuScene.h"

#include <gtest/gtest.h>

#include "account/units/decks/DeckData.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boot/BootTestSupport.h"

namespace {

using boot_test::SceneWorld;

class SugorokuSceneTest : public ::testing::Test {
 protected:
  SugorokuSceneTest() { boot_test::RegisterRecordingScene("sugoroku", "Board"); }
  SceneWorld w;
};

TEST_F(SugorokuSceneTest, ABattleReturnKeepsItsOutcomeInTheResumeRecordAndEntersTheBoardGame) {
  cSugorokuContext context;
  context.SetCurrentCellIndex(4);
  context.SetLoopCount(2);
  context.SetFastMode(true);
  context.SetRandomCellIndex(9);
  context.AddAlreadySortieUnitInvIds({11, 12});
  pav::api::SugorokuTurnContext turn;
  turn.turn = 6;
  SugorokuScene::GetPlayData().stageId = 3;
  SugorokuScene::GetResumeData().emplace(context, pav::api::SugorokuContext{}, turn);
  auto answer = std::make_shared<ServerData::EndSugorokuIngameBattleResponseData>();

  SugorokuBattleReturn().CallFromBattle(2, false, answer);
  const auto& resume = SugorokuScene::GetResumeData();
  ASSERT_TRUE(resume.has_value());
  EXPECT_EQ(resume->battleEvaluation, 2);
  EXPECT_FALSE(resume->restartBattle);
  EXPECT_EQ(resume->endBattleResponse, answer);
  EXPECT_EQ(resume->cellIndex, 4);
  EXPECT_EQ(resume->loopCount, 2);
  EXPECT_TRUE(resume->isFastMode);
  EXPECT_EQ(resume->randomCellIndex, 9);
  EXPECT_EQ(resume->alreadySortieUnitInvIds, (std::vector<int>{11, 12}));
  EXPECT_EQ(resume->deckData, context.DeckData()) << "the board's own deck";
  ASSERT_TRUE(resume->apiTurnContext.has_value());
  EXPECT_EQ(resume->apiTurnContext->turn, 6);
  EXPECT_EQ(SugorokuScene::GetPlayData().stageId, 3) << "the play slot is kept";
  ASSERT_TRUE(w.SettleMove());
  EXPECT_NE(boot_test::FindScene("Board"), nullptr);
}

TEST_F(SugorokuSceneTest, RetireAndRetryReturnWithEvaluationZeroAndNoAnswer) {
  for (const bool restart : {false, true}) {
    SugorokuScene::GetResumeData().emplace(cSugorokuContext(), std::nullopt, std::nullopt);
    SugorokuScene::CallFromBattle(0, restart, nullptr);
    ASSERT_TRUE(SugorokuScene::GetResumeData().has_value());
    EXPECT_EQ(SugorokuScene::GetResumeData()->battleEvaluation, 0) << "a value, not empty";
    EXPECT_EQ(SugorokuScene::GetResumeData()->restartBattle, restart);
    EXPECT_EQ(SugorokuScene::GetResumeData()->endBattleResponse, nullptr);
    ASSERT_TRUE(w.SettleMove());
  }
}

TEST_F(SugorokuSceneTest, AReturnWithNoBoardGameWaitingIsLoggedAndStillEntersTheBoardGame) {
  SugorokuScene::CallFromBattle(1, false, nullptr);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "no board game waiting"));
  EXPECT_FALSE(SugorokuScene::GetResumeData().has_value());
  ASSERT_TRUE(w.SettleMove());
  EXPECT_NE(boot_test::FindScene("Board"), nullptr);
}

}  // namespace
