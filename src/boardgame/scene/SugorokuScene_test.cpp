#include "boardgame/scene/SugorokuScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "account/states/events/SugorokuState.h"
#include "account/units/decks/DeckData.h"
#include "boardgame/core/SugorokuBoardTestSupport.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/core/cSugorokuGame.h"
#include "boardgame/core/cSugorokuGameEvent.h"
#include "boardgame/scene/SugorokuBoard.h"
#include "boardgame/scene/SugorokuBoardTemplateTypes.h"
#include "boardgame/scene/SugorokuPlayer.h"
#include "boot/BootTestSupport.h"
#include "engine/anim/AnimTemplateTypes.h"
#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/core/Global.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "ui/pages/WindowPage.h"

namespace {

using boot_test::SceneWorld;

// The world member is constructed before the constructor body runs, so the recording scene is
// registered into a world that already exists.
class SugorokuSceneTest : public ::testing::Test {
 protected:
  SugorokuSceneTest() { boot_test::RegisterRecordingScene("sugoroku", "Board"); }
  SceneWorld w;
};

// Fills the resume slot the way a battle launch does, then completes it through the ISugorokuScene
// implementation rather than the static call, so the forwarding is covered too. The record must
// come out with both halves: the board state taken before the battle and the outcome added after
// it.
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
  // The record is built while the context holds cell 4, lap count 2 and random cell 9;
  // battleEvaluation stays empty here and is only filled by the return below.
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
  // Pointer equality: the record shares the context's deck object instead of holding a copy with
  // equal slots.
  EXPECT_EQ(resume->deckData, context.DeckData()) << "the board's own deck";
  ASSERT_TRUE(resume->apiTurnContext.has_value());
  EXPECT_EQ(resume->apiTurnContext->turn, 6);
  EXPECT_EQ(SugorokuScene::GetPlayData().stageId, 3) << "the play slot is kept";
  // The scene change has to finish before the new scene's object can be looked up.
  ASSERT_TRUE(w.SettleMove());
  EXPECT_NE(boot_test::FindScene("Board"), nullptr);
}

// Evaluation 0 and an empty evaluation mean different things: empty says the battle has not
// returned, 0 says it returned without a win. Only the restart flag tells retry from retire, and
// neither brings a server answer.
TEST_F(SugorokuSceneTest, RetireAndRetryReturnWithEvaluationZeroAndNoAnswer) {
  for (const bool restart : {false, true}) {
    // The context is a temporary that dies with this statement; the record still works because it
    // holds its own values and a shared deck pointer.
    SugorokuScene::GetResumeData().emplace(cSugorokuContext(), std::nullopt, std::nullopt);
    SugorokuScene::CallFromBattle(0, restart, nullptr);
    ASSERT_TRUE(SugorokuScene::GetResumeData().has_value());
    EXPECT_EQ(SugorokuScene::GetResumeData()->battleEvaluation, 0) << "a value, not empty";
    EXPECT_EQ(SugorokuScene::GetResumeData()->restartBattle, restart);
    EXPECT_EQ(SugorokuScene::GetResumeData()->endBattleResponse, nullptr);
    ASSERT_TRUE(w.SettleMove());
  }
}

// With an empty resume slot there is nothing to complete. The call must log the error and leave
// the slot empty rather than create a half-filled record, yet the player still has to land in a
// scene.
TEST_F(SugorokuSceneTest, AReturnWithNoBoardGameWaitingIsLoggedAndStillEntersTheBoardGame) {
  SugorokuScene::CallFromBattle(1, false, nullptr);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "no board game waiting"));
  EXPECT_FALSE(SugorokuScene::GetResumeData().has_value());
  ASSERT_TRUE(w.SettleMove());
  EXPECT_NE(boot_test::FindScene("Board"), nullptr);
}

// Answers nothing: these tests never roll.
class SilentSugorokuServer : public ISugorokuGameServer {
 public:
  // While null, ExecTurn fails; once set, the same answer is given for each roll.
  TurnAnswer roll;
  // Counts EndGame calls, so a test can prove the game was closed once and not twice.
  int ends = 0;
  engine::Task<TurnAnswer> ExecTurn(const std::string&, const std::optional<std::string>&) override {
    return roll != nullptr ? engine::Task<TurnAnswer>::FromResult(roll) : Never<TurnAnswer>();
  }
  engine::Task<TurnAnswer> SelectBranch(const std::string&, int, bool) override { return Never<TurnAnswer>(); }
  engine::Task<BattleAnswer> EndBattle(const std::string&, int, const std::vector<int>&) override {
    return Never<BattleAnswer>();
  }
  void EndTurn(const std::string&) override {}
  // Succeeds at once with a default-filled answer, so the engine can go on to its result within
  // the same few frames.
  engine::Task<EndAnswer> EndGame(const std::string&) override {
    ++ends;
    return engine::Task<EndAnswer>::FromResult(std::make_shared<ServerData::EndSugorokuGameResponseData>());
  }

 private:
  // The task is not left pending: it is already complete and carries a runtime_error, so whoever
  // awaits it gets an exception at once instead of waiting.
  template <class T>
  static engine::Task<T> Never() {
    return engine::Task<T>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
  }
};

// Gives scene tests a known start: stage 8 with map 80, bonus map 81 and 4 starting dice, played
// under event 5. Tests that need other tables call SetTables again before they build the scene.
class SugorokuScenePlayTest : public SugorokuSceneTest {
 protected:
  SugorokuScenePlayTest() {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    auto stages = std::make_shared<cSugorokuTable>();
    cSugorokuData stage;
    stage.stage_id = 8;
    stage.map_id = 80;
    stage.bonus_map_id = 81;
    stage.start_dice_count = 4;
    stages->table.push_back(stage);
    SugorokuDataBase::Instance()->SetTables(stages, nullptr, nullptr, nullptr);
    // A record left by an earlier test would make CreateContext and StartGame take the
    // battle-return path instead of the play slot, so both slots are emptied before the stage and
    // event are set.
    SugorokuScene::GetResumeData().reset();
    SugorokuScene::GetPlayData() = SugorokuScene::PlayData{};
    SugorokuScene::GetPlayData().stageId = 8;
    SugorokuScene::GetPlayData().eventId = 5;
  }
  // The database is a singleton, so the tables would otherwise stay in place for the next test.
  ~SugorokuScenePlayTest() override { SugorokuDataBase::Instance()->Clear(); }

  // SetupGame has to come first, since it builds the context and the engine that StartGame sets
  // going. The server given here has no roll answer, so a dice press fails.
  engine::Ref<SugorokuScene> StartedScene() {
    engine::Ref<SugorokuScene> scene = engine::GameObject::Create("Board")->AddComponent<SugorokuScene>();
    scene->SetupGame(std::make_shared<SilentSugorokuServer>());
    scene->StartGame();
    return scene;
  }
};

// The sources are added from the weakest to the strongest and none is removed, so each step also
// proves precedence: server game over fresh stage, bonus map over server game, battle return over
// all of them.
TEST_F(SugorokuScenePlayTest, TheContextComesFromTheReturnTheBonusMapTheServerOrTheStage) {
  EXPECT_EQ(SugorokuScene::CreateContext()->DiceCount(), 4) << "a fresh game of the stage";

  pav::api::SugorokuContext game;
  game.game_lv = 2;
  // The leading 2 places the game on the stage's second map, which is why MapId is expected to be
  // 81, the bonus map, and not 80.
  game.map_ctx = pav::api::SugorokuMapContext{2, 0, 0, 0, 0, 0};
  game.num_of_dice = 9;
  // Saved under event 6 while the play slot says event 5, so the lookup must miss and fast mode
  // stays off until the setting is saved for event 5 below.
  SugorokuState::SavePlaySetting(6, true);
  SugorokuScene::GetPlayData().serverContext = game;
  auto server = SugorokuScene::CreateContext();
  EXPECT_EQ(server->DiceCount(), 9);
  EXPECT_EQ(server->MapId(), 81);
  EXPECT_FALSE(server->IsFastMode()) << "a speed setting saved for another event is ignored";
  SugorokuState::SavePlaySetting(5, true);
  EXPECT_TRUE(SugorokuScene::CreateContext()->IsFastMode());

  auto finished = std::make_shared<cSugorokuContext>();
  finished->SetDiceCount(2);
  finished->AddAlreadySortieUnitInvId(31);
  // The server context with 9 dice is still in the slot; getting 2 dice below shows that the
  // finished map's inventory wins. The used unit 31 is carried over as well, so it stays used on
  // the bonus map.
  SugorokuScene::GetPlayData().inheritContext = finished;
  SugorokuScene::GetPlayData().isBonusMap = true;
  auto bonus = SugorokuScene::CreateContext();
  EXPECT_EQ(bonus->MapId(), 81);
  EXPECT_EQ(bonus->DiceCount(), 2);
  EXPECT_EQ(bonus->AlreadySortieUnitInvIdList(), (std::vector<int>{31}));

  cSugorokuContext left;
  left.SetCurrentCellIndex(6);
  left.SetDiceCount(3);
  left.SetRandomCellIndex(2);
  left.DeckData()->SetSlot(0, 44);
  SugorokuScene::GetResumeData().emplace(left, std::nullopt, std::nullopt);
  // Changed after the record was made: the 3 expected below shows that the inventory is copied at
  // that moment and does not follow the old context.
  left.SetDiceCount(1);
  auto back = SugorokuScene::CreateContext();
  EXPECT_EQ(back->CurrentCellIndex(), 6);
  EXPECT_EQ(back->DiceCount(), 3) << "the inventory as the battle launch left it";
  EXPECT_EQ(back->RandomCellIndex(), 2);
  EXPECT_EQ(back->DeckData()->GetSlot(0), 44);
}

// The difficulty is one less than game_lv but does not drop below zero: 3 gives 2, and 0 gives 0
// instead of -1. The bonus flag comes from the map context, so an answer without one is treated as
// the first map.
TEST_F(SugorokuScenePlayTest, AResumedPlayTakesItsLevelMapAndDeckFromTheStartAnswer) {
  ServerData::StartSugorokuGameResponseData answer;
  answer.txid = "tx-r";
  answer.piece_chara_id = 12;
  answer.context = pav::api::SugorokuContext{};
  SugorokuScene::CallResume(8, answer, 5);
  EXPECT_EQ(SugorokuScene::GetPlayData().difficulty, 0) << "game_lv 0";
  EXPECT_FALSE(SugorokuScene::GetPlayData().isBonusMap);
  answer.context->game_lv = 3;
  answer.context->map_ctx = pav::api::SugorokuMapContext{2, 0, 0, 0, 0, 0};
  SugorokuScene::CallResume(8, answer, 5);
  EXPECT_EQ(SugorokuScene::GetPlayData().difficulty, 2);
  EXPECT_TRUE(SugorokuScene::GetPlayData().isBonusMap);
  EXPECT_EQ(SugorokuScene::GetPlayData().txid, "tx-r");
  EXPECT_EQ(SugorokuScene::GetPlayData().charaId, 12);
  EXPECT_FALSE(SugorokuScene::GetResumeData().has_value());
  ASSERT_TRUE(w.SettleMove());
}

// Pausing is counted, not switched: the game runs again only when the count is back to 0. After a
// give-up that last release no longer resumes, and new holds are refused.
TEST_F(SugorokuScenePlayTest, TwoPauseHoldersResumeOnlyWhenBothAreReleased) {
  engine::Ref<SugorokuScene> scene = StartedScene();
  ASSERT_TRUE(scene->IsWorldActionEnabled());
  {
    SugorokuScene::PauseScope cellDetail(scene);
    scene->OnMenuOpen(true);
    // Opening an already open menu must not add a hold, because the menu closes only once; the
    // count is 2, one for the local scope and one for the menu.
    scene->OnMenuOpen(true);
    EXPECT_EQ(scene->PauseCount(), 2) << "the menu holds one scope however often it opens";
    EXPECT_TRUE(scene->Context()->IsPaused());
    scene->OnMenuOpen(false);
    EXPECT_TRUE(scene->Context()->IsPaused());
    EXPECT_FALSE(scene->IsWorldActionEnabled());
    // Leaves without Dispose: a page never created still gives its scope back.
  }
  EXPECT_FALSE(scene->Context()->IsPaused());
  EXPECT_EQ(scene->PauseCount(), 0);

  scene->OnMenuOpen(true);
  // Given up while the menu still holds its pause, so closing the menu is the last release and
  // must leave the context paused.
  scene->OnGiveup();
  scene->OnMenuOpen(false);
  EXPECT_TRUE(scene->Context()->IsPaused()) << "after a give-up the last release does not resume";
  // A refused scope keeps no scene, so its destruction has nothing to give back and cannot upset
  // the count.
  SugorokuScene::PauseScope late(scene);
  EXPECT_FALSE(late.IsActive());
}

// The scale is worked out from the current state on each call, so it follows fast mode, popup
// holds, pause and disposal without any of them having to restore an earlier value.
TEST_F(SugorokuScenePlayTest, FastModeIsThreeTimesUnlessAPopupHoldsItOffOrItWasDisposed) {
  engine::Ref<SugorokuScene> scene = StartedScene();
  EXPECT_EQ(scene->WantedTimeScale(), 1.f);
  scene->Context()->SetFastMode(true);
  EXPECT_EQ(scene->WantedTimeScale(), 3.f);
  {
    SugorokuScene::DisableTimeScaleScope popup(scene);
    SugorokuScene::DisableTimeScaleScope other(scene);
    other.Dispose();
    // The second Dispose must do nothing. Two holds less one leaves one; if this call counted too,
    // the count would reach 0 and the scale would be 3 while popup is still held.
    other.Dispose();
    EXPECT_EQ(scene->WantedTimeScale(), 1.f);
  }
  EXPECT_EQ(scene->WantedTimeScale(), 3.f);
  scene->Context()->SetPause(true);
  EXPECT_EQ(scene->WantedTimeScale(), 1.f) << "a paused game runs at normal speed";
  scene->Context()->SetPause(false);
  scene->DisposeTimeScale();
  EXPECT_EQ(scene->WantedTimeScale(), 1.f) << "after a battle launch, goal or give-up it stays 1";
  // Taking and releasing a hold after the disposal must not switch fast mode back on.
  SugorokuScene::DisableTimeScaleScope after(scene);
  after.Dispose();
  EXPECT_EQ(scene->WantedTimeScale(), 1.f);
}

// A press counts only while the engine waits for a command. The speed choice is stored under the
// play slot's event id, here 5.
TEST_F(SugorokuScenePlayTest, TheDiceButtonOnlyRollsWhileTheEngineWaitsAndTheSpeedIsSavedPerEvent) {
  engine::Ref<SugorokuScene> scene = StartedScene();
  ASSERT_TRUE(scene->Game()->IsWaitCommand());
  // The fake server fails this roll at once, so the engine must return to waiting or the player
  // could never press again.
  scene->OnDiceButton();
  EXPECT_TRUE(scene->Game()->IsWaitCommand()) << "the failed roll gives the button back";
  scene->Game()->Retire();
  // After Retire the engine is past waiting, so this press must leave the Result phase alone.
  scene->OnDiceButton();
  EXPECT_EQ(scene->Game()->Phase(), eSugorokuPhase::Result);
  scene->OnSpeedChange(true);
  bool fast = false;
  EXPECT_TRUE(SugorokuState::TryLoadPlaySetting(5, fast));
  EXPECT_TRUE(fast);
}

// Plays a whole two-cell map: a roll of 1 walks from cell number 1 to cell number 2, whose
// category 2 matches the Goal row of the cell table. The stage row names no bonus map, so reaching
// the goal has to end the game.
TEST_F(SugorokuScenePlayTest, TheLastMapsGoalEndsTheGameWithItsResult) {
  auto infos = std::make_shared<cSugorokuCellInfoTable>();
  infos->table.resize(2);
  infos->table[0].cell_category = 0;
  infos->table[1].cell_category = 2;
  infos->table[1].ability_id = static_cast<int>(eSugorokuAbilityType::Goal);
  auto stages = std::make_shared<cSugorokuTable>();
  stages->table.resize(1);
  stages->table[0].stage_id = 8;
  // Replaces the fixture's tables, whose stage has bonus map 81 and would lead on to another map.
  SugorokuDataBase::Instance()->SetTables(stages, nullptr, infos, nullptr);
  auto server = std::make_shared<SilentSugorokuServer>();
  server->roll = std::make_shared<ServerData::ExecSugorokuIngameTurnResponseData>();
  server->roll->context.emplace();
  server->roll->context->turn_ctx.emplace();
  server->roll->context->turn_ctx->phase = "WAIT_ARRIVAL";
  server->roll->context->turn_ctx->dice_roll = 1;
  server->roll->context->turn_ctx->waypoints = std::vector<pav::api::Waypoint>{{1, ""}, {2, ""}};
  engine::Ref<SugorokuScene> scene = engine::GameObject::Create("Board")->AddComponent<SugorokuScene>();
  scene->SetupGame(server);
  std::vector<cSugorokuCellData> cells(2);
  cells[0].cell_number = 1;
  cells[0].connections = {2};
  cells[1].cell_number = 2;
  cells[1].cell_category = 2;
  // The context exists only after SetupGame, and the cells and dice must be in place before the
  // engine starts. With no board in this test, nothing else supplies the cells, and this stage row
  // sets no starting dice.
  scene->Context()->SetCellDataList(cells);
  scene->Context()->SetDiceCount(3);
  scene->StartGame();
  scene->OnDiceButton();
  w.world.Step(2);
  EXPECT_EQ(server->ends, 1) << "no next map: the result, not another bonus map";
  EXPECT_EQ(scene->Game()->Phase(), eSugorokuPhase::Result);
}

// Fast mode is on, so a scale of 1 can only come from the battle routine's own hold. The hold and
// the open event must both last until the player decides, however many frames pass.
TEST_F(SugorokuScenePlayTest, ABattleWaitsForItsWindowWithTheSpeedHeldOff) {
  engine::Ref<SugorokuScene> scene = StartedScene();
  scene->Context()->SetFastMode(true);
  auto battle = std::make_shared<cSugorokuBattleEvent>(9101, false, false, std::nullopt, std::nullopt);
  ASSERT_TRUE(scene->OnGameEvent(battle)) << "the scene takes the battle";
  EXPECT_EQ(scene->WantedTimeScale(), 1.f) << "the battle routine holds the speed off";
  w.world.Step(10);
  EXPECT_FALSE(battle->IsResolved()) << "no decision yet";
  EXPECT_EQ(scene->WantedTimeScale(), 1.f);
}

// A fight leaves the event unresolved because the scene itself is being left; the engine does not
// continue here, and the resume record carries cell 3 and turn 4 to the scene built after the
// battle.
TEST_F(SugorokuScenePlayTest, AFightKeepsTheBoardForTheReturnAndLeavesTheEventOpen) {
  engine::Ref<SugorokuScene> scene = StartedScene();
  scene->Context()->SetCurrentCellIndex(3);
  pav::api::SugorokuTurnContext turn;
  turn.turn = 4;
  auto battle = std::make_shared<cSugorokuBattleEvent>(9101, true, false, pav::api::SugorokuContext{}, turn);
  scene->OnBattleDecision(battle, true);
  EXPECT_FALSE(battle->IsResolved());
  ASSERT_TRUE(SugorokuScene::GetResumeData().has_value());
  EXPECT_EQ(SugorokuScene::GetResumeData()->cellIndex, 3);
  EXPECT_EQ(SugorokuScene::GetResumeData()->apiTurnContext->turn, 4);
  EXPECT_FALSE(scene->IsDeckEditing());
  scene->Context()->SetFastMode(true);
  EXPECT_EQ(scene->WantedTimeScale(), 1.f) << "the launch ends fast mode for this scene";

  // Declining is the other way out: the event is resolved at once, and its empty evaluation tells
  // the engine that no battle was fought.
  auto declined = std::make_shared<cSugorokuBattleEvent>(9101, false, false, std::nullopt, std::nullopt);
  scene->OnBattleDecision(declined, false);
  EXPECT_TRUE(declined->IsResolved());
  EXPECT_FALSE(declined->ResultEvaluation.has_value());
}

}  // namespace

namespace {

std::shared_ptr<engine::Template> SugorokuSceneSampleTemplate(const std::string& relative) {
  return sugoroku_test::ParseTemplate("data/sample/assets", relative);
}

// Follows a fork from event to answer: both destinations are marked, two arrows appear, and
// tapping one resolves the event and clears the marks.
TEST_F(SugorokuScenePlayTest, AForkIsAnsweredByTheArrowThePlayerTaps) {
  engine::RegisterUiTemplateTypes();
  RegisterSugorokuBoardTemplateTypes();
  auto scene = StartedScene();
  auto unanswered = std::make_shared<cSugorokuSelectBranchEvent>(2, std::vector<int>{4, 7}, std::vector<int>{4, 7});
  // False hands the step back to the engine, so a scene without a board does not leave a fork
  // waiting for a tap that cannot come.
  EXPECT_FALSE(scene->OnGameEvent(unanswered)) << "no board: the engine's resolver decides";

  auto board = SugorokuBoard::Create(scene->transform());
  // The routine is kept in a local so that it lives to the end of the test; an ignored return
  // value would be destroyed with this statement.
  auto setup = scene->SetupBoard(board);
  ASSERT_TRUE(board->SetupMap(SugorokuSceneSampleTemplate(SugorokuBoard::MapPath(1))));
  ASSERT_TRUE(board->SetupBranchSelector(SugorokuSceneSampleTemplate(SugorokuBoard::BranchSelectorPath)));
  // SetupMap is called on the board, yet the cells turn up in the context, so the board must be
  // attached to the scene before its map is loaded.
  EXPECT_EQ(scene->Context()->CellDataList().size(), 12u) << "the board gave the game its cells";

  auto branch = std::make_shared<cSugorokuSelectBranchEvent>(2, std::vector<int>{4, 7}, std::vector<int>{4, 7});
  ASSERT_TRUE(scene->OnGameEvent(branch));
  EXPECT_FALSE(branch->IsResolved());
  EXPECT_TRUE(board->CellList()[4]->m_destinationMark->activeSelf());
  EXPECT_TRUE(board->CellList()[7]->m_destinationMark->activeSelf());
  auto selector = board->BranchSelector();
  ASSERT_EQ(selector->Arrows().size(), 2u);
  // The answer is the arrow's position in the destination list, not a cell index: the second arrow
  // gives 1, which stands for cell 7.
  selector->OnArrowClick(selector->Arrows()[1]);
  EXPECT_TRUE(branch->IsResolved());
  ASSERT_TRUE(branch->ResultIndex.has_value());
  EXPECT_EQ(*branch->ResultIndex, 1);
  EXPECT_FALSE(board->CellList()[4]->m_destinationMark->activeSelf());
}

// Two steps share the dice: the throw shows it and resolves when the animation ends, but it stays
// visible until the piece has taken its last step.
TEST_F(SugorokuScenePlayTest, TheDiceShowsTheServersNumberAndThePieceWalksTheRoute) {
  engine::RegisterUiTemplateTypes();
  engine::RegisterAnimTemplateTypes();
  RegisterSugorokuBoardTemplateTypes();
  auto scene = StartedScene();
  auto board = SugorokuBoard::Create(scene->transform());
  auto setup = scene->SetupBoard(board);
  ASSERT_TRUE(board->SetupMap(SugorokuSceneSampleTemplate(SugorokuBoard::MapPath(1))));
  // The player is set up by a routine, so the world is stepped once before the piece is expected
  // to exist.
  board->StartRoutine(board->SetupPlayer(SugorokuSceneSampleTemplate(SugorokuPlayer::TemplatePath)));
  w.world.Step();
  ASSERT_NE(board->Player(), nullptr);

  ASSERT_TRUE(scene->SetupDiceRoll(sugoroku_test::ParseTemplate("data/sample/assets", SugorokuScene::MainViewPath)));
  auto dice = scene->DiceRoll();
  ASSERT_TRUE(sugoroku_test::LoadDiceController(*dice->m_animator));
  EXPECT_TRUE(dice->IsHide()) << "hidden after set-up";

  auto lottery = std::make_shared<cSugorokuLotteryDiceEvent>(std::nullopt, true);
  // Filled in before the event is presented, as the dice only displays a number already decided;
  // the throw must not replace it.
  lottery->ResultNumber = 5;
  ASSERT_TRUE(scene->OnGameEvent(lottery));
  EXPECT_EQ(dice->Number(), 5);
  EXPECT_FALSE(dice->IsHide());
  w.world.Step();
  EXPECT_FALSE(lottery->IsResolved()) << "resolved only when the throw has ended";
  ASSERT_TRUE(w.world.StepUntil([&] { return lottery->IsResolved(); }, 100, 0.05f));
  EXPECT_EQ(*lottery->ResultNumber, 5) << "the server's number is kept";

  // Matches the two cells of the route below, 1 then 2, so that the second step is recognised as
  // the last and puts the dice away.
  scene->Context()->SetRemainMoveCount(2);
  auto move =
      std::make_shared<cSugorokuMoveRouteEvent>(0, std::vector<int>{1, 2}, std::vector<int>{2}, std::nullopt, std::nullopt);
  ASSERT_TRUE(scene->OnGameEvent(move));
  EXPECT_TRUE(board->CellList()[2]->m_destinationMark->activeSelf());
  EXPECT_FALSE(move->IsResolved());
  ASSERT_TRUE(w.world.StepUntil(
      [&] {
        // The piece advances through the board's Action, which the test calls itself on each
        // check.
        board->Action();
        return move->IsResolved();
      },
      400, 0.05f));
  EXPECT_TRUE(dice->IsHide()) << "the last step puts the dice away";
  const engine::Vector3 piece = board->Player()->transform()->localPosition();
  EXPECT_FLOAT_EQ(piece.x, board->CellList()[2]->BoardPosition().x);
  EXPECT_FLOAT_EQ(piece.y, board->CellList()[2]->BoardPosition().y);
}

}  // namespace

namespace {

// Covers the branches with nothing to show: no dice gained, dice gained, an empty reward, a plain
// cell and two battles that were not won. All must resolve without a wait, since a pause on each
// would slow down ordinary turns.
TEST_F(SugorokuScenePlayTest, QuietStepsResolveWithoutPopupsToastsOrWaits) {
  auto infos = std::make_shared<cSugorokuCellInfoTable>();
  cSugorokuCellInfoData plain;
  plain.cell_category = 3;
  infos->table.push_back(plain);
  auto stages = std::make_shared<cSugorokuTable>();
  cSugorokuData stage;
  stage.stage_id = 8;
  stage.map_id = 80;
  stages->table.push_back(stage);
  SugorokuDataBase::Instance()->SetTables(stages, nullptr, infos, nullptr);
  engine::Ref<SugorokuScene> scene = StartedScene();
  std::vector<cSugorokuCellData> cells(2);
  cells[0].cell_category = 3;
  cells[1].cell_category = 3;
  scene->Context()->SetCellDataList(cells);

  auto plusNone = std::make_shared<cSugorokuPlusDiceEvent>(0, 0, 4);
  auto plus = std::make_shared<cSugorokuPlusDiceEvent>(2, 0, 6);
  auto reward = std::make_shared<cSugorokuGetRewardEvent>(std::make_shared<cSugorokuInventory>(), 1);
  auto toastless = std::make_shared<cSugorokuCellEventStartEvent>(1);
  // No evaluation and evaluation 0 both count as not won, so neither may take the waiting path
  // that a win takes.
  auto lost = std::make_shared<cSugorokuBattleEndEvent>(std::nullopt, 2, 5, true);
  auto lostLow = std::make_shared<cSugorokuBattleEndEvent>(0, 2, 5, false);
  const std::vector<std::shared_ptr<cSugorokuGameEvent>> events = {plusNone, plus, reward, toastless, lost, lostLow};
  // The events are handed over together, without waiting for one to resolve before the next; the
  // name in the message tells which one failed.
  for (const auto& event : events) EXPECT_TRUE(scene->OnGameEvent(event)) << event->Name();
  // Within a few frames: none of them waits a second, shows a toast or opens a page.
  w.world.Step(3);
  for (const auto& event : events) EXPECT_TRUE(event->IsResolved()) << event->Name();
  EXPECT_EQ(engine::FindObjectOfType<WindowPage>(true), nullptr) << "no summary popup without a stop text";
}

// The counterpart to the quiet steps: evaluation 2 is a win, so the same three frames that were
// enough for a lost battle must leave this event open.
TEST_F(SugorokuScenePlayTest, AWonBattleWaitsBeforeItsToast) {
  engine::Ref<SugorokuScene> scene = StartedScene();
  auto won = std::make_shared<cSugorokuBattleEndEvent>(2, 0, 5, false);
  EXPECT_TRUE(scene->OnGameEvent(won));
  w.world.Step(3);
  EXPECT_FALSE(won->IsResolved()) << "a win waits a second before its toast";
}

}  // namespace
