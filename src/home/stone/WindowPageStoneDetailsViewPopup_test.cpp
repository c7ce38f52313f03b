#include "home/stone/WindowPageStoneDetailsViewPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/SceneServiceAdapters.h"
#include "foundation/core/ServiceLocator.h"
#include "home/stone/RightNotation.h"
#include "home/stone/StoneTemplateTypes.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/services/EndpointTestSupport.h"

namespace {

using StoneDetailsPopup = WindowPageStoneDetailsViewPopup;

// A page of lots as the server sends it: {balance, expire} records and the next token.
std::string LotPage(const std::vector<std::pair<int, long long>>& lots, const std::string& token) {
  std::string items;
  for (const auto& [balance, expire] : lots) {
    if (!items.empty()) items += ",";
    items += R"({"balance":)" + std::to_string(balance) + R"(,"expire":)" + std::to_string(expire) + "}";
  }
  return R"({"status":{"code":0},"data":{"items":[)" + items + R"(],"sequence_token":")" + token + R"("}})";
}

// 2024-05-10 12:00 in the game's time zone.
constexpr long long kNow = 1715310000;
constexpr long long kDay = 86400;

class StoneDetailsPopupTest : public access_test::EndpointFixture {
 protected:
  StoneDetailsPopupTest() {
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterStoneTemplateTypes();
    w.pages.LoadMessages(
        {{eMessage::SHOP_COMMMA_NUMBER, "", "{0}"}, {eMessage::RIGHT_NOTATION_ZUV, "Rights", "Notation text"}});
  }

  engine::Ref<StoneDetailsPopup> Open(StoneDetailsPopup::TabType tab) {
    engine::Ref<StoneDetailsPopup> popup;
    StoneDetailsPopup::Open(1150, tab, [&popup](engine::Ref<StoneDetailsPopup> p) { popup = p; });
    w.pages.world.StepUntil([&] { return popup != nullptr; }, 60);
    w.pages.world.Step(3);  // the first page's request goes out
    return popup;
  }

  static bool Shown(const StoneDetailsPopup& popup, StoneDetailsPopup::TabType tab) {
    for (const auto& entry : popup.m_tabToggleButtons)
      if (entry.tabType == tab) return entry.TabViewRoot->gameObject()->activeSelf();
    return false;
  }

  // The texts of the list's rows in list order: name|date|time|amount.
  // The rows of the list in list order: date, time and amount; rows with no view yet are marked.
  static std::vector<std::string> Rows(const StoneDetailsPopup& popup) {
    std::vector<std::string> rows;
    for (const auto& node : popup.m_expiredItemListScrollView->Nodes()) {
      auto row = engine::RefCast<ExpiredItemListContent>(popup.m_expiredItemListScrollView->GetContentByNode(node));
      if (row == nullptr) {
        rows.push_back("(no row)");
        continue;
      }
      rows.push_back(row->m_dateText->text() + " " + row->m_timerText->text() + " " + row->m_numText->text());
    }
    return rows;
  }
};

TEST_F(StoneDetailsPopupTest, ThreePagesOfLotsMakeOneListSoonestFirstShownOnceOpened) {
  auto popup = Open(StoneDetailsPopup::TabType::None);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->m_canvasController->BaseCanvasSortingOrder(), 1150);
  EXPECT_TRUE(Shown(*popup, StoneDetailsPopup::TabType::Details)) << "no tab asked for shows the stone counts";
  EXPECT_FALSE(Shown(*popup, StoneDetailsPopup::TabType::Expired));

  EXPECT_EQ(SentPath(0), "purchase/vcr/record/list");
  EXPECT_EQ(SentJson(0), R"({"per_view":100})");
  Reply(LotPage({{30, kNow + 3 * kDay}}, "A"));
  EXPECT_EQ(SentPath(1), "purchase/vcr/record/list/continue");
  EXPECT_EQ(SentJson(1), R"({"sequence_token":"A"})");
  // A lot past its expiry and one that never expires.
  Reply(LotPage({{20, kNow - kDay}, {40, 0}}, "B"));
  EXPECT_EQ(SentJson(2), R"({"sequence_token":"B"})");
  Reply(LotPage({{10, kNow + kDay}}, ""));
  w.pages.Settle();
  EXPECT_EQ(w.sender->sent.size(), 3u) << "the empty token ends the listing";

  ASSERT_EQ(popup->m_expiredItemListScrollView->Nodes().size(), 4u);
  popup->m_toggleButtonGroup->ToggleButtonPressed(true, static_cast<int>(StoneDetailsPopup::TabType::Expired));
  w.pages.Settle();
  EXPECT_TRUE(Shown(*popup, StoneDetailsPopup::TabType::Expired));
  EXPECT_FALSE(Shown(*popup, StoneDetailsPopup::TabType::Details));
  std::vector<int> counts;
  for (const auto& node : popup->m_expiredItemListScrollView->Nodes())
    counts.push_back(std::dynamic_pointer_cast<ExpiredItemNode>(node)->count);
  EXPECT_EQ(counts, (std::vector<int>{20, 40, 10, 30})) << "past expiry, none, then soonest first";
  // The rows in view: a lot without expiry has no date or time; amounts have no "×" here.
  const auto rows = Rows(*popup);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 3),
            (std::vector<std::string>{"2024/5/9 12:00 20", "  40", "2024/5/11 12:00 10"}));
  EXPECT_FALSE(popup->m_expiredItemListScrollView->m_nullText->gameObject()->activeSelf());
}

TEST_F(StoneDetailsPopupTest, AnAccountWithoutLotsShowsTheEmptyLabelOnTheExpiryTab) {
  auto popup = Open(StoneDetailsPopup::TabType::Expired);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(*popup, StoneDetailsPopup::TabType::Expired));
  EXPECT_FALSE(popup->m_expiredItemListScrollView->m_nullText->gameObject()->activeSelf())
      << "the empty label waits for the answer";
  Reply(LotPage({}, ""));
  w.pages.Settle();
  EXPECT_TRUE(popup->m_expiredItemListScrollView->Nodes().empty());
  EXPECT_TRUE(popup->m_expiredItemListScrollView->m_nullText->gameObject()->activeSelf());
}

// A failed page ends the listing: its token is not sent again and the list shows what came so
// far, or its empty state when the first page failed.
TEST_F(StoneDetailsPopupTest, AFailedPageEndsTheListingWithTheLotsSoFarOrTheEmptyState) {
  {
    auto popup = Open(StoneDetailsPopup::TabType::Expired);
    ASSERT_TRUE(popup);
    Reply(LotPage({{30, kNow + kDay}}, "A"));
    Reply(R"({"status":{"code":1,"message":"broken"}})");
    w.pages.Settle();
    EXPECT_EQ(w.sender->sent.size(), 2u) << "the failed token is not asked for again";
    EXPECT_EQ(popup->m_expiredItemListScrollView->Nodes().size(), 1u);
    EXPECT_FALSE(popup->m_expiredItemListScrollView->m_nullText->gameObject()->activeSelf());
    popup->Close();
    w.pages.Settle();
  }
  {
    auto popup = Open(StoneDetailsPopup::TabType::Expired);
    ASSERT_TRUE(popup);
    Reply(R"({"status":{"code":1,"message":"broken"}})");
    w.pages.Settle();
    EXPECT_EQ(w.sender->sent.size(), 3u);
    EXPECT_TRUE(popup->m_expiredItemListScrollView->Nodes().empty());
    EXPECT_TRUE(popup->m_expiredItemListScrollView->m_nullText->gameObject()->activeSelf());
  }
}

// The rights notation: the popup shows its message; a cover that was up before stays up, one it
// raised itself is lowered once the popup is made, and a showing while it is open makes no second.
TEST_F(StoneDetailsPopupTest, TheRightsNotationShowsItsMessageAndLeavesAnEarlierCoverAsItWas) {
  ServiceLocator::Bind<ICoverService>(std::make_shared<ClientCoverService>());
  auto& covers = *w.pages.covers;
  for (bool coveredBefore : {false, true}) {
    if (coveredBefore) covers.SetActiveCover(CanvasCoverManager::Type::CanvasCover, true);
    RightNotation notation;
    EXPECT_EQ(notation.Message(), eMessage::RIGHT_NOTATION_ZUV);
    auto first = CoroutineRunner::Run(notation.ShowRightNotationPopup());
    w.pages.Settle();
    EXPECT_FALSE(first->IsRunning());
    auto second = CoroutineRunner::Run(RightNotation().ShowRightNotationPopup());
    w.pages.Settle();
    EXPECT_FALSE(second->IsRunning());
    auto popups = engine::FindObjectsOfType<RightNotationPopup>();
    ASSERT_EQ(popups.size(), 1u) << "covered before: " << coveredBefore;
    EXPECT_EQ(popups[0]->titleText->text(), "Rights");
    EXPECT_EQ(popups[0]->messageText->text(), "Notation text");
    EXPECT_EQ(covers.IsCoverCalled(CanvasCoverManager::Type::CanvasCover), coveredBefore);
    popups[0]->Close();
    w.pages.Settle();
    if (coveredBefore) covers.SetActiveCover(CanvasCoverManager::Type::CanvasCover, false);
  }
}

}  // namespace
