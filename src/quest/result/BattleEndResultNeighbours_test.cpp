/*
 * Ends battles through the real BattleEndReport and checks what reaches the server, the result
 * pages and the neighbours behind the class under test. AnsweringServer answers inside the request
 * itself, so the flow runs without waiting until a page is shown. NotingPages then holds it there
 * until EndPage releases it, which lets a test look at the state between two pages. The later
 * tests call MakeResultData and OpenReplayResult directly, without a battle.
 */
#include "quest/result/BattleEndResultNeighbours.h"

#include <gtest/gtest.h>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/end/standins/BattleEndNeighboursStandIn.h"
#include "battle/stage/replay/GameRecorder.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/quest/QuestData.h"
#include "quest/result/ResultTemplateTypes.h"
#include "quest/result/WindowPageResult.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Answers every battle-end request at once.
class AnsweringServer : public IBattleEndServer {
 public:
  void FinishQuest(const std::string&, const std::string& result, int, int, const std::vector<int>&,
                   OnAnswer<ServerData::FinishQuestResponseData> done) override {
    // Just the finish and upload requests are noted, so the expected request lists name no others.
    log.push_back("finish " + result);
    done(std::make_shared<ServerData::FinishQuestResponseData>());
  }
  void EndSugorokuIngameBattle(const std::string&, int, const std::vector<int>&,
                               OnAnswer<ServerData::EndSugorokuIngameBattleResponseData> done) override {
    done(std::make_shared<ServerData::EndSugorokuIngameBattleResponseData>());
  }
  void PutBattleLog(int, const std::string&, int, int, int, const std::string&, const std::string&,
                    OnAnswer<ServerData::PutBattleLogResponseData> done) override {
    log.push_back("upload");
    auto answer = std::make_shared<ServerData::PutBattleLogResponseData>();
    // This name has to come back as the result data's BattleLogFileName, which shows that the page
    // waited for the upload's answer.
    answer->logFileName = "log-9";
    done(answer);
  }
  void ReceiveEveryoneKillEventData(const std::string&, int, OnAnswer<ServerData::SubdueRaidResponseData> done) override {
    done(std::make_shared<ServerData::SubdueRaidResponseData>());
  }
  void ConfirmGrowChara(int, OnAnswer<ServerData::ConfirmGrowCharaResponseData> done) override {
    done(std::make_shared<ServerData::ConfirmGrowCharaResponseData>());
  }
  void UpdateTeam(const DeckData&, std::function<void()> done) override { done(); }

  Log log;
};

// The stand-in of the other neighbours, noting the way home.
class HomeNoting : public BattleEndNeighboursStandIn {
 public:
  // An entry from here would mean that OpenResult had been forwarded instead of being handled by
  // the class under test.
  void OpenResult(const BattleResultRecord&, std::optional<eMessage>) override { log.push_back("stand-in result"); }
  void MoveHomeScene() override { log.push_back("home"); }
  Log log;
};

// Notes the pages shown and keeps the end of the last one.
class NotingPages : public IResultPages {
 public:
  void ShowVictory(const std::shared_ptr<cResultData>& data, std::function<void()> finish) override {
    // The victory page takes no popup message, so its note never has a number after it.
    Note("victory", data, std::nullopt, std::move(finish));
  }
  void ShowTargetCount(const std::shared_ptr<cResultData>& data, PopupMessage m, std::function<void()> finish) override {
    Note("kill", data, m, std::move(finish));
  }
  void ShowSummary(const std::shared_ptr<cResultData>& data, PopupMessage m, std::function<void()> close) override {
    Note("summary", data, m, std::move(close));
  }
  void ShowDefeat(const std::shared_ptr<cResultData>& data, PopupMessage m, std::function<void()> finish) override {
    Note("defeat", data, m, std::move(finish));
  }
  void EndPage() {
    // The callback is taken out and the member emptied before the call, because ending one page
    // may show the next, and Note then stores a new callback in the same member. Clearing it after
    // the call would lose that one. The explicit nullptr is needed since a moved-from
    // std::function has an unspecified state.
    std::function<void()> end = std::move(next);
    next = nullptr;
    if (end) end();
  }
  Log shown;
  std::shared_ptr<cResultData> last;
  std::function<void()> next;

 private:
  void Note(const std::string& page, const std::shared_ptr<cResultData>& data, PopupMessage m, std::function<void()> end) {
    // A popup message is added as its number, so a page shown with an unexpected message fails the
    // comparison with the plain page name.
    shown.push_back(page + (m ? " with " + std::to_string(static_cast<int>(*m)) : ""));
    last = data;
    next = std::move(end);
  }
};

class BattleEndResultNeighboursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Property p;
    p.m_propertyInt = {{ExtraDefine::Int::Game_BattleLog_MaxSize, 100000}};
    // The property table has to be in the source before the preload, and the preload done before
    // ExtraDefineManager is initialised.
    w.source->AddTable("property_sheet.asset", p);
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
    ExtraDefineManager::Instance()->Init();
    // The result flow looks its pages up through the locator, so this binding puts the noting
    // pages in place of real ones.
    ServiceLocator::Bind<IResultPages>(pages);
    // The result screen's template, in stock: the screen opens within the report's call.
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    RegisterResultTemplateTypes();
    ASSERT_NE(cPageTemplateLoader::Preload(WindowPageResult::BasePrefabPath), nullptr);
  }
  void TearDown() override {
    // Both are shared instances that outlive the fixture, so a running recording or a leftover
    // game would carry over into the next test.
    GameRecorder::Instance()->Stop();
    GameSystem::Instance()->Clear();
  }
  static std::shared_ptr<const QuestData> Quest(bool endless) {
    auto row = std::make_shared<cQuestData>();
    row->id = 5;
    row->isEndless = endless;
    auto quest = std::make_shared<QuestData>(row, nullptr);
    // The endless quest alone gets a kill target; 40 is the value looked for later in the result
    // data.
    quest->SetTargetMaxkillCount(endless ? 40 : 0);
    return quest;
  }
  // Ends a live battle of the quest with the phase through the real report.
  void Finish(std::shared_ptr<const QuestData> quest, eGamePhase phase) {
    GameRecorder::Instance()->Setup(5, 0, 1, 0, {});
    GameRecorder::Instance()->Start();
    BattleEndReport::Battle battle;
    battle.txid = "tx-1";
    battle.questId = 5;
    battle.quest = std::move(quest);
    // Phase changes go into the same log as the way home, so one list shows both and their order.
    battle.changePhase = [this](eGamePhase p) { other->log.push_back("phase " + std::to_string(static_cast<int>(p))); };
    // The report is kept in a member because the flow goes on after this function returns, when
    // the test ends the pages one by one.
    report = std::make_unique<BattleEndReport>(battle, server, neighbours);
    report->FinishServerFunc(phase);
  }

  masterdata_test::MasterDataWorld w;
  AnsweringServer server;
  std::shared_ptr<HomeNoting> other = std::make_shared<HomeNoting>();
  // Members are initialised in the order declared, so the neighbours behind it must come before
  // this one.
  BattleEndResultNeighbours neighbours{other};
  std::shared_ptr<NotingPages> pages = std::make_shared<NotingPages>();
  // Declared last and so destroyed first, while the server and the neighbours it was given still
  // exist.
  std::unique_ptr<BattleEndReport> report;
};

TEST_F(BattleEndResultNeighboursTest, AFinishedBattleReachesTheResultPagesAndLeavesHomeAfterThem) {
  struct Case {
    bool endless;
    eGamePhase phase;
    // The pages in the order shown; the length also tells how many times EndPage is called before
    // home is expected.
    Log pages;
    Log requests;
    std::string logFile;
  };
  const Case cases[] = {
      {false, eGamePhase::Victory, {"victory", "summary"}, {"finish COMPLETE", "upload"}, "log-9"},
      {false, eGamePhase::Defeat, {"defeat"}, {"finish FAILURE", "upload"}, "log-9"},
      {true, eGamePhase::Victory, {"kill"}, {"finish COMPLETE"}, ""},  // endless battles upload no log
  };
  for (const Case& c : cases) {
    // The phase alone would not tell the two victory rows apart, so the endless flag is added as
    // the last digit.
    SCOPED_TRACE(static_cast<int>(c.phase) * 10 + c.endless);
    // One fixture serves all the cases, so the logs of the previous battle are emptied first.
    pages->shown.clear();
    other->log.clear();
    server.log.clear();
    Finish(Quest(c.endless), c.phase);
    EXPECT_EQ(server.log, c.requests);
    // The first page is already up when Finish returns, as each server answer came within its
    // request.
    ASSERT_NE(pages->last, nullptr);
    EXPECT_EQ(pages->last->BattleLogFileName, c.logFile);
    EXPECT_EQ(pages->last->IsEndress, c.endless);
    if (c.endless) {
      EXPECT_EQ(pages->last->TargetMaxKillCount, 40);
    }
    EXPECT_EQ(other->log, Log{"phase 5"});  // the stand-in's result page is never asked for
    for (size_t i = 0; i < c.pages.size(); ++i) {
      // Home is looked for before each page is ended and once more after the last. A plain victory
      // thus checks for none with the victory page up, none with the summary up, and exactly one
      // at the end.
      EXPECT_EQ(std::count(other->log.begin(), other->log.end(), "home"), 0);
      pages->EndPage();
    }
    EXPECT_EQ(pages->shown, c.pages);
    EXPECT_EQ(std::count(other->log.begin(), other->log.end(), "home"), 1);
  }
}

TEST_F(BattleEndResultNeighboursTest, TheRecordCarriesItsKindsAnswerAndMessagesOver) {
  BattleResultRecord record;
  // Defeat together with the sugoroku flag must come out as the separate call type DefeatSugoroku.
  record.callType = eResultPagePrefabData::Defeat;
  record.isSugoroku = true;
  record.retireConfirmMessage = eMessage::BATTLE_LOG_SIZE_OVER;
  // Stored through the std::any, the answer must still be recognised by its type when
  // GrowthConfirmation looks for it.
  record.additional = std::make_shared<ServerData::ConfirmGrowCharaResponseData>();
  record.trainingRank = 3;
  record.level = 12;
  int finished = 0;
  record.onFinish = [&finished] { ++finished; };
  const std::shared_ptr<cResultData> data = BattleEndResultNeighbours::MakeResultData(record);
  EXPECT_EQ(data->CallType, cResultData::DefeatSugoroku);
  EXPECT_TRUE(data->IsSugoroku);
  EXPECT_EQ(data->RetireConfirmMessage, eMessage::BATTLE_LOG_SIZE_OVER);
  EXPECT_NE(cResultData::GrowthConfirmation(*data), nullptr);
  EXPECT_TRUE(data->IsTrainingEvent);
  EXPECT_EQ(data->TrainingEventRank, 3);
  EXPECT_EQ(data->BeforeLevel, 12);
  // The record names no log file, and the conversion turns that into an empty string.
  EXPECT_TRUE(data->BattleLogFileName.empty());
  data->FinishCallback();
  EXPECT_EQ(finished, 1);

  // The fresh record's null answer must leave the std::any empty, not holding a null pointer.
  record = BattleResultRecord{};  // no answer at all: an empty additional answer, no growth
  EXPECT_FALSE(BattleEndResultNeighbours::MakeResultData(record)->AdditionalData.has_value());
}

TEST_F(BattleEndResultNeighboursTest, AReplayWithoutItsQuestIsLeftAtOnceWithAnError) {
  int closed = 0;
  // The victory flag plays no part here, since the missing quest is dealt with first. The counter
  // also proves that onClose runs once and not twice.
  neighbours.OpenReplayResult(nullptr, true, [&closed] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "the replay has no quest"));
}

}  // namespace
