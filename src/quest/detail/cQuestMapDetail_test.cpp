#include "quest/detail/cQuestMapDetail.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestTestSupport.h"

namespace {

class QuestDetailTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("QuestDetail");
    detail = obj->AddComponent<cQuestMapDetail>();
    auto child = [&](const std::string& n) {
      engine::Ref<engine::GameObject> c = engine::GameObject::Create(n);
      c->transform()->SetParent(obj->transform(), false);
      return c;
    };
    detail->m_perfectRewardText = child("Perfect")->AddComponent<engine::Text>();
    detail->m_delegationButton = child("Delegation");
    detail->m_delegationNotPossTicketText = child("NoTicket")->AddComponent<engine::Text>();
    detail->m_SpetialCharange = child("Special");
    detail->m_toast = child("Toast")->AddComponent<engine::Text>();
    detail->m_sortieButton = child("Sortie");
    detail->m_scenarioButton = child("Scenario");
    detail->m_battleMember = child("KeyChara");
  }
  QuestData Show(cQuestData row, int rank) {
    quests.table = {row};
    Load();
    if (rank > 0) Record(row.id, 1, 1, rank);
    QuestData quest = QuestDataBase::Instance()->GetDataFromId(row.id);
    detail->Setup(quest);
    return quest;
  }
  static std::string Text(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

  engine::Ref<cQuestMapDetail> detail;
};

TEST_F(QuestDetailTest, TopRankRewardReadsReceivedAtRankThreeAndNameTimesCountBelow) {
  cQuestData row = Quest(31);
  row.highLevelRewardtable = cHighLevelRewardTable({cReward("item", "crystal", 5)});
  Show(row, 3);
  EXPECT_EQ(detail->m_perfectRewardText->text(), Text(eMessage::QUEST_REWARD_RECIEVED));
  Show(row, 2);
  EXPECT_EQ(detail->m_perfectRewardText->text(), "crystal×5");
  Show(Quest(32), 2);
  EXPECT_EQ(detail->m_perfectRewardText->text(), Text(eMessage::QUEST_REWARD_NOTHING));
}

TEST_F(QuestDetailTest, SkipButtonStates) {
  struct Case {
    const char* what;
    eQuestCategory category;
    int rank;
    bool grey;
    bool ticketLabel;
    bool special;
  };
  // The player holds no skip ticket here.
  const Case cases[] = {
      {"special challenge", eQuestCategory::SpecialChallenge, 3, true, false, true},
      {"rank 3 without a ticket", eQuestCategory::StoryNormal, 3, true, true, false},
      {"rank 2 without a ticket", eQuestCategory::StoryNormal, 2, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(Quest(41, c.category), c.rank);
    EXPECT_EQ(detail->IsDelegationGrayOut(), c.grey);
    EXPECT_EQ(detail->m_delegationNotPossTicketText->gameObject()->activeSelf(), c.ticketLabel);
    EXPECT_EQ(detail->m_SpetialCharange->activeSelf(), c.special);
  }
  // A greyed special-challenge skip does nothing, not even a toast.
  int skips = 0;
  detail->Setup(QuestDataBase::Instance()->GetDataFromId(41), nullptr, [&](const QuestData&) { ++skips; });
  Show(Quest(41, eQuestCategory::SpecialChallenge), 3);
  detail->OnDelegationButton();
  EXPECT_EQ(skips, 0);
  EXPECT_FALSE(detail->m_toast->gameObject()->activeSelf());
  // A greyed skip of a skippable category explains why.
  Show(Quest(41, eQuestCategory::StoryNormal), 2);
  detail->OnDelegationButton();
  EXPECT_EQ(skips, 0);
  EXPECT_TRUE(detail->m_toast->gameObject()->activeSelf());
}

TEST_F(QuestDetailTest, SortieHandsTheQuestBackUnlessTheCloseCheckRefuses) {
  quests.table = {Quest(51)};
  Load();
  std::vector<std::pair<int, bool>> sorties;
  detail->SetCloseOnSortie(false);
  detail->Setup(QuestDataBase::Instance()->GetDataFromId(51),
                [&](const QuestData& q, bool, bool threeTimes) { sorties.push_back({q.Id(), threeTimes}); }, nullptr);
  detail->OnSortieButton(false);
  detail->OnThreeTimesSortieButton(false);
  bool allow = false;
  detail->OnCloseFunc = [&] { return allow; };
  detail->OnSortieButton(false);
  EXPECT_EQ(sorties, (std::vector<std::pair<int, bool>>{{51, false}, {51, true}}));
}

TEST_F(QuestDetailTest, ShiftStepsThroughTheOpenersFunction) {
  quests.table = {Quest(61), Quest(62)};
  Load();
  std::vector<int> asked;
  detail->Setup(QuestDataBase::Instance()->GetDataFromId(61), nullptr, nullptr);
  detail->SetupShiftFunc(true, [&](const QuestData& q, int shift) -> std::optional<QuestData> {
    asked.push_back(shift);
    return QuestDataBase::Instance()->GetDataFromId(q.Id() == 61 ? 62 : 61);
  });
  detail->OnShiftButton(1);
  ASSERT_TRUE(detail->QuestData_().has_value());
  EXPECT_EQ(detail->QuestData_()->Id(), 62);
  EXPECT_EQ(detail->ShiftDirection(), 1);
  EXPECT_EQ(asked, std::vector<int>{1});
}

}  // namespace
