/*
 * Drives the real-money purchase page against a scripted payment SDK and a scripted game server. A
 * typical purchase test opens the page through the fixture, presses the buy button, steps the
 * routines by hand until the grant request is sent, then replies and lets everything settle. Taken
 * together the purchase tests pin the order of events: the payment id is stored before the
 * platform dialog opens, and it is dropped after a grant or a cancel but kept while the outcome is
 * open. The last two tests bypass the buy button and cover the result display for skins and the
 * chain of new offers.
 */
#include "shop/point/WindowPurchaseZuvPointItemPage.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/ui/Button.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/core/cConstData.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/shop/PaymentDataRepository.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/sdk/IZuvSdk.h"
#include "server/access/services/EndpointTestSupport.h"
#include "shop/point/ShopRecomendChain.h"
#include "shop/purchasing/ProcessingSkuId.h"
#include "shop/result/ShopPurchaseResult.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using masterdata_test::MasterDataPlayerFake;
using Zuv::Games::Store::OpenTransactionDialogResult;

// Everything a test scripts or reads back hangs on this fixture: the SDK answers are changed
// through sdk, server replies go through the base class, and completed collects the numbers the
// page reports.
class WindowPurchaseZuvPointItemPageTest : public access_test::EndpointFixture {
 protected:
  // The sdk member has its own initializer, so it already exists when the body binds it and fills
  // in its answers. The defaults describe a successful payment; a test overrides only the answer
  // it is about.
  WindowPurchaseZuvPointItemPageTest() : player(MasterDataPlayerFake::Install()) {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    // The game clock is fixed so that results do not vary with the day the tests run.
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterShopTemplateTypes();
    w.pages.LoadMessages({{eMessage::SHOP_COMMMA_NUMBER, "", "{0}"}});
    ServiceLocator::Bind<IZuvSdk>(sdk);
    sdk->payment.HttpStatus = 200;
    // The issued payment and the dialog's answer carry the same id, so one value can be looked for
    // both in the stored list and in the request to the server.
    sdk->payment.Response.PaymentId = "pay-77";
    sdk->dialog.Status = OpenTransactionDialogResult::Success;
    sdk->dialog.PaymentId = "pay-77";
  }

  // A product paid with platform points on an exchange tab (no maintenance check there).
  static cShopData Product(int id, int tab = 20) {
    cShopData row;
    row.id = id;
    row.tab_category = tab;
    row.name = "stone pack " + std::to_string(id);
    row.text = "a pack of stones";
    row.price = 480;
    row.price_category = "point";
    row.price_name = "payment";
    return row;
  }

  // Installs the shop, tab and payment tables before opening, because the page is given only a
  // shop id. Returns null if the callback has not delivered a page by the time the routines
  // settle. The callback writes to a local by reference, so it has to run inside this function.
  engine::Ref<WindowPurchaseZuvPointItemPage> Open(std::vector<cShopData> rows, std::vector<cPaymentData> payments,
                                                   int shopId) {
    auto shops = std::make_shared<cShopDataTable>();
    shops->table = std::move(rows);
    auto tabs = std::make_shared<cShopTabTable>();
    cShopTab exchange;
    // The tab decides whether maintenance is checked. Product(7) lands on tab 20 with window type
    // 2 and goes straight to payment; Product(7, 10) lands on tab 10 with window type 1 and sends
    // the check first.
    exchange.id = 20;
    exchange.window_type = 2;
    cShopTab stones;
    stones.id = 10;
    stones.window_type = 1;
    tabs->table = {exchange, stones};
    ShopDataBase::Instance()->SetTables(shops, tabs);
    auto table = std::make_shared<cPaymentDataTable>();
    table->table = std::move(payments);
    PaymentDataRepository::Instance()->SetTable(table);
    engine::Ref<WindowPurchaseZuvPointItemPage> page;
    WindowPurchaseZuvPointItemPage::Open(WindowPageController::ParentType::Main, 1000, shopId,
                                         [&page](engine::Ref<WindowPurchaseZuvPointItemPage> p) {
                                           page = p;
                                           // Cleared while the page is opening, so completed
                                           // receives reports only through the handler set after
                                           // settling.
                                           p->OnCompletePurchase = nullptr;
                                         });
    w.pages.Settle();
    if (page != nullptr) {
      // The handler captures the fixture and not the page, so it can still record a purchase that
      // finishes after the page is destroyed.
      page->OnCompletePurchase = [this](int n) { completed.push_back(n); };
    }
    return page;
  }

  // The shop id is stored as text and ties the row to its product. Payment(8) beside Product(7)
  // therefore leaves the product without a catalogue row. Name and description default to empty,
  // which makes the page use the product's own texts.
  static cPaymentData Payment(int shopId, std::string name = "", std::string description = "") {
    return cPaymentData{"stone.480.zuv", "shop", std::to_string(shopId), std::move(name), std::move(description)};
  }

  // Gives false for a button that is not found as well as for a disabled one.
  bool BuyButtonOn(const engine::Ref<WindowPurchaseZuvPointItemPage>& page) {
    engine::Transform* button = page->transform()->Find("WindowBase/PurchaseButton");
    return button != nullptr && button->gameObject()->GetComponent<engine::Button>()->interactable();
  }

  bool IsOpen() { return w.pages.pages->IsOpened<WindowPurchaseZuvPointItemPage>(); }

  std::shared_ptr<MasterDataPlayerFake> player;
  std::shared_ptr<access_test::ScriptedZuvSdk> sdk = std::make_shared<access_test::ScriptedZuvSdk>();
  std::vector<int> completed;
};

TEST_F(WindowPurchaseZuvPointItemPageTest, APaidPurchaseIsGrantedByTheServerThenThePageClosesAndReportsOne) {
  auto page = Open({Product(7)}, {Payment(7)}, 7);
  ASSERT_TRUE(page);
  // The page was opened with 1000, and its canvas reports 50 more.
  EXPECT_EQ(page->SortingOrder(), 1050);
  EXPECT_EQ(page->m_omakeListItem->ShopKey(), 7);
  page->OnPurchaseButton();
  // Four steps carry the purchase through payment and dialog up to the grant request. No reply has
  // been given yet, so the checks below see the state between paid and granted.
  w.pages.world.Step(4);
  ASSERT_TRUE(sdk->item.has_value());
  // An empty catalogue name and description give way to the product's own.
  EXPECT_EQ(sdk->item->ItemId, "stone.480.zuv");
  EXPECT_EQ(sdk->item->ItemName, "stone pack 7");
  EXPECT_EQ(sdk->item->Description, "a pack of stones");
  EXPECT_EQ(sdk->item->UnitPrice, 480);
  EXPECT_EQ(sdk->item->Quantity, 1);
  EXPECT_EQ(sdk->item->ImageUrl, cConstData::GetABPath() + "web/images/payment/stone.480.zuv.png");
  EXPECT_EQ(SentPath(0), "sales/exchange/item/payment");
  EXPECT_NE(SentJson(0).find("\"pay-77\""), std::string::npos);
  EXPECT_FALSE(BuyButtonOn(page)) << "the buttons wait for the grant";
  EXPECT_TRUE(completed.empty());
  // Paid and not granted yet: kept, so that the next start asks for the grant should this run end now.
  EXPECT_EQ(ProcessingPaymentId::Values(), std::vector<std::string>{"pay-77"});
  // Status code 0 is the server's grant; only after it is the purchase reported, the page closed
  // and the stored id removed.
  Reply(R"({"status":{"code":0}})");
  w.pages.Settle();
  EXPECT_EQ(completed, std::vector<int>{1});
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(ProcessingPaymentId::Values().empty()) << "granted: nothing left to ask for";
}

TEST_F(WindowPurchaseZuvPointItemPageTest, TheCatalogueNamesWinWhenTheyAreGiven) {
  auto page = Open({Product(7)}, {Payment(7, "120 stones", "stones for the store")}, 7);
  ASSERT_TRUE(page);
  page->OnPurchaseButton();
  w.pages.world.Step(4);
  ASSERT_TRUE(sdk->item.has_value());
  EXPECT_EQ(sdk->item->ItemName, "120 stones");
  EXPECT_EQ(sdk->item->Description, "stones for the store");
}

TEST_F(WindowPurchaseZuvPointItemPageTest, APaymentNotTakenGrantsNothingAndOnlyAFailureOrCancelCloses) {
  struct Case {
    OpenTransactionDialogResult dialog;
    bool staysOpen;
    // Only a cancel is known to be unpaid; after any other answer the next start asks the server.
    bool kept;
  };
  // One row for each way the dialog can end without a success. None leaves the page open and keeps
  // the id, Cancel closes and drops the id, Error closes and keeps the id.
  for (const Case& c :
       {Case{OpenTransactionDialogResult::None, true, true}, Case{OpenTransactionDialogResult::Cancel, false, false},
        Case{OpenTransactionDialogResult::Error, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.dialog));
    // The None case leaves pay-77 in the store. Clearing it first means that an id found at the
    // end was kept by the current case and not by an earlier one.
    ProcessingPaymentId::Remove("pay-77");
    sdk->dialog.Status = c.dialog;
    auto page = Open({Product(7)}, {Payment(7)}, 7);
    ASSERT_TRUE(page);
    page->OnPurchaseButton();
    w.pages.Settle();
    EXPECT_TRUE(w.sender->sent.empty());
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(ProcessingPaymentId::Values(), c.kept ? std::vector<std::string>{"pay-77"} : std::vector<std::string>{});
    EXPECT_EQ(IsOpen(), c.staysOpen);
    // IsOpen asks by page type, so a page left over from this case would be taken for the next
    // one's. The page that stays open is therefore closed by hand.
    if (c.staysOpen) {
      EXPECT_TRUE(BuyButtonOn(page));
      page->Close();
      w.pages.Settle();
    }
  }
}

// The platform's dialog as seen by the player: it notes what the client kept when it opened.
struct DialogNotingKeptIds : access_test::ScriptedZuvSdk {
  std::vector<std::string> keptAtDialog;
  engine::Task<Zuv::Games::Store::OpenTransactionDialogData> OpenTransactionDialog(
      const Zuv::Games::Store::OsapiPaymentResult& p) override {
    // The list is copied before the base class produces its answer, so it shows what was stored
    // when the dialog was requested and not what was stored after it.
    keptAtDialog = ProcessingPaymentId::Values();
    return ScriptedZuvSdk::OpenTransactionDialog(p);
  }
};

TEST_F(WindowPurchaseZuvPointItemPageTest, TheIssuedPaymentIsKeptBeforeItsDialogOpens) {
  auto noting = std::make_shared<DialogNotingKeptIds>();
  // This SDK replaces the fixture's in the locator, so the scripted payment and dialog have to be
  // copied over; setting them on sdk afterwards would not reach it.
  noting->payment = sdk->payment;
  noting->dialog = sdk->dialog;
  ServiceLocator::Bind<IZuvSdk>(noting);
  auto page = Open({Product(7)}, {Payment(7)}, 7);
  ASSERT_TRUE(page);
  page->OnPurchaseButton();
  w.pages.world.Step(4);
  // A run ended while the dialog is open leaves the id for the next start to ask about.
  EXPECT_EQ(noting->keptAtDialog, std::vector<std::string>{"pay-77"});
  ASSERT_EQ(SentPath(0), "sales/exchange/item/payment");
  Reply(R"({"status":{"code":0}})");
  w.pages.Settle();
  EXPECT_EQ(completed, std::vector<int>{1});
  EXPECT_TRUE(ProcessingPaymentId::Values().empty());
}

TEST_F(WindowPurchaseZuvPointItemPageTest, WithoutACatalogueRowNothingIsAskedAndThePageStays) {
  // The catalogue has a row for product 8 only, so product 7 has no SKU to pay with.
  auto page = Open({Product(7)}, {Payment(8)}, 7);
  ASSERT_TRUE(page);
  page->OnPurchaseButton();
  w.pages.Settle();
  EXPECT_TRUE(w.pages.world.HasLog(engine::LogType::Error, "SkuIDが登録されてないショップID 7 です。"));
  // Not a single SDK call may have been made: the missing row has to stop the purchase before a
  // payment is issued.
  EXPECT_TRUE(sdk->calls.empty());
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(BuyButtonOn(page));
}

TEST_F(WindowPurchaseZuvPointItemPageTest, ARefusedGrantEnablesTheButtonsAndKeepsThePage) {
  auto page = Open({Product(7)}, {Payment(7)}, 7);
  ASSERT_TRUE(page);
  page->OnPurchaseButton();
  w.pages.world.Step(4);
  ASSERT_EQ(SentPath(0), "sales/exchange/item/payment");
  // The payment itself succeeded here; it is the server that turns down the grant, with HTTP
  // status 422 and a non-zero status code.
  Reply(R"({"status":{"code":1,"message":"NOT_ENOUGH_CURRENCY"},"data":{"rejected_reason":"NOT_ENOUGH_CURRENCY"}})", 422);
  w.pages.Settle();
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(BuyButtonOn(page));
  // Paid but not granted: the grant is asked for again at the next start.
  EXPECT_EQ(ProcessingPaymentId::Values(), std::vector<std::string>{"pay-77"});
}

TEST_F(WindowPurchaseZuvPointItemPageTest, APaymentTakenIsStillGrantedAndReportedWhenThePageWentAway) {
  auto page = Open({Product(7)}, {Payment(7)}, 7);
  ASSERT_TRUE(page);
  page->OnPurchaseButton();
  w.pages.world.Step(4);
  ASSERT_EQ(SentPath(0), "sales/exchange/item/payment");
  // The page goes away while the grant request is under way. The player has already paid, so the
  // rest of the purchase must not depend on the page and still has to report 1.
  engine::DestroyImmediate(page->gameObject());
  Reply(R"({"status":{"code":0}})");
  w.pages.Settle();
  EXPECT_EQ(completed, std::vector<int>{1});
}

TEST_F(WindowPurchaseZuvPointItemPageTest, TheStonePageAsksForMaintenanceFirstAndAFailedCheckBuysNothing) {
  auto page = Open({Product(7, 10)}, {Payment(7)}, 7);
  ASSERT_TRUE(page);
  page->OnPurchaseButton();
  // Two steps are enough for the check to be sent; the payment waits for its answer.
  w.pages.world.Step(2);
  ASSERT_FALSE(w.sender->sent.empty());
  EXPECT_EQ(SentPath(0), "maintenance/micro/check");
  Reply(R"({"status":{"code":1,"message":"down"},"data":{"errors":["down"]}})", 400);
  w.pages.Settle();
  // The empty call list shows that the failed check came before the payment and not beside it.
  EXPECT_TRUE(sdk->calls.empty());
  EXPECT_TRUE(IsOpen());
}

TEST_F(WindowPurchaseZuvPointItemPageTest, ASkinAlreadyHeldIsListedOnceAfterThePurchase) {
  cShopData skin = Product(9);
  // The reward names unit and skin in one string: unit_skin.1001_2 is skin 2 of unit 1001,
  // matching the AddSkin call below.
  skin.shopItems = cRewardTable({cReward("item", "unit_skin.1001_2", 1)});
  ShopPurchaseResult::Orders orders;
  UserData::Instance()->AddSkin(1001, 2);
  // The result routine is run on the page manager, so the test needs no purchase page.
  CoroutineRunner::Run(ShopPurchaseResult::Show(skin, 1, WindowPageController::ParentType::Main, orders),
                       engine::Ref<engine::Behaviour>(WindowPageManager::Instance()));
  w.pages.Settle();
  const CharacterSkin* record = UserData::Instance()->GetSkin(1001);
  ASSERT_NE(record, nullptr);
  // Skin 2 was held before the result was shown, so the list must stay {2} and not become {2, 2}.
  EXPECT_EQ(record->HaveSkinIds, std::vector<int>{2});
  cShopData other = skin;
  other.shopItems = cRewardTable({cReward("item", "unit_skin.1002_3", 1)});
  CoroutineRunner::Run(ShopPurchaseResult::Show(other, 1, WindowPageController::ParentType::Main, orders),
                       engine::Ref<engine::Behaviour>(WindowPageManager::Instance()));
  w.pages.Settle();
  // Unit 1002 had no such skin before, so showing the result must add skin 3 to the local user
  // data. The current skin stays 0: the new skin is added but not put on.
  ASSERT_NE(UserData::Instance()->GetSkin(1002), nullptr);
  EXPECT_EQ(UserData::Instance()->GetSkin(1002)->HaveSkinIds, std::vector<int>{3});
  EXPECT_EQ(UserData::Instance()->GetSkin(1002)->CurrentSkinId, 0);
}

// The new offers open one page at a time, the first offer first, each above the pages; the
// callback runs when the last one has closed.
TEST_F(WindowPurchaseZuvPointItemPageTest, TheNewOffersOpenOneAfterAnotherThenTheCallbackRuns) {
  auto shops = std::make_shared<cShopDataTable>();
  shops->table = {Product(7), Product(8)};
  // The tab table is empty here; the offers open and close without a tab row.
  ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
  engine::Ref<TemporaryData> temporary = engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
  temporary->CheckRecomend().NewRecomendShopItemList = {7, 8};
  int calledBack = 0;
  ShopRecomendChain::OpenRecomend([&] { ++calledBack; });
  w.pages.Settle();
  engine::Ref<WindowPurchaseZuvPointItemPage> first = w.pages.pages->FindPageType<WindowPurchaseZuvPointItemPage>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_omakeListItem->ShopKey(), 7);
  EXPECT_EQ(first->SortingOrder(), ShopRecomendChain::SortingOrder);
  EXPECT_TRUE(first->NextRecomend);
  // An offer leaves the list when its page opens, not when it closes: {7, 8} is already {8} while
  // the page of product 7 is showing.
  EXPECT_EQ(temporary->CheckRecomend().NewRecomendShopItemList, std::vector<int>{8});
  first->SimpleClose();
  w.pages.Settle();
  // Closing the first page opens the second offer, so the callback has to wait although one page
  // has closed.
  EXPECT_EQ(calledBack, 0);
  engine::Ref<WindowPurchaseZuvPointItemPage> second = w.pages.pages->FindPageType<WindowPurchaseZuvPointItemPage>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_omakeListItem->ShopKey(), 8);
  // The second page has taken the last entry, so no new offer is reported even though that page is
  // still open.
  EXPECT_FALSE(ShopRecomendChain::CheckRecomend());
  second->SimpleClose();
  w.pages.Settle();
  EXPECT_EQ(calledBack, 1);
  EXPECT_FALSE(IsOpen());
  // Nothing new: nothing opens and the callback is not run.
  ShopRecomendChain::OpenRecomend([&] { ++calledBack; });
  w.pages.Settle();
  EXPECT_EQ(calledBack, 1);
  EXPECT_FALSE(IsOpen());
}

}  // namespace
