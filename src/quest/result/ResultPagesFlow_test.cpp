#include <gtest/gtest.h>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/entry/ISugorokuScene.h"
#include "battle/scene/game/GameScene.h"
#include "boot/jumps/StateCommandKinds.h"
#include "foundation/core/ServiceLocator.h"
#include "home/HomeScene.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/result/ResultTestSupport.h"
#include "quest/result/defeat/WindowPageResultDefeat.h"
#include "quest/result/killcount/WindowEndlessAttackSkipPopup.h"
#include "quest/result/killcount/WindowPageResultTargetCount.h"
#include "quest/result/victory/WindowPageResultVictory.h"

namespace {

using result_test::Record;

// Makes a child object with a director and an empty timeline of the given length. The name goes to
// both the object and the asset, so a test can tell by the object's name which timeline was
// picked. It is put into the JSON as it is, so it must not hold quotes.
engine::Ref<engine::PlayableDirector> Timeline(engine::GameObject& owner, const std::string& name, double seconds) {
  auto d = engine::GameObject::Create(name, owner.transform())->AddComponent<engine::PlayableDirector>();
  d->LoadPlayableAsset(R"({"name": ")" + name + R"(", "duration": )" + std::to_string(seconds) + R"(, "tracks": []})");
  return d;
}

class ResultPagesTest : public ::testing::Test {
 protected:
  // The order matters: the property sheet has to be in the source before the preload reads it, and
  // ExtraDefineManager is initialised from the loaded data. The sheet gives the star help the id
  // that the tutorial test expects.
  void SetUp() override {
    Property sheet;
    sheet.m_propertyString = {{ExtraDefine::String::Game_Tutorial_ResultStarHelpId, "help.stars"}};
    w.source->AddTable("property_sheet.asset", sheet);
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
    ExtraDefineManager::Instance()->Init();
    ServiceLocator::Bind<IResultNeighbours>(neighbours);
  }

  // Sets the battle's star count through its core life.
  static void Stars(int stars) {
    GameSystem& battle = *GameSystem::Instance();
    // Life 100 should evaluate to three stars, 60 to two and 10 to one. The check below catches a
    // changed threshold here, before it looks like a fault of the page.
    battle.SetCoreLife(stars == 3 ? 100 : stars == 2 ? 60 : 10);
    battle.Evaluate(100);
    ASSERT_EQ(battle.GetEvaluation(), stars);
  }

  // A page with one timeline for each star count from 1 to 3, named Star1 to Star3. At 0.2 seconds
  // they are over within the ten steps the tests take.
  engine::Ref<WindowPageResultVictory> VictoryPage() {
    auto page = engine::GameObject::Create("Victory")->AddComponent<WindowPageResultVictory>();
    page->SetDialogs(dialogs);
    for (int rank = 1; rank <= 3; ++rank) {
      page->m_animationAssets.push_back({rank, Timeline(*page->gameObject(), "Star" + std::to_string(rank), 0.2)});
    }
    return page;
  }

  masterdata_test::MasterDataWorld w;
  std::shared_ptr<result_test::RecordingDialogs> dialogs = std::make_shared<result_test::RecordingDialogs>();
  std::shared_ptr<result_test::RecordingNeighbours> neighbours = std::make_shared<result_test::RecordingNeighbours>();
  // Raised by the finish actions given to the pages. It is not reset inside a test, so later
  // expectations are running totals.
  int finished = 0;
};

// Two stars must pick the Star2 timeline, and the hand-over must come after it has played, not
// from Setup.
TEST_F(ResultPagesTest, TheVictoryPlaysTheSetOfItsStarCountThenHandsOverAndGoes) {
  Stars(2);
  auto page = VictoryPage();
  page->Setup(true, [this] { ++finished; });
  ASSERT_NE(page->PlayAnimation(), nullptr);
  EXPECT_EQ(page->PlayAnimation()->gameObject()->name(), "Star2");
  EXPECT_EQ(finished, 0);
  w.world.Step(10);
  EXPECT_EQ(finished, 1);
  // A reference compares equal to null once its object is destroyed, so this shows that the page
  // removed itself.
  EXPECT_EQ(page, nullptr) << "the page destroys itself";

  // No set for the star count: the page ends at once.
  auto bare = engine::GameObject::Create("Bare")->AddComponent<WindowPageResultVictory>();
  // This page has no timelines, so finished goes from 1 to 2 inside Setup, without a step of the
  // world.
  bare->SetDialogs(dialogs);
  bare->Setup(true, [this] { ++finished; });
  EXPECT_EQ(finished, 2);
}

// The help depends on the quest: with the tutorial not yet ended, quest 10000 gets it and quest
// 10001 does not.
TEST_F(ResultPagesTest, TheStarHelpComesOnceInTheTutorialQuestBeforeTheHandOver) {
  Stars(3);
  dialogs->endTutorial = false;
  dialogs->helps["help.stars"] = 1;
  struct Case {
    int questId;
    bool help;
  };
  // Each round hands over once. In the first that happens when the help ends, in the second when
  // the animation does, which makes 2 at the bottom.
  for (const Case& c : {Case{10000, true}, Case{10001, false}}) {
    dialogs->asked.clear();
    GameSystem::Instance()->SetQuestId(c.questId);
    auto page = VictoryPage();
    page->Setup(true, [this] { ++finished; });
    w.world.Step(10);
    if (!c.help) {
      EXPECT_TRUE(dialogs->asked.empty());
      continue;
    }
    // The whole list is compared, so a second help or another dialog would fail here. The cover
    // request has to come before the help.
    EXPECT_EQ(dialogs->asked, (std::vector<std::string>{"cover down", "help help.stars"}));
    EXPECT_EQ(finished, 0) << "the hand-over waits for the help";
    // Ending the help is what releases the page: the cover request comes back and the finish
    // action runs, with no further step of the world.
    EXPECT_TRUE(dialogs->End("help help.stars"));
    EXPECT_EQ(dialogs->asked.back(), "cover up");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(page->IsStarHelpOpened());
  }
  EXPECT_EQ(finished, 2);
}

// An empty reward list adds no lines, so the line area and its sample line are hidden. The skip
// check may then end the page early.
TEST_F(ResultPagesTest, ADungeonVictoryWithOnlyUnitRewardsCutsItsAnimationAtTheCheck) {
  Stars(3);
  auto page = engine::GameObject::Create("Dungeon")->AddComponent<WindowPageDungeonAttackResultVictory>();
  page->SetDialogs(dialogs);
  // Thirty seconds is far longer than the three steps below, so the hand-over can come only from
  // the skip check and not from the end of the timeline.
  page->m_animationAssets.push_back({3, Timeline(*page->gameObject(), "Star3", 30.0)});
  page->m_contentParent = engine::GameObject::Create("Lines", page->transform());
  page->m_originalContent =
      engine::GameObject::Create("Line", page->m_contentParent->transform())->AddComponent<engine::Text>();
  page->Setup(true, [this] { ++finished; });
  page->SetResultRewardText({});
  EXPECT_FALSE(page->IsContentAdd());
  EXPECT_FALSE(page->m_contentParent->activeSelf());
  EXPECT_FALSE(page->m_originalContent->gameObject()->activeSelf());
  w.world.Step(3);
  EXPECT_EQ(finished, 0);
  page->OnSignalCheckSkip();
  EXPECT_EQ(finished, 1);
}

// The first page has no timeline and finishes inside Setup. The second has one, so its Setup
// leaves the count at 1 and the steps bring it to 2.
TEST_F(ResultPagesTest, ATrainingVictoryWithoutAnimationHandsOverAtOnce) {
  auto bare = engine::GameObject::Create("Training")->AddComponent<WindowPageResultTrainingEventVictory>();
  bare->Setup([this] { ++finished; });
  EXPECT_EQ(finished, 1);
  auto played = engine::GameObject::Create("Training2")->AddComponent<WindowPageResultTrainingEventVictory>();
  played->m_animation = Timeline(*played->gameObject(), "Anim", 0.2);
  played->Setup([this] { ++finished; });
  EXPECT_EQ(finished, 1);
  w.world.Step(10);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(played, nullptr);
}

// The board game a board-game battle goes back to.
class RecordingBoardGame : public ISugorokuScene {
 public:
  // Notes a return to the board game as text: evaluation 0 with a restart and no answer becomes
  // "board game 0 restart". The tests compare these strings to tell a retry from a retire.
  void CallFromBattle(int evaluation, bool restart,
                      std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) override {
    asked.push_back("board game " + std::to_string(evaluation) + (restart ? " restart" : "") +
                    (battleResponse != nullptr ? " answer" : ""));
  }
  std::vector<std::string> asked;
};

class DefeatTest : public ResultPagesTest {
 protected:
  // The base set-up runs first, since the defeat pages need its master data and services as well.
  void SetUp() override {
    ResultPagesTest::SetUp();
    ServiceLocator::Bind<ISugorokuScene>(boardGame);
  }
  // The locator outlives the fixture, so the board game is taken out again and later tests do not
  // find this one.
  void TearDown() override { ServiceLocator::Unbind<ISugorokuScene>(); }

  // Dialogs and button objects are in place before Setup, because Setup already shows or hides the
  // buttons and may open the message.
  engine::Ref<WindowPageResultDefeat> Defeat(std::shared_ptr<cResultData> data,
                                             std::optional<eMessage> popup = std::nullopt) {
    auto page = engine::GameObject::Create("Defeat")->AddComponent<WindowPageResultDefeat>();
    page->SetDialogs(dialogs);
    page->m_reinforce = engine::GameObject::Create("Reinforce", page->transform());
    page->m_retry = engine::GameObject::Create("Retry", page->transform());
    page->Setup(std::move(data), popup, [this] { ++finished; });
    return page;
  }

  std::shared_ptr<RecordingBoardGame> boardGame = std::make_shared<RecordingBoardGame>();
};

// Both states are tried, so the buttons are seen to follow the tutorial and not to stay hidden in
// general.
TEST_F(DefeatTest, BeforeTheTutorialsEndNeitherReinforceNorRetryIsOffered) {
  for (bool endTutorial : {false, true}) {
    dialogs->endTutorial = endTutorial;
    auto page = Defeat(Record(eResultPagePrefabData::Defeat, std::make_shared<ServerData::FinishQuestResponseData>()));
    EXPECT_EQ(page->m_reinforce->activeSelf(), endTutorial);
    EXPECT_EQ(page->m_retry->activeSelf(), endTutorial);
  }
  // The battle-log message comes over the page.
  Defeat(Record(eResultPagePrefabData::Defeat, std::make_shared<ServerData::FinishQuestResponseData>()),
         eMessage::BATTLE_LOG_SIZE_OVER);
  // The expected text also fixes the popup order, 1100, at which the message is opened.
  EXPECT_EQ(dialogs->asked.back(),
            "message " + std::to_string(static_cast<int>(eMessage::BATTLE_LOG_SIZE_OVER)) + " at 1100");
}

// SetSugorokuData marks the record as a board-game battle. Its retry goes straight to the board
// game with restart set, and the empty dialog list shows that nothing was asked or started.
TEST_F(DefeatTest, ABoardGameRetryGoesBackToTheBoardGameWithoutAQuestStart) {
  auto data = Record(eResultPagePrefabData::Defeat, std::make_shared<ServerData::FinishQuestResponseData>());
  data->SetSugorokuData();
  auto page = Defeat(data);
  page->OnRetryButton();
  EXPECT_EQ(boardGame->asked, (std::vector<std::string>{"board game 0 restart"}));
  EXPECT_TRUE(dialogs->asked.empty()) << "no retry question and no quest start";
  // The second press must add nothing, or the board game would be called twice for one battle.
  page->OnRetryButton();
  EXPECT_EQ(boardGame->asked.size(), 1u) << "one press only";
}

// The boss record carries a confirmation message, so nothing may happen until the question is
// answered. The plain record has none and retires at once.
TEST_F(DefeatTest, RetireAsksOnlyWhenTheRecordNamesAConfirmation) {
  auto boss = Record(eResultPagePrefabData::Defeat, std::make_shared<ServerData::FinishQuestResponseData>());
  boss->SetSugorokuData();
  boss->SetRetireConfirmMessage(eMessage::SUGOROKU_BATTLE_BOSS_RETIRE_CONFIRM);
  auto asked = Defeat(boss);
  asked->OnRetireButton();
  const std::string question =
      "retire? " + std::to_string(static_cast<int>(eMessage::SUGOROKU_BATTLE_BOSS_RETIRE_CONFIRM)) + " at 50";
  EXPECT_EQ(dialogs->asked.back(), question);
  EXPECT_TRUE(boardGame->asked.empty());
  // Answers the question with yes. The retire returns with evaluation 0 and, unlike a retry,
  // without restart.
  EXPECT_TRUE(dialogs->End(question));
  EXPECT_EQ(boardGame->asked, (std::vector<std::string>{"board game 0"}));

  auto plain = Record(eResultPagePrefabData::Defeat, std::make_shared<ServerData::FinishQuestResponseData>());
  plain->SetSugorokuData();
  Defeat(plain)->OnRetireButton();
  // The board game is shared by both halves of the test, so the second retire brings the total to
  // 2.
  EXPECT_EQ(boardGame->asked.size(), 2u) << "retired without a question";
  EXPECT_EQ(finished, 0) << "a retire does not leave through the finish action";
}

// The retry question comes first in either case. After a yes, a quest in term is started again,
// while one out of term shows a message and leaves when that is confirmed.
TEST_F(DefeatTest, TheRetryOfAQuestOutOfTermLeavesAndOtherwiseStartsTheSameQuest) {
  cQuestData row;
  row.id = 7;
  QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(std::vector<cQuestData>{row}),
                                       std::make_shared<cQuestChapterTable>(), std::make_shared<cQuestTrainingDataTable>(),
                                       std::make_shared<cQuestReleaseConditionDataTable>());
  // The record given to Defeat is not told a quest here. The 7 and the mode 1 in the expected
  // start are these values, and 7 must also match the row above.
  GameScene::GetPlayBattleData().QuestId = 7;
  GameScene::GetPlayBattleData().QuestMode = 1;
  auto page = Defeat(Record(eResultPagePrefabData::Defeat, std::make_shared<ServerData::FinishQuestResponseData>()));
  page->OnRetryButton();
  ASSERT_EQ(dialogs->asked.back(), "retry? at 3000");
  EXPECT_TRUE(dialogs->End("retry? at 3000"));
  // The row sets no term of its own, so the test asks the quest itself and checks the matching
  // branch. One run therefore covers just one of the two outcomes.
  const bool playable = QuestDataBase::Instance()->GetDataFromId(7).IsWithinPlayableTerm();
  if (playable) {
    EXPECT_EQ(dialogs->asked.back(), "start 7 deck 0 mode 1 menu");
    // A restart does not leave through the finish action; only the message of the other branch
    // does.
    EXPECT_EQ(finished, 0);
  } else {
    const std::string ok = "ok " + std::to_string(static_cast<int>(eMessage::TERM_IS_ALREADY_END));
    EXPECT_EQ(dialogs->asked.back(), ok);
    EXPECT_TRUE(dialogs->End(ok));
    EXPECT_EQ(finished, 1);
  }
}

// The button leaves a command for the home scene and then finishes. The cast proves the command's
// kind, and the key names the page to open.
TEST_F(DefeatTest, ReinforceChoosesTheUnitReinforcePageAndLeaves) {
  auto page = Defeat(Record(eResultPagePrefabData::Defeat, std::make_shared<ServerData::FinishQuestResponseData>()));
  page->OnReinforceUnitButton();
  auto cmd = std::dynamic_pointer_cast<UnitStateCmd>(HomeScene::BackHomeData());
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->m_key, UnitStateCmd::Key::Reinforce);
  EXPECT_EQ(cmd->m_data, nullptr);
  EXPECT_EQ(finished, 1);
  // The back key leaves too, and only once.
  auto other = Defeat(Record(eResultPagePrefabData::Defeat, std::make_shared<ServerData::FinishQuestResponseData>()));
  // Both calls report the key as handled, but finished rises only from 1 to 2.
  EXPECT_TRUE(other->GetBackAction()());
  EXPECT_TRUE(other->GetBackAction()());
  EXPECT_EQ(finished, 2);
}

class TargetCountTest : public ResultPagesTest {
 protected:
  // The formula starts hidden, so seeing it later is the work of Setup. Its text is a template for
  // the raw count and the factor. The normal and the record animation have separate timelines, so
  // a record plays longer.
  engine::Ref<WindowPageResultTargetCount> Page() {
    auto page = engine::GameObject::Create("Kills")->AddComponent<WindowPageResultTargetCount>();
    page->SetDialogs(dialogs);
    page->m_killCountText = engine::GameObject::Create("Count", page->transform())->AddComponent<engine::Text>();
    page->m_killCountFormulaText = engine::GameObject::Create("Formula", page->transform())->AddComponent<engine::Text>();
    page->m_killCountFormulaText->SetText("{0} x {1}");
    page->m_killCountFormulaText->gameObject()->SetActive(false);
    page->m_nextButtonRoot = engine::GameObject::Create("Next", page->transform());
    page->m_animation = Timeline(*page->gameObject(), "Result", 0.3);
    page->m_newRecordAnimation = Timeline(*page->gameObject(), "Record", 0.3);
    return page;
  }
};

// Mode 1 shows the kills times three, but the record is decided on the raw count.
TEST_F(TargetCountTest, TheThreeTimesSortieShowsTripleKillsButComparesTheRawCount) {
  struct Case {
    int mode;
    int kills;
    int best;
    std::string shown;
    bool formula;
    bool record;
  };
  // With 120 kills the page shows 360. Against a best of 200 that is no record, although 360 is
  // larger, because 120 is compared; against 100 it is one. In mode 0 an equal count of 120 is no
  // record, while 121 is.
  for (const Case& c : {Case{1, 120, 200, "360", true, false}, Case{1, 120, 100, "360", true, true},
                        Case{0, 120, 120, "120", false, false}, Case{0, 121, 120, "121", false, true}}) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.kills) + "/" + std::to_string(c.best));
    dialogs->asked.clear();
    auto page = Page();
    page->Setup(c.mode, c.kills, c.best, std::nullopt, [this] { ++finished; });
    EXPECT_EQ(page->m_killCountText->text(), c.shown);
    EXPECT_EQ(page->m_killCountFormulaText->gameObject()->activeSelf(), c.formula);
    if (c.formula) {
      EXPECT_EQ(page->m_killCountFormulaText->text(), "120 x 3");
    }
    // The next button stays hidden until the animations are over, which the thirty steps allow for
    // even with a record.
    EXPECT_FALSE(page->m_nextButtonRoot->activeSelf());
    w.world.Step(30);
    // The sound belongs to the record animation, so without a record nothing at all may be asked.
    EXPECT_EQ(dialogs->asked, c.record ? std::vector<std::string>{"se 30401"} : std::vector<std::string>{});
    EXPECT_TRUE(page->m_nextButtonRoot->activeSelf());
    // The page waits for its button and would stay alive, so it is removed, with one step for the
    // removal, before the next case.
    engine::Destroy(page->gameObject());
    w.world.Step(1);
  }
  EXPECT_EQ(finished, 0) << "nothing goes on before the next button";
}

// A template whose formula text has a stray brace still shows, as it stands, and the page goes on.
TEST_F(TargetCountTest, AFormulaTemplateWithAStrayBraceShowsItsTextAsItStands) {
  // The three texts are an unclosed brace, a closing brace without an opening one, and an index
  // with no value. None can be filled in, so each must be shown unchanged while the count still
  // reads 360.
  for (const std::string text : {"{0} x {1", "kills} x {1}", "{0} x {2}"}) {
    SCOPED_TRACE(text);
    auto page = Page();
    page->m_killCountFormulaText->SetText(text);
    page->Setup(1, 120, 200, std::nullopt, [this] { ++finished; });
    EXPECT_EQ(page->m_killCountText->text(), "360");
    EXPECT_TRUE(page->m_killCountFormulaText->gameObject()->activeSelf());
    EXPECT_EQ(page->m_killCountFormulaText->text(), text);
    w.world.Step(30);
    EXPECT_TRUE(page->m_nextButtonRoot->activeSelf());
    engine::Destroy(page->gameObject());
    w.world.Step(1);
  }
}

TEST_F(TargetCountTest, TheNextButtonShowsThePopupMessageBeforeTheCallback) {
  auto page = Page();
  // Five kills against a best of ten is no record, so just the result timeline has to end before
  // the remembered press takes effect.
  page->Setup(0, 5, 10, eMessage::BATTLE_LOG_SIZE_OVER, [this] { ++finished; });
  page->OnNextButton();  // pressed while the timeline plays: remembered, acted on after it
  w.world.Step(30);
  const std::string message = "message " + std::to_string(static_cast<int>(eMessage::BATTLE_LOG_SIZE_OVER)) + " at 1100";
  EXPECT_EQ(dialogs->asked.back(), message);
  // The message is still open, so the page must not have handed over yet.
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(dialogs->End(message));
  // The hand-over is looked for after two more steps, not directly after the message has ended.
  w.world.Step(2);
  EXPECT_EQ(finished, 1);
}

// The rows start with 0 for the beginning, followed by the check points reached, from the largest
// down.
TEST(CheckPointPopup, RowsAreTheBeginningThenThePassedCheckPointsLargestFirst) {
  engine::testing::World world;
  auto row = std::make_shared<cQuestData>();
  row->id = 3;
  row->target_num_check_list = {100, 300, 500};
  auto best = std::make_shared<ServerData::PlayerQuest>();
  struct Case {
    int best;
    int named;
    std::vector<int> rows;
  };
  // A best of 350 has passed 100 and 300, giving 0, 300, 100 and naming 300. A best of exactly 300
  // gives the same, so reaching a point counts as passing it. A best of 0 leaves only the
  // beginning, and 900 passes all three points.
  for (const Case& c :
       {Case{350, 300, {0, 300, 100}}, Case{300, 300, {0, 300, 100}}, Case{0, 0, {0}}, Case{900, 500, {0, 500, 300, 100}}}) {
    best->ec_best_score = c.best;
    const QuestData quest(row, best);
    EXPECT_EQ(quest.IsPassedCheckPointTargetCount(), c.named) << c.best;
    EXPECT_EQ(WindowEndlessAttackSkipPopup::StartPoints(quest), c.rows) << c.best;
  }
  // The loop left the best at 900; 350 brings back the case with three rows for the popup itself.
  best->ec_best_score = 350;
  auto popup = engine::GameObject::Create("Popup")->AddComponent<WindowEndlessAttackSkipPopup>();
  popup->m_contentScroll.ContentRoot = engine::GameObject::Create("Root", popup->transform());
  popup->m_contentScroll.ContentPrefab =
      engine::GameObject::Create("Row", popup->transform())->AddComponent<cTargetCheckPointContent>();
  popup->m_contentScroll.ContentPrefab->m_image =
      engine::GameObject::Create("Image", popup->m_contentScroll.ContentPrefab->transform())->AddComponent<engine::Image>();
  // Two sprite names let the test tell the row of the beginning from a check-point row.
  popup->m_contentScroll.ContentPrefab->m_sprite = "checkpoint";
  popup->m_contentScroll.ContentPrefab->m_firstSprite = "first";
  std::vector<int> chosen;
  popup->OnContentsButtonCallback = [&chosen](std::shared_ptr<cTargetCheckPointNode> node) {
    chosen.push_back(node->SkipTargetNum);
  };
  popup->Setup(MessageData(nullptr, {}), QuestData(row, best));
  ASSERT_EQ(popup->Rows().size(), 3u);
  // The sample row is only copied from, so it has to be hidden and is not among the three rows.
  EXPECT_FALSE(popup->m_contentScroll.ContentPrefab->gameObject()->activeSelf());
  EXPECT_EQ(popup->Rows()[0]->m_image->sprite(), "first");
  EXPECT_EQ(popup->Rows()[1]->m_image->sprite(), "checkpoint");
  // Pressed out of order on purpose: the third row must report 100 and the first 0, which shows
  // that each of them carries its own start point.
  popup->Rows()[2]->OnPushButton();
  popup->Rows()[0]->OnPushButton();
  EXPECT_EQ(chosen, (std::vector<int>{100, 0}));
}

}  // namespace
