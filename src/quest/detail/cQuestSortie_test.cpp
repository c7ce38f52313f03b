#include "quest/detail/cQuestSortie.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "deck/organise/HomeDeckViewController.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/QuestRoadTestSupport.h"

namespace {

// Reaches the quest start directly, past the checks.
class SortieUnderTest : public engine::Cloneable<SortieUnderTest, cQuestSortie> {
 public:
  void StartWith(const QuestData& quest) {
    m_questData = quest;
    m_onGameStart = true;
    RequestStart(false, 0);
  }
};

class QuestSortieTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    questroad_test::UseLocalSettings();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
  }
};

TEST_F(QuestSortieTest, AFailedStartGivesTheButtonAndTheBackKeyBack) {
  quests.table = {Quest(71)};
  Load();
  engine::Ref<SortieUnderTest> sortie = engine::GameObject::Create("Sortie")->AddComponent<SortieUnderTest>();
  int backs = 0;
  sortie->SetBackAction([&] {
    ++backs;
    return true;
  });
  // No access manager: the start fails at once, as an error answer would.
  sortie->StartWith(QuestDataBase::Instance()->GetDataFromId(71));
  EXPECT_FALSE(sortie->IsGameStarting());
  ASSERT_TRUE(sortie->GetBackAction());
  sortie->GetBackAction()();
  EXPECT_EQ(backs, 1);
}

TEST_F(QuestSortieTest, TheStoryPlaysForANewQuestOrWhenAsked) {
  quests.table = {Quest(72), Quest(73)};
  Load();
  Record(73, 1, 1, 2);
  struct Case {
    int quest;
    bool playStory;
    bool plays;
  };
  for (const Case c : {Case{72, false, true}, Case{73, false, false}, Case{73, true, true}}) {
    engine::Ref<cQuestSortie> sortie = engine::GameObject::Create("Sortie")->AddComponent<cQuestSortie>();
    cQuestSelectStateData data;
    data.selectQuestIndex = c.quest;
    data.playStory = c.playStory;
    sortie->Setup(data, nullptr);
    EXPECT_EQ(sortie->ShouldPlayStory(), c.plays) << c.quest;
  }
}

TEST_F(QuestSortieTest, TheWindowHostsTheDeckScreenSetUpForItsQuest) {
  quests.table = {Quest(74, eQuestCategory::BossChallenge)};
  Load();
  engine::Ref<cQuestSortie> sortie = engine::GameObject::Create("Sortie")->AddComponent<cQuestSortie>();
  cQuestSelectStateData data;
  data.selectQuestIndex = 74;
  data.canvasOrderInLayer = 30;
  sortie->Setup(data, nullptr);
  ASSERT_NE(sortie->m_deckView, nullptr);
  ASSERT_NE(sortie->m_deckView->StateData(), nullptr);
  EXPECT_EQ(sortie->m_deckView->StateData()->canvasOrderInLayer, 30);
  EXPECT_TRUE(sortie->m_deckView->FriendSlotGreyed());
}

}  // namespace
