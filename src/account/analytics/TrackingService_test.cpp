/*
 * Checks the event choices of TrackingService by installing a recorder and comparing the lines it
 * logs with the expected ones. The fixture adds a fresh recorder to a quest world and has helpers
 * that set the tutorial state and load shop rows. A test calls the static senders and then reads
 * the shared log, where one-time events end in "once". The last test works without the fixture,
 * because it needs a world where nothing is installed yet.
 */
#include "account/analytics/TrackingService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/analytics/TrackingTestSupport.h"
#include "account/mirror/UserData.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "masterdata/shop/ShopDataBase.h"

namespace {

using Events = std::vector<std::string>;

class TrackingServiceTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    // A new recorder for each test, so counts and events start from zero.
    tracking = RecordingTracking::InstallNew();
  }

  void EndTutorial(bool ended) {
    auto meta = std::make_shared<UserMetaData>();
    // The facade compares for equality with TutorialEnded, so 30 is taken as still in progress.
    meta->TutorialProgress = ended ? UserMetaData::TutorialEnded : 30;
    UserData::Instance()->MetaData = meta;
  }

  static cShopData Product(int id, const char* walletName) {
    cShopData row;
    row.id = id;
    row.targetPlatform = TargetPlatform::All;
    // The wallet name is what HasStonePaid compares with "paid_coin".
    row.shopItems = cRewardTable({cReward("point", walletName, 100)});
    return row;
  }
  void LoadShop(std::vector<cShopData> rows) {
    auto shops = std::make_shared<cShopDataTable>();
    shops->table = std::move(rows);
    ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
  }

  // Shared with the recorder, which TrackingService owns, so that tests can read the log directly.
  std::shared_ptr<RecordingTracking::Log> tracking;
};

TEST_F(TrackingServiceTest, EmptyIdsReachNoImplementation) {
  TrackingService::SendEvent("", TrackingService::Parameters{{"a", "b"}}, false);
  EXPECT_TRUE(tracking->events.empty());
  // Shows that the recorder does receive events, so the empty log above comes from the empty id.
  TrackingService::SendEvent("plain", std::nullopt, true);
  EXPECT_EQ(tracking->events, (Events{"plain once"}));
}

TEST_F(TrackingServiceTest, LevelThirtyGivesTheLevelAndTheRankEvent) {
  TrackingService::SendLevelAchievedEvent(30);
  TrackingService::SendLevelAchievedEvent(31);
  EXPECT_EQ(tracking->events,
            (Events{"af_level_achieved af_level=30", "af_playerrank_30", "af_level_achieved af_level=31"}));
}

TEST_F(TrackingServiceTest, QuestClearCountsOnlyTheFirstClearOfListedQuests) {
  // 10100 and 70004 have an event name and 10101 has none. All three have rows, so a missing event
  // cannot be blamed on a missing quest.
  quests.table = {Quest(10100), Quest(10101), Quest(70004)};
  Load();
  Record(10100, 1, 1);
  Record(10101, 1, 1);
  TrackingService::SendQuestClearEvent(10100);
  // Cleared once like 10100, so just the missing event name holds it back.
  TrackingService::SendQuestClearEvent(10101);
  EXPECT_EQ(tracking->events, (Events{"af_chapter_1_1_clear"}));
  Record(10100, 2, 2);
  TrackingService::SendQuestClearEvent(10100);
  EXPECT_EQ(tracking->events.size(), 1u) << "the second clear gives nothing";
  // Has an event name but no recorded clear, so its count is not 1.
  TrackingService::SendQuestClearEvent(70004);
  EXPECT_EQ(tracking->events.size(), 1u) << "never cleared";
}

TEST_F(TrackingServiceTest, FeatureEventsWaitForTheEndOfTheTutorialAndGoOnce) {
  EndTutorial(false);
  TrackingService::SendTeamChangeEvent();
  TrackingService::SendGachaEvent("g1");
  EXPECT_TRUE(tracking->events.empty());
  EndTutorial(true);
  // The calls made during the tutorial were dropped, not queued: the log will hold just the events
  // from here on.
  TrackingService::SendTeamChangeEvent();
  TrackingService::SendGachaEvent("g1");
  TrackingService::SendProfileChangeEvent();
  EXPECT_EQ(tracking->events, (Events{"af_team_change once", "af_gacha_1 once", "af_profile_change once"}));
}

TEST_F(TrackingServiceTest, TableDrivenEvents) {
  // Accepted values stand beside rejected neighbours: progress 4 and 5, sheet 13 and 12, panel 3
  // and 0, unit 69 and 70.
  TrackingService::SendLoginBonusEvent(13, 4);
  TrackingService::SendLoginBonusEvent(13, 5);
  TrackingService::SendLoginBonusEvent(12, 1);
  TrackingService::SendStartDashPanelMissionClearEvent(0);
  TrackingService::SendStartDashPanelMissionClearEvent(3);
  TrackingService::SendScenarioEndEvent("1100011Nml");
  TrackingService::SendScenarioEndEvent("other");
  TrackingService::SendPresentUnitEvent(69);
  TrackingService::SendPresentUnitEvent(70);
  TrackingService::SendTutorialCompletionEvent(9999);
  EXPECT_EQ(tracking->events,
            (Events{"af_welcome_loginbonus_4", "af_beginnermission2_3_clear", "af_tutorial_scenario_0_1_clear once",
                    "af_echidna_buy once", "af_tutorial_completion af_tutorial_progress=9999"}));
}

TEST_F(TrackingServiceTest, PurchaseLeavesTheReceiptOutAndMarksPaidCurrency) {
  LoadShop({Product(501, "paid_coin"), Product(502, "gold")});
  // The four lookups take each way out of HasStonePaid: not a number, no such row, a row without
  // paid_coin, and a match.
  EXPECT_FALSE(TrackingService::HasStonePaid("abc"));
  EXPECT_FALSE(TrackingService::HasStonePaid("999"));
  EXPECT_FALSE(TrackingService::HasStonePaid("502"));
  EXPECT_TRUE(TrackingService::HasStonePaid("501"));
  TrackingService::SendPurchaseEvent("501", 120, "GPA.1234-secret");
  TrackingService::SendPurchaseEvent("502", 1.5, "GPA.5678");
  EXPECT_EQ(tracking->events, (Events{"af_purchase af_content_id=501 af_quantity=1 af_revenue=120", "af_shop_buy once",
                                      "af_purchase af_content_id=502 af_quantity=1 af_revenue=1.5"}));
  // Both transaction ids begin with GPA, so finding it in a line would mean that a receipt leaked
  // into analytics.
  for (const std::string& e : tracking->events) EXPECT_EQ(e.find("GPA"), std::string::npos) << e;
}

TEST_F(TrackingServiceTest, StartRunsAfterThePermissionAndHistoryReloads) {
  TrackingService::Start();
  TrackingService::ReloadHistory();
  // The recorder's permission request completes at once, so the start is already counted when
  // Start returns.
  EXPECT_EQ(tracking->starts, 1);
  EXPECT_EQ(tracking->reloads, 1);
}

TEST(TrackingServiceNoTracking, CreateInstanceInstallsTheSilentImplementation) {
  engine::testing::World world;
  EXPECT_FALSE(TrackingService::IsInstalled());
  TrackingService::SendTutorialSkipEvent();  // dropped with a warning, no crash
  EXPECT_TRUE(world.HasLog("no tracking is installed"));
  TrackingService::CreateInstance("dev-key-value", "app", nullptr);
  EXPECT_TRUE(TrackingService::IsInstalled());
  TrackingService::Start();
  TrackingService::SendTutorialSkipEvent();
  // The key given to CreateInstance must not show up in the log.
  EXPECT_FALSE(world.HasLog("dev-key-value"));
}

}  // namespace
