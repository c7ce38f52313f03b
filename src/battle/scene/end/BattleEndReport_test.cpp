#include "battle/scene/end/BattleEndReport.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"

#include <functional>
#include <string>
#include <vector>

#include "account/units/decks/DeckData.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/entry/ISugorokuScene.h"
#include "battle/stage/replay/GameRecorder.h"
#include "boardgame/core/SugorokuBoardTestSupport.h"
#include "boardgame/scene/SugorokuScene.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestData.h"

namespace {

using Log = std::vector<std::string>;

// Notes each request and keeps its answer callback, so a test answers them one at a time.
class RecordingServer : public IBattleEndServer {
 public:
  void FinishQuest(const std::string& txid, const std::string& result, int rating, int ecScore,
                   const std::vector<int>& lootList, OnAnswer<ServerData::FinishQuestResponseData> done) override {
    log.push_back("finish " + txid + " " + result + " " + std::to_string(rating) + " " + std::to_string(ecScore) + " " +
                  std::to_string(lootList.size()));
    // The answer is only queued here, so a test can look at the log before it arrives. The key
    // "team-1" has to turn up again in the later upload entry, which shows that the report carries
    // it from this answer to the next request.
    pending.push_back([done] {
      auto res = std::make_shared<ServerData::FinishQuestResponseData>();
      res->team_log_key = "team-1";
      done(res);
    });
  }
  void EndSugorokuIngameBattle(const std::string& txid, int rating, const std::vector<int>& usedUnits,
                               OnAnswer<ServerData::EndSugorokuIngameBattleResponseData> done) override {
    log.push_back("sugoroku " + txid + " " + std::to_string(rating) + " " + std::to_string(usedUnits.size()));
    // Reads sugorokuAnswer when the request is answered, not when it is sent, and passes on the
    // same pointer. Tests can therefore compare the opened record's additional data and the resume
    // data with it by identity.
    pending.push_back([this, done] { done(sugorokuAnswer); });
  }
  void PutBattleLog(int questId, const std::string& result, int rating, int defeat, int defeatMax,
                    const std::string& logData, const std::string& teamLogKey,
                    OnAnswer<ServerData::PutBattleLogResponseData> done) override {
    log.push_back("upload " + std::to_string(questId) + " " + result + " " + std::to_string(rating) + " " +
                  std::to_string(defeat) + " " + std::to_string(defeatMax) + " " + teamLogKey);
    // Kept apart from the log entry, so expected entries need not spell out the exported
    // recording.
    uploaded = logData;
    pending.push_back([done] {
      auto answer = std::make_shared<ServerData::PutBattleLogResponseData>();
      answer->logFileName = "log-7";
      done(answer);
    });
  }
  void ReceiveEveryoneKillEventData(const std::string& scene, int eventId,
                                    OnAnswer<ServerData::SubdueRaidResponseData> done) override {
    log.push_back("progress " + scene + " " + std::to_string(eventId));
    pending.push_back([done] {
      auto progress = std::make_shared<ServerData::SubdueRaidResponseData>();
      // Differs from the kill counts the tests produce, so a stored 321 can only have come from
      // this answer.
      progress->progress_of_self = 321;
      done(progress);
    });
  }
  void ConfirmGrowChara(int eventId, OnAnswer<ServerData::ConfirmGrowCharaResponseData> done) override {
    log.push_back("growth " + std::to_string(eventId));
    pending.push_back([done] { done(std::make_shared<ServerData::ConfirmGrowCharaResponseData>()); });
  }
  void UpdateTeam(const DeckData&, std::function<void()> done) override {
    log.push_back("team");
    pending.push_back(done);
  }
  // Answers every request in turn, also those the answers send.
  void AnswerAll() {
    while (!pending.empty()) {
      // The callback is copied and removed before it runs, because an answer may send another
      // request. That pushes onto the same vector and can move its elements, so calling the front
      // element in place would risk running a destroyed function. Taking from the front keeps the
      // order of sending.
      auto next = pending.front();
      pending.erase(pending.begin());
      next();
    }
  }

  // A reference to the fixture's log, shared with RecordingNeighbours; the log must outlive both.
  Log& log;
  explicit RecordingServer(Log& shared) : log(shared) {}
  std::vector<std::function<void()>> pending;
  std::string uploaded;
  std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> sugorokuAnswer =
      std::make_shared<ServerData::EndSugorokuIngameBattleResponseData>();
};

// Stands in for the screens and scenes. Calls worth ordering go into the shared log, while the
// start command and the opened record are kept whole for closer checks.
class RecordingNeighbours : public IBattleEndNeighbours {
 public:
  explicit RecordingNeighbours(Log& shared) : log(shared) {}
  void OpenReplayResult(const QuestData*, bool victory, std::function<void()> onClose) override {
    log.push_back(std::string("replay result ") + (victory ? "won" : "lost"));
    // Closes the replay result at once, so whatever the report does on closing happens inside the
    // same FinishServerFunc call.
    onClose();
  }
  void OpenResult(const BattleResultRecord& record, std::optional<eMessage> popupMessage) override {
    // The entry is built from up to three parts: the page type as a number, then the popup message
    // number, then the uploaded log's file name. "result 3 popup 690" has a popup and no file,
    // "result 8 log-7" a file and no popup.
    log.push_back("result " + std::to_string(static_cast<int>(record.callType)) +
                  (popupMessage ? " popup " + std::to_string(static_cast<int>(*popupMessage)) : "") +
                  (record.battleLogFileName ? " " + *record.battleLogFileName : ""));
    // Unlike the replay result, onFinish is not run here. A test calls opened.onFinish() itself
    // when it wants to leave the result.
    opened = record;
  }
  void SendQuestClearEvent(int questId) override { log.push_back("clear " + std::to_string(questId)); }
  void ClearBattleLogCache() override { log.push_back("cache cleared"); }
  void SetBeforeRecomend() override {}
  void SetAfterRecomend() override {}
  int CurrentTutorialStep() const override { return step; }
  bool TutorialMoveNextScene() override { return false; }
  bool HasHomeStartCommand() const override { return command.has_value(); }
  // Overwrites without asking, so a report that replaces a command already set is caught by the
  // test that expects it to stay.
  void SetHomeStartCommand(const BattleEndHomeCommand& c) override { command = c; }
  void MoveHomeScene() override { log.push_back("home"); }
  std::vector<std::string> NextStoryList(const std::string&, const std::string&) override { return {}; }
  void PlayStory(std::vector<std::string>, std::function<void()> onEnd) override { onEnd(); }
  void SetRewardNumberText(const std::string& text) override { log.push_back("reward " + text); }

  Log& log;
  int step = 0;
  std::optional<BattleEndHomeCommand> command;
  BattleResultRecord opened;
};

class BattleEndReportTest : public ::testing::Test {
 protected:
  // A limit large enough for the short recordings made here; tests about the limit call SetMaxSize
  // again with their own value.
  void SetUp() override { SetMaxSize(100000); }
  void TearDown() override {
    // Recording state, kill count and evaluation live in singletons and would otherwise leak into
    // the next test's ratings and uploads.
    GameRecorder::Instance()->Stop();
    GameSystem::Instance()->Clear();
  }
  // A fresh world and master-data load with the given battle-log size limit.
  void SetMaxSize(int bytes) {
    // The old world is destroyed before the new one is built. A plain assignment would construct
    // the new world first and tear the old one down after it.
    w.reset();
    w = std::make_unique<masterdata_test::MasterDataWorld>();
    Property p;
    p.m_propertyInt = {{ExtraDefine::Int::Game_BattleLog_MaxSize, bytes}};
    // The property has to be in the source before the preload below reads it, and Init follows
    // once the load has succeeded. A failed ASSERT leaves only this helper, not the calling test.
    w->source->AddTable("property_sheet.asset", p);
    ASSERT_TRUE(w->Run(w->manager->PreloadBeforeTitle()));
    ExtraDefineManager::Instance()->Init();
  }
  // A quest whose event (chapter 70) has the given type.
  static std::shared_ptr<const QuestData> Quest(int eventType, bool endless = false, int targetMax = 0) {
    cEventDataTable events;
    cEventData event;
    // This id reappears in the log as the event of the progress and growth requests, "progress
    // quest 63" and "growth 63".
    event.id = 63;
    event.chapter = 70;
    event.event_type = eventType;
    events.table.push_back(event);
    EventDataBase::Instance()->SetTables(std::make_shared<cEventDataTable>(events), std::make_shared<cSubStoryDataTable>(),
                                         std::make_shared<cTrainingEventMenuDataTable>());
    auto row = std::make_shared<cQuestData>();
    row->id = 5;
    // With type 0 the quest gets chapter 0, which the single event of chapter 70 does not match,
    // so it is a quest without an event.
    row->chapter = eventType != 0 ? 70 : 0;
    row->isEndless = endless;
    auto quest = std::make_shared<QuestData>(row, nullptr);
    // The target becomes the second number of the kill and endless pairs in the result record.
    quest->SetTargetMaxkillCount(targetMax);
    return quest;
  }
  // A live, non-replay battle with a transaction. Tests change single fields of the returned value
  // before they build the report.
  BattleEndReport::Battle Live(std::shared_ptr<const QuestData> quest) {
    BattleEndReport::Battle battle;
    battle.txid = "tx-1";
    battle.questId = 5;
    battle.quest = std::move(quest);
    // Logs the phase by its number, in sequence with the requests and screens.
    battle.changePhase = [this](eGamePhase phase) { log.push_back("phase " + std::to_string(static_cast<int>(phase))); };
    return battle;
  }
  // Gives the battle a recording to export. Without this call there is nothing to upload, whatever
  // the size limit.
  static void Record() {
    GameRecorder::Instance()->Setup(5, 0, 1, 0, {});
    GameRecorder::Instance()->Start();
  }

  std::unique_ptr<masterdata_test::MasterDataWorld> w;
  Log log;
  RecordingServer server{log};
  RecordingNeighbours neighbours{log};
};

TEST_F(BattleEndReportTest, AReplaySendsNothingAndReturnsToItsLogExceptForADebugReplay) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    log.clear();
    // The first pass leaves a command behind, and the debug pass would otherwise find it and fail
    // its check for none.
    neighbours.command.reset();
    // The name given to the import, "log-3", is what the start command must carry back to the home
    // scene.
    ASSERT_EQ(GameRecorder::Instance()->Import(
                  R"({"version":"18","battleVersion":62,"questId":5,"questMode":0,"seed":1,"tMenuRank":0,"tMenus":[],)"
                  R"("team":{"units":[],"rented":false},"action":[],"possessionUnitDatas":[]})",
                  "log-3"),
              GameRecorder::eImportStatus::Success);
    BattleEndReport::Battle battle = Live(Quest(0));
    battle.isReplay = true;
    battle.isDebugReplay = debug;
    BattleEndReport report(battle, server, neighbours);
    report.FinishServerFunc(eGamePhase::Victory);
    // No phase entry: a replay shows its own result and goes home without changing to the result
    // phase.
    EXPECT_EQ(log, (Log{"replay result won", "home"}));
    EXPECT_TRUE(server.pending.empty());
    if (debug) {
      EXPECT_FALSE(neighbours.command.has_value());
    } else {
      ASSERT_TRUE(neighbours.command.has_value());
      EXPECT_EQ(neighbours.command->kind, BattleEndHomeCommand::Kind::HomeOpenBattleLog);
      EXPECT_EQ(neighbours.command->battleLogFileName, "log-3");
    }
  }
}

TEST_F(BattleEndReportTest, WithoutATransactionNothingIsSentAndNoResultOpens) {
  BattleEndReport::Battle battle = Live(Quest(0));
  battle.txid.clear();
  BattleEndReport report(battle, server, neighbours);
  report.FinishServerFunc(eGamePhase::Defeat);
  // The phase still changes, but with no transaction to report the battle goes straight home.
  EXPECT_EQ(log, (Log{"phase 5", "home"}));
  EXPECT_TRUE(server.pending.empty());
}

TEST_F(BattleEndReportTest, AnEveryonesKillVictoryFinishesUploadsAsksProgressThenClearsTheCache) {
  Record();
  // Chosen above KillCountCap (9999), with a still larger target of 20000, to show which numbers
  // are capped.
  for (int i = 0; i < 12000; ++i) GameSystem::Instance()->AddKillCount();
  GameSystem::Instance()->Evaluate(10);
  // Read back instead of written as a constant, so the test does not depend on how Evaluate rates
  // the battle.
  const int rank = GameSystem::Instance()->GetEvaluation();
  BattleEndReport report(Live(Quest(cEventData::TypeEveryonesKill, false, 20000)), server, neighbours);
  report.FinishServerFunc(eGamePhase::Victory);
  server.AnswerAll();
  const std::string r = std::to_string(rank);
  // The quest-clear event is sent once the finish is answered, ahead of the upload. In the upload
  // entry the defeat count stays 12000 while the maximum of 20000 is cut to 9999; the result
  // record below still gets the uncut pair. The cache is cleared only after the progress answer,
  // just before the result phase.
  EXPECT_EQ(log, (Log{"finish tx-1 COMPLETE " + r + " 12000 0", "clear 5", "upload 5 COMPLETE " + r + " 12000 9999 team-1",
                      "progress quest 63", "cache cleared", "phase 5", "result 8 log-7"}));
  EXPECT_FALSE(server.uploaded.empty());
  EXPECT_EQ(neighbours.opened.killEventData, std::make_pair(12000, 20000));
  EXPECT_EQ(UserData::Instance()->EveryonesKillData.TotalKillCount, 321) << "the confirmed progress is kept";
}

TEST_F(BattleEndReportTest, AnEndlessEveryonesKillQuestCarriesBothItsEndlessAndItsKillCounts) {
  for (int i = 0; i < 30; ++i) GameSystem::Instance()->AddKillCount();
  // Endless and everyone's-kill at once, so neither kind may suppress the other's data. Both pairs
  // take their maximum from the target of 400.
  BattleEndReport report(Live(Quest(cEventData::TypeEveryonesKill, true, 400)), server, neighbours);
  report.FinishServerFunc(eGamePhase::Victory);
  server.AnswerAll();
  ASSERT_TRUE(neighbours.opened.endlessData.has_value());
  EXPECT_EQ(neighbours.opened.endlessData->second, 400);
  EXPECT_EQ(neighbours.opened.killEventData, std::make_pair(30, 400));
  EXPECT_FALSE(neighbours.opened.dungeonAttack);
}

TEST_F(BattleEndReportTest, ALogOfExactlyTheSizeLimitUploadsAndOneByteMoreShowsThePopup) {
  Record();
  const int size = static_cast<int>(GameRecorder::Instance()->Export().size());
  // The limit is inclusive: a log of size bytes passes a limit of size, but not one of size - 1.
  for (const int limit : {size, size - 1}) {
    SCOPED_TRACE(limit);
    log.clear();
    SetMaxSize(limit);  // a fresh world: the recorder starts again
    Record();
    ASSERT_EQ(ExtraDefine::GetDefineData(ExtraDefine::Int::Game_BattleLog_MaxSize), limit);
    // The limit was measured on an earlier recording, so the boundary only holds if the new one
    // exports to the same length.
    ASSERT_EQ(static_cast<int>(GameRecorder::Instance()->Export().size()), size);
    BattleEndReport report(Live(Quest(0)), server, neighbours);
    report.FinishServerFunc(eGamePhase::Defeat);
    server.AnswerAll();
    if (limit == size) {
      // The two -1 values are the defeat count and maximum sent for a quest that is not an
      // everyone's-kill one.
      EXPECT_EQ(log, (Log{"finish tx-1 FAILURE 0 0 0", "upload 5 FAILURE 0 -1 -1 team-1", "cache cleared", "phase 5",
                          "result 3 log-7"}));
    } else {
      // The quest finish is still sent; only the upload and the cache clearing drop out, and the
      // popup takes the place of the file name.
      EXPECT_EQ(log, (Log{"finish tx-1 FAILURE 0 0 0", "phase 5", "result 3 popup 690"}));
    }
  }
}

TEST_F(BattleEndReportTest, ABattleThatWasNeverRecordedUploadsNoEmptyLog) {
  BattleEndReport report(Live(Quest(0)), server, neighbours);
  report.FinishServerFunc(eGamePhase::Defeat);
  server.AnswerAll();
  // No popup either, which sets a missing recording apart from one that is too long.
  EXPECT_EQ(log, (Log{"finish tx-1 FAILURE 0 0 0", "phase 5", "result 3"}));
}

TEST_F(BattleEndReportTest, AnEndlessOrTutorialBattleUploadsNothingAndAsksNoProgress) {
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial);
    log.clear();
    Record();
    // The first pass is endless and not a tutorial, the second the reverse, so each condition has
    // to stop the upload alone. The everyone's-kill type and the running recorder rule out other
    // reasons for the missing requests.
    BattleEndReport::Battle battle = Live(Quest(cEventData::TypeEveryonesKill, !tutorial));
    battle.isTutorialBattle = tutorial;
    BattleEndReport report(battle, server, neighbours);
    report.FinishServerFunc(eGamePhase::Defeat);
    server.AnswerAll();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "phase 5");
    // A search from position 0 matches only at the start, so this accepts any result entry
    // whatever its page type.
    EXPECT_EQ(log[2].rfind("result ", 0), 0u);
  }
}

TEST_F(BattleEndReportTest, ADungeonAttackOverTheLimitConfirmsGrowthAndShowsThePopup) {
  // Must come before Record, because the fresh world makes the recorder start again.
  SetMaxSize(1);
  Record();
  BattleEndReport report(Live(Quest(cEventData::TypeDungeonAttack)), server, neighbours);
  report.FinishServerFunc(eGamePhase::Defeat);
  server.AnswerAll();
  // Growth is confirmed even though the upload is skipped, and the result waits for that answer,
  // which it receives as additional data.
  EXPECT_EQ(log, (Log{"finish tx-1 FAILURE 0 0 0", "growth 63", "phase 5", "result 3 popup 690"}));
  EXPECT_NE(neighbours.opened.additional, nullptr);
}

// The answer's turn rewards: two entries of cell number 2 (one without rewards between them) and
// one of cell 3.
std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> TurnRewards() {
  auto reward = [](int cid, std::optional<std::vector<pav::api::ResourceOrder>> orders) {
    pav::api::SugorokuCellReward r;
    r.cid = cid;
    // May be empty: such an entry adds no items, yet must not stop the search. For cell number 2
    // the entries yield item/a, item/b and, past the empty one, item/d.
    r.rewards = std::move(orders);
    return r;
  };
  pav::api::SugorokuTurnContext turn;
  turn.rewards_in_turn = std::vector<pav::api::SugorokuCellReward>{
      reward(2, std::vector<pav::api::ResourceOrder>{{"item/a", 1}, {"item/b", 2}}),
      reward(3, std::vector<pav::api::ResourceOrder>{{"item/c", 5}}), reward(2, std::nullopt),
      reward(2, std::vector<pav::api::ResourceOrder>{{"item/d", 4}})};
  auto answer = std::make_shared<ServerData::EndSugorokuIngameBattleResponseData>();
  // The context is optional and has to be created before its turn can be set.
  answer->context.emplace();
  answer->context->turn_ctx = turn;
  return answer;
}

TEST_F(BattleEndReportTest, ABoardBattleReportsItsEndShowsTheCellsRewardsAndHandsTheAnswerToTheBoardGame) {
  using namespace sugoroku_test;
  BindCellInfos();
  ServiceLocator::Bind<ISugorokuScene>(std::make_shared<SugorokuBattleReturn>());
  auto context = Board(ForceBattleCell);  // cell number 2
  // Six slots of which two are filled; the request still lists six used units, so empty slots are
  // sent too.
  auto deck = std::make_shared<DeckData>(-1, 6);
  deck->SetSlot(0, 41);
  deck->SetSlot(1, 42);
  context->SetDeckData(deck);
  // The resume data remembers where the board stood. Finishing the result adds the battle's
  // outcome to it, so it has to exist before then.
  SugorokuScene::GetResumeData().emplace(*context, std::nullopt, std::nullopt);
  server.sugorokuAnswer = TurnRewards();
  GameSystem::Instance()->SetMaxEvaluation();
  BattleEndReport::Battle battle = Live(Quest(0));
  battle.sugorokuContext = context;
  BattleEndReport report(battle, server, neighbours);
  report.FinishServerFunc(eGamePhase::Victory);
  // The transaction "sg-1" comes from the board context, not from the battle's own "tx-1", and no
  // quest finish is sent.
  ASSERT_EQ(log, (Log{"sugoroku sg-1 3 6"}));
  server.AnswerAll();
  EXPECT_EQ(log, (Log{"sugoroku sg-1 3 6", "phase 5", "result 2"}));
  ASSERT_NE(neighbours.opened.res, nullptr);
  // The result screens need a quest-finish answer, so the report builds one from the battle's
  // quest id and the cell's rewards.
  EXPECT_EQ(neighbours.opened.res->quest_id, 5);
  ASSERT_TRUE(neighbours.opened.res->clear_rewards.has_value());
  std::vector<std::pair<std::string, int64_t>> shown;
  for (const auto& item : *neighbours.opened.res->clear_rewards) shown.emplace_back(item.rid, item.count);
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int64_t>>{{"item/a", 1}, {"item/b", 2}, {"item/d", 4}}));
  EXPECT_TRUE(neighbours.opened.isSugoroku);
  EXPECT_EQ(neighbours.opened.retireConfirmMessage, eMessage::SUGOROKU_BATTLE_FORCE_BATTLE_RETIRE_CONFIRM);
  EXPECT_EQ(neighbours.opened.additional, server.sugorokuAnswer);
  // Leaving the result writes evaluation and answer into the resume data instead of going home.
  neighbours.opened.onFinish();
  const auto& resume = SugorokuScene::GetResumeData();
  ASSERT_TRUE(resume.has_value());
  EXPECT_EQ(resume->battleEvaluation, 3);
  EXPECT_FALSE(resume->restartBattle);
  EXPECT_EQ(resume->endBattleResponse, server.sugorokuAnswer);
  EXPECT_EQ(resume->cellIndex, ForceBattleCell) << "where the board stood is kept";
  EXPECT_EQ(log.back(), "result 2") << "no way home";
  // TearDown does not clear the cell database, so each board test does it itself.
  SugorokuDataBase::Instance()->Clear();
}

TEST_F(BattleEndReportTest, ABoardGameDefeatStillReportsTheFailureAndReturnsWithEvaluationZero) {
  using namespace sugoroku_test;
  BindCellInfos();
  ServiceLocator::Bind<ISugorokuScene>(std::make_shared<SugorokuBattleReturn>());
  auto context = Board(BattleCell);  // cell number 4: no rewards in the turn
  SugorokuScene::GetResumeData().emplace(*context, std::nullopt, std::nullopt);
  server.sugorokuAnswer = TurnRewards();
  BattleEndReport::Battle battle = Live(Quest(0));
  battle.sugorokuContext = context;
  BattleEndReport report(battle, server, neighbours);
  report.FinishServerFunc(eGamePhase::Defeat);  // rating 0
  ASSERT_EQ(log, (Log{"sugoroku sg-1 0 6"}));
  EXPECT_EQ(neighbours.opened.res, nullptr);  // nothing shown before the answer
  server.AnswerAll();
  EXPECT_EQ(log, (Log{"sugoroku sg-1 0 6", "phase 5", "result 3"}));
  ASSERT_NE(neighbours.opened.res, nullptr);
  ASSERT_TRUE(neighbours.opened.res->clear_rewards.has_value());
  // A cell without rewards gives an empty list, not a missing one.
  EXPECT_TRUE(neighbours.opened.res->clear_rewards->empty());
  EXPECT_EQ(neighbours.opened.retireConfirmMessage, std::nullopt);
  neighbours.opened.onFinish();
  ASSERT_TRUE(SugorokuScene::GetResumeData().has_value());
  // Zero is stored as a real evaluation, so a defeat stays distinct from a battle that has none
  // yet.
  EXPECT_EQ(SugorokuScene::GetResumeData()->battleEvaluation, 0);
  EXPECT_EQ(SugorokuScene::GetResumeData()->endBattleResponse, server.sugorokuAnswer);
  SugorokuDataBase::Instance()->Clear();
}

TEST(BattleEndReportTable, TheBoardGameRetireConfirmationFollowsTheCellAndARandomCellsChoice) {
  using namespace sugoroku_test;
  BindCellInfos();
  struct Case {
    int current;
    int random;
    std::optional<eMessage> message;
  };
  // A random cell is judged by the cell it chose, but only a forced battle counts there: a chosen
  // goal cell gives no message, although standing on the goal does. With -1 no choice has been
  // made, and indexes such as 7 and 9 must give no message rather than fail.
  const Case cases[] = {
      {GoalCell, -1, eMessage::SUGOROKU_BATTLE_BOSS_RETIRE_CONFIRM},
      {ForceBattleCell, -1, eMessage::SUGOROKU_BATTLE_FORCE_BATTLE_RETIRE_CONFIRM},
      {RandomCell, ForceBattleCell, eMessage::SUGOROKU_BATTLE_FORCE_BATTLE_RETIRE_CONFIRM},
      {RandomCell, GoalCell, std::nullopt},
      {RandomCell, -1, std::nullopt},
      {RandomCell, 7, std::nullopt},
      {BattleCell, -1, std::nullopt},
      {UnknownCell, -1, std::nullopt},
      {9, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattleEndReport::GetSugorokuRetireConfirmMessage(*Board(c.current, c.random)), c.message)
        << c.current << " " << c.random;
  }
  SugorokuDataBase::Instance()->Clear();
}

TEST_F(BattleEndReportTest, AStartCommandAlreadySetStaysAndTheQuestPageOpensOtherwise) {
  BattleEndReport report(Live(Quest(0)), server, neighbours);
  report.MoveHomeScene(false, eGamePhase::Defeat);
  ASSERT_TRUE(neighbours.command.has_value());
  EXPECT_EQ(neighbours.command->kind, BattleEndHomeCommand::Kind::Quest);
  EXPECT_EQ(neighbours.command->questId, 5);
  // A value the report would not produce for quest 5, so an overwrite would show.
  neighbours.command->questId = 99;  // another screen's command
  report.MoveHomeScene(false, eGamePhase::Defeat);
  EXPECT_EQ(neighbours.command->questId, 99);
  // This tutorial step outranks a command already set: the one for quest 99 is replaced by the
  // plain home command, equal to a default-built one.
  neighbours.step = BattleEndReport::Trans_Quest4;
  report.MoveHomeScene(false, eGamePhase::Defeat);
  EXPECT_EQ(neighbours.command, BattleEndHomeCommand{});
}

}  // namespace
