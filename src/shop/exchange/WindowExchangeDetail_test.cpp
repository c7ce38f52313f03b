/*
 * Tests the stone arithmetic on its own, then the exchange windows against fake master data and a
 * sender that records requests. The fixture prepares settings, time and messages; its Open
 * replaces the shop tables, opens a window and settles the pages, so the asynchronous creation has
 * finished. The tests call the button handlers directly and compare toasts, sent JSON and open
 * pages. A server answer arrives only when a test calls Reply, so the state between request and
 * answer can be checked too.
 */
#include "shop/exchange/WindowExchangeDetail.h"

#include "shop/exchange/ShopPriceItemDetail.h"
#include "shop/exchange/ShopPurchaseDetailWindows.h"
#include "shop/exchange/WindowExchangeAwakePointDetail.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/services/EndpointTestSupport.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/dialogs/WindowMessagePopup.h"

namespace {

using masterdata_test::MasterDataPlayerFake;

TEST(StoneSplitTest, FreeStonesGoFirstAndNoSideGoesBelowZero) {
  struct Case {
    const char* priceName;
    int64_t num, price, freeHeld, paidHeld;
    int64_t freeAfter, paidAfter;
    bool showFree, showPaid;
  };
  // The free_coin row costs 300 against 250 held and the paid_coin row 150 against 100: each stops
  // at 0, and the other balance stays untouched.
  const Case cases[] = {
      {"stone", 1, 300, 250, 100, 0, 50, true, true},    // 250 → 0 and 100 → 50
      {"stone", 2, 100, 250, 100, 50, 100, true, true},  // free stones cover it all
      {"free_coin", 1, 300, 250, 100, 0, 100, true, false}, {"paid_coin", 3, 50, 250, 100, 250, 0, false, true},
      {"", 1, 300, 250, 100, 250, 100, false, false},  // no price name: nothing written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.priceName) + " x" + std::to_string(c.num));
    const StoneSplit split = StoneSplit::Of(c.priceName, c.num, c.price, c.freeHeld, c.paidHeld);
    EXPECT_EQ(split.freeBefore, c.freeHeld);
    EXPECT_EQ(split.paidBefore, c.paidHeld);
    EXPECT_EQ(split.freeAfter, c.freeAfter);
    EXPECT_EQ(split.paidAfter, c.paidAfter);
    EXPECT_EQ(split.showFree, c.showFree);
    EXPECT_EQ(split.showPaid, c.showPaid);
  }
}

class WindowExchangeDetailTest : public access_test::EndpointFixture {
 protected:
  // Everything the windows read has to be in place before the first Open. The game time is fixed
  // so that results do not depend on the day of the run.
  WindowExchangeDetailTest() : player(MasterDataPlayerFake::Install()) {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterShopTemplateTypes();
    // Each message's text is the number of its key, so a toast can be recognised by that number
    // alone.
    std::vector<cMessageData> rows;
    for (eMessage key :
         {eMessage::SHOP_EXCHANGE_NOT_ENOUGH_MATERIAL, eMessage::SHOP_EXCHANGE_LIMIT_ITEM,
          eMessage::SHOP_EXCHANGE_LIMIT_SKIN, eMessage::SHOP_EXCHANGE_VALUE_MAX, eMessage::FOLLOW_TEXT_SEARCH_ERROR})
      rows.push_back({key, "", std::to_string(static_cast<int>(key))});
    rows.push_back({eMessage::SHOP_EXCHANGE_VALUE_MIN, "", ""});  // no text: the stand-by text shows
    // With this format a value appears as its plain digits, so 40 reads "40".
    rows.push_back({eMessage::SHOP_COMMMA_NUMBER, "", "{0}"});
    w.pages.LoadMessages(rows);
  }

  // A product priced at 0 can be exchanged once with nothing held.
  static cShopData Product(int id) {
    cShopData row;
    row.id = id;
    row.name = "product " + std::to_string(id);
    row.price = 0;
    row.price_category = "item";
    row.price_name = "ticket";
    return row;
  }

  // The callback writes to a local variable, so Settle has to run before the return. If no window
  // was made the result is null, which the tests catch with ASSERT_TRUE.
  engine::Ref<WindowExchangeDetail> Open(std::vector<cShopData> rows, int shopId, int order = 1000) {
    auto shops = std::make_shared<cShopDataTable>();
    shops->table = std::move(rows);
    ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
    engine::Ref<WindowExchangeDetail> window;
    WindowExchangeDetail::Open(WindowPageController::ParentType::Main, order, shopId,
                               [&window](engine::Ref<WindowExchangeDetail> page) { window = page; });
    w.pages.Settle();
    return window;
  }

  std::shared_ptr<MasterDataPlayerFake> player;
};

// The free product gives a maximum of 1 and the slider stands at 1, so a step in either direction
// leaves the range: 2 is above the maximum and 0 below the minimum.
TEST_F(WindowExchangeDetailTest, SliderStepsPastEitherEndToastAndChangeNothing) {
  auto window = Open({Product(1)}, 1);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->m_baseCanvas->sortingOrder(), 1050);
  ASSERT_EQ(window->m_slider->maxValue(), 1.f);
  EXPECT_EQ(window->SliderValue(), 1);
  window->OnSliderAdd(1);
  // 860 is the number of SHOP_EXCHANGE_VALUE_MAX.
  EXPECT_EQ(window->LastToast(), "860");
  EXPECT_EQ(window->SliderValue(), 1);
  window->OnSliderAdd(-1);
  // 652 is the number of FOLLOW_TEXT_SEARCH_ERROR, the message ShowToast falls back to.
  EXPECT_EQ(window->LastToast(), "652");  // 861 has no text here
  EXPECT_EQ(window->SliderValue(), 1);
  // The value 1 is at both ends at once, so both buttons are grey.
  EXPECT_TRUE(window->m_sliderPlusButton->IsGrayOut());
  EXPECT_TRUE(window->m_sliderMinusButton->IsGrayOut());
}

// Covers the three refusals of OnExChangeButton: a price that cannot be paid while stock remains,
// an ordinary product at its limit, and a skin at its limit.
TEST_F(WindowExchangeDetailTest, AGreyedExchangeSaysWhyByStockAndProductKind) {
  cShopData short_ = Product(1);
  short_.price = 10;  // nothing held: not one can be paid
  cShopData soldOut = Product(2);
  // A limit of 3 and the 3 recorded purchases below leave a remaining number of 0.
  soldOut.buylimit = 3;
  cShopData skin = soldOut;
  skin.id = 3;
  // This reward is what makes the product count as a skin and selects toast 859 over 858.
  skin.shopItems = cRewardTable({cReward("item", "unit_skin.1001.2", 1)});
  player->purchases[2] = 3;
  player->purchases[3] = 3;
  struct Case {
    int id;
    std::string toast;
  };
  for (const Case& c : {Case{1, "857"}, Case{2, "858"}, Case{3, "859"}}) {
    SCOPED_TRACE(c.id);
    auto window = Open({short_, soldOut, skin}, c.id);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->m_exchange->IsGrayOut());
    window->OnExChangeButton();
    EXPECT_EQ(window->LastToast(), c.toast);
    // A refusal must not reach the server.
    EXPECT_TRUE(w.sender->sent.empty());
    // Closed and settled, so that the next case starts without this window.
    window->Close();
    w.pages.Settle();
  }
}

TEST_F(WindowExchangeDetailTest, TheExchangeSendsTheQuantityAndClosesOnlyAfterTheAnswer) {
  auto window = Open({Product(7)}, 7);
  ASSERT_TRUE(window);
  std::vector<int> completed;
  window->OnCompleteExchangeEvent = [&completed](int n) { completed.push_back(n); };
  window->OnExChangeButton();
  EXPECT_EQ(SentJson(0), R"({"shop_id":7,"quantity":1})");
  EXPECT_EQ(SentPath(0), "sales/exchange/item");
  // Before the reply the window must still be open and the completion not reported; closing on the
  // press would fail here.
  EXPECT_TRUE(w.pages.pages->IsOpened<WindowExchangeDetail>());
  EXPECT_TRUE(completed.empty());
  Reply(R"({"status":{"code":0}})");
  w.pages.Settle();
  // The callback receives the quantity that was sent.
  EXPECT_EQ(completed, std::vector<int>{1});
  EXPECT_FALSE(w.pages.pages->IsOpened<WindowExchangeDetail>());
}

// OnForceExChange is looked at before anything else, so the callback runs once, no request is sent
// and the window closes without waiting for a reply.
TEST_F(WindowExchangeDetailTest, AForcedExchangeReplacesTheRequestAndCloses) {
  auto window = Open({Product(7)}, 7);
  ASSERT_TRUE(window);
  int forced = 0;
  window->OnForceExChange = [&forced] { ++forced; };
  window->OnExChangeButton();
  w.pages.Settle();
  EXPECT_EQ(forced, 1);
  EXPECT_TRUE(w.sender->sent.empty());
  EXPECT_FALSE(w.pages.pages->IsOpened<WindowExchangeDetail>());
}

// The second argument of Setup decides whether the price is taken off. Nothing is held, so a price
// of 40 leaves -40 with true and 0 with false.
TEST_F(WindowExchangeDetailTest, ThePriceBlockShowsStonesOrTheItemAndSpendsNothingWhenItCannotBuy) {
  auto host = engine::GameObject::Create("Price");
  auto block = host->AddComponent<ShopPriceItemDetail>();
  auto text = [&host](const char* name) {
    return engine::GameObject::Create(name, host->transform())->AddComponent<engine::Text>();
  };
  block->m_resource = engine::GameObject::Create("Resource", host->transform());
  block->m_possesseion = engine::GameObject::Create("Possession", host->transform());
  block->m_freeCoin = engine::GameObject::Create("Free", host->transform())->AddComponent<CostViewDiv>();
  block->m_paidCoin = engine::GameObject::Create("Paid", host->transform())->AddComponent<CostViewDiv>();
  block->m_coinText = text("Coin");
  block->m_priceItemValueText = text("Price");
  block->m_afterPriceItemValueText = text("After");
  cShopData item = Product(1);
  item.price = 40;
  block->Setup(item, true);
  EXPECT_TRUE(block->m_resource->activeSelf());
  EXPECT_FALSE(block->m_coinText->gameObject()->activeSelf());
  EXPECT_EQ(block->m_priceItemValueText->text(), "40");
  EXPECT_EQ(block->m_afterPriceItemValueText->text(), "-40");
  block->Setup(item, false);
  EXPECT_EQ(block->m_priceItemValueText->text(), "40");  // always the full price
  EXPECT_EQ(block->m_afterPriceItemValueText->text(), "0");
  // A price in paid stones hides the item area and the free balance, and shows the paid balance
  // with its coin text.
  cShopData paid = Product(2);
  paid.price_category = "point";
  paid.price_name = "paid_coin";
  block->Setup(paid, true);
  EXPECT_FALSE(block->m_resource->activeSelf());
  EXPECT_FALSE(block->m_freeCoin->gameObject()->activeSelf());
  EXPECT_TRUE(block->m_paidCoin->gameObject()->activeSelf());
  EXPECT_TRUE(block->m_coinText->gameObject()->activeSelf());
}

TEST_F(WindowExchangeDetailTest, TheAwakeningPointWindowRaisesOneUnitAndReportsOne) {
  ServerData::PlayerUnit unit;
  unit.invId = 12;
  unit.cardId = 1001;
  unit.primePtAll = 2;
  UserData::Instance()->SetUnitData({unit});
  // Read from the unit that UserData built, so the test does not assume how MaxAwakingCost follows
  // from the record.
  const int points = UserData::Instance()->GetPossUnitFromInvId(12)->MaxAwakingCost;
  auto shops = std::make_shared<cShopDataTable>();
  cShopData product = Product(8);
  product.shopItems = cRewardTable({cReward("spap", "awake_pt_ssr", 1)});
  shops->table = {product};
  ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
  engine::Ref<WindowExchangeAwakePointDetail> window;
  WindowExchangeAwakePointDetail::Open(WindowPageController::ParentType::Main, 1000, 8, 12,
                                       [&window](engine::Ref<WindowExchangeAwakePointDetail> page) { window = page; });
  w.pages.Settle();
  ASSERT_TRUE(window);
  // Only the base window's Open sets this flag.
  EXPECT_FALSE(window->IsPurchase);
  EXPECT_EQ(window->m_awakePointBeforeText->text(), std::to_string(points));
  // The slider stands at 1, so the preview is one point above the present value.
  EXPECT_EQ(window->m_awakePointAfterText->text(), std::to_string(points + 1));
  std::vector<int> completed;
  window->OnCompleteExchangeEvent = [&completed](int n) { completed.push_back(n); };
  window->OnExChangeButton();
  // The request names the unit by instance_id 12 and carries no quantity.
  EXPECT_EQ(SentJson(0), R"({"shop_id":8,"instance_id":12})");
  EXPECT_EQ(SentPath(0), "sales/exchange/unit_awaking_pt");
  Reply(R"({"status":{"code":0}})");
  w.pages.Settle();
  EXPECT_EQ(completed, std::vector<int>{1});
  EXPECT_FALSE(w.pages.pages->IsOpened<WindowExchangeAwakePointDetail>());
}

// With the last argument true, the press leads to a question while the exchange window closes. The
// yes therefore comes when the window is no longer open, and the request uses the shop id and
// quantity kept by OnExChangeButton.
TEST_F(WindowExchangeDetailTest, AKeyNoUnitCanUseIsExchangedOnlyAfterYesEvenWithTheWindowClosed) {
  ShopPurchaseDetailWindows windows;
  auto shops = std::make_shared<cShopDataTable>();
  shops->table = {Product(9)};
  ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
  std::vector<int> completed;
  windows.OpenExchangeDetail(
      WindowPageController::ParentType::Main, 1000, 9, [&completed](int n) { completed.push_back(n); }, true);
  w.pages.Settle();
  auto window = w.pages.pages->FindPageType<WindowExchangeDetail>();
  ASSERT_TRUE(window);
  window->OnExChangeButton();
  w.pages.Settle();
  EXPECT_FALSE(w.pages.pages->IsOpened<WindowExchangeDetail>());
  // Nothing may be sent until the question is answered.
  EXPECT_TRUE(w.sender->sent.empty());
  auto question = w.pages.pages->FindPageType<WindowMessagePopup>();
  ASSERT_NE(question, nullptr);
  question->OnDecideButton();
  EXPECT_EQ(SentJson(0), R"({"shop_id":9,"quantity":1})");
  Reply(R"({"status":{"code":0}})");
  // The opener still hears of the exchange, although its window closed before the request was
  // sent.
  EXPECT_EQ(completed, std::vector<int>{1});
}

}  // namespace
