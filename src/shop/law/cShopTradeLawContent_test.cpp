/*
 * Checks the scroll arithmetic alone, then the notice buttons and their windows inside a real
 * purchase window. The fixture installs a fake player, a fixed game time, shop templates and five
 * messages, and StonePageNotices opens the page that holds the notices. Window creation is
 * asynchronous, so the tests call Settle after a tap or a close before they look at the result.
 */
#include "shop/law/cShopTradeLawContent.h"

#include <gtest/gtest.h>

#include "account/states/shop/eShopWindowType.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "shop/window/ShopTemplateTypes.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using pav::ui::shop::cShopTradeLawContent;

// The first row returns before yTop is used. The last has room 1900 and gives (1900 - 2300) /
// 1900, about -0.21, which is clamped to 0.
TEST(ScrollToCoreTest, PutsTheSectionTopAtTheViewportTopAsFarAsTheContentAllows) {
  struct Case {
    float content, viewport, yTop, position;
  };
  const Case cases[] = {
      {300.f, 500.f, -200.f, 0.f},  // shorter than the viewport
      {2400.f, 500.f, 0.f, 1.f},    // the first section: the top
      {2400.f, 500.f, -950.f, 0.5f},
      {2400.f, 500.f, -2300.f, 0.f},  // the last one cannot reach the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yTop);
    EXPECT_FLOAT_EQ(WindowSpecifiedCommercialTransactionLawPage::ScrollToCore(c.content, c.viewport, c.yTop), c.position);
  }
}

class TradeLawTest : public ::testing::Test {
 protected:
  TradeLawTest() : player(masterdata_test::MasterDataPlayerFake::Install()) {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterShopTemplateTypes();
    std::vector<cMessageData> rows;
    // Keys 755 to 759 are the five notice messages in button order. Each text carries its key, so
    // an expectation such as "title 756" shows which message reached a field.
    for (int key = 755; key <= 759; ++key)
      rows.push_back({static_cast<eMessage>(key), "title " + std::to_string(key), "text " + std::to_string(key)});
    w.LoadMessages(rows);
    // Empty shop tables are enough here, because the notices take their texts from the messages
    // and not from products.
    ShopDataBase::Instance()->SetTables(std::make_shared<cShopDataTable>(), std::make_shared<cShopTabTable>());
  }

  // The stone page holds the notices and sets them up under its own parent.
  engine::Ref<cShopTradeLawContent> StonePageNotices() {
    // The callback writes into this local by reference, so Settle has to run before the function
    // returns. A window that never arrived gives an empty Ref, which the tests assert on.
    engine::Ref<WindowPurchaseBase> window;
    WindowPurchaseBase::Open(
        WindowPageController::ParentType::Main, 1000, static_cast<int>(eShopWindowType::StonePage), 0, 0,
        [&window](engine::Ref<WindowPurchaseBase> page) { window = page; }, false,
        WindowPurchaseBase::PurchaseWindowType::BasicPage, false);
    w.Settle();
    return window != nullptr ? window->gameObject()->GetComponentInChildren<cShopTradeLawContent>(true)
                             : engine::Ref<cShopTradeLawContent>();
  }

  template <class T>
  std::vector<engine::Ref<T>> Pages() {
    return engine::FindObjectsOfType<T>(true);
  }

  uipages_test::PageWorld w;
  std::shared_ptr<masterdata_test::MasterDataPlayerFake> player;
};

TEST_F(TradeLawTest, TheStonePageShowsTheNoticeButtonsWithTheirTitles) {
  auto notices = StonePageNotices();
  ASSERT_TRUE(notices);
  EXPECT_EQ(notices->m_parentType, WindowPageController::ParentType::Main);
  EXPECT_TRUE(notices->m_TradeLawButton1->activeSelf());
  // The first and last titles are checked, which catches a shift in the order of the messages.
  EXPECT_EQ(notices->m_Text1->text(), "title 755");
  EXPECT_EQ(notices->m_Text5->text(), "title 759");
}

TEST_F(TradeLawTest, EachPageOpensOnceUntilItStartsClosing) {
  auto notices = StonePageNotices();
  ASSERT_TRUE(notices);
  notices->OnFundSettlementLawButton();
  // This tap comes before Settle, while the first window is still being created, so it tests that
  // the flag is raised at the request. The later tap tests the same flag with the page already
  // open.
  notices->OnFundSettlementLawButton();
  w.Settle();
  auto fund = Pages<WindowFundSettlementLawPage>();
  ASSERT_EQ(fund.size(), 1u);
  EXPECT_EQ(fund[0]->m_TitleText->text(), "title 755");
  EXPECT_EQ(fund[0]->m_DescriptionText->text(), "text 755");
  notices->OnFundSettlementLawButton();
  w.Settle();
  EXPECT_EQ(Pages<WindowFundSettlementLawPage>().size(), 1u);
  fund[0]->OnClose();
  w.Settle();
  EXPECT_FALSE(notices->isOpenSettlementLaw);
  // A count of one after reopening shows both that the button works again and that the closed page
  // is gone.
  notices->OnFundSettlementLawButton();
  w.Settle();
  EXPECT_EQ(Pages<WindowFundSettlementLawPage>().size(), 1u);
}

// Each round closes its page before the next, because the open flag would otherwise swallow the
// next tap and leave the old section on screen.
TEST_F(TradeLawTest, ASectionOutsideOneToThreeOpensAtTheMainSection) {
  auto notices = StonePageNotices();
  ASSERT_TRUE(notices);
  // The season text's top is 900 below the content's top: (1900 - 900) / 1900.
  for (auto [index, position] : std::vector<std::pair<int, float>>{{5, 1.f}, {-1, 1.f}, {2, 1000.f / 1900.f}}) {
    SCOPED_TRACE(index);
    notices->OnFundSpecifiedCommercialTransactionLawButton(index);
    w.Settle();
    auto pages = Pages<WindowSpecifiedCommercialTransactionLawPage>();
    ASSERT_EQ(pages.size(), 1u);
    auto page = pages[0];
    EXPECT_EQ(page->m_TitleText->text(), "title 756");
    EXPECT_EQ(page->m_MainText->text(), "text 756");
    EXPECT_EQ(page->m_ReturnText->text(), "text 759");
    EXPECT_FLOAT_EQ(page->m_MainText->color().a, 1.f) << "shown once opened at its place";
    EXPECT_NEAR(page->m_Scroll->normalizedPosition().y, position, 0.01f);
    page->OnClose();
    w.Settle();
  }
}

}  // namespace
