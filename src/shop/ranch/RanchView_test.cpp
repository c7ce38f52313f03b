/*
 * Opens the ranch page against in-memory master data, a fixed clock and a server whose requests
 * are recorded, then checks what it shows and sends. The fixture constructor loads the tables and
 * creates the wallet manager. A test then sets the farming state through `UserData` with `Farm`
 * before calling `Open` or `Setup`, because the page takes its start time and term from there.
 * Expected numbers follow from the rates in the constructor: 10 gold and 100 experience a minute.
 */
#include "shop/ranch/RanchView.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/services/EndpointTestSupport.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using pav::ui::ranch::RanchView;

// Elapsed times are subtracted from this instant, so the minute counts don't depend on when the
// tests run.
const engine::DateTime kRanchNow(2024, 5, 10, 12, 0, 0);

class RanchViewTest : public access_test::EndpointFixture {
 protected:
  // Order matters here: the source is set before the manager loads from it, each load is stepped
  // to its end before the next begins, and the wallet manager is initialised once its table is in.
  RanchViewTest() {
    RegisterShopTemplateTypes();
    RegisterRewardPopupTemplateTypes();
    masterdata_test::SetGameNow(kRanchNow);
    auto source = std::make_shared<masterdata_test::MemorySource>();
    cMessageDataTable messages;
    // Short templates keep the expected texts easy to derive: a 720-minute term gives 12, then
    // "12h", then "(12h)" through the parenthesis template.
    messages.table = {{eMessage::COMMON_REWARD_NOT_RECEIVE, "", "1027"},
                      {eMessage::COMMON_LIMIT_HOUR_TIMER, "", "{0}h"},
                      {eMessage::COMMON_PAREN, "", "({0})"},
                      {eMessage::COMMON_MIN_TIME_REWARD, "", "every {0} min"},
                      {eMessage::FARMING_REWARD_INFO, "", "!"}};
    source->AddTable("message_data.asset", messages);
    RanchDataTable ranch;
    RanchData row;
    // Must equal the tier that `Farm` sets, since the page picks its rates by tier.
    row.id = 2;
    row.reward_gold = 10;
    row.reward_unit_exp = 100;
    ranch.table = {row};
    source->AddTable("ranch_reward_table.asset", ranch);
    // Gold and the three experience items, worth 100, 1000 and 10000, the largest sorted first.
    cWalletTemplateTable wallets;
    wallets.table = {possessions_test::Wallet(1, "point", "gold", 999999)};
    // Numbering starts clear of gold's id 1, so the four wallets have distinct ids.
    int walletId = 10;
    for (auto [name, exp, sort] : std::vector<std::tuple<std::string, std::uint32_t, int>>{
             {"r_all", 100, 1}, {"sr_all", 1000, 2}, {"ssr_all", 10000, 3}}) {
      cWalletTemplate t = possessions_test::Wallet(walletId++, "unit_exp", name, 9999);
      t.exp_point = exp;
      t.sort_priority = sort;
      wallets.table.push_back(t);
    }
    source->AddTable("wallet_template.asset", wallets);
    pav::database::DataBaseManager::SetSource(source);
    auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
    auto runner = CoroutineRunner::Run(manager->PreloadBeforeTitle());
    w.pages.world.StepUntil([&] { return !runner->IsRunning(); }, 200);
    auto ranchLoad = CoroutineRunner::Run(manager->LoadAsync<RanchDataTable>("ranch_reward_table.asset", nullptr));
    w.pages.world.StepUntil([&] { return !ranchLoad->IsRunning(); }, 200);
    auto walletLoad = CoroutineRunner::Run(manager->LoadAsync<cWalletTemplateTable>("wallet_template.asset", nullptr));
    w.pages.world.StepUntil([&] { return !walletLoad->IsRunning(); }, 200);
    // `Open` asks for this same parent type, so it needs a parent registered before a page is
    // opened.
    w.pages.pages->SetPageParent(WindowPageManager::ParentType::TopPopup, w.pages.main->transform());
    engine::GameObject::Create("Wallets")->AddComponent<cWalletManager>()->Init();
  }

  // Replaces the shared farming state with one started `elapsed` before now; a negative value puts
  // the start in the future. For example, 500 minutes gives a start at 03:40. A page already open
  // picks the change up on its next `Setup`.
  static void Farm(int term_min, engine::TimeSpan elapsed) {
    ServerData::FarmingModule farming;
    farming.section = "basic";
    farming.tier = 2;
    farming.interval_min = 1;
    farming.term_min = term_min;
    farming.start_time = kRanchNow - elapsed;
    farming.RanchMaxTimeSpan = engine::TimeSpan::FromMinutes(term_min);
    UserData::Instance()->SetFarming(farming);
  }

  // The callback writes to a local by reference, so the pages are settled before returning. The
  // result stays empty if no page arrived, which is why callers assert on it first.
  engine::Ref<RanchView> Open(int order) {
    engine::Ref<RanchView> view;
    RanchView::Open([&](engine::Ref<RanchView> v) { view = v; }, order, WindowPageController::ParentType::TopPopup);
    w.pages.Settle();
    return view;
  }
};

TEST_F(RanchViewTest, OpensAtTheFloorOrFiftyAboveAndShowsRatesTermAndEstimate) {
  Farm(720, engine::TimeSpan::FromMinutes(125) + engine::TimeSpan::FromSeconds(30));
  // 1099 lies below the floor of 1100 and is raised to it; 1200 lies above and gets 50 more.
  for (auto [caller, order] : std::vector<std::pair<int, int>>{{1099, 1100}, {1200, 1250}}) {
    auto view = Open(caller);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetComponent<engine::Canvas>()->sortingOrder(), order);
    view->Close();
    w.pages.Settle();
  }
  auto view = Open(1000);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->m_rewardGoldText->text(), "10");
  EXPECT_EQ(view->m_rewardExpText->text(), "100");
  EXPECT_EQ(view->m_limitTimerInfoText->text(), "(12h)");
  EXPECT_EQ(view->m_rewardTimerInfoText->text(), "every 1 min!");
  ASSERT_FALSE(view->RewardIcons().empty());
  EXPECT_EQ(view->RewardIcons().front().second->Num, 1250) << "10 gold a minute over 125 whole minutes";
  EXPECT_TRUE(view->RewardIcons().front().second->Icon->gameObject()->activeSelf());
  // 100 experience a minute over the same 125 minutes: 12500, shown as the largest items first.
  std::map<std::string, int> expItems;
  std::int64_t exp = 0;
  for (const auto& [key, icon] : view->RewardIcons()) {
    const auto* wallet = dynamic_cast<const cIconKeysDataWallet*>(key.get());
    // Skips gold and keys that aren't wallets, leaving the experience items to be summed.
    if (wallet == nullptr || wallet->WalletData == nullptr || wallet->WalletData->Data.category != "unit_exp") continue;
    expItems[wallet->WalletData->Data.name] = icon->Num;
    exp += std::int64_t{wallet->WalletData->Data.exp_point} * icon->Num;
  }
  EXPECT_EQ(exp, 12500);
  // Largest first: 12500 takes one 10000, the remaining 2500 takes two 1000s, and the last 500
  // takes five 100s.
  EXPECT_EQ(expItems, (std::map<std::string, int>{{"ssr_all", 1}, {"sr_all", 2}, {"r_all", 5}}));
  EXPECT_TRUE(view->IsCounting());
}

TEST_F(RanchViewTest, LessThanAMinuteOrAStartInTheFutureOnlyToasts) {
  for (engine::TimeSpan elapsed : {engine::TimeSpan::FromSeconds(59), -engine::TimeSpan::FromMinutes(5)}) {
    Farm(720, elapsed);
    auto view = Open(1000);
    ASSERT_TRUE(view);
    ASSERT_FALSE(view->RewardIcons().empty());
    // The amount isn't clamped at zero: five minutes ahead gives 10 * -5 = -50, while 59 seconds
    // make no whole minute and give 0. The icon is hidden in both cases.
    EXPECT_EQ(view->RewardIcons().front().second->Num, elapsed.Ticks() < 0 ? -50 : 0);
    EXPECT_FALSE(view->RewardIcons().front().second->Icon->gameObject()->activeSelf());
    view->OnReceiveButton();
    EXPECT_EQ(view->LastToast(), "1027");
    w.pages.Settle();
    EXPECT_TRUE(w.sender->sent.empty());
    EXPECT_TRUE(view->IsCounting());
    view->Close();
    w.pages.Settle();
  }
}

TEST_F(RanchViewTest, PastTheTermTheAmountsStopAndTheRequestReportsTheTerm) {
  Farm(60, engine::TimeSpan::FromMinutes(500));
  auto view = Open(1000);
  ASSERT_TRUE(view);
  // 500 minutes are cut to the 60-minute term, hence 10 * 60 = 600 gold, and 3600 seconds in the
  // request.
  EXPECT_EQ(view->ElapsedTime(), engine::TimeSpan::FromMinutes(60));
  EXPECT_EQ(view->RewardIcons().front().second->Num, 600);
  view->OnReceiveButton();
  const auto body = nlohmann::json::parse(SentJson(0));
  EXPECT_EQ(SentPath(0), "farming/yield");
  EXPECT_EQ(body.value("assumed_duration", 0), 3600);
  EXPECT_FALSE(view->IsCounting()) << "the count stops while collecting";

  // The answer moves the start to now: the view starts again from zero.
  Farm(60, engine::TimeSpan());
  // The new farming state has to be in place before this answer is handled, as the page rebuilds
  // itself from it. The reward popup appears even for an empty list, and is closed before the
  // restart is checked.
  Reply(R"({"status":{"code":0},"data":{"rewards":[]}})");
  w.pages.Settle();
  auto popups = engine::FindObjectsOfType<WindowPageRewardItemViewBase>(true);
  ASSERT_FALSE(popups.empty());
  popups.back()->Close();
  w.pages.Settle();
  EXPECT_TRUE(view->IsCounting());
  EXPECT_EQ(view->RewardIcons().front().second->Num, 0);
}

TEST_F(RanchViewTest, GoldFliesOneIconPerDivisorAndAtLeastOne) {
  // 250 gold and 2500 experience (2 + 5 items): gold by GoldDiv 100, items by ItemDiv 10, at least one each.
  Farm(720, engine::TimeSpan::FromMinutes(25));
  auto view = Open(1000);
  ASSERT_TRUE(view);
  // 250 / 100 gives 2 gold icons; 2 / 10 and 5 / 10 both round down to 0 and are raised to 1.
  EXPECT_EQ(view->PlayRewardEffects(), (std::vector<int>{2, 1, 1}));
  Farm(720, engine::TimeSpan::FromMinutes(5));  // 50 gold, 500 experience (5 items)
  view->Setup();
  // 50 / 100 is raised to 1 as well. With 500 experience there are no 1000-point items, so that
  // entry drops out and two remain.
  EXPECT_EQ(view->PlayRewardEffects(), (std::vector<int>{1, 1}));
}

}  // namespace
