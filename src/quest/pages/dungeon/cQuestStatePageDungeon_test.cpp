/*
 * Checks the dungeon page with its normal and premium lists: the key counters, the selection
 * across both lists, and the handling of a newly won unique sub-skill. The fixture loads quests
 * and wallets before it builds the page, and the tests then act through Setup, a simulated tap or
 * a wallet notification. The sub-skill tests compare a quest copied before a result with the data
 * base after it, so the order of copy and update matters. They also fill a shared prize table,
 * which they clear at the end.
 */
#include "quest/pages/dungeon/cQuestStatePageDungeon.h"

#include <gtest/gtest.h>

#include "account/states/TemporaryData.h"
#include "masterdata/event/training/SubSkillPrizeTableDataBase.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "quest/pages/dungeon/QuestPagesDungeonTestSupport.h"
#include "server/records/client/QuestResponseData.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

// Three normal dungeons and a premium one: 601 and 602 share the red key, 603 names no key, and
// 701 uses the blue one.
class DungeonPageTest : public dungeonpages_test::KeyWorld {
 protected:
  void SetUp() override {
    KeyWorld::SetUp();
    quests.table = {Dungeon(601, eQuestCategory::NormalDungeon, "red"), Dungeon(602, eQuestCategory::NormalDungeon, "red"),
                    Dungeon(603, eQuestCategory::NormalDungeon, ""), Dungeon(701, eQuestCategory::PremiumDungeon, "blue")};
    Load();
    Hold({{"wallet.dungeon_key.red", 4}, {"wallet.dungeon_key.blue", 1}});
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Quest_Dungeon");
    page = root->AddComponent<cQuestStatePageDungeon>();
    page->m_scrollView = List(root->transform(), "NormalList");
    page->m_premiumScrollView = List(root->transform(), "PremiumList");
    page->m_costKeyViewOrigin = CounterOrigin(root->transform());
  }
  // An empty key leaves the consumption fields as Quest made them, which is how 603 ends up
  // without a counter.
  static cQuestData Dungeon(int id, eQuestCategory category, const std::string& key) {
    cQuestData q = Quest(id, category, 0);
    if (!key.empty()) {
      q.consumption_category = "dungeon_key";
      q.consumption_name = key;
    }
    return q;
  }
  // Flattens the counters to pairs of key name and shown text, so one comparison covers their
  // number, order and content.
  std::vector<std::pair<std::string, std::string>> Counters() const {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& [item, view] : page->CostKeyViews())
      shown.emplace_back(item->WalletData->Name(), view->m_before->text());
    return shown;
  }

  engine::Ref<cQuestStatePageDungeon> page;
};

TEST_F(DungeonPageTest, TwoNormalDungeonsSharingAKeyAndOnePremiumGiveTwoCountersSharedKeyFirst) {
  page->Setup(0, 0, nullptr);
  using P = std::pair<std::string, std::string>;
  // Four dungeons give two counters: red appears once for 601 and 602, 603 adds none, and blue
  // follows for 701.
  EXPECT_EQ(Counters(), (std::vector<P>{{"red", "4"}, {"blue", "1"}}));
  // The origin is only the pattern for the counters, so it must not show beside them.
  EXPECT_FALSE(page->m_costKeyViewOrigin->gameObject()->activeSelf());
  // A key received while the page is open shows at once.
  Hold({{"wallet.dungeon_key.red", 9}});
  // The list is empty, so the new 9 can only come from the wallets held.
  page->NotificateWallet({});
  EXPECT_EQ(Counters(), (std::vector<P>{{"red", "9"}, {"blue", "1"}}));
}

TEST_F(DungeonPageTest, APremiumIdIsSelectedInThePremiumListOnly) {
  page->Setup(0, 701, nullptr);
  ASSERT_TRUE(page->SelectedQuest());
  EXPECT_EQ(page->SelectedQuest()->Id(), 701);
  EXPECT_EQ(SelectedId(page->m_premiumScrollView), 701);
  EXPECT_EQ(SelectedId(page->m_scrollView), std::nullopt);
  // The second Setup runs on the same page, so the selection has to follow the new id into the
  // other list.
  page->Setup(0, 602, nullptr);
  EXPECT_EQ(SelectedId(page->m_scrollView), 602);
}

// Highlight and selection are separate states: a list node can be marked while SelectedQuest stays
// empty.
TEST_F(DungeonPageTest, WithoutAKnownIdTheFirstNormalDungeonIsHighlightedButNothingIsSelected) {
  page->Setup(0, 0, nullptr);
  EXPECT_EQ(SelectedId(page->m_scrollView), 603);  // highest id first
  EXPECT_FALSE(page->SelectedQuest());
  page->JumpToDeck(0);  // nothing to start
  // No quest has the id 999, so the jump must leave the selection empty as well.
  page->JumpToDeck(999);
  EXPECT_FALSE(page->SelectedQuest());
}

TEST_F(DungeonPageTest, ATapInOneListClearsTheOtherListsSelection) {
  // Selecting 701 first gives the premium list a selection that the tap can clear.
  page->Setup(0, 701, nullptr);
  ASSERT_FALSE(page->m_scrollView->Nodes().empty());
  // Calls the list's own callback with its first node, which stands in for a tap.
  page->m_scrollView->OnQuestStart(page->m_scrollView->Nodes().front());
  EXPECT_EQ(SelectedId(page->m_premiumScrollView), std::nullopt);
}

// CanPlayScenario weighs the quest as it was before the run against the data base as it is now. It
// takes a premium quest, and a prize that the earlier state lacks and the current one has.
TEST_F(DungeonPageTest, OnlyAPremiumDungeonNewlyWinningItsUniqueSubSkillPlaysTheStory) {
  auto prizes = std::make_shared<cSubSkillPrizeTableCollection>();
  prizes->tables = {cSubSkillPrizeTable{"ssr", {cSubSkillPrizeData{"ssr", 77, 1, "", false}}}};
  SubSkillPrizeTableDataBase::Instance()->SetTable(prizes);
  // All rows get the same prize table, so 701 and 601 differ in category and not in what they can
  // win. The second Load publishes the changed rows.
  for (cQuestData& row : quests.table) row.subSkillPrizeTableId = "ssr";
  Load();
  page->Setup(0, 0, nullptr);
  // Both copies must be taken before the updates below; taken later they would already contain
  // sub-skill 77, and nothing would count as new.
  const QuestData premiumBefore = QuestDataBase::Instance()->GetDataFromId(701);
  const QuestData normalBefore = QuestDataBase::Instance()->GetDataFromId(601);
  // The skip run's answer records the unique prize of both quests.
  for (int id : {701, 601}) {
    auto r = std::make_shared<ServerData::PlayerQuest>();
    r->questId = id;
    r->wins = 1;
    r->trys = 1;
    r->subskills = {{77, 1}};
    QuestDataBase::Instance()->Update({r});
  }
  // The same default-built response goes into all three checks, so only the quest passed in makes
  // the difference.
  ServerData::SkipQuestResponseData response;
  EXPECT_TRUE(page->CanPlayScenario(response, premiumBefore));
  EXPECT_FALSE(page->CanPlayScenario(response, normalBefore));
  // A later run, with the prize already won, plays nothing.
  EXPECT_FALSE(page->CanPlayScenario(response, QuestDataBase::Instance()->GetDataFromId(701)));
  // The prize data base is a shared instance, so the table is taken out again before other tests
  // run.
  SubSkillPrizeTableDataBase::Instance()->SetTable(nullptr);
}

// After a battle that won the premium dungeon's unique prize, the page says so and drops the
// snapshot.
TEST_F(DungeonPageTest, ANewlyWonUniqueSubSkillIsAnnouncedWithTheQuestsNameAndTheSnapshotDropped) {
  uipages_test::InstallPageManagers({WindowPageManager::ParentType::Main});
  cMessageDataTable messages;
  // The placeholder {0} is replaced with the quest's name, which gives the full sentence expected
  // further down.
  messages.table = {{eMessage::GET_QUEST_SSR_SUBSKILL, "", "{0}の限定サブスキルを獲得しました"}};
  w.source->AddTable("message_data.asset", messages);
  ASSERT_TRUE(w.Run(w.manager->Preload()));
  auto prizes = std::make_shared<cSubSkillPrizeTableCollection>();
  prizes->tables = {cSubSkillPrizeTable{"ssr", {cSubSkillPrizeData{"ssr", 77, 1, "", false}}}};
  SubSkillPrizeTableDataBase::Instance()->SetTable(prizes);
  for (cQuestData& row : quests.table) {
    row.subSkillPrizeTableId = "ssr";
    if (row.id == 701) row.name = "秘宝の迷宮";
  }
  Load();
  auto scratch = engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
  // Stores quest 701 while it has no win, so it must come before the Update that records the
  // prize.
  scratch->SetQuest(QuestDataBase::Instance()->GetDataFromId(701));
  auto won = std::make_shared<ServerData::PlayerQuest>();
  won->questId = 701;
  won->wins = 1;
  won->trys = 1;
  won->subskills = {{77, 1}};
  QuestDataBase::Instance()->Update({won});
  page->Setup(0, 0, nullptr);
  // The popup need not exist as soon as Setup returns, so the world is stepped up to 200 times
  // until it does.
  ASSERT_TRUE(w.world.StepUntil([] { return engine::FindObjectOfType<WindowPopupPage>() != nullptr; }, 200));
  engine::Ref<WindowPopupPage> popup = engine::FindObjectOfType<WindowPopupPage>();
  ASSERT_NE(popup->textLabel(), nullptr);
  EXPECT_EQ(popup->textLabel()->text(), "秘宝の迷宮の限定サブスキルを獲得しました");
  // A false result shows that the announcement used up the stored quest, so it would not be
  // announced again.
  EXPECT_FALSE(scratch->CheckAfterAcquiredUniqueSubSkill());
  SubSkillPrizeTableDataBase::Instance()->SetTable(nullptr);
}

}  // namespace
