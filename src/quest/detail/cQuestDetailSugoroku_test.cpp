/*
 * Runs the real detail window with the board-game extension attached and checks which buttons and
 * reward parts end up visible. Show gives the extension a stub battle cell and then sets up the
 * window, which calls back into the extension. Two quests differ in their dice reward, and one of
 * them is cleared with a story, so that a hidden story button can be put down to the extension.
 */
#include "quest/detail/cQuestDetailSugoroku.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "masterdata/quest/QuestTestSupport.h"

namespace {

// A battle event with settable answers, so that each case can choose the boss and forced flags.
struct BattleCell : ISugorokuBattleEvent {
  int quest = 0;
  bool boss = false;
  bool forced = false;
  int QuestId() const override { return quest; }
  bool IsBoss() const override { return boss; }
  bool IsForceBattle() const override { return forced; }
};

class QuestDetailSugorokuTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("QuestDetail_Sugoroku");
    detail = obj->AddComponent<cQuestMapDetail>();
    extend = obj->AddComponent<cQuestDetailSugoroku>();
    // The window reaches the extension only through this list, for its button decisions as well as
    // for ActSetupQuest.
    detail->m_extendBehaviours = {engine::Ref<cQuestMapDetailExtendBehaviour>(extend.get())};
    auto child = [&](const std::string& n) { return engine::GameObject::Create(n, obj->transform()); };
    detail->m_delegationButton = child("Delegation");
    detail->m_scenarioButton = child("Scenario");
    extend->m_cancelBattleButton = child("Cancel");
    extend->m_bossBattle = child("Boss");
    extend->m_rewardItem = child("Reward");
    extend->m_rewardDiceNum = child("Dice")->AddComponent<engine::Text>();
    cSugorokuQuestTable rows;
    // The middle value is the number of dice added: quest 71 gives 3 and quest 72 gives 0.
    rows.table = {{71, 3, 4}, {72, 0, 4}};
    SugorokuDataBase::Instance()->SetTables(nullptr, nullptr, nullptr, std::make_shared<cSugorokuQuestTable>(rows));
    // Quest 71 has a story and is recorded below as cleared with rank 3.
    cQuestData cleared = Quest(71);
    cleared.before_story_id = "s1";
    cleared.before_story_chapter_id = "c1";
    quests.table = {cleared, Quest(72)};
    Load();
    Record(71, 1, 1, 3);
  }
  void Show(int questId, bool boss, bool forced) {
    auto cell = std::make_shared<BattleCell>();
    cell->quest = questId;
    cell->boss = boss;
    cell->forced = forced;
    // The cell must be set first, because the window's Setup calls ActSetupQuest, which stops
    // early without a battle event.
    extend->Setup(cell);
    detail->Setup(QuestDataBase::Instance()->GetDataFromId(questId));
  }

  engine::Ref<cQuestMapDetail> detail;
  engine::Ref<cQuestDetailSugoroku> extend;
};

TEST_F(QuestDetailSugorokuTest, OnlyABattleThatMayBeDeclinedShowsTheCancelButton) {
  struct Case {
    const char* what;
    bool boss;
    bool forced;
  };
  // Boss and forced are tried separately, since either one alone must remove the cancel button and
  // show the boss mark.
  for (const Case c : {Case{"plain", false, false}, Case{"boss", true, false}, Case{"forced", false, true}}) {
    SCOPED_TRACE(c.what);
    Show(71, c.boss, c.forced);
    const bool mustFight = c.boss || c.forced;
    EXPECT_EQ(extend->m_bossBattle->activeSelf(), mustFight);
    EXPECT_EQ(extend->m_cancelBattleButton->activeSelf(), !mustFight);
    EXPECT_EQ(extend->m_detail, detail);
  }
}

TEST_F(QuestDetailSugorokuTest, NoStoryOrSkipButtonAndTheDiceAWinAddsOrNoRewardBlock) {
  Show(71, false, false);
  EXPECT_FALSE(detail->GetActiveScenarioButton(QuestDataBase::Instance()->GetDataFromId(71)));
  EXPECT_FALSE(detail->m_scenarioButton->activeSelf());
  EXPECT_FALSE(detail->m_delegationButton->activeSelf());
  EXPECT_TRUE(extend->m_rewardItem->activeSelf());
  EXPECT_EQ(extend->m_rewardDiceNum->text(), "3");
  // The same window is set up again, so the reward block, visible for quest 71, has to be switched
  // off here.
  Show(72, false, false);  // no dice added
  EXPECT_FALSE(extend->m_rewardItem->activeSelf());
}

}  // namespace
