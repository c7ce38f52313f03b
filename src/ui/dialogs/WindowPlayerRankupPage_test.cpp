/*
 * Checks when the rank page appears, which rows it shows and when the callback runs. RankWorld
 * replaces the level, stamina and follow services with fixed answers, so each test picks its
 * numbers through the constructor. The tests open the page through UpdateRank, let it settle, read
 * its rows and close it. Counters and an order list then show that the callback came after the
 * close.
 */
#include "ui/dialogs/WindowPlayerRankupPage.h"

#include <gtest/gtest.h>

#include "ui/pages/UiPagesTestSupport.h"

namespace {

using uipages_test::PageWorld;
using Parent = WindowPageManager::ParentType;

// An account whose rank rose from 9 to 10; the rank table gives these maxima by level.
struct RankWorld : PageWorld {
  // Counts the calls of CheckLevelup, so a test can prove that one showing of the page reads the
  // rise once.
  int acknowledged = 0;
  RankWorld(int maxStaminaBefore, int maxStaminaNow, int beforeLevel = 9, int level = 10) {
    LoadMessages({{eMessage::PLAYER_RANKUP_TEXT_RANK, "", "Rank"},
                  {eMessage::PLAYER_RANKUP_TEXT_STAMINA, "", "Max stamina"},
                  {eMessage::PLAYER_RANKUP_TEXT_FOLLOW, "", "Follow limit"}});
    UiNeighbourServices::IsLevelup() = [] { return true; };
    // The lambda keeps this, so the world has to stay where it was built for as long as the
    // service may be called.
    UiNeighbourServices::CheckLevelup() = [this, beforeLevel, level] {
      ++acknowledged;
      return UiNeighbourServices::LevelRise{beforeLevel, level};
    };
    // The level argument is ignored here and for the follow limit, so these tests do not check
    // which level Setup asks for.
    UiNeighbourServices::MaxStaminaAtLevel() = [maxStaminaBefore](int) { return maxStaminaBefore; };
    UiNeighbourServices::MaxStamina() = [maxStaminaNow] { return maxStaminaNow; };
    UiNeighbourServices::MaxFollowAtLevel() = [](int) { return 20; };
    UiNeighbourServices::MaxFollow() = [] { return 22; };
  }
};

TEST(WindowPlayerRankupPageTest, WithoutAPendingRiseOnlyTheCallbackRuns) {
  PageWorld w;
  int done = 0;
  // The null result and the page check below belong together: no window may be created on this
  // path.
  EXPECT_EQ(WindowPlayerRankupPage::UpdateRank([&] { ++done; }, Parent::Main), nullptr);
  w.Settle();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(w.pages->IsAnyOpened());
}

TEST(WindowPlayerRankupPageTest, RowsShowOnlyWhatChangedAndTheCallbackWaitsForTheClose) {
  // Equal stamina maxima hide that row, while rank 9 to 10 and follow limit 20 to 22 stay visible.
  RankWorld w(100, 100);
  int done = 0;
  int missions = 0;
  UiNeighbourServices::RestartMissionNotification() = [&] { ++missions; };
  WindowPlayerRankupPage::UpdateRank([&] { ++done; }, Parent::Main);
  w.Settle();
  auto page = w.pages->FindPageType<WindowPlayerRankupPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(w.acknowledged, 1);
  EXPECT_EQ(missions, 1);
  EXPECT_TRUE(page->m_level.baseObj->activeSelf());
  EXPECT_EQ(page->m_level.title->text(), "Rank");
  EXPECT_EQ(page->m_level.before->text(), "9");
  EXPECT_EQ(page->m_level.after->text(), "10");
  EXPECT_FALSE(page->m_stamina.baseObj->activeSelf());  // the same maximum at both ranks
  EXPECT_TRUE(page->m_follow.baseObj->activeSelf());
  EXPECT_EQ(page->m_follow.before->text(), "20");
  EXPECT_EQ(page->m_follow.after->text(), "22");
  // The page is open and set up, but the callback must still wait for the OK press and the
  // finished close.
  EXPECT_EQ(done, 0);
  ASSERT_TRUE(PageWorld::Press(*page, "Window/OkButton"));
  w.Settle();
  EXPECT_EQ(done, 1);
  // The Ref turns false once its page is gone, so this shows that the page was destroyed and not
  // just hidden.
  EXPECT_FALSE(page);
}

TEST(WindowPlayerRankupPageTest, AnUnchangedLevelHidesTheRankRowAndRecommendationsComeFirst) {
  // Level 10 to 10 hides the rank row even though a rise is reported; stamina 100 to 120 still
  // shows.
  RankWorld w(100, 120, 10, 10);
  std::vector<std::string> order;
  UiNeighbourServices::CheckRecomend() = [] { return true; };
  UiNeighbourServices::OpenRecomend() = [&](std::function<void()> then) {
    order.push_back("recommend");
    // The replaced service runs what it was given, so "callback" can enter the list only through
    // the recommendation step.
    then();
  };
  WindowPlayerRankupPage::UpdateRank([&] { order.push_back("callback"); }, Parent::Main, 600);
  w.Settle();
  auto page = w.pages->FindPageType<WindowPlayerRankupPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->m_level.baseObj->activeSelf());
  EXPECT_TRUE(page->m_stamina.baseObj->activeSelf());
  EXPECT_EQ(page->m_stamina.after->text(), "120");
  // The order 600 passed to UpdateRank plus the 2 that lifts the window canvas above the particle.
  EXPECT_EQ(page->m_windowCanvas->sortingOrder(), 602);
  page->OnOkButton();
  w.Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"recommend", "callback"}));
}

}  // namespace
