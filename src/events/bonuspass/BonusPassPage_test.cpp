/*
 * The tests drive a whole bonus pass page against canned server replies, from the progress request
 * to the marks on single reward icons. The fixture builds the world once per test: settings, game
 * time, template types, an in-memory segment bundle and master data tables. Open then plays the
 * server's part, checking the outgoing request before answering it with a progression built as
 * JSON. Requests are matched by a running index, so a test that triggers another request must move
 * the index on before the next check.
 */
#include "events/bonuspass/BonusPassPage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "battle/hud/info/TextBox.h"
#include "boot/CanvasManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/ui/ScrollRect.h"
#include "events/bingo/BingoPage.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/messages/cMessageData.h"
#include "masterdata/shop/cWalletTemplateTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/services/EndpointTestSupport.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/icons/IconTemplateTypes.h"
#include "ui/pages/UiPageTemplateTypes.h"

namespace {

using pav::database::DataBaseManager;

// Reads one sample table from disk and converts it to its typed form. Parsing runs without
// exceptions, so text that is not valid JSON gives null rather than a throw. Conversion messages
// go into a local list and are dropped, so a caller sees only the resulting pointer.
template <class T>
std::shared_ptr<const T> BonusPassSampleTable(const std::string& name) {
  std::ifstream in(engine::testing::SourceRoot() / "data/sample/assets/MdF_Output/Data" / name);
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) return nullptr;
  std::vector<std::string> errors;
  return engine::ScriptableAsset(name, doc["type"].get<std::string>(), doc["data"]).As<T>(&errors);
}

std::string PassOk(const std::string& data) { return R"({"status":{"code":0},"data":)" + data + "}"; }

// Builds the progress of pass 9811, with the free track always unlocked. Points and tier are
// written independently, and nothing here derives one from the other. Progression(700, 5, 2, true,
// 0) means 700 points, tier 5 achieved, free tiers 1 and 2 received and a locked premium track
// with nothing received.
std::string Progression(int points, int tier, int freeReceived, bool premiumLocked, int premiumReceived) {
  return R"({"progressions":[{"pass_id":9811,"tier":)" + std::to_string(tier) + R"(,"progression":)" +
         std::to_string(points) + R"(,"free_track":{"is_locked":false,"received_tier":)" + std::to_string(freeReceived) +
         R"(,"remind_tier":0},"premium_track":{"is_locked":)" + (premiumLocked ? "true" : "false") + R"(,"received_tier":)" +
         std::to_string(premiumReceived) + R"(,"remind_tier":0},"tier_progressed_at":0}]})";
}

class BonusPassPageTest : public access_test::EndpointFixture {
 protected:
  BonusPassPageTest() {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    // A fixed game time keeps anything that depends on dates the same on each run.
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterUiPageTemplateTypes();
    RegisterWidgetTemplateTypes();
    RegisterIconTemplateTypes();
    RegisterRewardPopupTemplateTypes();
    RegisterBingoTemplateTypes();
    RegisterBonusPassTemplateTypes();
    RegisterShopTemplateTypes();
    setup = w.manager->Setup();
    engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // The reward-icon template comes from the downloaded bundles, as on the device.
    std::ifstream segment(engine::testing::SourceRoot() / "data/sample/assets/BonusPass/Segment/BonusPassSegment_1.prefab");
    std::stringstream json;
    json << segment.rdbuf();
    // The bundle is named through the loader's own path rule, so a request for the segment folder
    // resolves to these bytes and not to a hand-written name.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("BonusPass/Segment"));
    std::string error;
    EXPECT_TRUE(builder.AddAsset("BonusPassSegment_1.prefab", json.str(), &error)) << error;
    auto bytes = builder.Build(&error);
    EXPECT_TRUE(bytes) << error;
    // The fixture holds the bundle so that it lives as long as the test; the row templates are
    // loaded from it only when a page opens.
    if (bytes) bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    auto source = std::make_shared<masterdata_test::MemorySource>();
    if (auto wallets = BonusPassSampleTable<cWalletTemplateTable>("wallet_template.asset"))
      source->AddTable("wallet_template.asset", *wallets);
    cMessageDataTable messages;
    // The count format is what turns a reward of 1500 into the "x1500" checked below, and the
    // first message is the text expected in the reward popup.
    messages.table = {{eMessage::BONUS_PASS_GET_REWARD_POPUP, "", "pass rewards"}, {eMessage::CROSS_COUNT, "", "x{0}"}};
    source->AddTable("message_data.asset", messages);
    DataBaseManager::SetSource(source);
    auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<DataBaseManager>();
    auto runner = CoroutineRunner::Run(manager->Preload());
    // Preload is a coroutine and advances only while the world is stepped. The wallet manager and
    // the pass tables are set up after it has finished or the step limit is reached.
    w.pages.world.StepUntil([&] { return !runner->IsRunning(); }, 2000);
    engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>()->Init();
    BonusPassDataBase::Instance()->SetTables(
        BonusPassSampleTable<cBonusPassTable>("bonus_pass_data.asset"),
        BonusPassSampleTable<cBonusPassTierTable>("bonus_pass_tier_data.asset"),
        BonusPassSampleTable<cBonusPassTrackRewardTable>("bonus_pass_track_reward_data.asset"));
  }
  // The tables sit in a shared instance that outlives the fixture, so they are cleared to keep one
  // test's data out of the next.
  ~BonusPassPageTest() override { BonusPassDataBase::Instance()->SetTables(nullptr, nullptr, nullptr); }

  // Opens the page and answers its progress request. The call returns null when no page appears,
  // which is why each test asserts the result before using it.
  engine::Ref<BonusPassPage> Open(const std::string& progressions) {
    BonusPassPage::Open(9811, 600);
    EXPECT_EQ(SentJson(sent), R"({"_z0":0})");
    EXPECT_EQ(SentPath(sent), "bonus_pass/progressions");
    // The index moves past the progress request, so the next check in a test looks at whatever the
    // page sends afterwards.
    ++sent;
    Reply(PassOk(progressions));
    // The row templates load a frame or more apart before the page is made.
    w.pages.world.StepUntil([] { return !engine::FindObjectsOfType<BonusPassPage>(false).empty(); }, 5000);
    w.pages.Settle();
    auto pages = engine::FindObjectsOfType<BonusPassPage>(false);
    return pages.empty() ? nullptr : pages.front();
  }

  static engine::Ref<WindowPageRewardItemViewBase> RewardView() {
    auto views = engine::FindObjectsOfType<WindowPageRewardItemViewBase>(false);
    return views.empty() ? nullptr : views.front();
  }

  std::optional<engine::Task<void>> setup;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  // Index of the next request to check, not a count of all requests made.
  std::size_t sent = 0;
};

// With 1500 points against a maximum of 1200, the shown value stops at 1200. All ten tiers are
// achieved and the free track has received all ten, so the locked track alone has rewards left and
// the receive button must stay off.
TEST_F(BonusPassPageTest, PointsAboveTheLastTierShowAsItAndOnlyALockedTrackPendingLeavesReceiveOff) {
  auto page = Open(Progression(1500, 10, 10, true, 0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_currentPointText->text(), "1200");
  EXPECT_EQ(page->m_maxPointText->text(), "1200");
  ASSERT_EQ(page->TierViews().size(), 10u);
  EXPECT_FALSE(page->m_tierOrigin->gameObject()->activeSelf());
  // Rows are indexed from zero, so index 2 is tier 3.
  EXPECT_EQ(page->TierViews()[2]->m_conditionValueText->text(), "360");
  EXPECT_FALSE(page->m_receiveButton->interactable()) << "only the locked track has unreceived tiers";
  // The last tier is reached: the list stands at its end.
  EXPECT_FLOAT_EQ(page->m_scrollRect->verticalNormalizedPosition(), 0.f);
  // Tracks are indexed from zero too: entry 1 is track 2, the premium one.
  auto premium = page->TierViews()[0]->m_tracks[1];
  ASSERT_EQ(premium->IconViews().size(), 1u);
  ASSERT_NE(premium->IconViews()[0], nullptr);
  EXPECT_TRUE(premium->IconViews()[0]->m_lockedObject->activeSelf());
  EXPECT_FALSE(premium->IconViews()[0]->m_achievedObject->activeSelf());
  EXPECT_TRUE(page->m_trackPurchaseButtons[0]->m_button->interactable());

  // The purchase unlocks the track here.
  page->Data()->GetTrackData(2)->IsLocked = false;
  // The flag is cleared in the page's data before this call, so the checks that follow cover how
  // the page redraws from that data without any purchase request.
  page->OnUnlock(2);
  EXPECT_TRUE(page->m_receiveButton->interactable());
  EXPECT_FALSE(page->m_trackPurchaseButtons[0]->m_button->interactable());
  EXPECT_TRUE(premium->IconViews()[0]->m_achievedObject->activeSelf());
  EXPECT_FALSE(premium->IconViews()[0]->m_lockedObject->activeSelf());
}

TEST_F(BonusPassPageTest, ReceiveAllMarksEveryAchievedTierAndShowsWhatTheServerDelivered) {
  auto page = Open(Progression(700, 5, 2, true, 0));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->m_receiveButton->interactable());
  // Tier 3 is the first pending free tier, since tiers 1 and 2 are already received and tier 5 is
  // achieved.
  auto free3 = page->TierViews()[2]->m_tracks[0];
  ASSERT_EQ(free3->IconViews().size(), 1u);
  ASSERT_NE(free3->IconViews()[0], nullptr);
  EXPECT_TRUE(free3->IconViews()[0]->m_achievedObject->activeSelf());
  EXPECT_FALSE(free3->IconViews()[0]->m_receivedObject->activeSelf());
  EXPECT_EQ(free3->IconViews()[0]->m_numText->text(), "x1500");
  page->OnReceiveButton();
  EXPECT_EQ(SentJson(sent), R"({"pass_id":9811})");
  EXPECT_EQ(SentPath(sent), "bonus_pass/tier/receive_reward");
  ++sent;
  // The reply names only tiers 3 and 4, the latter with a zero count. Track 1 must still end at
  // tier 5, which shows that the received mark follows the achieved tier and not the listed ones.
  Reply(PassOk(R"({"pass_id":9811,"received_list":[{"track":1,"tier":3,"rewards":[{"rid":"wallet.point.gold","val":1500}]},
      {"track":1,"tier":4,"rewards":[{"rid":"wallet.point.gold","val":0}]}]})"));
  w.pages.Settle();
  EXPECT_EQ(page->Data()->GetTrackData(1)->ReceivedTier, 5);
  EXPECT_EQ(page->Data()->GetTrackData(2)->ReceivedTier, 0) << "the locked track keeps its tiers";
  EXPECT_TRUE(free3->IconViews()[0]->m_receivedObject->activeSelf());
  EXPECT_TRUE(free3->IconViews()[0]->m_achievedObject->activeSelf()) << "received on an achieved tier shows both marks";
  EXPECT_FALSE(page->m_receiveButton->interactable());
  auto view = RewardView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_textBox->m_text->text(), "pass rewards");
  view->Close();
  w.pages.Settle();

  // Nothing pending: the button does nothing.
  page->OnReceiveButton();
  // The index was advanced after the first receipt, so this would catch a second request.
  EXPECT_EQ(SentJson(sent), "(nothing sent)");
}

TEST_F(BonusPassPageTest, AReceiptWhoseItemsAllCountZeroRefreshesWithoutAPopupAndTierZeroDoesNotScroll) {
  auto page = Open(Progression(130, 1, 0, false, 0));
  ASSERT_NE(page, nullptr);
  // Calling the popup step directly sends nothing, so the index still points at the progress
  // request of the page opened later in this test.
  page->OpenReceivePopup({ServerData::ItemData("wallet.point.gold", 0)});
  w.pages.Settle();
  EXPECT_EQ(RewardView(), nullptr);
  // The first page has to be gone before the second opens, because Open returns the first page it
  // finds.
  page->Close();
  w.pages.Settle();

  auto fresh = Open(Progression(0, 0, 0, true, 0));
  ASSERT_NE(fresh, nullptr);
  const float before = fresh->m_scrollRect->verticalNormalizedPosition();
  fresh->ScrollToProgress();
  // At tier 0 the scroll call must leave the list where it stood, whatever that position was.
  EXPECT_FLOAT_EQ(fresh->m_scrollRect->verticalNormalizedPosition(), before);
  EXPECT_FALSE(fresh->m_receiveButton->interactable());
}

}  // namespace
