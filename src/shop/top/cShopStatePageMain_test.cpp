/*
 * Tests the shop page from state command to open section, and with it the guide's message lines,
 * the pick-up icons and the guide unit. ShopTopPageTest loads a small shop, opens the page through
 * Enter and calls Settle so that loading, opening and closing finish before the checks. Tables,
 * game time and maintenance are shared state reached through singletons and helpers, so the
 * fixtures and tests set what they depend on. Rules without a window, such as GetGuideType and
 * InRange, are run through tables of cases.
 */
#include "shop/top/cShopStatePageMain.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/tables/LookupTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/MicroMaintenance.h"
#include "shop/data/PurchaseDetailWindows.h"
#include "shop/sale/ShopItemSaleDialog.h"
#include "shop/top/ShopGuideMessageSet.h"
#include "shop/top/ShopMainPickUp.h"
#include "shop/top/ShopMainUnit.h"
#include "shop/window/ShopTemplateTypes.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using masterdata_test::MasterDataPlayerFake;
using Cmd = ShopStateController::StateCmd;

// Only the id and tab vary; the price fields are fixed filler that lets the row be shown and
// bought.
cShopData Product(int id, int tab) {
  cShopData row;
  row.id = id;
  row.tab_category = tab;
  row.name = "product " + std::to_string(id);
  row.price = 10;
  row.price_category = "point";
  row.price_name = "stone";
  return row;
}

cShopTab Tab(int id, eShopWindowType type) {
  cShopTab tab;
  tab.id = id;
  tab.window_type = static_cast<int>(type);
  tab.tab_name = "tab " + std::to_string(id);
  return tab;
}

// Stands in for the purchase detail windows and records the shop ids asked for, so an empty list
// proves that no purchase was started. The completion callbacks are never called.
struct Dialogs : IPurchaseDetailWindows {
  std::vector<int> opened;
  void OpenPlatformPointPage(WindowPageController::ParentType, int, int shopId, OnComplete) override {
    opened.push_back(shopId);
  }
  void OpenPlatformPointResult(int, int, WindowPageController::ParentType, int) override {}
  void OpenExchangeDetail(WindowPageController::ParentType, int, int shopId, OnComplete, bool) override {
    opened.push_back(shopId);
  }
};

// Replaces both tables together, so a test that calls it again discards the fixture's shop.
// Nothing checks that a product's tab exists, which lets a test leave one out on purpose.
void Load(std::vector<cShopData> rows, std::vector<cShopTab> tabs) {
  auto shops = std::make_shared<cShopDataTable>();
  shops->table = std::move(rows);
  auto tabTable = std::make_shared<cShopTabTable>();
  tabTable->table = std::move(tabs);
  ShopDataBase::Instance()->SetTables(shops, tabTable);
}

// Stone tab 10 (product 101), exchange tabs 20 and 21 (products 201, 205), gacha-point tab 30.
void LoadShop() {
  // Two exchange tabs make the tab checks meaningful: landing on 21 cannot be the default, because
  // 20 comes first.
  Load({Product(101, 10), Product(201, 20), Product(205, 21), Product(301, 30)},
       {Tab(10, eShopWindowType::StonePage), Tab(20, eShopWindowType::ExchangePage), Tab(21, eShopWindowType::ExchangePage),
        Tab(30, eShopWindowType::GachaPointPage)});
}

class ShopTopPageTest : public ::testing::Test {
 protected:
  ShopTopPageTest() : player(MasterDataPlayerFake::Install()) {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    // A fixed time keeps the results independent of the day the tests run.
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterShopTemplateTypes();
    w.LoadMessages({});
    state = engine::GameObject::Create("UICanvasState")->AddComponent<engine::Canvas>();
    top = engine::GameObject::Create("UICanvasTop")->AddComponent<engine::Canvas>();
    // The page and its sections open under State and the item-sale dialog under TopPopup, so both
    // parents are needed before a page opens.
    w.pages->SetPageParent(WindowPageManager::ParentType::State, state->transform());
    w.pages->SetPageParent(WindowPageManager::ParentType::TopPopup, top->transform());
    // The page and purchase windows find these services through the locator, so they are bound
    // before Enter is called.
    ServiceLocator::Bind<IPurchaseDetailWindows>(dialogs);
    ServiceLocator::Bind<IShopItemSaleDialog>(itemSale);
    LoadShop();
  }
  // MicroMaintenance outlives the test, so it is reopened here even if an assertion ended the test
  // while the stone shop was closed.
  ~ShopTopPageTest() override { MicroMaintenance::Instance()->SetClosed({}, {}, {}); }

  // Returns the page opened and settled, or null when it could not be created. A null command is
  // allowed and gives the stone page.
  engine::Ref<cShopStatePageMain> Enter(std::shared_ptr<Cmd> cmd) {
    engine::Ref<cShopStatePageMain> page;
    // The callback writes to a local variable, so it has to run during the Settle that follows,
    // before this function returns.
    WindowPageManager::CreateWindowAsync<cShopStatePageMain>(ShopStateController::MainPagePath,
                                                             [&page](engine::Ref<cShopStatePageMain> p) { page = p; });
    w.Settle();
    if (page == nullptr) return nullptr;
    // Setup registers a start-of-opening function, so calling it after OpenPage could miss the
    // moment.
    page->Setup(std::move(cmd));
    w.pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::ParentType::State);
    w.Settle();
    return page;
  }

  static engine::Ref<WindowPurchaseBase> Section(const engine::Ref<cShopStatePageMain>& page) {
    return engine::RefCast<WindowPurchaseBase>(page->CurrentWindow());
  }

  // Gives -1 when there is no section or no current tab, a value that equals none of the section
  // types expected here.
  static int SectionType(const engine::Ref<cShopStatePageMain>& page) {
    auto section = Section(page);
    const cShopTab* tab = section != nullptr ? section->CurrentTab() : nullptr;
    return tab != nullptr ? tab->window_type : -1;
  }

  // Declared first, so the page world is built before the other members and destroyed after them.
  uipages_test::PageWorld w;
  std::shared_ptr<MasterDataPlayerFake> player;
  std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>();
  std::shared_ptr<pav::ui::shop::ShopItemSaleDialogMaker> itemSale =
      std::make_shared<pav::ui::shop::ShopItemSaleDialogMaker>();
  engine::Ref<engine::Canvas> state;
  engine::Ref<engine::Canvas> top;
};

TEST_F(ShopTopPageTest, TheStateCommandChoosesTheSectionAndTab) {
  // Besides the shop above: tab 1234 with no item of that id, item 401 of the missing tab 40.
  Load({Product(101, 10), Product(201, 20), Product(205, 21), Product(301, 30), Product(401, 40)},
       {Tab(10, eShopWindowType::StonePage), Tab(20, eShopWindowType::ExchangePage), Tab(21, eShopWindowType::ExchangePage),
        Tab(30, eShopWindowType::GachaPointPage), Tab(1234, eShopWindowType::Recommend)});
  using W = eShopWindowType;
  struct Case {
    const char* name;
    W windowType;
    int tab, item;
    std::optional<std::string> option;
    W expectType;
    int expectTab;
  };
  // The cases follow the order of precedence: window type, then tab, then item, then option.
  // Option "205" matches product 205 and so gives its tab 21, while "1234" matches no product and
  // is taken as a tab id. Item 401 exists but its tab 40 does not, and the option is then not
  // tried.
  const Case cases[] = {
      {"the window type wins over the tab", W::ExchangePage, 30, 0, std::nullopt, W::ExchangePage, 30},
      {"tab only, kept", W::None, 21, 0, std::nullopt, W::ExchangePage, 21},
      {"item only stores its tab", W::None, 0, 301, std::nullopt, W::GachaPointPage, 30},
      {"item of a missing tab ignores the option", W::None, 0, 401, "205", W::None, 0},
      {"item id as option sets the tab", W::None, 0, 0, "205", W::ExchangePage, 21},
      {"tab id as option sets the tab", W::None, 0, 0, "1234", W::Recommend, 1234},
      {"option that is not a number", W::None, 0, 0, "20x", W::None, 0},
      {"nothing", W::None, 0, 0, std::nullopt, W::None, 0},
      {"unknown tab, item and option", W::None, 77, 999, "999", W::None, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cmd cmd(c.windowType, c.tab, c.item);
    cmd.Option = c.option;
    EXPECT_EQ(cmd.State, eHomeStateData::Shop);
    EXPECT_EQ(ShopStateController::GetWindowType(cmd), c.expectType);
    // Read after GetWindowType, because that call is what stores the resolved tab in the command.
    EXPECT_EQ(cmd.m_shopTabId, c.expectTab);
    const cShopTab* tab = ShopStateController::ShopTab(cmd);
    // Tab 77 stays in the command although no such row exists, so ShopTab finds nothing and 0 is
    // expected.
    EXPECT_EQ(tab != nullptr ? tab->id : 0, c.expectTab == 77 ? 0 : c.expectTab);
  }
  Cmd withItem(W::None, 0, 205);
  ASSERT_NE(ShopStateController::ShopData(withItem), nullptr);
  EXPECT_EQ(ShopStateController::ShopData(withItem)->id, 205);
}

TEST_F(ShopTopPageTest, EnteringOpensTheCommandsSectionWithoutStartingAPurchase) {
  auto cmd = std::make_shared<Cmd>();
  // The option names a product, yet only its section and tab open: OpenStateCmdShopWindow passes 0
  // as the product, so no detail window is asked for.
  cmd->Option = "205";
  auto page = Enter(cmd);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Section(page));
  EXPECT_EQ(SectionType(page), 2);
  EXPECT_EQ(Section(page)->CurrentTabId(), 21);
  EXPECT_TRUE(dialogs->opened.empty());
  EXPECT_EQ(page->m_toggleButtonGroup->GetSelectButtonNumber(), 2);
  // Shown in the state, without its own close button.
  EXPECT_FALSE(Section(page)->m_closeButton->gameObject()->activeSelf());

  // A command the tables do not know opens the stone page on its first tab.
  auto lost = std::make_shared<Cmd>();
  // With no row for 77 the type resolves to 0 and becomes the stone page, and tab id 0 lets the
  // window choose its first tab, 10.
  lost->m_shopTabId = 77;
  page->OpenStateCmdShopWindow(*lost);
  w.Settle();
  EXPECT_EQ(SectionType(page), 1);
  EXPECT_EQ(Section(page)->CurrentTabId(), 10);
  EXPECT_EQ(page->m_toggleButtonGroup->GetSelectButtonNumber(), 1);
}

TEST_F(ShopTopPageTest, AProductOpensItsSectionAndStartsItsPurchase) {
  auto page = Enter(nullptr);
  ASSERT_TRUE(page);
  EXPECT_EQ(SectionType(page), 1);
  // Unlike a command, a product passes its own id along, so the section opens on tab 21 and asks
  // for the detail of 205 once.
  page->OpenShopDialog(*ShopDataBase::Instance()->GetData(205));
  w.Settle();
  EXPECT_EQ(SectionType(page), 2);
  EXPECT_EQ(Section(page)->CurrentTabId(), 21);
  EXPECT_EQ(dialogs->opened, std::vector<int>{205});
  EXPECT_EQ(engine::FindObjectsOfType<WindowPurchaseBase>(true).size(), 1u) << "the stone page has closed";
}

TEST_F(ShopTopPageTest, CategoriesCloseTheOpenSectionFirstAndOnlyTheLastRequestOpens) {
  auto page = Enter(nullptr);
  ASSERT_TRUE(page);
  // Item sale while the stone page is open: the stone page closes, then the dialog opens.
  page->ToggleButtonAction(99);
  w.Settle();
  auto sale = engine::RefCast<pav::ui::shop::ShopItemSaleDialog>(page->CurrentWindow());
  ASSERT_TRUE(sale);
  EXPECT_FALSE(sale->closeButton->activeSelf()) << "the shop hides the dialog's own close button";
  EXPECT_EQ(sale->CurrentTab(), pav::ui::shop::ShopItemSaleDialog::Tab::Item);
  EXPECT_TRUE(engine::FindObjectsOfType<WindowPurchaseBase>(true).empty());

  // Two taps before the dialog has closed: one section opens, the last one asked for.
  page->ToggleButtonAction(2);
  page->ToggleButtonAction(3);
  w.Settle();
  EXPECT_EQ(engine::FindObjectsOfType<WindowPurchaseBase>(true).size(), 1u);
  EXPECT_EQ(SectionType(page), 3);
  EXPECT_TRUE(engine::FindObjectsOfType<pav::ui::shop::ShopItemSaleDialog>(true).empty()) << "the dialog has closed";

  // Under maintenance the section stays as it is.
  MicroMaintenance::Instance()->SetClosed({}, {MicroMaintenance::SubCategory::StoneShop}, {});
  // The maintenance check returns before OpenAfterCurrent, so section 3 is not closed. Once the
  // shop is open again, the same call goes through.
  page->OpenStonePage();
  w.Settle();
  EXPECT_EQ(SectionType(page), 3);
  MicroMaintenance::Instance()->SetClosed({}, {}, {});
  page->OpenStonePage();
  w.Settle();
  EXPECT_EQ(SectionType(page), 1);
  EXPECT_EQ(page->m_toggleButtonGroup->GetSelectButtonNumber(), 1);
}

TEST_F(ShopTopPageTest, ACategoryTappedWhileASectionLoadsWaitsForItAndOnlyOneSectionShows) {
  auto page = Enter(nullptr);
  ASSERT_TRUE(page);
  // The stone page closes, then the exchange page starts loading from its close hook.
  page->ToggleButtonAction(2);
  // Stops in the gap between the stone page's close and the exchange page's arrival, where no
  // window is current. Settle would run past it.
  ASSERT_TRUE(w.world.StepUntil([&] { return page->CurrentWindow() == nullptr; }, 200));
  ASSERT_TRUE(engine::FindObjectsOfType<WindowPurchaseBase>(true).empty()) << "the exchange page is still loading";
  // Both taps land in m_nextOpen and 3 overwrites 1. The exchange page still arrives, finishes
  // opening and closes before 3 opens.
  page->ToggleButtonAction(1);
  page->ToggleButtonAction(3);
  w.Settle();
  EXPECT_EQ(engine::FindObjectsOfType<WindowPurchaseBase>(true).size(), 1u);
  EXPECT_EQ(SectionType(page), 3) << "the last choice opens once the loading one has arrived and closed";
}

TEST_F(ShopTopPageTest, ATabInASectionRefreshesOnlyItsCategoryMarkAndBackActsOnTheTopPage) {
  auto cmd = std::make_shared<Cmd>();
  cmd->m_windowType = eShopWindowType::ExchangePage;
  auto page = Enter(cmd);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Section(page));
  // With every mark forced on, only a refreshed one can go off, which shows exactly which category
  // the tab change touched.
  for (const auto& category : page->m_categories) category.attentionRoot->SetActive(true);
  Section(page)->SelectTab(21, false);
  for (const auto& category : page->m_categories) {
    EXPECT_EQ(category.attentionRoot->activeSelf(), category.type != eShopWindowType::ExchangePage)
        << static_cast<int>(category.type);
  }

  int backs = 0;
  // Replaces the page's own back action with a counter, so a Back on the section is seen to reach
  // the page exactly once.
  page->SetBackAction([&backs] {
    ++backs;
    return true;
  });
  auto section = Section(page);
  EXPECT_TRUE(section->Back());
  w.Settle();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(Section(page), section) << "the section does not close by itself";
}

TEST(ShopTopPageStatics, EachSectionHasItsGuideSituation) {
  // Item sale (99), an unlisted section (5), zero and a negative id all take the default branch
  // and have no guide situation.
  const std::pair<int, eShopGuideType> cases[] = {
      {1, eShopGuideType::StoneAndSpecialPackPage},
      {2, eShopGuideType::ExchangePage},
      {3, eShopGuideType::GachaMedalPage},
      {4, eShopGuideType::BargainPage},
      {5, eShopGuideType::None},
      {99, eShopGuideType::None},
      {0, eShopGuideType::None},
      {-3, eShopGuideType::None},
  };
  for (const auto& [type, guide] : cases) EXPECT_EQ(cShopStatePageMain::GetGuideType(type), guide) << type;
}

TEST(ShopGuideMessageSetTest, LinesHoldBetweenBothBoundsIncluded) {
  const engine::DateTime now(2024, 5, 10, 12, 0, 0);
  struct Case {
    const char* start;
    const char* end;
    bool in;
  };
  // Now is 12:00:00, so a start or end at that very second is still in, while a start one second
  // later or an end one second earlier is out. An empty bound sets no limit, but text that is not
  // a valid date, such as month 13, excludes the line.
  const Case cases[] = {
      {"", "", true},
      {"2024/05/10 12:00:00", "", true},
      {"", "2024/05/10 12:00:00", true},
      {"2024/05/10 12:00:01", "", false},
      {"", "2024/05/10 11:59:59", false},
      {"2024/05/01 00:00:00", "2024/05/31 00:00:00", true},
      {"not a date", "", false},
      {"", "2024/13/45", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ShopGuideMessageSet::InRange(now, c.start, c.end), c.in) << c.start << "|" << c.end;
}

TEST(ShopGuideMessageSetTest, LinesAreGroupedBySituationInTableOrder) {
  auto line = [](int id, eShopGuideType type, int voice, const char* text, const char* end = "") {
    cShopGuideMessageData row;
    row.id = id;
    row.guide_type = type;
    row.voice_type = voice;
    row.message = text;
    row.end_date = end;
    return row;
  };
  cShopGuideMessageDataTable table;
  table.table = {line(1, eShopGuideType::Tap, 5, "a"), line(2, eShopGuideType::Start, 3, "hello"),
                 line(3, eShopGuideType::Tap, 6, "b"), line(4, eShopGuideType::Buy, 7, "gone", "2024/01/01 00:00:00")};
  auto set = ShopGuideMessageSet::Create(engine::DateTime(2024, 5, 10, 12, 0, 0), table);
  using Line = ShopGuideMessageSet::Line;
  ASSERT_EQ(set->Lines().count(eShopGuideType::Tap), 1u);
  EXPECT_EQ(set->Lines().at(eShopGuideType::Tap),
            (std::vector<Line>{{static_cast<eVoiceType>(5), "a"}, {static_cast<eVoiceType>(6), "b"}}));
  EXPECT_EQ(set->GetMessage(eShopGuideType::Start), (Line{static_cast<eVoiceType>(3), "hello"}));
  EXPECT_EQ(set->GetMessage(eShopGuideType::Buy), (Line{eVoiceType::None, ""})) << "its term has ended";
  EXPECT_EQ(set->GetMessage(eShopGuideType::Sell), (Line{eVoiceType::None, ""}));
  // Either Tap line may come back, so repeated calls check only that the answer belongs to the
  // situation, not how often each appears.
  for (int i = 0; i < 20; ++i) {
    const Line tap = set->GetMessage(eShopGuideType::Tap);
    EXPECT_TRUE(tap.second == "a" || tap.second == "b");
  }
}

// Loads no shop of its own; the test supplies tables whose dates are set around this fixed time.
class ShopMainPickUpTest : public ::testing::Test {
 protected:
  ShopMainPickUpTest() : player(MasterDataPlayerFake::Install()) {
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
  }
  uipages_test::PageWorld w;
  std::shared_ptr<MasterDataPlayerFake> player;
};

TEST_F(ShopMainPickUpTest, OnSaleProductsByPriorityThenLaterStartThenEarlierEnd) {
  auto at = [](int id, int priority, const char* start, const char* end) {
    cShopData row = Product(id, 10);
    row.pickup_priority = priority;
    row.startDate = start;
    row.endDate = end;
    return row;
  };
  // Products 1 to 4 have the highest priority, 99, so one that slipped through would lead the
  // list. They drop out for having no tab, for reaching a limit of 1 with one purchase, for having
  // a sales period, and for starting in June.
  cShopData noTab = at(1, 99, "", "");
  noTab.tab_category = 0;
  cShopData soldOut = at(2, 99, "", "");
  soldOut.buylimit = 1;
  player->purchases[2] = 1;
  cShopData periodic = at(3, 99, "", "");
  periodic.sales_period = "7d";
  Load({noTab, soldOut, periodic, at(4, 99, "2024/06/01 00:00:00", ""), at(10, 5, "", ""),
        at(11, 5, "2024/05/01 00:00:00", ""), at(12, 5, "2024/05/01 00:00:00", "2024/05/20 00:00:00"), at(13, 7, "", ""),
        at(9, 5, "", "")},
       {Tab(10, eShopWindowType::StonePage)});
  std::vector<int> ids;
  for (const cShopData* row : ShopMainPickUp::PickUpCandidates()) ids.push_back(row->id);
  // 13 leads with priority 7. Of the rest at priority 5, 11 and 12 started on May 1 and precede
  // those without a start, and 12 ends sooner than 11. 9 and 10 tie on everything, and the lower
  // id wins although 10 comes first in the table.
  EXPECT_EQ(ids, (std::vector<int>{13, 12, 11, 9, 10}));

  auto pickUp = engine::GameObject::Create("PickUp")->AddComponent<ShopMainPickUp>();
  // More icons than products, so the unused ones are seen to be hidden.
  for (int i = 0; i < 7; ++i)
    pickUp->icons.push_back(engine::GameObject::Create("Icon", pickUp->transform())->AddComponent<cIconBase>());
  Load({at(10, 5, "", ""), at(11, 5, "2024/05/01 00:00:00", ""), at(13, 7, "", "")}, {Tab(10, eShopWindowType::StonePage)});
  pickUp->Reflesh();
  std::vector<bool> shown;
  for (const auto& icon : pickUp->icons) shown.push_back(icon->gameObject()->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false, false}));
  std::vector<int> clicked;
  pickUp->OnIconClick = [&clicked](const cShopData& row) { clicked.push_back(row.id); };
  // The icons hold 13, 11 and 10 in that order, so index 1 reports 11 and index 0 reports 13.
  // Index 3 is an empty icon, and -1 and 9 are out of range; these report nothing.
  for (int index : {1, 0, 3, -1, 9}) pickUp->SelectIcon(index);
  EXPECT_EQ(clicked, (std::vector<int>{11, 13}));
}

}  // namespace

namespace {

TEST(ShopMainUnitTest, TheGuideSaysALineOfTheSituationFromTheCachedTableAndNothingWithoutOne) {
  masterdata_test::MasterDataWorld w;
  masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
  cShopGuideMessageDataTable table;
  cShopGuideMessageData tap;
  tap.id = 1;
  tap.guide_type = eShopGuideType::Tap;
  tap.voice_type = 5;
  tap.message = "welcome";
  cShopGuideMessageData mute = tap;
  mute.id = 2;
  mute.guide_type = eShopGuideType::Buy;
  mute.voice_type = 0;  // a line without a voice is not said
  table.table = {tap, mute};
  // Cached before the unit is set up, since the unit takes its lines from the cached table.
  ASSERT_TRUE(masterdata_test::CacheTable(w, pav::database::DataBaseManager::FILE_NAME_SHOP_GUIDE_MESSAGE_DATA, table));

  auto unit = engine::GameObject::Create("Guide")->AddComponent<ShopMainUnit>();
  unit->balloonText = engine::GameObject::Create("Balloon", unit->transform())->AddComponent<engine::Text>();
  unit->Setup(1001);
  EXPECT_EQ(unit->ResourceId(), 1001);
  // Sell has no line in the table and Buy has one without a voice; in both cases the balloon stays
  // empty.
  for (eShopGuideType type : {eShopGuideType::Sell, eShopGuideType::Buy}) {
    unit->Say(type);
    w.world.Step(2);
    EXPECT_EQ(unit->balloonText->text(), "") << static_cast<int>(type);
  }
  // A click says the Tap situation, whose single voiced line makes the text predictable.
  unit->OnClick();
  w.world.Step(2);
  EXPECT_EQ(unit->balloonText->text(), "welcome");
  unit->StopVoice();
}

}  // namespace
