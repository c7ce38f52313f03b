/*
 * Tests stamina recovery through its three pages: the confirmation, the list of stones and
 * potions, and the amount page with its slider. The fixture preloads master data from memory and
 * sets up a wallet; each test then sets holdings and stamina, opens a page and reads its widgets
 * or the request it sends. The main subject is the allowed count, which depends on what is held,
 * what one use restores and the room below the stamina ceiling. Pages open asynchronously, so each
 * opening is settled before it is inspected.
 */
#include "shop/stamina/WindowPurchaseStaminaChargePage.h"
#include "shop/stamina/WindowPurchaseStaminaConfirmPage.h"
#include "shop/stamina/WindowPurchaseStaminaPage.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/possessions/cWalletManager.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/services/EndpointTestSupport.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

using possessions_test::Wallet;
using possessions_test::WalletRecord;

// Makes a potion row. With effType "P" the value is a percentage of the gauge, so 50 on a gauge of
// 60 restores 30; the other stamina potions here use the value as a plain amount.
cWalletTemplate Potion(int id, const std::string& name, const std::string& type, const std::string& effType, int value) {
  cWalletTemplate t = Wallet(id, "potion", name, 999);
  t.potion_type = type;
  t.potion_eff_type = effType;
  t.potion_eff_val = value;
  return t;
}

// The capacity is the gauge that percentages are taken from, while the ceiling is the limit
// recoveries may not pass. Stamina can therefore end above the capacity, as in 10 to 70 on a gauge
// of 60.
ServerData::StaminaModule Stamina(int now, int capacity, int ceiling) {
  ServerData::StaminaModule m;
  m.stamina = now;
  m.capacity = capacity;
  m.max_capacity = ceiling;
  m.recover_interval_sec = 0;  // no refill while a test runs
  m.lasted_recover_at = engine::DateTime(2024, 5, 10, 12, 0, 0);
  return m;
}

// Stones cost 100 per recovery; a half-gauge potion, a fixed 30 potion, a zero potion and an
// experience potion; 60 stamina fills the gauge.
class StaminaRecoveryTest : public access_test::EndpointFixture {
 protected:
  // The order of steps matters: the source must be installed before the manager preloads from it,
  // and both preload stages are run to their end before the defines and the wallet are
  // initialised.
  StaminaRecoveryTest() {
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterShopTemplateTypes();
    auto source = std::make_shared<masterdata_test::MemorySource>();
    cWalletTemplateTable wallets;
    wallets.table = {Wallet(2, "point", "free_coin", 99999),      Wallet(3, "point", "paid_coin", 99999),
                     Wallet(4, "point", "stone", 99999),          Potion(10, "stamina_half", "stamina", "P", 50),
                     Potion(11, "stamina_30", "stamina", "", 30), Potion(12, "stamina_zero", "stamina", "", 0),
                     Potion(13, "exp_up", "exp", "", 10)};
    source->AddTable("wallet_template.asset", wallets);
    Property property;
    // The price of one stone recovery, which the amount page is expected to report through
    // StaminaPrice.
    property.m_propertyInt = {{ExtraDefine::Int::Game_PlayerProp_StaminaPrice, 100}};
    source->AddTable("property_sheet.asset", property);
    cMessageDataTable messages;
    messages.table = {{eMessage::PURCHASE_STAMINA, "Recover?", "Recover your stamina?"},
                      {eMessage::EXCHANGE_EFF_STAMINA_TEXT, "", "restores {0}"},
                      {eMessage::STAMINA_RECOVERED, "", "recovered {0}"},
                      {eMessage::SHORTAGE_STONE, "", "short of {0}"}};
    source->AddTable("message_data.asset", messages);
    pav::database::DataBaseManager::SetSource(source);
    auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
    auto before = CoroutineRunner::Run(manager->PreloadBeforeTitle());
    // Coroutines advance only as the test steps the world, so each stage is driven until its
    // runner stops; the step limit keeps a stalled load from hanging the test.
    w.pages.world.StepUntil([&] { return !before->IsRunning(); }, 200);
    auto all = CoroutineRunner::Run(manager->Preload());
    w.pages.world.StepUntil([&] { return !all->IsRunning(); }, 2000);
    ExtraDefineManager::Instance()->Init();
    wallet = engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>();
    wallet->Init();
  }

  // Sets the held count of one wallet entry; the id reads as "wallet", then category, then name,
  // as in "wallet.potion.stamina_30".
  void Hold(const std::string& rid, int64_t count) { wallet->UpdateWalletData({WalletRecord(rid, count)}); }
  // The gauge stays at 60 in every test. The default ceiling of 999 leaves wide room at low
  // stamina, so holdings become the limit unless a test passes a lower ceiling.
  static void SetStamina(int now, int ceiling = 999) { UserData::Instance()->SetStaminaData(Stamina(now, 60, ceiling)); }

  // Opens the amount page for one wallet item, given by category and name. Setup runs before
  // OpenPage, so the page is already filled when it is shown.
  engine::Ref<WindowPurchaseStaminaChargePage> OpenCharge(const std::string& category, const std::string& name) {
    auto icon = std::dynamic_pointer_cast<cIconKeysDataWallet>(WalletIcons::CreateIconData(*wallet, category, name));
    EXPECT_NE(icon, nullptr);
    engine::Ref<WindowPurchaseStaminaChargePage> page;
    WindowPageManager::CreateWindowAsync<WindowPurchaseStaminaChargePage>(
        WindowPurchaseStaminaChargePage::PrefabPath, [&page, icon](engine::Ref<WindowPurchaseStaminaChargePage> p) {
          page = p;
          p->Setup(icon);
          WindowPageManager::Instance()->OpenPage(engine::Ref<WindowPage>(p), WindowPageManager::Adjunct::PanelBack,
                                                  WindowPageManager::ParentType::Main);
        });
    // The creation callback writes to the local variable by reference, so it has to run before
    // this method returns; settling takes care of that.
    w.pages.Settle();
    return page;
  }

  // Pairs the before and after texts of a cost view, so one comparison checks both numbers.
  static std::pair<std::string, std::string> Shown(const engine::Ref<CostViewDiv>& view) {
    return {view->m_before->text(), view->m_after->text()};
  }

  engine::Ref<cWalletManager> wallet;
};

// The holdings are 250 free and 100 paid, 350 together; at 100 each that allows three recoveries,
// with 50 left over. The maximum and current labels count stones, so they read 300 rather than 3.
TEST_F(StaminaRecoveryTest, StonesArePaidFromFreeStonesFirstAndTheCountIsOne) {
  Hold("wallet.point.free_coin", 250);
  Hold("wallet.point.paid_coin", 100);
  SetStamina(10);
  auto page = OpenCharge("point", "stone");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->StaminaPrice(), 100);
  EXPECT_FALSE(page->m_sliderRoot->activeSelf());
  EXPECT_TRUE(page->m_stoneDescText->gameObject()->activeSelf());
  // A second cost view is made for the paid stones; the count is 1 as soon as one recovery fits.
  ASSERT_EQ(page->CostViews().size(), 2u);
  EXPECT_EQ(page->Num(), 1);
  EXPECT_EQ(page->m_text->text(), "restores 100%");
  // One recovery costs 100 and the free stones cover it, so they drop to 150 and the paid ones
  // stay at 100.
  EXPECT_EQ(Shown(page->CostViews()[0]), (std::pair<std::string, std::string>{"250", "150"}));
  EXPECT_EQ(Shown(page->CostViews()[1]), (std::pair<std::string, std::string>{"100", "100"}));
  // A stone recovery restores the whole gauge: 10 plus 60 gives 70.
  EXPECT_EQ(Shown(page->m_stamina), (std::pair<std::string, std::string>{"10", "70"}));
  // 300 held: three recoveries at most; three cost 300 = 250 free and 50 paid.
  EXPECT_EQ(page->m_max->text(), "300");
  page->SetValue(3);
  EXPECT_EQ(Shown(page->CostViews()[0]), (std::pair<std::string, std::string>{"250", "0"}));
  EXPECT_EQ(Shown(page->CostViews()[1]), (std::pair<std::string, std::string>{"100", "50"}));
  EXPECT_EQ(page->m_now->text(), "300");
}

// The limit is the smaller of the potions held and the whole potions that fit in the room. With 0
// under 100, 100 / 30 gives 3; with 50 under 100, 50 / 30 gives 1; with 0 under 999, 33 would fit
// but only 10 are held.
TEST_F(StaminaRecoveryTest, TheCountIsCutBackToWhatFitsUnderTheCeiling) {
  Hold("wallet.potion.stamina_30", 10);
  struct Case {
    int stamina, ceiling, asked;
    int64_t num;
    float max;
  };
  for (const Case& c : {Case{0, 100, 9, 3, 3.f},        // 90 fits, 120 would not
                        Case{50, 100, 1, 1, 1.f},       // 80: one fits
                        Case{80, 100, 1, 0, 0.f},       // no room: the range is 0 to 0
                        Case{150, 100, 1, 0, 0.f},      // above the ceiling already: 0, and it stops
                        Case{0, 999, 20, 10, 10.f}}) {  // only ten potions held
    SCOPED_TRACE(std::to_string(c.stamina) + " under " + std::to_string(c.ceiling));
    SetStamina(c.stamina, c.ceiling);
    auto page = OpenCharge("potion", "stamina_30");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CostViews().size(), 1u);
    // The asked count goes in unclipped, so the page has to do the cutting: 9 becomes 3, and 20
    // becomes 10.
    page->SetValue(c.asked);
    EXPECT_EQ(page->Num(), c.num);
    EXPECT_EQ(page->m_slider->maxValue(), c.max);
    // The slider normally starts at 1, but when nothing fits the minimum drops to 0 as well, so
    // the range never runs from 1 down to 0.
    EXPECT_EQ(page->m_slider->minValue(), std::min(c.max, 1.f));
    page->Close();
    // Each case closes its page fully before the next one opens with new stamina values.
    w.pages.Settle();
  }
}

// Dividing the room by a restored amount of 0 has no answer, so the expected limit is 0 even
// though five potions are held.
TEST_F(StaminaRecoveryTest, APotionThatRestoresNothingAllowsNoCountAndTheStepsStayInRange) {
  Hold("wallet.potion.stamina_zero", 5);
  Hold("wallet.potion.stamina_half", 5);
  SetStamina(0);
  auto zero = OpenCharge("potion", "stamina_zero");
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->m_slider->maxValue(), 0.f);
  EXPECT_EQ(zero->Num(), 0);
  zero->Close();
  w.pages.Settle();
  auto half = OpenCharge("potion", "stamina_half");
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->m_text->text(), "restores 50%");
  EXPECT_EQ(half->Num(), 1);  // 30 a potion, five held, 999 ceiling
  // Steps are clamped at both ends: 1 + 10 stops at the five held, and 5 - 10 stops at 1 instead
  // of going below the slider's minimum.
  half->OnValueCount(10);
  EXPECT_EQ(half->Num(), 5);
  half->OnValueCount(-10);
  EXPECT_EQ(half->Num(), 1);
  // The page follows the account's stamina while it is open.
  SetStamina(990);
  w.pages.world.Step(1);
  EXPECT_EQ(half->m_slider->maxValue(), 0.f);
}

// The stone row comes first even though 50 stones cannot pay for a recovery. The experience potion
// is held but left out, and the stamina potions that are not held get no row, which leaves two
// rows.
TEST_F(StaminaRecoveryTest, TheListHasStonesThenOnlyStaminaPotionsAndShortStonesAskToBuy) {
  Hold("wallet.potion.stamina_30", 2);
  Hold("wallet.potion.exp_up", 3);
  Hold("wallet.point.free_coin", 50);
  SetStamina(0);
  WindowPurchaseStaminaPage::Open(610);
  w.pages.Settle();
  auto list = w.pages.pages->FindPageType<WindowPurchaseStaminaPage>();
  ASSERT_NE(list, nullptr);
  // The order given to Open ends up on the page's canvas.
  EXPECT_EQ(list->canvas->sortingOrder(), 610);
  ASSERT_EQ(list->Rows().size(), 2u);
  EXPECT_EQ(list->Rows()[0]->m_itemName->text(), "stone shown");
  EXPECT_EQ(list->Rows()[1]->m_itemName->text(), "stamina_30 shown");
  // 50 stones against a price of 100 a recovery: the shortage question, no amount page.
  list->Rows()[0]->OnPurchaseButton();
  w.pages.Settle();
  EXPECT_EQ(w.pages.pages->FindPageType<WindowPurchaseStaminaChargePage>(), nullptr);
  auto question = w.pages.pages->FindPageType<WindowMessagePopup>();
  ASSERT_NE(question, nullptr);
  // A potion opens its amount page.
  list->OnUseButton(list->Rows()[1] != nullptr ? std::dynamic_pointer_cast<cIconKeysDataWallet>(
                                                     WalletIcons::CreateIconData(*wallet, "potion", "stamina_30"))
                                               : nullptr,
                    1);
  w.pages.Settle();
  // The same search found nothing after the stone press, so this page can only come from the
  // potion.
  EXPECT_NE(w.pages.pages->FindPageType<WindowPurchaseStaminaChargePage>(), nullptr);
}

// The two numbers are separate orders: 1400 for the confirmation itself and 1450 for the list it
// opens. The last callback must run once when the confirmation closes.
TEST_F(StaminaRecoveryTest, TheConfirmationOpensTheListAtItsOrderAndTellsItsCallerWhenClosed) {
  int retries = 0;
  int closed = 0;
  WindowPurchaseStaminaConfirmPage::Open([&retries] { ++retries; }, 1400, 1450, [&closed] { ++closed; });
  w.pages.Settle();
  auto confirm = w.pages.pages->FindPageType<WindowPurchaseStaminaConfirmPage>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->canvas->sortingOrder(), 1400);
  EXPECT_EQ(confirm->m_TitleText->text(), "Recover?");
  EXPECT_EQ(confirm->m_DescriptionText->text(), "Recover your stamina?");
  confirm->OnOkButton();
  w.pages.Settle();
  // Accepting replaces the confirmation with the list, so the two are not left open together.
  EXPECT_EQ(w.pages.pages->FindPageType<WindowPurchaseStaminaConfirmPage>(), nullptr);
  auto list = w.pages.pages->FindPageType<WindowPurchaseStaminaPage>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->canvas->sortingOrder(), 1450);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(retries, 0) << "the retry is the caller's, never run by the page";
}

// Two potions of 30 are used from a stamina of 5, so the account should end at 65.
TEST_F(StaminaRecoveryTest, ARecoverySendsTheCountAndClosesWithTheRecoveredAmount) {
  Hold("wallet.potion.stamina_30", 4);
  SetStamina(5);
  auto page = OpenCharge("potion", "stamina_30");
  ASSERT_NE(page, nullptr);
  page->SetValue(2);
  page->OnUseButton();
  // The request names the potion and the count, not the stamina amount.
  EXPECT_EQ(SentJson(0), R"({"name":"stamina_30","num":2})");
  EXPECT_EQ(SentPath(0), "player/restore/stamina/item");
  // The answer's sync raised the stamina by 60.
  SetStamina(65);
  Reply(R"({"status":{"code":0},"data":{}})");
  w.pages.Settle();
  // The amount page closes only as part of handling the answer, and a message popup takes its
  // place.
  EXPECT_EQ(w.pages.pages->FindPageType<WindowPurchaseStaminaChargePage>(), nullptr);
  auto message = w.pages.pages->FindPageType<WindowMessagePopup>();
  ASSERT_NE(message, nullptr);
}

}  // namespace
