/*
 * Runs whole turns of a game against a scripted server and a handler that records and answers
 * events. A test queues server answers, places the piece with Play, issues commands and compares
 * event kinds, routes, counters and server calls. Scripted answers are already completed and the
 * handler normally resolves at once, so a command runs to its next stop before it returns; held
 * events and pauses are what keep a flow waiting. Server cells count from 1 while the context and
 * the routes use indexes from 0, so waypoint 4 is index 3.
 */
#include "boardgame/core/cSugorokuGame.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "account/units/decks/DeckData.h"
#include "boardgame/core/SugorokuBoardTestSupport.h"
#include "engine/json/Record.h"
#include "engine/testing/World.h"

namespace {

using namespace sugoroku_test;
using SgKind = eSugorokuGameEvent;

// Answers from a script; every call is written down.
class ScriptedSugorokuServer : public ISugorokuGameServer {
 public:
  // Each queue is used up from the front, one entry per call, so answers have to be pushed in the
  // order in which they will be asked for.
  std::deque<TurnAnswer> turns;
  std::deque<TurnAnswer> branches;
  std::deque<BattleAnswer> battles;
  // Cleared by the roll it fails, so the following roll reads the queue again.
  bool failNextTurn = false;
  // In call order. A roll also notes its item, so a roll without one appears as the bare prefix
  // with nothing after the colon.
  std::vector<std::string> calls;
  std::vector<int> evaluations;
  std::vector<std::pair<int, bool>> branchCalls;

  engine::Task<TurnAnswer> ExecTurn(const std::string&, const std::optional<std::string>& item) override {
    calls.push_back("turn:" + item.value_or(""));
    if (failNextTurn) {
      failNextTurn = false;
      return engine::Task<TurnAnswer>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
    }
    return Next(turns);
  }
  engine::Task<TurnAnswer> SelectBranch(const std::string&, int cellNumber, bool displayConnecting) override {
    calls.push_back("branch");
    branchCalls.emplace_back(cellNumber, displayConnecting);
    return Next(branches);
  }
  engine::Task<BattleAnswer> EndBattle(const std::string&, int evaluation, const std::vector<int>&) override {
    calls.push_back("battle");
    evaluations.push_back(evaluation);
    return Next(battles);
  }
  void EndTurn(const std::string&) override { calls.push_back("turnEnd"); }
  // Needs no script, so a test may end the game without queueing anything.
  engine::Task<EndAnswer> EndGame(const std::string&) override {
    calls.push_back("end");
    return engine::Task<EndAnswer>::FromResult(std::make_shared<ServerData::EndSugorokuGameResponseData>());
  }

 private:
  template <class T>
  static engine::Task<T> Next(std::deque<T>& queue) {
    // An unscripted request becomes a failed task, which the flow under test meets in the same way
    // as a server failure.
    if (queue.empty()) return engine::Task<T>::FromException(std::make_exception_ptr(std::runtime_error("no answer")));
    T answer = queue.front();
    queue.pop_front();
    return engine::Task<T>::FromResult(answer);
  }
};

// The cells are server numbers and begin with the cell the walk starts from: {1, 2, 3} with a roll
// of 2 takes the piece from index 0 to index 2.
pav::api::SugorokuTurnContext GameTestTurn(const char* phase, int roll, std::vector<int> cells, int startStep = 0) {
  pav::api::SugorokuTurnContext turn;
  turn.phase = phase;
  turn.dice_roll = roll;
  turn.start_step = startStep;
  // The optional has to hold a list before the loop can push through it.
  turn.waypoints.emplace();
  for (int cell : cells) turn.waypoints->push_back({cell, ""});
  return turn;
}

// The dice argument is the count the server reports after the roll is paid for, and the game
// adopts it: a test that plays with 4 dice passes 3.
pav::api::SugorokuContext GameTestContext(pav::api::SugorokuTurnContext turn, int dice) {
  pav::api::SugorokuContext game;
  game.game_lv = 1;
  game.map_ctx = pav::api::SugorokuMapContext{1, 0, 0, 1, 0, 0};
  game.turn_ctx = std::move(turn);
  game.num_of_dice = dice;
  return game;
}

ISugorokuGameServer::TurnAnswer TurnAnswerOf(pav::api::SugorokuTurnContext turn, int dice) {
  auto answer = std::make_shared<ServerData::ExecSugorokuIngameTurnResponseData>();
  answer->context = GameTestContext(std::move(turn), dice);
  return answer;
}

ISugorokuGameServer::BattleAnswer BattleAnswerOf(pav::api::SugorokuTurnContext turn, int dice) {
  auto answer = std::make_shared<ServerData::EndSugorokuIngameBattleResponseData>();
  answer->context = GameTestContext(std::move(turn), dice);
  return answer;
}

class cSugorokuGameTest : public ::testing::Test {
 protected:
  void SetUp() override { BindAbilityInfos(); }
  // The game is null if Play was never called. The data base is a singleton, so it is emptied to
  // keep one test's data out of the next.
  void TearDown() override {
    if (game) game->Dispose();
    SugorokuDataBase::Instance()->Clear();
  }

  // The board, the piece on index `at` with `dice` dice, and a handler that writes down every
  // event and resolves it (battles with `evaluation`, branches with `branchChoice`).
  void Play(const std::vector<CellSpec>& specs, int at, int dice) {
    context = std::make_shared<cSugorokuContext>("tx", nullptr, 0, 1, 0);
    context->SetCellDataList(MakeCells(specs));
    context->SetCurrentCellIndex(at);
    context->SetDiceCount(dice);
    // The game takes the server held at this moment, so a test that wants a fresh one must replace
    // it before calling Play.
    game = std::make_shared<cSugorokuGame>(context, server);
    // The handler writes into the fixture, so a second Play appends to the same lists unless the
    // test clears them first.
    game->SetEventFunc([this](const std::shared_ptr<cSugorokuGameEvent>& event) {
      kinds.push_back(event->EventType());
      // Sampled when the event is offered, so remainAt[i] is the number of steps left at kinds[i].
      remainAt.push_back(context->RemainMoveCount());
      // Returning true without resolving accepts the event but leaves the flow waiting until the
      // test acts on the held pointer.
      if (event->EventType() == holdKind) {
        held = event;
        return true;
      }
      if (auto* battle = dynamic_cast<cSugorokuBattleEvent*>(event.get())) battle->ResultEvaluation = evaluation;
      if (auto* branch = dynamic_cast<cSugorokuSelectBranchEvent*>(event.get())) {
        branch->ResultIndex = branchChoice;
        // Counted before Resolve, because the flow that continues may book rewards again.
        rewardsAtBranch = context->RewardDataList().size();
      }
      if (auto* route = dynamic_cast<cSugorokuMoveRouteEvent*>(event.get())) routes.push_back(route->MoveRoute);
      // Set before resolving, so the flow meets the pause on its way to the next event.
      if (event->EventType() == pauseAt) context->SetPause(true);
      // The flow can run on inside this call and offer further events to this same handler, so
      // recording has to be finished by now.
      EXPECT_TRUE(event->Resolve());
      return true;
    });
  }

  engine::testing::World world;
  std::shared_ptr<ScriptedSugorokuServer> server = std::make_shared<ScriptedSugorokuServer>();
  std::shared_ptr<cSugorokuContext> context;
  std::shared_ptr<cSugorokuGame> game;
  std::vector<SgKind> kinds;
  std::vector<int> remainAt;
  std::vector<std::vector<int>> routes;
  std::optional<int> evaluation = 3;
  std::optional<int> branchChoice = 0;
  // None matches no event, so holding and pausing are off until a test picks a kind.
  SgKind holdKind = SgKind::None;
  SgKind pauseAt = SgKind::None;
  std::shared_ptr<cSugorokuGameEvent> held;
  // Starts at a count no test expects, so a branch event that never came cannot pass for one with
  // zero rewards.
  std::size_t rewardsAtBranch = 99;
};

TEST_F(cSugorokuGameTest, ARollCutShortByAForcedBattleDropsTheRestAndFightsThere) {
  auto specs = Line(10);
  specs[3].kind = KindOf(eSugorokuAbilityType::ForceBattle);
  specs[3].values = {512};
  Play(specs, 0, 4);
  // The roll is 6 but the waypoints end on cell 4, three steps from the start, so 6 - 3 = 3 steps
  // are left when the forced battle stops the piece.
  server->turns.push_back(TurnAnswerOf(GameTestTurn("WAIT_ARRIVAL_OR_BATTLE", 6, {1, 2, 3, 4}), 3));
  server->battles.push_back(BattleAnswerOf(GameTestTurn("WAIT_ARRIVAL", 6, {1, 2, 3, 4}), 3));
  game->Start(std::nullopt);
  ASSERT_TRUE(game->IsWaitCommand());
  game->LotteryDice(true);
  const std::vector<SgKind> expected = {SgKind::Start,     SgKind::LotteryDice, SgKind::DecisionDice,   SgKind::MoveRoute,
                                        SgKind::ForceStop, SgKind::MoveEnd,     SgKind::CellEventStart, SgKind::Battle,
                                        SgKind::BattleEnd, SgKind::TurnEnd};
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(routes.front(), (std::vector<int>{1, 2, 3}));
  // Position 4 in the expected list is ForceStop and position 5 is MoveEnd, so the remaining steps
  // are dropped between these two events.
  EXPECT_EQ(remainAt[4], 3) << "three steps were left at the forced stop";
  EXPECT_EQ(remainAt[5], 0) << "and dropped";
  EXPECT_EQ(context->CurrentCellIndex(), 3);
  EXPECT_EQ(context->DiceCount(), 3);
  // The shown roll stays 6 although only three steps were walked.
  EXPECT_EQ(context->LastDiceNumber(), 6);
  EXPECT_EQ(server->evaluations, (std::vector<int>{3}));
  EXPECT_EQ(context->BattleWinCount(), 1);
  EXPECT_EQ(server->calls, (std::vector<std::string>{"turn:", "battle", "turnEnd"}))
      << "the turn ends with the server after the arrival";
  EXPECT_TRUE(game->IsWaitCommand());
}

TEST_F(cSugorokuGameTest, ResumingBeforeABranchPutsThePieceThereAndAsksAtOnce) {
  // 1 -> 2 -> 3 (4 or 6); 4 -> 5; 6 -> 7 -> 8.
  std::vector<CellSpec> specs(8);
  specs[0].connections = {2};
  specs[1].connections = {3};
  specs[2].connections = {4, 6};
  specs[3].connections = {5};
  specs[5].connections = {7};
  specs[6].connections = {8};
  Play(specs, 0, 2);
  // The piece has used two of its five steps to reach cell 3, where the path splits; the turn's
  // steps are counted from 10.
  auto turn = GameTestTurn("WAIT_BRANCH", 5, {1, 2, 3}, 10);
  // The reward names cell 3 and 12, which is the start step 10 plus waypoint index 2, so it
  // belongs to the cell where the branch is asked.
  turn.rewards_in_turn =
      std::vector<pav::api::SugorokuCellReward>{{1, 3, 12, std::vector<pav::api::ResourceOrder>{{"item.coin", 5}}}};
  auto apiContext = GameTestContext(turn, 2);
  context->SetCurrentCellIndex(2);
  // Booked in advance to stand for what the piece had already collected; without it the zero count
  // at the branch would prove nothing.
  context->Inventory().AddReward(std::vector<pav::api::ResourceOrder>{{"item.coin", 5}});
  // The answer repeats the walked cells and continues them: the three remaining steps lead over 6
  // and 7 to 8.
  server->branches.push_back(TurnAnswerOf(GameTestTurn("WAIT_ARRIVAL", 5, {1, 2, 3, 6, 7, 8}, 10), 2));
  branchChoice = 1;
  game->Start(apiContext);
  ASSERT_GE(kinds.size(), 2u);
  EXPECT_EQ(kinds[0], SgKind::Start);
  EXPECT_EQ(kinds[1], SgKind::SelectBranch) << "no walk before the choice";
  EXPECT_EQ(remainAt[1], 3) << "dice_roll - idx";
  EXPECT_EQ(rewardsAtBranch, 0u) << "the branch waypoint's rewards are taken out to be shown again";
  // Choice 1 is the second connection of cell 3, so the server is sent cell number 6. The flag is
  // true because the turn carried no prepared continuation.
  EXPECT_EQ(server->branchCalls, (std::vector<std::pair<int, bool>>{{6, true}}));
  ASSERT_EQ(routes.size(), 1u);
  EXPECT_EQ(routes[0], (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(context->CurrentCellIndex(), 7);
  EXPECT_EQ(kinds.back(), SgKind::TurnEnd);
}

TEST_F(cSugorokuGameTest, APreparedBranchTakesItsTurnAndCollectsTheAnswerAfterTheWalk) {
  std::vector<CellSpec> specs(5);
  specs[0].connections = {2, 4};
  specs[1].connections = {3};
  specs[3].connections = {5};
  Play(specs, 0, 3);
  auto turn = GameTestTurn("WAIT_BRANCH", 2, {1}, 0);
  const auto prepared = GameTestTurn("WAIT_ARRIVAL", 2, {1, 4, 5}, 0);
  // The continuation for cell 4 travels as JSON text inside the turn answer, so the game knows the
  // walk 1, 4, 5 as soon as that branch is chosen. The server is still told about the choice.
  turn.branches = std::vector<pav::api::BrancheSugorokuTurnContext>{{4, engine::json::ToText(prepared)}};
  server->turns.push_back(TurnAnswerOf(turn, 2));
  server->branches.push_back(TurnAnswerOf(prepared, 2));
  branchChoice = 1;
  game->Start(std::nullopt);
  game->LotteryDice(true);
  EXPECT_EQ(server->branchCalls, (std::vector<std::pair<int, bool>>{{4, false}})) << "no cover for a prepared branch";
  ASSERT_EQ(routes.size(), 1u) << "the walk from the branch cell itself is empty";
  // Waypoints 4 and 5 as indexes; the branch cell itself is not walked again.
  EXPECT_EQ(routes[0], (std::vector<int>{3, 4}));
  EXPECT_EQ(context->CurrentCellIndex(), 4);
}

TEST_F(cSugorokuGameTest, TheLastDieEndsTheGameBeforeAnyTurnEnd) {
  Play(Line(6), 0, 1);
  // The answer leaves 0 dice, so the arrival leads to the result and not to another wait for a
  // command.
  server->turns.push_back(TurnAnswerOf(GameTestTurn("WAIT_ARRIVAL", 2, {1, 2, 3}), 0));
  game->Start(std::nullopt);
  game->LotteryDice(true);
  EXPECT_EQ(kinds.back(), SgKind::Result);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), SgKind::TurnEnd), 0);
  EXPECT_EQ(game->Phase(), eSugorokuPhase::Result);
  EXPECT_EQ(server->calls.back(), "end");
}

TEST_F(cSugorokuGameTest, ALostOrDeclinedBattleEndsTheGameOnlyWhenForcedOrTheBoss) {
  struct Case {
    eSugorokuAbilityType ability;
    // Empty stands for a declined battle, 0 for one that was fought and lost.
    std::optional<int> evaluation;
    bool ends;
    // The evaluations the server must have received: a fought battle is reported even when lost, a
    // declined one is not reported.
    std::vector<int> reported;
  };
  const Case cases[] = {
      {eSugorokuAbilityType::Goal, 0, true, {0}},
      {eSugorokuAbilityType::Goal, std::nullopt, true, {}},
      {eSugorokuAbilityType::ForceBattle, 0, true, {0}},
      {eSugorokuAbilityType::Battle, 0, false, {0}},
      {eSugorokuAbilityType::Battle, std::nullopt, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ability));
    auto specs = Line(4);
    specs[2].kind = KindOf(c.ability);
    specs[2].values = {300};
    // Recorded calls pile up, and a declined case leaves its battle answer unused in the queue, so
    // each case gets its own server.
    server = std::make_shared<ScriptedSugorokuServer>();
    kinds.clear();
    evaluation = c.evaluation;
    Play(specs, 0, 5);
    server->turns.push_back(TurnAnswerOf(GameTestTurn("WAIT_ARRIVAL_OR_BATTLE", 2, {1, 2, 3}), 4));
    server->battles.push_back(BattleAnswerOf(GameTestTurn("READY", 0, {3}), 4));
    game->Start(std::nullopt);
    game->LotteryDice(true);
    EXPECT_EQ(server->evaluations, c.reported);
    // Compares two booleans, so it also fails when an ordinary battle ends the game by mistake.
    EXPECT_EQ(game->Phase() == eSugorokuPhase::Result, c.ends);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), SgKind::BattleEnd), 1);
    EXPECT_EQ(context->BattleWinCount(), 0);
    // TearDown sees only the last game, so each case disposes of its own before the next Play
    // replaces it.
    game->Dispose();
  }
}

TEST_F(cSugorokuGameTest, AResumedOrdinaryLossSendsNothingAndAWinBooksTheCellsRewards) {
  auto specs = Line(4);
  specs[1].kind = KindOf(eSugorokuAbilityType::Battle);
  specs[1].values = {44};
  Play(specs, 1, 3);
  // Takes the place of Start on a game that has not begun. The ordinary loss arrives without a
  // battle response, and the flow still closes the turn.
  game->ResumeFromBattleResult(0, false, nullptr, std::nullopt, GameTestTurn("WAIT_BATTLE", 1, {1, 2}));
  EXPECT_TRUE(server->evaluations.empty());
  EXPECT_EQ(kinds, (std::vector<SgKind>{SgKind::BattleEnd, SgKind::TurnEnd})) << "no Start after a battle";

  server = std::make_shared<ScriptedSugorokuServer>();
  kinds.clear();
  Play(specs, 1, 3);
  // Puts a unit in the deck so that the win has someone to list as already sent out.
  context->DeckData()->SetSlot(0, 700);
  auto won = GameTestTurn("READY", 0, {2});
  won.inv_items_in_turn =
      std::vector<pav::api::SugorokuCellInvItem>{{1, 2, 1, std::vector<pav::api::SugorokuInvItem>{{"dice", 2}}}};
  auto answer = BattleAnswerOf(won, 5);
  // The response is handed in directly and the scripted queue is empty, so a second report to the
  // server would fail as well as show up in the evaluations.
  game->ResumeFromBattleResult(3, false, answer, std::nullopt, std::nullopt);
  EXPECT_TRUE(server->evaluations.empty()) << "the battle scene already reported it";
  // The answer's count is the total: the 2 dice among the turn's items are not added to it again,
  // which would give 7.
  EXPECT_EQ(context->DiceCount(), 5);
  EXPECT_EQ(context->AlreadySortieUnitInvIdList(), (std::vector<int>{700}));
  EXPECT_EQ(context->BattleWinCount(), 1);

  server = std::make_shared<ScriptedSugorokuServer>();
  kinds.clear();
  // A plain line has no battle on index 1, so there is nothing to resume.
  Play(Line(3), 1, 3);
  game->ResumeFromBattleResult(3, false, nullptr, std::nullopt, std::nullopt);
  EXPECT_TRUE(kinds.empty());
  EXPECT_FALSE(game->IsStarted()) << "not a battle cell: the engine stays unstarted";
  EXPECT_TRUE(world.HasLog("バトルからの復帰ではありません。"));
}

TEST_F(cSugorokuGameTest, AFailedRollGivesTheControlsBackAndGuardsKeepCommandsApart) {
  Play(Line(6), 0, 3);
  // Both commands are issued while the phase is still None and must be dropped without an event.
  game->Move();
  game->LotteryDice(false);
  EXPECT_TRUE(kinds.empty()) << "nothing before the start";
  game->Start(std::nullopt);
  // The game now waits for a command, but no roll has given it any steps.
  game->Move();
  EXPECT_TRUE(server->calls.empty()) << "no steps to walk";
  server->failNextTurn = true;
  game->LotteryDice(false);
  EXPECT_TRUE(game->IsWaitCommand()) << "the dice button works again";
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "a turn flow failed"));
  server->turns.push_back(TurnAnswerOf(GameTestTurn("WAIT_ARRIVAL", 1, {1, 2}), 2));
  context->AddPossItemData(eSugorokuItemType::FixDice_1, 1);
  context->SetUseItemType(eSugorokuItemType::FixDice_1);
  // With false the flow stops after the roll and keeps its step, and the later Move call walks it.
  game->LotteryDice(false);
  EXPECT_EQ(server->calls.back(), "turn:fix_dice_1");
  // The chosen item is cleared once the roll has used it, so the next roll does not send it again.
  EXPECT_EQ(context->UseItemType(), eSugorokuItemType::None);
  EXPECT_EQ(context->RemainMoveCount(), 1);
  game->Move();
  EXPECT_EQ(context->CurrentCellIndex(), 1);
}

TEST_F(cSugorokuGameTest, APauseHoldsTheNextEventButNotTheResult) {
  Play(Line(6), 0, 1);
  // With 0 dice left the walk is followed by the result, which shows that the held flow ran on to
  // its end after the pause.
  server->turns.push_back(TurnAnswerOf(GameTestTurn("WAIT_ARRIVAL", 2, {1, 2, 3}), 0));
  pauseAt = SgKind::MoveRoute;
  game->Start(std::nullopt);
  game->LotteryDice(true);
  EXPECT_EQ(kinds.back(), SgKind::MoveRoute);
  // Gives the paused flow several chances to go on, none of which it may take.
  world.Step(5);
  EXPECT_EQ(kinds.back(), SgKind::MoveRoute) << "held while paused";
  // Switched off so that the handler does not pause the game again.
  pauseAt = SgKind::None;
  context->SetPause(false);
  world.Step(2);
  EXPECT_EQ(kinds.back(), SgKind::Result);

  // The Result event comes while paused.
  server = std::make_shared<ScriptedSugorokuServer>();
  kinds.clear();
  Play(Line(3), 0, 1);
  game->Start(std::nullopt);
  context->SetPause(true);
  // The world is not stepped afterwards, so the Result event has to be offered within this call in
  // spite of the pause.
  game->Retire();
  EXPECT_EQ(kinds.back(), SgKind::Result);
}

TEST_F(cSugorokuGameTest, RetireEndsAWaitingFlowAndCountsOnce) {
  std::vector<CellSpec> specs(4);
  specs[0].connections = {2, 3};
  Play(specs, 0, 3);
  server->turns.push_back(TurnAnswerOf(GameTestTurn("WAIT_BRANCH", 2, {1}), 2));
  // Leaves the question open, so the game is retired while a flow is waiting for an answer.
  holdKind = SgKind::SelectBranch;
  game->Start(std::nullopt);
  game->LotteryDice(true);
  ASSERT_NE(held, nullptr);
  game->Retire();
  // The repeated request must not send a second end to the server.
  game->Retire();
  EXPECT_EQ(std::count(server->calls.begin(), server->calls.end(), "end"), 1);
  EXPECT_EQ(kinds.back(), SgKind::Result);
  EXPECT_TRUE(held->Task().IsCanceled()) << "the waiting branch flow ended with the game";
  // Imitates a scene that answers too late: the event is already abandoned, so Resolve changes
  // nothing and no branch request is sent.
  static_cast<cSugorokuSelectBranchEvent&>(*held).ResultIndex = 0;
  held->Resolve();
  EXPECT_TRUE(server->branchCalls.empty());
}

TEST_F(cSugorokuGameTest, WithoutAHandlerABattleIsNeverWonAndTheWalkIsTheServers) {
  auto specs = Line(5);
  specs[2].kind = KindOf(eSugorokuAbilityType::Battle);
  specs[2].values = {9};
  Play(specs, 0, 3);
  // With no handler the game has to resolve its events by itself, and an ordinary battle then
  // counts as not fought.
  game->SetEventFunc(nullptr);
  server->turns.push_back(TurnAnswerOf(GameTestTurn("WAIT_ARRIVAL_OR_BATTLE", 2, {1, 2, 3}), 2));
  game->Start(std::nullopt);
  game->LotteryDice(true);
  EXPECT_TRUE(server->evaluations.empty()) << "not fought";
  EXPECT_EQ(context->BattleWinCount(), 0);
  EXPECT_EQ(context->CurrentCellIndex(), 2) << "the walk follows the server's roll whatever face was shown";
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "resolved as not fought"));
  EXPECT_TRUE(game->IsWaitCommand());
}

TEST_F(cSugorokuGameTest, CellAbilitiesChangeDiceGiveRewardsAndWalk) {
  // 1 -> 2 (+2 dice) -> 3 (-5 dice) -> 4 (lottery) -> 5 (forward 2) -> 6 -> 7
  auto specs = Line(7);
  specs[1].kind = KindOf(eSugorokuAbilityType::DicePlus);
  specs[1].values = {2};
  specs[2].kind = KindOf(eSugorokuAbilityType::DiceMinus);
  specs[2].values = {5};
  specs[3].kind = KindOf(eSugorokuAbilityType::LotteryItem);
  specs[4].kind = KindOf(eSugorokuAbilityType::MoveForward);
  specs[4].values = {2};
  specs[6].flags = 1;
  Play(specs, 0, 5);
  server->turns.push_back(TurnAnswerOf(GameTestTurn("WAIT_ARRIVAL", 1, {1, 2}), 4));
  game->Start(std::nullopt);
  game->LotteryDice(true);
  EXPECT_EQ(context->DiceCount(), 6) << "5 - 1 + 2";

  // The answer's 5 replaces the 6 dice held so far, one being spent on the roll, and the cell then
  // takes 5 away.
  server->turns.push_back(TurnAnswerOf(GameTestTurn("WAIT_ARRIVAL", 1, {2, 3}), 5));
  game->LotteryDice(true);
  EXPECT_EQ(context->DiceCount(), 0) << "5 - 5, never below 0";
  EXPECT_EQ(kinds.back(), SgKind::Result);

  server = std::make_shared<ScriptedSugorokuServer>();
  Play(specs, 2, 5);
  // The piece goes from cell 3 to cell 4. The reward's 7 is the start step 6 plus waypoint index
  // 1, which ties it to the arrival.
  auto lottery = GameTestTurn("WAIT_ARRIVAL", 1, {3, 4}, 6);
  lottery.rewards_in_turn =
      std::vector<pav::api::SugorokuCellReward>{{1, 4, 7, std::vector<pav::api::ResourceOrder>{{"item.gem", 3}}}};
  server->turns.push_back(TurnAnswerOf(lottery, 4));
  std::shared_ptr<cSugorokuInventory> shown;
  // Replaces the handler installed by Play, so kinds and routes are not recorded in this part.
  game->SetEventFunc([&](const std::shared_ptr<cSugorokuGameEvent>& event) {
    if (auto* reward = dynamic_cast<cSugorokuGetRewardEvent*>(event.get())) shown = reward->RewardInventory;
    return event->Resolve();
  });
  game->Start(std::nullopt);
  game->LotteryDice(true);
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->Rewards().size(), 1u);
  EXPECT_EQ(shown->Rewards()[0]->Count, 3);

  server = std::make_shared<ScriptedSugorokuServer>();
  routes.clear();
  // The earlier runs left their events here, which would spoil the TurnEnd count below.
  kinds.clear();
  Play(specs, 3, 5);
  // The roll is 1, yet the waypoints also hold the two cells of the forward ability: the first
  // route uses one step to cell 5, the second goes on to 6 and 7.
  server->turns.push_back(TurnAnswerOf(GameTestTurn("WAIT_ARRIVAL", 1, {4, 5, 6, 7}), 4));
  game->Start(std::nullopt);
  game->LotteryDice(true);
  EXPECT_EQ(routes, (std::vector<std::vector<int>>{{4}, {5, 6}}));
  EXPECT_EQ(context->CurrentCellIndex(), 6);
  EXPECT_EQ(context->LoopCount(), 0) << "one loop point passed from -1";
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), SgKind::TurnEnd), 1) << "the ability walk has no turn end of its own";
}

}  // namespace
