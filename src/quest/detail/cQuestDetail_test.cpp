/*
 * Checks the compact quest block: its reward slots, labels, stars and category marks. Make writes
 * one quest into the master data, optionally records a result for it, and returns the quest as the
 * database sees it; each test passes that to the block's Setup and reads the widgets. Setting up
 * the same block repeatedly also shows that nothing of the earlier quest stays behind.
 */
#include "quest/detail/cQuestDetail.h"

#include <gtest/gtest.h>

#include "account/possessions/cWalletManager.h"
#include "masterdata/quest/QuestTestSupport.h"

namespace {

class CompactQuestDetailTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    wallet = engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>();
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("QuestDetail");
    block = root->AddComponent<cQuestDetail>();
    auto child = [&](const std::string& n) { return engine::GameObject::Create(n, root->transform()); };
    block->m_name = child("Name")->AddComponent<engine::Text>();
    block->m_detail = child("Detail")->AddComponent<engine::Text>();
    block->m_baseLevel = child("Level")->AddComponent<engine::Text>();
    for (int i = 0; i < 3; ++i) block->m_stars.push_back(child("Star" + std::to_string(i))->AddComponent<engine::Image>());
    // Each mark is paired with its category, and the tests read them by position: index 0 is the
    // story mark and index 1 the daily one.
    block->m_categoryObjects = {{eQuestCategory::StoryNormal, child("Story")}, {eQuestCategory::Daily, child("Daily")}};
    for (int i = 0; i < 3; ++i) block->m_icons.push_back(child("Icon" + std::to_string(i))->AddComponent<cIconBase>());
  }

  // Builds quest 41 with the given number of drops, each under its own name. A rank of 0 leaves
  // the quest without a record, as if it had not been played.
  QuestData Make(int drops, eQuestCategory category, int rank) {
    cQuestData row = Quest(41, category);
    row.name = "Q41";
    row.text = "the text";
    row.recommendLevel = 35;
    std::vector<cProbabilityReward> rewards;
    for (int i = 0; i < drops; ++i) rewards.push_back({"bonus_pass", "pass" + std::to_string(i), 1, 10, 0});
    row.droptable = cDropRewardTable(rewards);
    // The table is replaced rather than extended, so each call leaves quest 41 as its single row
    // before loading again.
    quests.table = {row};
    Load();
    if (rank > 0) Record(41, 1, 1, rank);
    return QuestDataBase::Instance()->GetDataFromId(41);
  }

  engine::Ref<cWalletManager> wallet;
  engine::Ref<cQuestDetail> block;
};

TEST_F(CompactQuestDetailTest, ShowsTheFirstDropsThatFitItsSlots) {
  struct Case {
    int drops;
    int shown;
  };
  // Five drops exceed the three slots and fill them all, two leave the last slot hidden, and none
  // hides all three.
  for (const Case& c : {Case{5, 3}, Case{2, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.drops);
    block->Setup(Make(c.drops, eQuestCategory::StoryNormal, 0));
    for (int i = 0; i < 3; ++i) {
      const engine::Ref<cIconBase>& icon = block->m_icons[static_cast<size_t>(i)];
      EXPECT_EQ(icon->gameObject()->activeSelf(), i < c.shown) << i;
      if (i >= c.shown) continue;
      ASSERT_NE(icon->Data(), nullptr);
      // A filled slot must also have its long-press handler, not just its icon data.
      EXPECT_TRUE(static_cast<bool>(icon->OnIconLongSelectAction));
    }
  }
}

TEST_F(CompactQuestDetailTest, LabelsStarsAndTheMarkOfTheQuestsCategory) {
  // Rank 2 lights the first two stars white and leaves the third black.
  block->Setup(Make(0, eQuestCategory::Daily, 2));
  EXPECT_EQ(block->m_name->text(), "Q41");
  EXPECT_EQ(block->m_detail->text(), "the text");
  EXPECT_EQ(block->m_baseLevel->text(), "35");
  EXPECT_EQ(block->m_stars[0]->color(), engine::Color::white());
  EXPECT_EQ(block->m_stars[1]->color(), engine::Color::white());
  EXPECT_EQ(block->m_stars[2]->color(), engine::Color::black());
  EXPECT_FALSE(block->m_categoryObjects[0].Object()->activeSelf());
  EXPECT_TRUE(block->m_categoryObjects[1].Object()->activeSelf());
  // A second setup with another category and no record must swap the marks and turn all the stars
  // black again.
  block->Setup(Make(0, eQuestCategory::StoryNormal, 0));
  EXPECT_TRUE(block->m_categoryObjects[0].Object()->activeSelf());
  EXPECT_FALSE(block->m_categoryObjects[1].Object()->activeSelf());
  for (const auto& star : block->m_stars) EXPECT_EQ(star->color(), engine::Color::black());
}

}  // namespace
