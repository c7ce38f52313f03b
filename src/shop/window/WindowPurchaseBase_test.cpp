/*
 * Opens the real purchase window through the page system and checks what a player would meet:
 * canvas order, tabs, rows, toasts and the dialog each purchase leads to. The fixture supplies a
 * fake player, a fixed clock, numbered messages and a dialog service that records calls instead of
 * opening pages. A test loads its products and tabs, sets the player's purchases, then opens the
 * window, since the list is built from that state. Settling lets queued page work finish before
 * anything is read.
 */
#include "shop/window/WindowPurchaseBase.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/shop/eShopWindowType.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "home/stone/StoneTemplateTypes.h"
#include "home/stone/WindowPageStoneDetailsViewPopup.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/tables/LookupTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "shop/data/PurchaseDetailWindows.h"
#include "shop/skin/ShopExchangeSkinShopWindow.h"
#include "shop/window/ShopGachaPurchaseWindow.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/dialogs/WindowCheckStonePage.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "unit/select/cMenuUnitSelect.h"

namespace {

using masterdata_test::MasterDataPlayerFake;
using Status = cShopListItemBase::eGrayOutStatus;

// A plain product at 10 stones with no rewards and no step group. Tests change only the fields
// they are about, so a row that is treated differently owes it to those fields.
cShopData Product(int id, int tab, int priority = 0) {
  cShopData row;
  row.id = id;
  row.tab_category = tab;
  row.sort_priority = priority;
  row.name = "product " + std::to_string(id);
  row.price = 10;
  row.price_category = "point";
  row.price_name = "stone";
  return row;
}

// One step of a step-up group. The limit of 1 means a single recorded purchase uses the step up
// and moves the group on to its next rank.
cShopData Step(int id, int tab, const char* group, int rank) {
  cShopData row = Product(id, tab);
  row.stepup_group_id = group;
  row.stepup_rank = rank;
  row.buylimit = 1;
  return row;
}

cShopTab Tab(int id, eShopWindowType type, int priority) {
  cShopTab tab;
  tab.id = id;
  tab.window_type = static_cast<int>(type);
  tab.priority = priority;
  tab.tab_name = "tab " + std::to_string(id);
  return tab;
}

// A product that stands in for the platform's own records and one the tests can buy out.
struct Dialogs : IPurchaseDetailWindows {
  // Calls in the order they came, as kind, product id and the order of the window that asked, such
  // as "exchange 205 @1100".
  std::vector<std::string> opened;
  // Holds only the latest dialog's callback, because each open replaces it. Calling it plays the
  // part of a finished purchase.
  OnComplete complete;
  void OpenPlatformPointPage(WindowPageController::ParentType, int order, int shopId, OnComplete onComplete) override {
    opened.push_back("point " + std::to_string(shopId) + " @" + std::to_string(order));
    complete = std::move(onComplete);
  }
  // Results shown by the platform leave no trace in the record, so tests can't assert on them
  // here.
  void OpenPlatformPointResult(int, int, WindowPageController::ParentType, int) override {}
  // Ids of the products whose exchange was opened with the EX-skill key question switched on.
  std::vector<int> keyChecked;
  void OpenExchangeDetail(WindowPageController::ParentType, int order, int shopId, OnComplete onComplete,
                          bool checkExSkillKeyUnit) override {
    if (checkExSkillKeyUnit) keyChecked.push_back(shopId);
    opened.push_back("exchange " + std::to_string(shopId) + " @" + std::to_string(order));
    complete = std::move(onComplete);
  }
};

class WindowPurchaseBaseTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the page world exists before the fake
  // player is installed, and the dialogs object is already made when the body binds it.
  WindowPurchaseBaseTest() : player(MasterDataPlayerFake::Install()) {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    // A fixed time keeps sale periods and end dates from depending on the day the tests run.
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterShopTemplateTypes();
    // Each message's text is its own key number, so a toast reading "858" tells exactly which
    // message was chosen. The number format is a bare "{0}", which leaves figures without
    // separators.
    std::vector<cMessageData> rows;
    for (eMessage key :
         {eMessage::SHOP_EXCHANGE_LIMIT_ITEM, eMessage::SHOP_EXCHANGE_LIMIT_SKIN, eMessage::SHOP_PURCHASE_LIMIT_ITEM,
          eMessage::SHOP_PURCHASE_LIMIT_SKIN, eMessage::FOLLOW_TEXT_SEARCH_ERROR, eMessage::SHOP_COMMMA_NUMBER})
      rows.push_back({key, "", key == eMessage::SHOP_COMMMA_NUMBER ? "{0}" : std::to_string(static_cast<int>(key))});
    rows.push_back({eMessage::SHOP_EXCHANGE_NOT_ENOUGH_MATERIAL, "", ""});  // no text: the fallback shows
    w.LoadMessages(rows);
    ServiceLocator::Bind<IPurchaseDetailWindows>(dialogs);
  }

  // Replaces both tables as a whole, so nothing from an earlier call in the same test remains.
  // Call it before opening a window, which picks its tabs and rows from these tables.
  void Load(std::vector<cShopData> rows, std::vector<cShopTab> tabs) {
    auto shops = std::make_shared<cShopDataTable>();
    shops->table = std::move(rows);
    auto tabTable = std::make_shared<cShopTabTable>();
    tabTable->table = std::move(tabs);
    ShopDataBase::Instance()->SetTables(shops, tabTable);
  }

  // Opens the window and hands back the page given to the callback. The callback writes to a local
  // by reference, so the world must settle before returning. The result is empty if the page never
  // arrived, hence the assertion after each call.
  engine::Ref<WindowPurchaseBase> Open(
      int order, eShopWindowType type, int tab = 0, bool single = false,
      WindowPurchaseBase::PurchaseWindowType kind = WindowPurchaseBase::PurchaseWindowType::BasicPage) {
    engine::Ref<WindowPurchaseBase> window;
    WindowPurchaseBase::Open(
        WindowPageController::ParentType::Main, order, static_cast<int>(type), tab, 0,
        [&window](engine::Ref<WindowPurchaseBase> page) { window = page; }, false, kind, single);
    w.Settle();
    return window;
  }

  // Product ids as the list shows them, top to bottom, so comparing the result checks order as
  // well as content.
  static std::vector<int> Rows(const engine::Ref<WindowPurchaseBase>& window) {
    std::vector<int> ids;
    for (const auto& row : window->ListItems()) ids.push_back(row->ShopKey());
    return ids;
  }

  uipages_test::PageWorld w;
  std::shared_ptr<MasterDataPlayerFake> player;
  std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>();
};

// The stone page's two buttons: the stone counts page and the ledger, each 50 above the window.
TEST_F(WindowPurchaseBaseTest, TheStoneButtonsOpenTheCountsAndTheLedgerAboveTheWindow) {
  RegisterStoneTemplateTypes();
  // The total is the sum of the two kinds, 1000 paid and 500 free, so a page that swapped any two
  // of the three figures would fail the text check.
  UiNeighbourServices::WalletValue() = [](const std::string& category, const std::string& name) -> std::int64_t {
    if (category != "point") return 0;
    return name == "stone" ? 1500 : name == "paid_coin" ? 1000 : name == "free_coin" ? 500 : 0;
  };
  Load({Product(1, 10)}, {Tab(10, eShopWindowType::StonePage, 0)});
  auto window = Open(1000, eShopWindowType::StonePage);
  ASSERT_TRUE(window);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*window, "StoneInfoButton"));
  w.Settle();
  auto counts = w.pages->FindPageType<WindowCheckStonePage>();
  ASSERT_TRUE(counts);
  EXPECT_EQ(counts->m_baseCanvas->sortingOrder(), window->SortingOrder() + 50);
  EXPECT_EQ(counts->m_totalStone->text() + " " + counts->m_paidStone->text() + " " + counts->m_freeStone->text(),
            "1500 1000 500");
  // The first page is closed before the second button is pressed, so the ledger is measured over
  // the shop window alone.
  counts->Close();
  w.Settle();
  ASSERT_TRUE(uipages_test::PageWorld::Press(*window, "StoneDetailButton"));
  w.Settle();
  auto ledger = w.pages->FindPageType<WindowPageStoneDetailsViewPopup>();
  ASSERT_TRUE(ledger);
  EXPECT_EQ(ledger->m_canvasController->BaseCanvasSortingOrder(), window->SortingOrder() + 50);
  EXPECT_EQ(ledger->m_stoneView->m_paidStone->text(), "1000");
}

TEST_F(WindowPurchaseBaseTest, TheWindowSitsAboveItsCallerWithAFloor) {
  Load({Product(1, 10)}, {Tab(10, eShopWindowType::StonePage, 0)});
  struct Case {
    int caller;
    int window;
  };
  // The expected order is the caller's plus 50, but at least 1100. A caller at 1000 would give
  // 1050 and is raised to 1100, while 1200 gives 1250 and 1100 gives 1150.
  for (const Case& c : {Case{1000, 1100}, Case{1200, 1250}, Case{0, 1100}, Case{1100, 1150}}) {
    auto window = Open(c.caller, eShopWindowType::StonePage);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->SortingOrder(), c.window) << c.caller;
    window->OnCloseButton();
    w.Settle();
  }
  // Shown as a page of the shop, the window hides its own close button.
  auto inShop = Open(0, eShopWindowType::StonePage, 0, false, WindowPurchaseBase::PurchaseWindowType::ShopPage);
  ASSERT_TRUE(inShop);
  EXPECT_FALSE(inShop->m_closeButton->gameObject()->activeSelf());
}

// Tab 13 has no products and asks to be hidden when empty, and tab 14 belongs to another section,
// so only 11 and 12 remain.
TEST_F(WindowPurchaseBaseTest, TabsFollowPriorityHideEmptyOnesAndANamedTabMustExist) {
  cShopTab emptyHidden = Tab(13, eShopWindowType::ExchangePage, 0);
  emptyHidden.empty_hide = true;
  Load({Product(1, 11), Product(2, 12), Product(3, 14)},
       {Tab(11, eShopWindowType::ExchangePage, 5), Tab(12, eShopWindowType::ExchangePage, 1), emptyHidden,
        Tab(14, eShopWindowType::StonePage, 0)});
  auto window = Open(0, eShopWindowType::ExchangePage);
  ASSERT_TRUE(window);
  std::vector<int> tabs;
  for (const auto& [id, view] : window->Tabs()) tabs.push_back(id);
  // The tabs are kept in a map by id, so this order is by id and says nothing about priority. The
  // current tab shows that: 12 with priority 1 comes ahead of 11 with priority 5, the lower number
  // first.
  EXPECT_EQ(tabs, (std::vector<int>{11, 12}));
  EXPECT_EQ(window->CurrentTabId(), 12) << "the first tab by priority";
  EXPECT_EQ(Rows(window), std::vector<int>{2});
  window->SelectTab(11, false);
  EXPECT_EQ(Rows(window), std::vector<int>{1});
  window->OnCloseButton();
  w.Settle();

  // In single-tab mode the named tab is enough: 14 is a stone tab, yet it opens under the exchange
  // section with its own row.
  auto single = Open(0, eShopWindowType::ExchangePage, 14, true);
  ASSERT_TRUE(single);
  EXPECT_EQ(single->Tabs().size(), 1u);
  EXPECT_EQ(Rows(single), std::vector<int>{3});
  single->OnCloseButton();
  w.Settle();

  // A tab id that doesn't exist still opens the window, with a log entry, no current tab and no
  // rows.
  auto unknown = Open(0, eShopWindowType::ExchangePage, 99);
  ASSERT_TRUE(unknown);
  EXPECT_TRUE(w.world.HasLog("shopTabId 99 is not defined"));
  EXPECT_EQ(unknown->CurrentTabId(), 0);
  EXPECT_TRUE(Rows(unknown).empty());
}

TEST_F(WindowPurchaseBaseTest, TheListHidesWhatItShouldShowsOneStepPerGroupAndRecordsWhatWasSeen) {
  // Bought once against a limit of 1, this row is sold out and also asks to be hidden then. Row
  // 103 differs only in lacking that flag, so it stays in the list.
  cShopData hidden = Product(104, 10, 9);
  hidden.buylimit = 1;
  hidden.sold_out_hide = true;
  cShopData soldOut = Product(103, 10, 9);
  soldOut.buylimit = 1;
  cShopData periodic = Product(106, 10);
  periodic.sales_period = "7d";
  player->purchases[103] = 1;
  player->purchases[104] = 1;
  Load({Product(101, 10, 1), Product(102, 10, 3), soldOut, hidden, Step(201, 10, "g", 1), Step(202, 10, "g", 2),
        Step(205, 10, "g", 3), periodic},
       {Tab(10, eShopWindowType::StonePage, 0)});
  // With ranks 1 and 2 bought, the group's current step is rank 3, product 205. The ids skip from
  // 202 to 205, so the step has to be found by rank and not by counting ids.
  player->purchases[201] = 1;
  player->purchases[202] = 1;
  auto window = Open(0, eShopWindowType::StonePage);
  ASSERT_TRUE(window);
  // Available by priority, the current step of the group, then the sold-out row; no hidden or
  // expired rows.
  EXPECT_EQ(Rows(window), (std::vector<int>{102, 101, 205, 103}));
  // The log follows table order and includes rows the list leaves out: hidden 104, the finished
  // steps 201 and 202, and 106. Being seen is therefore not the same as being listed.
  EXPECT_EQ(cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ShopViewLog, std::string()), "101,102,103,104,201,202,205,106");

  // Buying the last step out leaves it in its place, shown after the available rows.
  dialogs->opened.clear();
  window->ListItems()[2]->OnPurchaseButton();
  ASSERT_EQ(dialogs->opened, std::vector<std::string>{"exchange 205 @1100"});
  int completed = 0;
  window->OnPurchaseCompleted = [&completed](int id) { completed = id; };
  // The purchase is recorded before the dialog reports completion, because the rebuilt list reads
  // the player's purchases again. The steps that follow give the rebuild time to run.
  player->purchases[205] = 1;
  dialogs->complete(1);
  w.world.Step(2);
  EXPECT_EQ(Rows(window), (std::vector<int>{102, 101, 205, 103}));
  // The hook receives the product id 205, not the quantity 1 passed to the dialog's callback.
  EXPECT_EQ(completed, 205);
}

// Both products sit on tab 0, so the window opens on tab 5 without them and the grey-out handler
// is called directly. Exchange and gacha point tabs share one pair of limit messages and the stone
// tab uses another, each split into item and skin. A status outside the known ones shows nothing.
TEST_F(WindowPurchaseBaseTest, AGreyedOutRowSaysWhyByTabKindAndProductKind) {
  cShopData item = Product(1, 0);
  cShopData skin = Product(2, 0);
  skin.shopItems = cRewardTable({cReward("item", "unit_skin.1001.2", 1)});
  struct Case {
    eShopWindowType type;
    const cShopData* product;
    Status status;
    std::string toast;
  };
  const Case cases[] = {
      {eShopWindowType::ExchangePage, &item, Status::Limit, "858"},
      {eShopWindowType::GachaPointPage, &skin, Status::Limit, "859"},
      {eShopWindowType::StonePage, &item, Status::Limit, "884"},
      {eShopWindowType::StonePage, &skin, Status::Limit, "885"},
      {eShopWindowType::StonePage, &item, Status::NotEnough, "652"},
      {eShopWindowType::StonePage, &item, static_cast<Status>(7), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.status));
    Load({item, skin}, {Tab(5, c.type, 0)});
    // A new window for each case starts with no toast, which the last case needs in order to
    // expect an empty text.
    auto window = Open(0, c.type);
    ASSERT_TRUE(window);
    window->OnGrayOutAction(*c.product, c.status);
    EXPECT_EQ(window->LastToast(), c.toast);
    window->OnCloseButton();
    w.Settle();
  }
}

TEST_F(WindowPurchaseBaseTest, PurchasesGoToTheDialogOfTheirPriceAndTheGachaOpensTheWindowItself) {
  cShopData points = Product(1, 10);
  points.price_category = "point";
  // The price name decides the road: "payment" points go to the point page, while the other
  // product, priced in "stone" points, goes to the exchange dialog.
  points.price_name = "payment";
  Load({points, Product(2, 10)}, {Tab(10, eShopWindowType::StonePage, 0)});
  int closed = 0;
  ShopGachaPurchaseWindow gacha;
  GachaPurchaseRequest request;
  request.sortingOrder = 1200;
  request.shopTabId = 10;
  request.onStartClose = [&closed] { ++closed; };
  gacha.Open(request);
  w.Settle();
  // The gacha helper returns no window here, so it is looked up by type. Its order of 1250 comes
  // from the requested 1200 plus 50.
  auto window = w.pages->FindPageType<WindowPurchaseBase>();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->SortingOrder(), 1250);
  for (const auto& row : window->ListItems()) row->OnPurchaseButton();
  EXPECT_EQ(dialogs->opened, (std::vector<std::string>{"point 1 @1250", "exchange 2 @1250"}));
  // Opening purchase dialogs must not count as closing. The callback runs once, when the window
  // itself is closed.
  EXPECT_EQ(closed, 0);
  window->OnCloseButton();
  w.Settle();
  EXPECT_EQ(closed, 1);
}

TEST_F(WindowPurchaseBaseTest, SkinsAwakeningPointsAndUnusableKeysTakeTheirOwnRoads) {
  cShopData skin = Product(1, 20);
  skin.shopItems = cRewardTable({cReward("item", "unit_skin.1001_2", 1)});
  cShopData awake = Product(2, 20);
  awake.shopItems = cRewardTable({cReward("spap", "awake_pt_ssr", 1)});
  cShopData key = Product(3, 20);
  key.shopItems = cRewardTable({cReward("item", "item.exskill_key.1001-2", 1)});
  Load({skin, awake, key, Product(4, 20)}, {Tab(20, eShopWindowType::ExchangePage, 0)});
  for (const auto& [category, name] : {std::pair{"item", "unit_skin.1001_2"}, std::pair{"spap", "awake_pt_ssr"},
                                       std::pair{"item", "item.exskill_key.1001-2"}})
    player->caps[{category, name}] = 99;
  auto window = Open(0, eShopWindowType::ExchangePage);
  ASSERT_TRUE(window);
  // Finds a row by product id so the test doesn't depend on list order. An unlisted id gives an
  // empty reference, so ask only for rows that are shown.
  auto row = [&window](int id) {
    for (const auto& r : window->ListItems())
      if (r->ShopKey() == id) return r;
    return engine::Ref<cShopListItemBase>();
  };
  // A skin opens the skin shop at its fixed order, never the exchange dialog.
  row(1)->OnPurchaseButton();
  w.Settle();
  auto skinWindow = w.pages->FindPageType<ShopExchangeSkinShopWindow>();
  ASSERT_TRUE(skinWindow);
  // The window itself is at 1100, so an order worked out from it would be 1150. The expected 1400
  // shows that the skin shop doesn't follow its caller.
  EXPECT_EQ(skinWindow->BaseOrder(), 1400);
  EXPECT_TRUE(dialogs->opened.empty());
  skinWindow->Close();
  w.Settle();
  // Awakening points with no owned unit to raise: a toast and nothing opened.
  row(2)->OnPurchaseButton();
  w.Settle();
  // None of the messages loaded by the fixture holds this text, so it doesn't come from that
  // table.
  EXPECT_EQ(window->LastToast(), "対象のファルミナがいません");
  EXPECT_TRUE(dialogs->opened.empty());
  EXPECT_FALSE(w.pages->IsOpened<cMenuUnitSelect>());
  // A key of a unit not held is exchanged only after the question; an ordinary item is not asked.
  row(3)->OnPurchaseButton();
  row(4)->OnPurchaseButton();
  EXPECT_EQ(dialogs->opened, (std::vector<std::string>{"exchange 3 @1100", "exchange 4 @1100"}));
  // Both products reach the same exchange dialog; only the flag differs, and it is set for the key
  // alone.
  EXPECT_EQ(dialogs->keyChecked, std::vector<int>{3});
}

}  // namespace
