/*
 * Exercises the feed windows built from their real templates, with a news repository under the
 * test's control and a fixed game clock. The tests start an asynchronous opening, let the page
 * world settle, then look the window up in the page manager and check its bound parts. The fixture
 * registers the feed template types first and shares one repository with the neighbours object, so
 * changing its list or fail flag changes the next fetch.
 */
#include "feeds/FeedChoreNeighbours.h"

#include <gtest/gtest.h>

#include "battle/scene/battlelog/BattleLogInfo.h"
#include "engine/settings/Settings.h"
#include "feeds/battlelog/HomeWindowPageBattleLog.h"
#include "feeds/news/HomeWindowPageNews.h"
#include "feeds/news/NewsData.h"
#include "feeds/vote/PopularVoteView.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/scroll/ExpandButton.h"

namespace {

const engine::DateTime kChoreNow(2024, 5, 10, 12, 0, 0);

// Answers inside the call itself, so a test can read the list right after UpdateNews without
// settling.
class FixedNews : public INewsDataRepository {
 public:
  void UpdateAsync(std::function<void(INewsDataRepository&)> onComplete,
                   std::function<void(std::exception_ptr)> onError) override {
    // Exactly one of the two outcomes is reported, as the early return keeps a failure from also
    // completing.
    if (fail) {
      if (onError) onError(std::make_exception_ptr(std::runtime_error("down")));
      return;
    }
    if (onComplete) onComplete(*this);
  }
  std::vector<std::shared_ptr<NewsData>> GetNewsDataList() const override { return list; }
  std::vector<std::shared_ptr<NewsData>> list;
  bool fail = false;
};

class FeedScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    // The game clock is pinned to the same moment the logs and news are dated from, so the results
    // do not depend on the day the test runs.
    masterdata_test::SetGameNow(kChoreNow);
    RegisterFeedTemplateTypes();
  }
  static MenuBattleLogInfo Log(const std::string& file, bool shared) {
    pav::api::BattleLog log;
    log.log_file_name = file;
    // One hour, in seconds, before the pinned noon, which makes the log date from 11:00.
    log.created_at = ClientTime::ToUnixTimestamp(kChoreNow) - 3600;
    pav::api::SharedLogProfile profile;
    profile.log_file_name = file;
    profile.name = "someone";
    profile.shared_at = log.created_at;
    static const std::vector<std::string> noLikes;
    BattleLogViewLog seen;
    // Null profile, likes and view log describe the player's own log; a shared log gets all three.
    // The view log is freshly constructed, so nothing in it is marked as seen.
    return {file, std::make_shared<BattleLogInfo>(log, shared ? &profile : nullptr, shared ? &noLikes : nullptr,
                                                  shared ? &seen : nullptr)};
  }
  // Declared first, so it is destroyed after the repository and the neighbours that use it.
  uipages_test::PageWorld pages;
  std::shared_ptr<FixedNews> news = std::make_shared<FixedNews>();
  // No further neighbours are passed, so the tests keep to calls this class answers itself.
  std::shared_ptr<FeedChoreNeighbours> neighbours = std::make_shared<FeedChoreNeighbours>(nullptr, news);
};

TEST_F(FeedScreensTest, TheBattleLogWindowOpensFromItsTemplateOnTheSelectedLog) {
  // The selected name is in the second list, which is why the window has to start on tab 1 and not
  // on tab 0.
  neighbours->OpenBattleLogPage({Log("own-1", false)}, {Log("feed-1", true), Log("feed-2", true)}, std::string("feed-2"));
  // OpenBattleLogPage returns before the window exists; settling lets the creation and the opening
  // finish.
  pages.Settle();
  auto page = pages.pages->FindPageType<HomeWindowPageBattleLog>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_currentTabId, 1) << "the feed holds the selected log";
  for (const auto& tab : page->tabDatas) {
    EXPECT_NE(tab.Scroll, nullptr);
    EXPECT_NE(tab.BannerTemplate, nullptr);
  }
  EXPECT_NE(page->tabDatas[1].BannerTemplate->DerivedBehaviour(), nullptr) << "feed rows carry the shared-log part";
  EXPECT_EQ(page->tabDatas[0].BannerTemplate->DerivedBehaviour(), nullptr);
  EXPECT_EQ(page->State(HomeWindowPageBattleLog::LogType::Share).Nodes.size(), 2u);
  EXPECT_TRUE(page->tabDatas[1].Attention->activeSelf()) << "unread shared logs";
}

TEST_F(FeedScreensTest, TheNewsWindowListsTheNewsAndAFailedFetchLeavesNoWindowBehind) {
  news->list = {std::make_shared<NewsData>("1", kChoreNow, NewsTag::Event, "Hello", "body", 0, 0)};
  std::shared_ptr<IMenuNewsPage> made;
  // The window is made before the fetch, the order in which UpdateNews can tie a failure to it.
  neighbours->CreateNewsPage([&](std::shared_ptr<IMenuNewsPage> page) { made = page; }, nullptr);
  pages.Settle();
  ASSERT_NE(made, nullptr);
  neighbours->UpdateNews(nullptr, nullptr);
  const auto entries = neighbours->GetNewsDataList();
  ASSERT_EQ(entries.size(), 1u);
  // The second list is empty, which is what the check on the empty-banner text below relies on.
  made->Setup(entries, {});
  made->Open();
  pages.Settle();
  auto page = pages.pages->FindPageType<HomeWindowPageNews>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Rows().size(), 1u);
  EXPECT_EQ(page->Rows()[0]->m_titleText->text(), "Hello");
  EXPECT_TRUE(page->m_bannerEmptyText->activeSelf());
  // The first window is closed before the failing case, leaving the unopened second one as the
  // window under test.
  page->Close();
  pages.Settle();

  news->fail = true;
  std::shared_ptr<IMenuNewsPage> second;
  neighbours->CreateNewsPage([&](std::shared_ptr<IMenuNewsPage> page) { second = page; }, nullptr);
  pages.Settle();
  ASSERT_NE(second, nullptr);
  bool failed = false;
  // The second window was created but never opened, the condition under which a failed fetch
  // destroys it.
  neighbours->UpdateNews(nullptr, [&] { failed = true; });
  // The failure is reported at once; settling lets the removal of the window take effect before
  // another is requested.
  pages.Settle();
  EXPECT_TRUE(failed);
  std::shared_ptr<IMenuNewsPage> third;
  neighbours->CreateNewsPage([&](std::shared_ptr<IMenuNewsPage> page) { third = page; }, nullptr);
  pages.Settle();
  EXPECT_NE(third, nullptr) << "the unopened window went, so the next tap makes one";
}

TEST_F(FeedScreensTest, TheVoteTemplatesBindTheirParts) {
  std::vector<std::shared_ptr<PopularVoteIconData>> none;
  engine::Ref<PopularVoteView> view;
  // The callback writes to a local by reference, so the pages must settle while this test body is
  // still running.
  WindowPageManager::CreateWindowAsync<PopularVoteView>(PopularVoteView::PrefabPath,
                                                        [&](engine::Ref<PopularVoteView> made) { view = made; });
  engine::Ref<PopularVoteRankingView> ranking;
  // A single record goes in, hence the single scroll node expected at the end.
  PopularVoteRankingView::Open({{1, "unit.card.101", 1234}}, nullptr);
  pages.Settle();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_characterSlots.size(), 5u);
  EXPECT_NE(view->m_decisionButton, nullptr);
  EXPECT_NE(view->m_characterScrollView, nullptr);
  ranking = pages.pages->FindPageType<PopularVoteRankingView>();
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(ranking->m_scrollNodeList.size(), 1u);
}

}  // namespace
