/*
 * Runs the step-up window, the first-purchase invitation and the sales-period button against a
 * small shop of four products in one tab. The fixture pins the game clock and installs the tables;
 * tests then open a window, let the page world settle and read the result, because windows arrive
 * through callbacks. Bought counts live in two places: the window tests write them to the fake
 * player, the sales button tests to the shop state of UserData. The button's fixture derives from
 * the window's, so both share the same products and clock.
 */
#include "shop/stepup/ShopStepupWindow.h"

#include <gtest/gtest.h>

#include <tuple>

#include "account/mirror/UserData.h"
#include "account/states/shop/eShopWindowType.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/core/ServiceLocator.h"
#include "home/hub/ShopSalesPeriodButton.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/tables/LookupTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "shop/data/PurchaseDetailWindows.h"
#include "shop/stepup/ShopFirstPurchaseInductionWindow.h"
#include "shop/window/ShopTemplateTypes.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using masterdata_test::MasterDataPlayerFake;
using ParentType = WindowPageController::ParentType;

// Builds a product that sells out after a single purchase, since buylimit is 1. The tab category
// has to match the id of the tab the fixture installs, because a product reaches its window type
// through that tab.
cShopData Step(int id, const char* group, int rank) {
  cShopData row;
  row.id = id;
  row.tab_category = 10;
  row.name = "step " + std::to_string(id);
  row.price = 10;
  row.price_category = "point";
  row.price_name = "stone";
  row.stepup_group_id = group;
  row.stepup_rank = rank;
  row.stepup_max = 3;
  row.buylimit = 1;
  return row;
}

class ShopStepupWindowTest : public ::testing::Test {
 protected:
  ShopStepupWindowTest() : player(MasterDataPlayerFake::Install()) {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterShopTemplateTypes();
    // The invitation test reads the last entry back: "first" is its title and "hello {0}" its
    // body, with the name put in place of {0}.
    w.LoadMessages({{eMessage::SHOP_COMMMA_NUMBER, "", "{0}"},
                    {eMessage::FOLLOW_TEXT_SEARCH_ERROR, "", "?"},
                    {eMessage::SHOP_FIRST_PURCHASE_INDUCTION, "first", "hello {0}"}});
    auto shops = std::make_shared<cShopDataTable>();
    // Group "g" in table order 201 (rank 2), 202 (rank 1), 205 (rank 3, bought out); 301 is another group.
    shops->table = {Step(201, "g", 2), Step(202, "g", 1), Step(301, "h", 1), Step(205, "g", 3)};
    auto tabs = std::make_shared<cShopTabTable>();
    cShopTab tab;
    tab.id = 10;
    tab.window_type = static_cast<int>(eShopWindowType::StonePage);
    tab.tab_name = "stones";
    tabs->table = {tab};
    ShopDataBase::Instance()->SetTables(shops, tabs);
    // One purchase against a limit of 1, so step 205 is already sold out when a test opens its
    // first window.
    player->purchases[205] = 1;
  }

  // Returns null when the callback did not run by the time the world settled. The callback writes
  // to a local by reference, so settling has to come before the return. The default product 201 is
  // the middle step, which shows that the listing also holds the steps before and after the one it
  // was opened from.
  engine::Ref<ShopStepupWindow> Open(int order, int shopId = 201) {
    engine::Ref<ShopStepupWindow> window;
    ShopStepupWindow::Open(ParentType::Main, order, *ShopDataBase::Instance()->GetData(shopId),
                           [&window](engine::Ref<ShopStepupWindow> page) { window = page; });
    w.Settle();
    return window;
  }

  // Keeps the order of ListItems, so a comparison checks the sequence as well as the content.
  static std::vector<int> Rows(const engine::Ref<ShopStepupWindow>& window) {
    std::vector<int> ids;
    for (const auto& row : window->ListItems()) ids.push_back(row->ShopKey());
    return ids;
  }

  // Finds the window by its type in the page manager, for tests where a row's button opens it and
  // no callback hands it over. Null when no such page is found or there is no manager.
  engine::Ref<ShopStepupWindow> Shown() const {
    auto pages = WindowPageManager::Instance();
    return pages != nullptr ? pages->FindPageType<ShopStepupWindow>() : nullptr;
  }

  // Declared before player, so the page world is constructed first and destroyed last.
  uipages_test::PageWorld w;
  std::shared_ptr<MasterDataPlayerFake> player;
};

TEST_F(ShopStepupWindowTest, TheWindowSitsAt1150OrFiftyAboveItsCaller) {
  // The callers lie on both sides of the threshold: 1100 still gives the fixed 1150, while 1101
  // gives 1101 + 50 = 1151.
  for (auto [caller, expected] : {std::pair{0, 1150}, {1100, 1150}, {1101, 1151}, {1400, 1450}}) {
    auto window = Open(caller);
    ASSERT_TRUE(window) << caller;
    EXPECT_EQ(window->m_baseCanvas->sortingOrder(), expected) << caller;
    EXPECT_EQ(window->GetParentType(), ParentType::Main);
    // Each pass closes its window and settles before the next one opens.
    window->Close();
    w.Settle();
  }
}

TEST_F(ShopStepupWindowTest, EveryStepOfTheGroupInStepOrderOnceWithBoughtOutStepsGreyedOut) {
  auto window = Open(0);
  ASSERT_TRUE(window);
  // Ranks 1, 2, 3 belong to 202, 201, 205. Table order would have put 201 first, and 301 stays out
  // as a member of group "h".
  EXPECT_EQ(Rows(window), (std::vector<int>{202, 201, 205}));
  EXPECT_FALSE(window->m_shopListItem->gameObject()->activeSelf()) << "the row template stays hidden";
  const auto rows = window->ListItems();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_TRUE(rows[i]->gameObject()->activeSelf());
    EXPECT_EQ(rows[i]->transform()->GetSiblingIndex(), static_cast<int>(i));
    // This holds for the sold-out 205 too: being bought out shows on the purchase button, not in
    // the row's own grey-out status.
    EXPECT_EQ(rows[i]->GrayOutStatus(), cShopListItemBase::eGrayOutStatus::None);
  }
  EXPECT_FALSE(rows[0]->m_purchaseButton->IsGrayOut());
  EXPECT_TRUE(rows[2]->m_purchaseButton->IsGrayOut()) << "a bought-out step";

  // The same products again add no row; a new one joins at the end.
  window->SetupShopItemListContent(ShopDataBase::Instance()->WhereStepupGroupData("g", std::nullopt));
  EXPECT_EQ(Rows(window), (std::vector<int>{202, 201, 205}));
  // Product 301 is of another group and is still added, so the content call lists what it is given
  // without filtering by group.
  window->SetupShopItemListContent({ShopDataBase::Instance()->GetData(301)});
  EXPECT_EQ(Rows(window), (std::vector<int>{202, 201, 205, 301}));
  // A new list starts over.
  window->SetupShopItemList(*ShopDataBase::Instance()->GetData(301));
  w.Settle();
  EXPECT_EQ(Rows(window), std::vector<int>{301});
}

TEST_F(ShopStepupWindowTest, TheRowsStepupButtonOpensTheWindowWhereItsOwnerSays) {
  engine::Ref<WindowPurchaseBase> shop;
  WindowPurchaseBase::Open(
      ParentType::Main, 0, static_cast<int>(eShopWindowType::StonePage),
      [&shop](engine::Ref<WindowPurchaseBase> page) { shop = page; }, false,
      WindowPurchaseBase::PurchaseWindowType::BasicPage);
  w.Settle();
  ASSERT_TRUE(shop);
  engine::Ref<cShopListItemBase> row;
  // Step 202 has rank 1 and has not been bought, which makes it the step the shop page lists for
  // group "g".
  for (const auto& listed : shop->ListItems()) {
    if (listed->ShopKey() == 202) row = listed;
  }
  ASSERT_NE(row, nullptr) << "the shop lists the group's current step";
  ASSERT_NE(row->m_stepupButton, nullptr) << "the row template carries the button";

  row->OnStepupButton();
  w.Settle();
  auto window = Shown();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetParentType(), ParentType::TopPopup);
  EXPECT_EQ(window->m_baseCanvas->sortingOrder(), 1150) << "no scene: order 0";
  EXPECT_EQ(Rows(window), (std::vector<int>{202, 201, 205}));
  window->Close();
  w.Settle();

  // The row's owner now supplies the parent and its own order. 1300 is past the threshold, so the
  // window lands at 1300 + 50 = 1350 under Main.
  row->m_stepupFunc = [] { return std::pair{ParentType::Main, 1300}; };
  row->OnStepupButton();
  w.Settle();
  window = Shown();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetParentType(), ParentType::Main);
  EXPECT_EQ(window->m_baseCanvas->sortingOrder(), 1350);
}

// Records each exchange dialog asked for and keeps its completion to finish it later.
struct StepupExchangeDialogs : IPurchaseDetailWindows {
  struct Asked {
    int shopId;
    int order;
    ParentType parent;
  };
  std::vector<Asked> asked;
  // Holds the completion of the latest dialog; another request replaces it.
  OnComplete complete;
  void OpenPlatformPointPage(ParentType parent, int order, int shopId, OnComplete done) override {
    asked.push_back({shopId, order, parent});
    complete = std::move(done);
  }
  void OpenPlatformPointResult(int, int, ParentType, int) override {}
  // Recorded in the same way as the platform point page, so the list tells which product, order
  // and parent were asked for but not which of the two dialogs.
  void OpenExchangeDetail(ParentType parent, int order, int shopId, OnComplete done, bool) override {
    asked.push_back({shopId, order, parent});
    complete = std::move(done);
  }
};

TEST_F(ShopStepupWindowTest, ARowsBuyButtonOpensItsPurchaseAboveTheWindowAndTheRowsFollowThePurchase) {
  RegisterRewardPopupTemplateTypes();  // the purchase result
  auto dialogs = std::make_shared<StepupExchangeDialogs>();
  ServiceLocator::Bind<IPurchaseDetailWindows>(dialogs);
  auto window = Open(1300);
  ASSERT_TRUE(window);
  const auto rows = window->ListItems();
  ASSERT_EQ(rows.size(), 3u);
  rows[0]->OnPurchaseButton();
  ASSERT_EQ(dialogs->asked.size(), 1u) << "the row has its purchase action";
  EXPECT_EQ(dialogs->asked[0].shopId, 202);
  // The window was opened over a caller at 1300 and sits at 1350 itself; that is the order its
  // purchase dialog receives, together with the window's own parent.
  EXPECT_EQ(dialogs->asked[0].order, 1350);
  EXPECT_EQ(dialogs->asked[0].parent, ParentType::Main);

  // The step is bought: its row greys out once the purchase completes.
  player->purchases[202] = 1;
  ASSERT_TRUE(dialogs->complete);
  // The bought count must be in place before this call, because the rows are set up again in
  // response to it and read the count then.
  dialogs->complete(1);
  w.Settle();
  // Fetched again, so the checks hold whether the rows were updated in place or replaced. Step 202
  // has reached its limit, while 201 can still be bought.
  const auto after = window->ListItems();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_TRUE(after[0]->m_purchaseButton->IsGrayOut());
  EXPECT_FALSE(after[1]->m_purchaseButton->IsGrayOut());
  ServiceLocator::Unbind<IPurchaseDetailWindows>();
}

TEST_F(ShopStepupWindowTest, TheInvitationSitsAt1052UnlessGivenAnOrderAndWritesItsMessage) {
  // -1 stands for no order given and yields 1052; 1300 is taken as it is, without the 50 the
  // step-up window adds.
  for (auto [given, expected] : {std::pair{-1, 1052}, {1300, 1300}}) {
    engine::Ref<ShopFirstPurchaseInductionWindow> window;
    ShopFirstPurchaseInductionWindow::Open([&window](auto page) { window = page; }, given);
    w.Settle();
    ASSERT_TRUE(window) << given;
    EXPECT_EQ(window->BaseOrder(), expected);
    EXPECT_EQ(window->m_messageTitle->text(), "first");
    window->Close();
    w.Settle();
  }
  // Built by hand with nothing but the message text, which is enough for SetupMessage and needs no
  // template.
  auto window = engine::GameObject::Create("Invite")->AddComponent<ShopFirstPurchaseInductionWindow>();
  window->m_messageText = engine::GameObject::Create("Text", window->transform())->AddComponent<engine::Text>();
  window->SetupMessage("Aria");
  EXPECT_EQ(window->m_messageText->text(), "hello Aria");
}

// Puts the button together from plain objects instead of a template, so a test can set its fields
// directly before calling Setup.
class ShopSalesPeriodButtonTest : public ShopStepupWindowTest {
 protected:
  ShopSalesPeriodButtonTest() {
    auto host = engine::GameObject::Create("Sales");
    sales = host->AddComponent<ShopSalesPeriodButton>();
    sales->m_button = host->AddComponent<engine::Button>();
    sales->m_hourText = engine::GameObject::Create("Hour", host->transform())->AddComponent<engine::Text>();
    sales->m_minuteText = engine::GameObject::Create("Minute", host->transform())->AddComponent<engine::Text>();
    sales->m_OnImage = engine::GameObject::Create("On", host->transform());
    sales->m_OffImage = engine::GameObject::Create("Off", host->transform());
  }

  // Product 202 (buy limit 1) on sale until now + minutes.
  void OnSaleFor(double minutes) {
    ShopState& shop = UserData::Instance()->ShopState;
    // Clears an earlier purchase, since a count of 1 would mean bought out.
    shop.SetPurchasedCount(202, 0, std::nullopt);
    shop.SetStartAt(202, engine::DateTime(2024, 5, 1, 0, 0, 0));
    // Counts from the same noon the fixture sets as game time, so the two must change together.
    // With 65 minutes the sale ends at 13:05, leaving 1 hour and 5 minutes.
    shop.SetEndtAt(202, engine::DateTime(2024, 5, 10, 12, 0, 0).AddMinutes(minutes));
  }

  engine::Ref<ShopSalesPeriodButton> sales;
};

TEST_F(ShopSalesPeriodButtonTest, WithoutASaleTheButtonHidesUnlessToldToStayOff) {
  // m_nullActive decides just whether the object stays active; the off image, the disabled button
  // and the stopped ticker are the same in both passes.
  for (bool nullActive : {false, true}) {
    sales->m_nullActive = nullActive;
    sales->Setup();
    EXPECT_EQ(sales->gameObject()->activeSelf(), nullActive);
    EXPECT_TRUE(sales->m_OffImage->activeSelf());
    EXPECT_FALSE(sales->m_OnImage->activeSelf());
    EXPECT_FALSE(sales->m_button->interactable());
    EXPECT_FALSE(sales->IsCounting());
  }
}

TEST_F(ShopSalesPeriodButtonTest, TheSoonestSaleShowsWholeHoursAndTwoDigitMinutesUntilItIsBoughtOut) {
  // 65 minutes read as "1" and "05". 1590 minutes read as "26" and "30", so hours run past 24
  // instead of turning into days.
  for (auto [minutes, hours, mins] : {std::tuple{65.0, "1", "05"}, {26 * 60 + 30.0, "26", "30"}}) {
    OnSaleFor(minutes);
    sales->Setup();
    EXPECT_TRUE(sales->gameObject()->activeSelf());
    EXPECT_EQ(sales->m_hourText->text(), hours);
    EXPECT_EQ(sales->m_minuteText->text(), mins);
    EXPECT_TRUE(sales->m_button->interactable());
    EXPECT_TRUE(sales->IsCounting());
  }
  // Bought out: the next sales notice takes the button off and stops the ticker.
  UserData::Instance()->ShopState.SetPurchasedCount(202, 1, std::nullopt);
  // Setup is not called again here: the notice alone has to make the button look at the new count.
  UserData::Instance()->Notify(UserData::Param::SalesUpdate);
  EXPECT_FALSE(sales->gameObject()->activeSelf());
  EXPECT_FALSE(sales->IsCounting());
}

}  // namespace
