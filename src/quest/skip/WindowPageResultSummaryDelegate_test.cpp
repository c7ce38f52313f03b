/*
 * Checks that a skip summary lists its delegate rewards behind the clear rewards and marks them as
 * skipped. The page is built by hand from a bare content object and an icon template, given result
 * data, and then read back through Icons().
 */
#include "quest/skip/WindowPageResultSummaryDelegate.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace {

// Opens m_data to the test, so that result data can be put in without running the page's normal
// opening.
class SkipSummaryUnderTest : public engine::Cloneable<SkipSummaryUnderTest, WindowPageResultSummaryDelegate> {
 public:
  void SetData(std::shared_ptr<cResultData> data) { m_data = std::move(data); }
};

// The skip summary shows its own rewards first, then every skip reward with the Skip mark.
TEST(SkipSummaryTest, SkipRewardsFollowTheSummaryRewardsWithTheSkipMark) {
  engine::testing::World world;
  auto page = engine::GameObject::Create("Summary")->AddComponent<SkipSummaryUnderTest>();
  page->m_rewardContent = engine::GameObject::Create("Content");
  page->m_resultItemIcon = engine::GameObject::Create("Icon")->AddComponent<ResultIcon>();
  auto res = std::make_shared<ServerData::SkipQuestResponseData>();
  res->clear_rewards = std::vector<ServerData::ItemData>{{"item.a", 2}};
  // One clear reward and two delegate rewards make three icons: index 0 is the clear one, 1 and 2
  // the delegate ones.
  res->delegate_rewards = std::vector<ServerData::ItemData>{{"item.b", 3}, {"item.c", 4}};
  page->SetData(std::make_shared<cResultData>(eResultPagePrefabData::Delegate, res, ServerData::ExpModule{}, nullptr,
                                              cResultData::Units{}, cResultData::Units{}, 2, 1, nullptr,
                                              cResultData::WalletMap{}, 0, std::any{}, ""));
  page->SetupRewards();
  ASSERT_EQ(page->Icons().size(), 3u);
  EXPECT_NE(page->Icons()[0]->Mark(), eItemIconFaceType::Skip);
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(page->Icons()[i]->Mark(), eItemIconFaceType::Skip) << i;
    // SetupDelegateReward leaves its icons inactive, so being hidden is the expected state here.
    EXPECT_FALSE(page->Icons()[i]->gameObject()->activeSelf()) << i;
  }
}

}  // namespace
