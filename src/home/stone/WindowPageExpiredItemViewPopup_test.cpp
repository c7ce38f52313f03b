/*
 * Tests the expiring-lots popup through its real opening path and the home check that picks the
 * lots to show. The fixture fixes the game clock and registers the component types, then each
 * popup test opens lots and compares the row texts in list order. Expiries are written as offsets
 * from the fixed noon, so past, present and future lots are plain to see.
 */
#include "home/stone/WindowPageExpiredItemViewPopup.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "home/HomeEntryFlows.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "home/stone/StoneTemplateTypes.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/services/EndpointTestSupport.h"

namespace {

using ExpiredItemsPopup = WindowPageExpiredItemViewPopup;

// 2024-03-01 12:00 in the game's time zone.
constexpr long long kMarchFirstNoon = 1709262000;
constexpr long long kOneDay = 86400;

class ExpiredItemsPopupTest : public access_test::EndpointFixture {
 protected:
  // The clock and the component types must be in place before a popup is made, since the sorting
  // of lots without expiry depends on now and the template needs its types.
  ExpiredItemsPopupTest() {
    masterdata_test::SetGameNow(engine::DateTime(2024, 3, 1, 12, 0, 0));
    RegisterStoneTemplateTypes();
    // The popup's message box.
    RegisterRewardPopupTemplateTypes();
  }

  engine::Ref<ExpiredItemsPopup> Open(std::list<ServerData::ExpiredItem> lots) {
    engine::Ref<ExpiredItemsPopup> popup;
    ExpiredItemsPopup::Open(std::move(lots), HomeEntryFlows::ExpiredItemsSortingOrder,
                            [&popup](engine::Ref<ExpiredItemsPopup> p) { popup = p; });
    // Creation is asynchronous, so the world steps until the callback delivers the popup, for 60
    // steps at most. Settling afterwards lets opening finish, which is when the rows are filled.
    // If no popup came, null is returned and the tests assert on it.
    w.pages.world.StepUntil([&] { return popup != nullptr; }, 60);
    w.pages.Settle();
    return popup;
  }

  // The rows in list order: date, time and amount.
  static std::vector<std::string> Rows(const ExpiredItemsPopup& popup) {
    std::vector<std::string> rows;
    for (const auto& node : popup.m_expiredItemListScrollView->Nodes()) {
      // A node can be in the list without having a row view; such a node is reported as a marker
      // text, which makes a comparison fail readably instead of reading through null.
      auto row = engine::RefCast<ExpiredItemListContent>(popup.m_expiredItemListScrollView->GetContentByNode(node));
      rows.push_back(row == nullptr
                         ? "(no row)"
                         : row->m_dateText->text() + " " + row->m_timerText->text() + " " + row->m_numText->text());
    }
    return rows;
  }
};

TEST_F(ExpiredItemsPopupTest, LotsListSoonestFirstWithTheirDateTimeAndCrossedAmountOnceOpened) {
  const std::list<ServerData::ExpiredItem> lots = {
      ServerData::ExpiredItem(kMarchFirstNoon + 3 * kOneDay, 3),
      ServerData::ExpiredItem(kMarchFirstNoon + kOneDay, 1),
      ServerData::ExpiredItem(kMarchFirstNoon - 2 * kOneDay, 1200),
  };
  engine::Ref<ExpiredItemsPopup> popup = Open(lots);
  ASSERT_NE(popup, nullptr);
  // The order passed to Open must have reached the canvas itself.
  EXPECT_EQ(popup->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 1050);
  // The lots went in as +3, +1 and -2 days and come out by expiry. 2024 is a leap year, so two
  // days before 1 March is 28 February.
  EXPECT_EQ(Rows(*popup), (std::vector<std::string>{"2024/2/28 12:00 ×1200", "2024/3/2 12:00 ×1", "2024/3/4 12:00 ×3"}));
  // 09:05 on 5 March 2024.
  engine::Ref<ExpiredItemsPopup> morning =
      Open({ServerData::ExpiredItem(kMarchFirstNoon + 4 * kOneDay - 3 * 3600 + 5 * 60, 7)});
  ASSERT_NE(morning, nullptr);
  // Noon on 1 March plus four days is noon on the 5th; minus three hours and plus five minutes
  // gives 09:05. The hour is padded to two digits, the month and day are not.
  EXPECT_EQ(Rows(*morning), (std::vector<std::string>{"2024/3/5 09:05 ×7"}));
}

TEST_F(ExpiredItemsPopupTest, ALotWithoutExpirySortsAsNowBetweenThePastAndTheComingOnesWithEmptyLabels) {
  engine::Ref<ExpiredItemsPopup> popup =
      Open({ServerData::ExpiredItem(kMarchFirstNoon + kOneDay, 1), ServerData::ExpiredItem(0, 2),
            ServerData::ExpiredItem(kMarchFirstNoon - kOneDay, 3)});
  ASSERT_NE(popup, nullptr);
  // An expiry of 0 leaves the date and time texts empty, so only the two joining spaces stand
  // before the amount.
  EXPECT_EQ(Rows(*popup), (std::vector<std::string>{"2024/2/29 12:00 ×3", "  ×2", "2024/3/2 12:00 ×1"}));
}

TEST_F(ExpiredItemsPopupTest, TheHomeCheckKeepsLotsUnderSevenDaysAheadThoseAlreadyExpiredIncluded) {
  const std::list<ServerData::ExpiredItem> lots = {
      ServerData::ExpiredItem(kMarchFirstNoon - kOneDay, 1),      // expired yesterday
      ServerData::ExpiredItem(kMarchFirstNoon + 3 * kOneDay, 2),  // in three days
      ServerData::ExpiredItem(kMarchFirstNoon + 7 * kOneDay, 3),  // exactly seven days: not yet
      ServerData::ExpiredItem(0, 4),                              // no expiry
  };
  std::vector<int> kept;
  for (const auto& lot : HomeEntryFlows::ExpiringSoon(lots)) kept.push_back(lot.count);
  // The upper limit is strict: 7 * 86400 = 604800 seconds ahead is already dropped. There is no
  // lower limit for dated lots, so yesterday's stays, while the lot with expiry 0 is left out.
  EXPECT_EQ(kept, (std::vector<int>{1, 2}));
}

}  // namespace
