/*
 * Tests the skin window from opening through to the exchange request, against fake master data and
 * a captured sender. The fixture installs one skin row, and its Open helper installs one product,
 * opens the window and records every count passed to onAccept. The tests then press buttons,
 * settle the page world and compare widgets, sent requests and recorded counts. Settling matters
 * because windows and popups are created asynchronously and cannot be found before that.
 */
#include "shop/skin/ShopExchangeSkinShopWindow.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/services/EndpointTestSupport.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/dialogs/WindowMessagePopup.h"

namespace {

using masterdata_test::MasterDataPlayerFake;

// Holds the skin of unit 1001 with skin id 2, the row that the Open helper asks for. Tests start
// without setting any owned unit; those that need one call Own.
class ShopExchangeSkinShopWindowTest : public access_test::EndpointFixture {
 protected:
  ShopExchangeSkinShopWindowTest() : player(MasterDataPlayerFake::Install()) {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterShopTemplateTypes();
    // The texts are short and distinct, so an assertion shows which message was picked; the
    // not-enough-material text is what the grey press is checked against.
    w.pages.LoadMessages({{eMessage::SHOP_COMMMA_NUMBER, "", "{0}"},
                          {eMessage::COMMON_EXCHANGE_TEXT, "", "exchange"},
                          {eMessage::COMMON_PURCHASE, "", "buy"},
                          {eMessage::SHOP_EXCHANGE_NOT_ENOUGH_MATERIAL, "", "857"}});
    auto skins = std::make_shared<cUnitSkinTable>();
    cUnitSkin row;
    row.unit_card_id = 1001;
    row.skin_id = 2;
    row.resource_id = 51001;
    row.name = "summer dress";
    row.description = "for the beach";
    skins->table = {row};
    GameDataFactory::Instance()->UnitSkinTable = skins;
  }

  // Builds a product priced at 100. A "ticket" price goes under the item category and every other
  // name, such as "stone", under point, which decides between the stone button and the normal one.
  static cShopData Skin(int id, const char* priceName) {
    cShopData row;
    row.id = id;
    row.name = "skin";
    row.price = 100;
    row.price_category = priceName == std::string("ticket") ? "item" : "point";
    row.price_name = priceName;
    row.shopItems = cRewardTable({cReward("item", "unit_skin.1001_2", 1)});
    return row;
  }

  // Installs the product table first, because the window looks its product up again by id once it
  // is created. Returns the page that is found after settling.
  engine::Ref<ShopExchangeSkinShopWindow> Open(const cShopData& shop, bool isExchange, bool canPurchase, int order) {
    auto shops = std::make_shared<cShopDataTable>();
    shops->table = {shop};
    ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
    ShopExchangeSkinShopWindow::Open(1001, 2, isExchange, canPurchase, shop, order,
                                     [this](int n) { accepted.push_back(n); });
    w.pages.Settle();
    return w.pages.pages->FindPageType<ShopExchangeSkinShopWindow>();
  }

  // Replaces the account's units with a single one of this card id, so that the possession count
  // for it is above zero.
  void Own(int cardId) {
    ServerData::PlayerUnit unit;
    unit.invId = 1;
    unit.cardId = cardId;
    UserData::Instance()->SetUnitData({unit});
  }

  std::shared_ptr<MasterDataPlayerFake> player;
  std::vector<int> accepted;
};

// Covers both sides of the order rule: -1 becomes 1052 and 1400 is kept. The two openings also
// swap isExchange, so the label changes from "buy" to "exchange".
TEST_F(ShopExchangeSkinShopWindowTest, TheSkinShowsAboveTheFloorOrderWithItsNameAndText) {
  auto window = Open(Skin(5, "ticket"), false, true, -1);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->BaseOrder(), 1052);
  EXPECT_EQ(window->m_messageTitle->text(), "summer dress");
  EXPECT_EQ(window->m_messageText->text(), "for the beach");
  EXPECT_EQ(window->m_buttonText->text(), "buy");
  EXPECT_EQ(window->m_unitStandingPicture->ResourceId(), 51001);
  window->Close();
  // Lets the first window finish closing, so that the next search by type finds the second one.
  w.pages.Settle();
  window = Open(Skin(5, "ticket"), true, true, 1400);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->BaseOrder(), 1400);
  EXPECT_EQ(window->m_buttonText->text(), "exchange");
}

// Both products are unaffordable exchanges and differ only in currency: stones swap in the stone
// button, tickets keep the normal button but grey it.
TEST_F(ShopExchangeSkinShopWindowTest, AStoneSkinOutOfReachOffersStonesAnOtherCurrencyGreysInExchanges) {
  auto window = Open(Skin(5, "stone"), true, false, 1400);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->m_stonePurchaseButton->activeSelf());
  EXPECT_FALSE(window->m_purchaseButton->gameObject()->activeSelf());
  window->Close();
  w.pages.Settle();
  window = Open(Skin(6, "ticket"), true, false, 1400);
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->m_stonePurchaseButton->activeSelf());
  EXPECT_TRUE(window->m_purchaseButton->gameObject()->activeSelf());
  EXPECT_TRUE(window->m_purchaseButton->IsGrayOut());
  // A greyed press toasts and sends nothing; a second press replaces the first toast.
  window->OnExChangeButton();
  window->OnExChangeButton();
  // The presses come back to back, so both toast requests are made before this settles them.
  w.pages.Settle();
  EXPECT_EQ(window->LastToast(), "857");
  EXPECT_TRUE(w.sender->sent.empty());
  EXPECT_TRUE(w.pages.pages->IsOpened<ShopExchangeSkinShopWindow>());
}

// Card 1001 is owned, so no question comes up and the request goes out during the press itself.
TEST_F(ShopExchangeSkinShopWindowTest, AnOwnedUnitExchangesAtOnceAndTheOpenerHearsOnlyOfASuccess) {
  Own(1001);
  auto window = Open(Skin(5, "ticket"), true, true, 1400);
  ASSERT_TRUE(window);
  window->OnExChangeButton();
  EXPECT_EQ(SentJson(0), R"({"shop_id":5,"quantity":1})");
  EXPECT_EQ(SentPath(0), "sales/exchange/item");
  // The request is already sent here but not answered; the callback must wait for the reply.
  EXPECT_TRUE(accepted.empty());
  Reply(R"({"status":{"code":0}})");
  EXPECT_EQ(accepted, std::vector<int>{1});
  EXPECT_FALSE(w.pages.pages->IsOpened<ShopExchangeSkinShopWindow>());
}

// No unit is set, so the possession count for 1001 is zero and the press has to lead to the popup
// instead of a request.
TEST_F(ShopExchangeSkinShopWindowTest, AnUnownedUnitIsAskedAboutBeforeAnythingIsSent) {
  auto window = Open(Skin(5, "ticket"), true, true, 1400);
  ASSERT_TRUE(window);
  window->OnExChangeButton();
  w.pages.Settle();
  EXPECT_TRUE(w.sender->sent.empty());
  EXPECT_TRUE(accepted.empty());
  auto question = w.pages.pages->FindPageType<WindowMessagePopup>();
  ASSERT_NE(question, nullptr);
  // Saying yes sends the same request as the owned case, although the skin window was told to
  // close at the press.
  question->OnDecideButton();
  EXPECT_EQ(SentJson(0), R"({"shop_id":5,"quantity":1})");
  Reply(R"({"status":{"code":0}})");
  EXPECT_EQ(accepted, std::vector<int>{1});
}

// Declining must leave no trace: nothing sent, no count recorded, and the skin window closed.
TEST_F(ShopExchangeSkinShopWindowTest, NoToTheUnitQuestionSendsNothing) {
  auto window = Open(Skin(5, "ticket"), true, true, 1400);
  ASSERT_TRUE(window);
  window->OnExChangeButton();
  w.pages.Settle();
  auto question = w.pages.pages->FindPageType<WindowMessagePopup>();
  ASSERT_NE(question, nullptr);
  question->OnCancelButton();
  w.pages.Settle();
  EXPECT_TRUE(w.sender->sent.empty());
  EXPECT_TRUE(accepted.empty());
  EXPECT_FALSE(w.pages.pages->IsOpened<ShopExchangeSkinShopWindow>());
}

}  // namespace
