/*
 * Tests the ticket page from the shop rows to the callback with the chosen product. The fixture
 * loads the growth data, puts six shop rows in the shared database and installs the page managers.
 * Each test then opens the page by the ticket's resource id and drives it through the handlers its
 * buttons and icons use. Pages and windows arrive over several frames, so the growth world is
 * stepped after an opening or closing before its result is checked.
 */
#include "unit/select/WindowPageUnitSelectTicket.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/shop/ShopDataBase.h"
#include "shop/exchange/WindowExchangeDetail.h"
#include "shop/window/ShopPages.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/select/UnitSelectTemplateTypes.h"

namespace {

using Ticket = WindowPageUnitSelectTicket;
// The last part, t1, matches the price_name of products 1 to 5, which is how the page finds its
// rows.
constexpr const char* kTicket = "wallet.sel_ticket.t1";

// Builds one shop row paid with a selection ticket. The category is the same for every row, so
// price_name alone decides which ticket a row belongs to.
cShopData Product(int id, const std::string& priceName, std::vector<cReward> rewards) {
  cShopData row;
  row.id = id;
  row.name = "product " + std::to_string(id);
  row.price = 0;
  row.price_category = "sel_ticket";
  row.price_name = priceName;
  row.shopItems = cRewardTable(std::move(rewards));
  return row;
}

// The ticket t1 is priced into units 101 (twice: product 4 is the later), 103 and, behind an item
// reward, 104; a name that is no card id and another ticket's product are not offered.
class UnitSelectTicketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here ends SetUp and gtest skips the test body, though TearDown still runs.
    ASSERT_TRUE(growth.Load());
    auto shops = std::make_shared<cShopDataTable>();
    shops->table = {Product(1, "t1", {cReward("unit", "101", 1)}),
                    Product(2, "t1", {cReward("unit", "103", 1)}),
                    Product(3, "t1", {cReward("item", "a", 1), cReward("unit", "104", 1)}),
                    Product(4, "t1", {cReward("unit", "101", 1)}),
                    Product(5, "t1", {cReward("unit", "abc", 1)}),
                    Product(6, "t2", {cReward("unit", "102", 1)})};
    ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
    const auto managers =
        uipages_test::InstallPageManagers({WindowPageManager::ParentType::Main, WindowPageManager::ParentType::TopPopup,
                                           WindowPageManager::ParentType::UnitDetail});
    covers = managers.covers;
    pages = managers.pages;
    RegisterUnitDetailTemplateTypes();
    RegisterShopTemplateTypes();
    RegisterUnitSelectTemplateTypes();
    ServiceLocator::Bind<IShopPages>(std::make_shared<ShopPages>());
  }
  // The locator outlives the fixture, so the binding is taken back for the next test.
  void TearDown() override { ServiceLocator::Unbind<IShopPages>(); }

  // Opens the page at canvas order 700. The callback writes to a local by reference, so it has to
  // run within the 60 steps; if it has not, the result is null and the callers' ASSERT_TRUE stops
  // the test.
  engine::Ref<Ticket> Open(const std::string& rid) {
    engine::Ref<Ticket> page;
    Ticket::Open(rid, 700, [&page](engine::Ref<Ticket> p) { page = p; });
    growth.Step(60);
    return page;
  }

  // Unit ids in the order of the scroll list; entries that are not unit keys are skipped.
  static std::vector<int> Listed(const Ticket& page) {
    std::vector<int> ids;
    for (const auto& icon : page.m_scrollView->IconKeysDatas())
      if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)) ids.push_back(unit->Id);
    return ids;
  }

  growth_test::GrowthWorld growth;
  engine::Ref<CanvasCoverManager> covers;
  engine::Ref<WindowPageManager> pages;
};

// Products 1 and 4 both give unit 101: it keeps its first place in the list, but the map holds
// product 4. Product 3 shows that the unit is found even as the second reward.
TEST_F(UnitSelectTicketTest, TheTicketOffersEachUnitOnceTiedToTheLaterProduct) {
  auto page = Open(kTicket);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->m_canvasOrderController->BaseCanvasSortingOrder(), 700);
  EXPECT_EQ(Listed(*page), (std::vector<int>{101, 103, 104}));
  ASSERT_EQ(page->UnitCardShopDataPair().size(), 3u);
  EXPECT_EQ(page->UnitCardShopDataPair().at(101).id, 4);
  EXPECT_EQ(page->UnitCardShopDataPair().at(104).id, 3);
  // Opened, the page picks the first unit and shows its standing picture; confirming is possible.
  EXPECT_EQ(page->SelectUnitCardId(), 101);
  ASSERT_NE(page->m_decisionButton, nullptr);
  EXPECT_TRUE(page->m_decisionButton->interactable());
  ASSERT_NE(page->m_unitStandingPicture, nullptr);
  EXPECT_TRUE(page->m_unitStandingPicture->gameObject()->activeSelf());
  EXPECT_EQ(page->m_unitStandingPicture->ResourceId(), GameDataBuilders::CreatePlayerData(101)->ResourceId());
  EXPECT_EQ(page->m_unitStandingPicture->OrderInLayer(), 700);
  page->SelectUnitCard(103);
  EXPECT_EQ(page->SelectUnitCardId(), 103);
  EXPECT_EQ(page->m_unitStandingPicture->ResourceId(), GameDataBuilders::CreatePlayerData(103)->ResourceId());
  ASSERT_NE(page->SelectUnitCardShopData(), nullptr);
  EXPECT_EQ(page->SelectUnitCardShopData()->id, 2);
  // An id not listed falls back to the first unit.
  page->SelectUnitCard(999);
  EXPECT_EQ(page->SelectUnitCardId(), 101);
}

// No row has the price_name "none", so the list is empty, the selected id is 0 and there is no
// product to return.
TEST_F(UnitSelectTicketTest, ATicketWithoutProductsListsNothingAndItsDecisionOpensNoExchange) {
  auto page = Open("wallet.sel_ticket.none");
  ASSERT_TRUE(page);
  EXPECT_TRUE(Listed(*page).empty());
  EXPECT_EQ(page->SelectUnitCardId(), 0);
  EXPECT_EQ(page->SelectUnitCardShopData(), nullptr);
  // Nothing picked: the confirm button is not usable.
  ASSERT_NE(page->m_decisionButton, nullptr);
  EXPECT_FALSE(page->m_decisionButton->interactable());
  // Called directly, past the disabled button, to show that the handler itself opens nothing
  // without a selection.
  page->OnDecision();
  growth.Step(60);
  EXPECT_EQ(pages->FindPageType<WindowExchangeDetail>(), nullptr);
}

// Unit 104 belongs to product 3, so 3 is the one id the callback may report, and exactly once.
TEST_F(UnitSelectTicketTest, TheConfirmationExchangesNothingAndHandsTheProductOverOnceItHasClosed) {
  auto page = Open(kTicket);
  ASSERT_TRUE(page);
  std::vector<int> decided;
  page->OnDecisionAction = [&decided](const cShopData& product) { decided.push_back(product.id); };
  page->SelectUnitCard(104);
  page->OnDecision();
  growth.Step(60);
  auto exchange = pages->FindPageType<WindowExchangeDetail>();
  ASSERT_NE(exchange, nullptr);
  EXPECT_EQ(exchange->SliderValue(), 1);
  ASSERT_NE(exchange->m_exchangeNumAreaRect, nullptr);
  EXPECT_FALSE(exchange->m_exchangeNumAreaRect->activeSelf()) << "the count area is hidden";

  exchange->OnExChangeButton();
  EXPECT_TRUE(decided.empty()) << "the product comes only once the window has closed";
  growth.Step(60);
  EXPECT_EQ(decided, (std::vector<int>{3}));
  // This message would mean that the confirm button had tried the exchange itself instead of
  // leaving it to the callback.
  EXPECT_FALSE(growth.world.tables.w.world.HasLog("no server access to exchange"));
  EXPECT_FALSE(pages->IsOpened<Ticket>());
  // A cover still called at this point would go on lying over the screen after both windows have
  // gone.
  EXPECT_FALSE(covers->IsCoverCalled(CanvasCoverManager::Type::CanvasCover));
}

TEST_F(UnitSelectTicketTest, PagingInTheDetailWindowPicksTheUnitShownWhenItCloses) {
  auto page = Open(kTicket);
  ASSERT_TRUE(page);
  auto icon = page->FindUnitIcon(101);
  ASSERT_NE(icon, nullptr);
  page->OnIconLongSelect(icon);
  growth.Step(60);
  auto detail = pages->FindPageType<HomeWindowPageUnitDetailRework>();
  ASSERT_NE(detail, nullptr);
  // The detail window pages through the ticket's list, 101, 103, 104, so one step from 101 shows
  // 103. The page takes over that unit when the window closes.
  detail->OnShiftButton(1);
  ASSERT_NE(detail->IconData(), nullptr);
  EXPECT_EQ(detail->IconData()->Id, 103);
  detail->Close();
  growth.Step(60);
  EXPECT_EQ(page->SelectUnitCardId(), 103);
}

}  // namespace
