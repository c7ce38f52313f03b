/*
 * Plays whole purchases against the engine's DeviceStore with scripted answers and a game server
 * that logs each call. The fixture prepares settings, messages, catalogue and credential and then
 * starts the client; Buy only launches the routine, and stepping the world moves it on. Kill
 * followed by Start stands for a restart, across which the save files, the store's purchases and
 * the scripted server carry over. The tests compare the order of server calls, the popup text, the
 * stored SKU and payment ids, and the grants per payment id.
 */
#include "shop/purchasing/InAppPurchasingManager.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/Hmac.h"
#include "engine/platform/DeviceStore.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/shop/PaymentDataRepository.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/purchasing/GamingServicesBehaviour.h"
#include "shop/purchasing/ProcessingSkuId.h"
#include "shop/purchasing/StorePurchasingServer.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using engine::platform::DeviceStore;
using ErrorType = InAppPurchasingManager::PurchasingErrorType;
constexpr const char* kSku = "stone.120.zuv";

// The game server as these tests script it: every call is logged; the confirmation answers the
// set code (with the payment id when it is SUCCESS), a grant counts once per payment id.
struct ScriptedServer : IStorePurchasingServer {
  std::vector<std::string> calls;
  bool beginOk = true;
  bool confirmOk = true;
  // While set, a confirmation is logged but never answered, which holds a purchase between
  // delivery and confirmation.
  bool confirmHangs = false;
  int confirmCode = 1;
  // When false, code 1 comes back without a result, the case the client has to treat as
  // ReceiptUnknown.
  bool confirmWithResult = true;
  bool finishOk = true;
  // Filled by both FinishPayment and FinishKeptPayment, so a payment granted once in the purchase
  // and again at a start would show as 2.
  std::map<std::string, int> grants;
  std::string lastReceipt;
  std::string lastSignature;
  int issued = 0;

  template <class T>
  static void Reply(const std::shared_ptr<StorePurchasingAnswer<T>>& answer, bool ok) {
    answer->ok = ok;
    // On failure data stays null, which the client takes as a critical error.
    if (ok) answer->data = std::make_shared<T>();
  }
  engine::Routine BeginPayment(std::string skuId, Answer<ServerData::ResponseDataBase> answer) override {
    calls.push_back("begin " + skuId);
    co_yield nullptr;
    Reply(answer, beginOk);
  }
  engine::Routine CancelPayment(std::string skuId, Answer<ServerData::ResponseDataBase> answer) override {
    calls.push_back("cancel " + skuId);
    co_yield nullptr;
    Reply(answer, true);
  }
  engine::Routine ConfirmPaymentByGooglePlay(std::string receipt, std::string signature, std::string skuId,
                                             Answer<ServerData::ConfirmPaymentByGooglePlayReceiptResponse> answer) override {
    calls.push_back("confirm " + skuId);
    lastReceipt = receipt;
    lastSignature = signature;
    co_yield nullptr;
    while (confirmHangs) co_yield nullptr;
    Reply(answer, confirmOk);
    // A failed reply has no data, so the lines below must not be reached.
    if (!confirmOk) co_return;
    answer->data->code = confirmCode;
    if (confirmCode == 1 && confirmWithResult) {
      // The payment id is built from the order in the receipt: order GPA.1 gives pay-GPA.1.
      // Confirming the same purchase twice therefore gives the same id, and a double grant cannot
      // hide behind a new one.
      const std::string order = nlohmann::json::parse(receipt, nullptr, false).value("orderId", std::string());
      answer->data->data = pav::api::PaymentConfirmResult{"pay-" + order, 1};
    }
  }
  engine::Routine ConfirmPaymentByAppStore(std::string, std::string skuId,
                                           Answer<ServerData::ConfirmPaymentByAppStoreReceiptResponse> answer) override {
    calls.push_back("confirm/as " + skuId);
    co_yield nullptr;
    Reply(answer, false);
  }
  engine::Routine FinishPayment(std::string paymentId, Answer<ServerData::ResponseDataBase> answer) override {
    calls.push_back("finish " + paymentId);
    co_yield nullptr;
    Reply(answer, finishOk);
    if (finishOk) ++grants[paymentId];
  }
  engine::Routine FinishKeptPayment(std::string paymentId, std::shared_ptr<KeptPaymentAnswer> answer) override {
    // Logged with the same word as FinishPayment, so Count("finish") covers grants in a purchase
    // and at a start alike.
    calls.push_back("finish " + paymentId);
    co_yield nullptr;
    answer->outcome = finishOk ? KeptPaymentAnswer::Outcome::Granted : KeptPaymentAnswer::Outcome::Failed;
    if (finishOk) ++grants[paymentId];
  }
  // rfind with position 0 matches only at the beginning, so "confirm" counts "confirm
  // stone.120.zuv" but not a call that has the word further in.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }
};

class StorePurchasingTest : public ::testing::Test {
 protected:
  StorePurchasingTest() {
    engine::Settings settings =
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
    // Laid over the local settings: the keys let the store form receipts and account ids, and the
    // wait of 2 seconds instead of 180 lets the timeout test finish quickly.
    settings.Overlay(engine::Settings::Parse(
        R"({"platform":{"deviceStore":{"secrets":{"receiptKey":"rk","accountIdKey":"ak"}}},
            "shop":{"storePurchasing":{"storeWaitSeconds":2}}})"));
    engine::Settings::SetCurrent(settings);
    std::vector<cMessageData> rows;
    // Each message's text is its own enum number, so Popup() shows which message was chosen: "797"
    // is the retryable receipt, "798" the invalid one, "796" the store failure, "794" not ready
    // and "316" the cancel text.
    for (eMessage key : {eMessage::IN_APP_PURCHASING_NOT_READY, eMessage::IN_APP_PURCHASING_STORE_FAILURE,
                         eMessage::CANCEL_TEXT, eMessage::IN_APP_PURCHASING_RECEIPT_RETRYABLE,
                         eMessage::IN_APP_PURCHASING_RECEIPT_INVALID, eMessage::IN_APP_PURCHASING_PENDING_EXISTS_ALREADY})
      rows.push_back({key, "", std::to_string(static_cast<int>(key))});
    w.LoadMessages(rows);
    auto catalogue = std::make_shared<cPaymentDataTable>();
    catalogue->table.push_back(cPaymentData{kSku, "shop", "501", "120 stones", ""});
    PaymentDataRepository::Instance()->SetTable(catalogue);
    // Saved before Start, because the account id is formed from it when the purchasing service is
    // set up.
    EXPECT_TRUE(cSaveUtl::Save(std::string("credential-1"), cSaveUtl::SaveKind::ClientCredentialId));
    ServiceLocator::Bind<IStorePurchasingServer>(server);
    shop.price = 120;
    Start();
  }

  // A process start: the services object initialises, then the purchasing service is set up.
  void Start() {
    services = engine::GameObject::Create("GamingServices")->AddComponent<GamingServicesBehaviour>();
    // Setup has to wait until the online services have settled; the steps after it give the store
    // time to initialise and deliver what it still holds.
    w.world.StepUntil([&] { return services->IsOnlineServicesSettled(); }, 10);
    services->SetupInAppPurchasing();
    w.world.Step(4);
  }

  // The process ends: nothing of the client survives but its save files; the store keeps its own.
  void Kill() {
    // Buy starts its routine on this object, so destroying it first cuts a purchase off wherever
    // it stands.
    engine::DestroyImmediate(services->gameObject());
    InAppPurchasingManager::DestroyInstance();
    DeviceStore::Current().Disconnect();
  }

  // Only starts the routine; a test must step the world before it looks at results. The two
  // counters show whether the callbacks ran, and how often.
  void Buy() {
    services->StartRoutine(InAppPurchasingManager::StartPurchasing(
        shop, cPaymentData{kSku, "shop", "501", "", ""}, [this] { ++succeeded; }, [this] { ++finished; }));
  }

  // Enough frames for the requests, the store and a popup's template to arrive.
  void Finish() {
    w.world.Step(10);
    w.Settle();
  }

  // An empty text means that no message popup is open.
  std::string Popup() {
    auto popup = w.pages->FindPageType<WindowMessagePopup>();
    return popup ? popup->m_messageText->text() : std::string();
  }

  uipages_test::PageWorld w;
  std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
  engine::Ref<GamingServicesBehaviour> services;
  cShopData shop;
  int succeeded = 0;
  int finished = 0;
};

TEST_F(StorePurchasingTest, ADeliveredReceiptIsConfirmedCompletedAtTheStoreAndGrantedOnce) {
  // The delivery comes late on purpose: after the two steps below the purchase is still waiting
  // for the store, so the raised cover and the stored SKU can be seen.
  DeviceStore::Current().SetScript(kSku, {DeviceStore::Script::Answer::Deliver, 3});
  Buy();
  w.world.Step(2);
  EXPECT_TRUE(w.covers->IsCoverCalled(CanvasCoverManager::Type::Connecting));
  EXPECT_EQ(ProcessingSkuId::Value(), kSku);
  w.Settle();
  // The order is the point: the payment is begun before the store is asked, and the grant is asked
  // for only with the id from the confirmation.
  EXPECT_EQ(server->calls, (std::vector<std::string>{"begin stone.120.zuv", "confirm stone.120.zuv", "finish pay-GPA.1"}));
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(DeviceStore::Current().UnconfirmedPurchases().empty());
  EXPECT_FALSE(ProcessingSkuId::Exists());
  EXPECT_TRUE(ProcessingPaymentId::Values().empty());
  EXPECT_FALSE(w.covers->IsCoverCalled(CanvasCoverManager::Type::Connecting));
  EXPECT_EQ(Popup(), "");
  // The signed purchase data and its signature go to the server as the store made them.
  const auto payload = nlohmann::json::parse(
      nlohmann::json::parse(DeviceStore::Current().MakeReceipt(DeviceStore::Current().Purchases()[0]))["Payload"]
          .get<std::string>());
  EXPECT_EQ(server->lastReceipt, payload["json"]);
  EXPECT_EQ(server->lastSignature, payload["signature"]);
}

TEST_F(StorePurchasingTest, TheStoreSeesAKeyedAccountIdNotAHashOfTheCredential) {
  // No script is set; the store then delivers the purchase.
  Buy();
  Finish();
  const std::string id = DeviceStore::Current().Purchases().at(0).obfuscatedAccountId;
  // SHA-256 gives 32 bytes, which are 64 hex digits. The length alone cannot tell the keyed hash
  // from the plain one, hence the two comparisons below.
  EXPECT_EQ(id.size(), 64u);
  std::string plain = engine::crypto::HexEncode(engine::crypto::Sha256(engine::crypto::AsBytes("credential-1")));
  std::string keyed = engine::crypto::HexEncode(
      engine::crypto::HmacSha256(engine::crypto::AsBytes("ak"), engine::crypto::AsBytes("credential-1")));
  // Both expected values are raised to upper case, the form in which the store is given the id.
  for (std::string* s : {&plain, &keyed})
    for (char& c : *s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_NE(id, plain);
  EXPECT_EQ(id, keyed);
}

TEST_F(StorePurchasingTest, WithoutAClientCredentialTheStoreIsSetUpWithNoAccountIdAndSells) {
  // The fixture has already started with a credential, so the client must end and start again for
  // the changed save to be read.
  Kill();
  ASSERT_TRUE(cSaveUtl::Save(std::string(), cSaveUtl::SaveKind::ClientCredentialId));
  Start();
  ASSERT_TRUE(InAppPurchasingManager::IsGamingServicesInitialized());
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Warning, "no client credential id; the store gets no account id"));
  DeviceStore::Current().SetScript(kSku, {DeviceStore::Script::Answer::Deliver, 3});
  Buy();
  Finish();
  EXPECT_EQ(succeeded, 1) << Popup();
  EXPECT_EQ(server->calls, (std::vector<std::string>{"begin stone.120.zuv", "confirm stone.120.zuv", "finish pay-GPA.1"}));
  ASSERT_EQ(DeviceStore::Current().Purchases().size(), 1u);
  EXPECT_EQ(DeviceStore::Current().Purchases().at(0).obfuscatedAccountId, "");
}

TEST_F(StorePurchasingTest, ConfirmationOutcomesKeepOrSettleTheTransactionButNeverCancelAReceipt) {
  struct Case {
    const char* name;
    bool ok;
    int code;
    bool withResult;
    std::string popup;
    bool kept;  // transaction and save kind 36 kept for the next start
  };
  // Codes 4 and 5 and a failed request keep the transaction; the other answers clear it. The
  // failed request expects no popup because AppServerCouldNotConfirm maps to no message.
  const Case cases[] = {
      {"store trouble", true, 4, false, "797", true}, {"temporary failure", true, 5, false, "797", true},
      {"request failed", false, 0, false, "", true},  {"validation failed", true, 2, false, "798", false},
      {"incorrect", true, 3, false, "798", false},    {"unavailable", true, 6, false, "798", false},
      {"unknown code", true, 0, false, "798", false}, {"success without a status-1 result", true, 1, false, "798", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a clean beginning: a new store without the last case's unconfirmed purchase,
    // and no SKU left by a case that kept it. Otherwise Start would recover the old purchase
    // first.
    Kill();
    DeviceStore::Current() = DeviceStore();
    ProcessingSkuId::Clear();
    server->calls.clear();
    server->confirmOk = c.ok;
    server->confirmCode = c.code;
    server->confirmWithResult = c.withResult;
    succeeded = finished = 0;
    Start();
    Buy();
    Finish();
    EXPECT_EQ(Popup(), c.popup);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(server->Count("cancel"), 0);
    EXPECT_EQ(server->Count("finish"), 0);
    EXPECT_EQ(InAppPurchasingManager::HasPendingTransaction(), c.kept);
    EXPECT_EQ(ProcessingSkuId::Exists(), c.kept);
    // The same in each case, kept or not: the store purchase is never completed without a
    // confirmed payment, so the store can deliver it again.
    EXPECT_EQ(DeviceStore::Current().UnconfirmedPurchases().size(), 1u);
    // Closed so that the next case does not read this popup; the failed request opens none, hence
    // the condition.
    if (auto popup = w.pages->FindPageType<WindowMessagePopup>()) {
      EXPECT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/OkButton"));
      w.Settle();
    }
  }
}

TEST_F(StorePurchasingTest, AReceiptTheServerCouldNotTakeIsConfirmedAtTheNextStartAndGrantedOnce) {
  server->confirmCode = 4;
  Buy();
  Finish();
  EXPECT_EQ(Popup(), "797");
  Kill();
  // The server's answer changes between the two runs, while the purchase waits unconfirmed at the
  // store. No second Buy follows, so the grant can only come from recovery at the start.
  server->confirmCode = 1;
  Start();
  w.Settle();
  EXPECT_EQ(server->grants, (std::map<std::string, int>{{"pay-GPA.1", 1}}));
  EXPECT_FALSE(InAppPurchasingManager::HasPendingTransaction());
  EXPECT_FALSE(ProcessingSkuId::Exists());
  EXPECT_TRUE(DeviceStore::Current().UnconfirmedPurchases().empty());
}

TEST_F(StorePurchasingTest, APurchaseCutOffBeforeItsConfirmationIsConfirmedAtTheNextStartAndGrantedOnce) {
  server->confirmHangs = true;
  Buy();
  // Enough steps for the store to deliver and the confirmation to be sent; the assertion below
  // makes sure the cut falls after that call.
  w.world.Step(6);
  ASSERT_EQ(server->Count("confirm"), 1);
  Kill();  // the confirmation answer never arrives
  server->confirmHangs = false;
  Start();
  w.Settle();
  // One call was cut off with the first run and one was made at the second start.
  EXPECT_EQ(server->Count("confirm"), 2);
  EXPECT_EQ(server->grants, (std::map<std::string, int>{{"pay-GPA.1", 1}}));
  EXPECT_EQ(server->Count("cancel"), 0);
  EXPECT_FALSE(ProcessingSkuId::Exists());
  EXPECT_TRUE(DeviceStore::Current().UnconfirmedPurchases().empty());
  // Starting once more grants nothing again.
  Kill();
  // By now the store purchase is completed and no payment id is stored, so this start has nothing
  // left to recover.
  Start();
  w.Settle();
  EXPECT_EQ(server->grants.at("pay-GPA.1"), 1);
}

TEST_F(StorePurchasingTest, AGrantLostAfterTheStoreConfirmationIsAskedForAgainAtTheNextStart) {
  // The receipt is confirmed and the store purchase completed; only the grant fails.
  server->finishOk = false;
  Buy();
  Finish();
  EXPECT_EQ(succeeded, 0);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Popup(), "");
  // The store has nothing left to deliver, so the id checked on the next line is the only way back
  // to the grant.
  EXPECT_TRUE(DeviceStore::Current().UnconfirmedPurchases().empty());
  EXPECT_EQ(ProcessingPaymentId::Values(), std::vector<std::string>{"pay-GPA.1"});
  Kill();
  server->finishOk = true;
  Start();
  w.Settle();
  EXPECT_EQ(server->grants, (std::map<std::string, int>{{"pay-GPA.1", 1}}));
  EXPECT_TRUE(ProcessingPaymentId::Values().empty());
}

TEST_F(StorePurchasingTest, StoreFailuresCancelThePaymentWithTheirPopup) {
  struct Case {
    DeviceStore::PurchaseFailureReason reason;
    const char* popup;
  };
  for (const Case& c : {Case{DeviceStore::PurchaseFailureReason::UserCancelled, "316"},
                        Case{DeviceStore::PurchaseFailureReason::PaymentDeclined, "796"}}) {
    SCOPED_TRACE(c.popup);
    // The log and the counter are reset for each case because both run in the same client, without
    // a restart between them.
    server->calls.clear();
    finished = 0;
    DeviceStore::Current().SetScript(kSku, {DeviceStore::Script::Answer::Fail, 2, c.reason});
    Buy();
    Finish();
    EXPECT_EQ(server->calls, (std::vector<std::string>{"begin stone.120.zuv", "cancel stone.120.zuv"}));
    EXPECT_EQ(Popup(), c.popup);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ProcessingSkuId::Exists());
    EXPECT_FALSE(InAppPurchasingManager::HasPendingTransaction());
    // The popup has to be closed, or the second case would find the first one's text.
    ASSERT_TRUE(uipages_test::PageWorld::Press(*w.pages->FindPageType<WindowMessagePopup>(), "Window/OkButton"));
    w.Settle();
  }
}

TEST_F(StorePurchasingTest, AStoreThatNeverAnswersTimesOutLowersTheCoverAndALateDeliveryIsStillConfirmed) {
  DeviceStore::Current().SetScript(kSku, {DeviceStore::Script::Answer::NeverAnswer});
  Buy();
  // These steps stay within the 2 seconds of waiting, so the cover is still up.
  w.world.Step(10);
  EXPECT_TRUE(w.covers->IsCoverCalled(CanvasCoverManager::Type::Connecting));
  // 2.5 seconds pass the deadline of 2, after which the purchase is cancelled and reported as a
  // store failure.
  w.world.StepSeconds(2.5f);
  w.Settle();
  EXPECT_FALSE(w.covers->IsCoverCalled(CanvasCoverManager::Type::Connecting));
  EXPECT_EQ(server->calls, (std::vector<std::string>{"begin stone.120.zuv", "cancel stone.120.zuv"}));
  EXPECT_EQ(Popup(), "796");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(succeeded, 0);
  // The store answers after all: the paid purchase reaches the server, outside any transaction.
  DeviceStore::Current().DeliverUnaskedPurchase(kSku);
  w.Settle();
  EXPECT_EQ(server->grants, (std::map<std::string, int>{{"pay-GPA.1", 1}}));
  // Still the one cancel from the timeout: the late delivery is confirmed and granted, not
  // cancelled again.
  EXPECT_EQ(server->Count("cancel"), 1);
}

TEST_F(StorePurchasingTest, APendingTransactionAsksFirstAndGivingUpADeliveredOneCancelsNothing) {
  // Code 5 is retryable, so the first purchase leaves its delivered transaction pending for the
  // two rounds below.
  server->confirmCode = 5;
  Buy();
  Finish();
  ASSERT_TRUE(uipages_test::PageWorld::Press(*w.pages->FindPageType<WindowMessagePopup>(), "Window/OkButton"));
  w.Settle();
  // Refusing comes first because it keeps the transaction, which the second round needs for the
  // question to appear again; agreeing then clears it.
  for (const bool agree : {false, true}) {
    SCOPED_TRACE(agree);
    server->calls.clear();
    finished = 0;
    Buy();
    Finish();
    EXPECT_EQ(Popup(), "799");
    ASSERT_TRUE(uipages_test::PageWorld::Press(*w.pages->FindPageType<WindowMessagePopup>(),
                                               agree ? "Window/YesButton" : "Window/NoButton"));
    w.Settle();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(server->calls.empty());  // no new purchase and no cancel
    EXPECT_EQ(InAppPurchasingManager::HasPendingTransaction(), !agree);
  }
  // Giving up dropped only the client's transaction; the paid purchase still waits at the store.
  EXPECT_EQ(DeviceStore::Current().UnconfirmedPurchases().size(), 1u);
}

TEST_F(StorePurchasingTest, WithoutTheServiceOrTheStoreThePurchaseEndsWithNotReady) {
  // First case: there is no instance, so the preparation itself shows the message and ends the
  // attempt.
  InAppPurchasingManager::DestroyInstance();
  Buy();
  Finish();
  EXPECT_EQ(Popup(), "794");
  EXPECT_EQ(finished, 1);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*w.pages->FindPageType<WindowMessagePopup>(), "Window/OkButton"));
  w.Settle();

  Kill();
  // Second case: the instance exists but its store never initialises, so the error comes from the
  // check before BeginPayment. Set before Start, as the store is initialised during it.
  DeviceStore::Current().SetInitializationFailure(DeviceStore::InitializationFailureReason::PurchasingUnavailable);
  Start();
  Buy();
  Finish();
  EXPECT_EQ(Popup(), "794");
  // The counter was not reset, so 2 means one onFinally for each of the two attempts.
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(server->calls.empty());
}

}  // namespace
