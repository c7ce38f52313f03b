/*
 * Carries a purchase from the button press to the grant as nested routines: the static
 * StartPurchasing decides whether the attempt may run, Impl talks to the game server and the
 * store, and errors return through one onError callback. The shared state is the single Impl in
 * the slot, whose Listener holds the store transaction, and two stored records: the SKU being
 * bought and the payment ids not yet granted. Receipts that arrive outside a running purchase take
 * the shorter ConfirmDelivered path. On both paths the payment id is stored before the store
 * purchase is completed.
 */
#include "shop/purchasing/InAppPurchasingManager.h"

#include <utility>

#include "account/analytics/TrackingService.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceStore.h"
#include "engine/settings/Settings.h"
#include "engine/text/Format.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/settings/ClientSettings.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/PaymentDataRepository.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/purchasing/ProcessingSkuId.h"
#include "shop/purchasing/StorePurchasingServer.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

using ErrorType = InAppPurchasingManager::PurchasingErrorType;
using Impl = InAppPurchasingManager::Impl;

namespace {

constexpr const char* kManager = "InAppPurchasingManager";

struct InstanceSlot {
  std::shared_ptr<Impl> m_instance;
};
// Gives a reference, so CreateInstance and DestroyInstance change the pointer in place; null means
// the service is not created.
std::shared_ptr<Impl>& Slot() { return engine::ResettableStatic<InstanceSlot>().m_instance; }

void Log(const std::string& text) { engine::Debug::Log(text); }

// Does nothing when there is no cover manager, so a purchase can run without the cover.
void SetCover(bool on) {
  if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::Connecting, on);
}

// The switch has no default, so a compiler that checks enum switches can point out a missing
// enumerator; a value outside the enum gives "?".
const char* NameOf(ErrorType type) {
  switch (type) {
    case ErrorType::None: return "None";
    case ErrorType::StoreNotInitialized: return "StoreNotInitialized";
    case ErrorType::StoreCanNotMakePayments: return "StoreCanNotMakePayments";
    case ErrorType::StorePurchaseFailed: return "StorePurchaseFailed";
    case ErrorType::AppServerCouldNotBegin: return "AppServerCouldNotBegin";
    case ErrorType::AppServerCouldNotConfirm: return "AppServerCouldNotConfirm";
    case ErrorType::AppServerCouldNotFinishPayment: return "AppServerCouldNotFinishPayment";
    case ErrorType::UserCanceled: return "UserCanceled";
    case ErrorType::ReceiptRetryable: return "ReceiptRetryable";
    case ErrorType::ReceiptUnknown: return "ReceiptUnknown";
    case ErrorType::ReceiptInvalid: return "ReceiptInvalid";
    case ErrorType::ReceiptIncorrect: return "ReceiptIncorrect";
    case ErrorType::ReceiptUnavailable: return "ReceiptUnavailable";
  }
  return "?";
}

// Codes 4 and 5 both leave the receipt retryable. A code that is not listed, such as 0, becomes
// ReceiptUnknown, which the purchase treats as a final refusal.
ErrorType FromCode(int code) {
  switch (code) {
    case 1: return ErrorType::None;
    case 2: return ErrorType::ReceiptInvalid;
    case 3: return ErrorType::ReceiptIncorrect;
    case 4:
    case 5: return ErrorType::ReceiptRetryable;
    case 6: return ErrorType::ReceiptUnavailable;
    default: return ErrorType::ReceiptUnknown;
  }
}

// Maps a confirmation answer onto the confirmation record.
template <class Answer>
void TakeAnswer(const Answer& answer, Impl::PaymentConfirmation& confirmation) {
  // A failed request leaves ErrorType at None and the payment id unset, so callers must look at
  // HasCriticalError before they read the type.
  if (!answer.ok || answer.data == nullptr) {
    Log(std::string("[") + kManager + "] the receipt confirmation failed");
    confirmation.HasCriticalError = true;
    return;
  }
  const auto& data = *answer.data;
  // Code 1 alone is not enough: the result must be present with status 1. Code 1 without a result
  // gives ErrorType None and no payment id, which the callers turn into ReceiptUnknown.
  const bool confirmed = data.code == 1 && data.data.has_value() && data.data->status == 1;
  confirmation.m_paymentId->Set(confirmed ? std::optional<std::string>(data.data->payment_id) : std::nullopt);
  confirmation.ErrorType = FromCode(data.code);
}

// Confirms a delivered receipt at the game server and, when it gives a payment id, keeps the id,
// completes the store purchase and grants. Nothing here cancels the payment: a receipt the server
// cannot take now stays unconfirmed at the store, which delivers it again at the next start.
engine::Routine ConfirmDelivered(InAppPurchasingListener::StoreProduct product, std::shared_ptr<ErrorType> outcome,
                                 std::shared_ptr<bool> critical) {
  // The confirmation writes the id through this shared pointer, which is how it is read back here
  // after the request.
  auto paymentId = std::make_shared<Impl::PaymentId>();
  auto confirmation =
      std::make_shared<Impl::PaymentConfirmation>(InAppPurchaseReceipt(product.receipt), product.definitionId, paymentId);
  co_yield Impl::RequestConfirmation(confirmation, false);
  *critical = confirmation->HasCriticalError;
  *outcome = confirmation->ErrorType;
  if (confirmation->HasCriticalError || !confirmation->DidConfirm()) {
    // None at this point means code 1 without a paid result. Renaming it leaves None, when the
    // critical flag is not set, to mean a confirmed receipt.
    if (!confirmation->HasCriticalError && *outcome == ErrorType::None) *outcome = ErrorType::ReceiptUnknown;
    Log(engine::text::Format("[{0}] 決済確認失敗 {1}", kManager, NameOf(*outcome)));
    co_return;
  }
  // The order matters: a completed store purchase is no longer pending there, so from then on the
  // stored id is what still leads to the grant.
  ProcessingPaymentId::Add(*paymentId->Value);
  engine::platform::DeviceStore::Current().ConfirmPendingPurchase(product);
  // The flag is not read: FinishPayment leaves the id stored when the grant fails, and
  // FinishStoredPayments asks for it again.
  auto failed = std::make_shared<bool>(false);
  co_yield Impl::FinishPayment(*paymentId->Value, failed);
}

}  // namespace

// ---- the service

bool InAppPurchasingManager::CreateInstance(Callbacks callbacks) {
  // Comes before DestroyInstance, so when no account id can be formed an instance already in place
  // stays as it was.
  auto accountId = InAppPurchasingListener::ConfigureGoogleFraudDetection();
  if (!accountId) return false;
  DestroyInstance();
  // The slot is filled only after the Impl and its listener are fully constructed; until then
  // Instance gives null.
  Slot() = std::make_shared<Impl>(PaymentDataRepository::Instance()->GetWholePaymentData(), std::move(*accountId),
                                  std::move(callbacks));
  return true;
}

void InAppPurchasingManager::DestroyInstance() { Slot().reset(); }
bool InAppPurchasingManager::IsGamingServicesInitialized() { return Slot() != nullptr; }
bool InAppPurchasingManager::HasPendingTransaction() { return Slot() != nullptr && Slot()->Listener->HasTransaction(); }
std::shared_ptr<Impl> InAppPurchasingManager::Instance() { return Slot(); }

// A missing, zero or negative setting and a settings error all end in 180 seconds. A setting of 2
// gives 2 seconds.
float InAppPurchasingManager::StoreWaitSeconds() {
  try {
    if (auto seconds = engine::Settings::Current().Find<double>(ClientSettings::ShopStoreWaitSeconds))
      if (*seconds > 0) return static_cast<float>(*seconds);
  } catch (const engine::SettingsError& e) {
    engine::Debug::LogWarning(e.what());
  }
  return 180.f;
}

Impl::Impl(const std::vector<const cPaymentData*>& wholePaymentData, std::string obfuscatedAccountId, Callbacks callbacks)
    : Listener(std::make_unique<InAppPurchasingListener>(
          wholePaymentData, std::move(obfuscatedAccountId), std::move(callbacks.onPreviousPurchase),
          std::move(callbacks.onOutsideFailure), std::move(callbacks.onRestored))) {}

// ---- the purchase

engine::Routine InAppPurchasingManager::StartPurchasing(cShopData shopData, cPaymentData paymentData,
                                                        std::function<void()> onSucceeded, std::function<void()> onFinally) {
  const int price = shopData.price;
  const cPaymentData payment = paymentData;
  auto preparation = std::make_shared<Preparation>();
  // onFinally is passed along because PreparePurchasing calls it itself whenever it refuses;
  // calling it again on the return below would run it twice.
  co_yield PreparePurchasing(preparation, onFinally);
  if (!preparation->CanContinue) co_return;
  // The slot is read again because the service may have been destroyed during the preparation.
  // Holding the shared pointer keeps the Impl alive for its member routines even if
  // DestroyInstance empties the slot midway.
  std::shared_ptr<Impl> impl = Slot();
  if (impl == nullptr) {
    if (onFinally) onFinally();
    co_return;
  }
  auto failed = std::make_shared<bool>(false);
  // Ends a failed attempt with its popup, if the error has one, and onFinally. Only the first
  // report counts, and the shared flag keeps the routine below from going on to onSucceeded.
  Impl::OnError onError = [failed, onFinally](ErrorType type) {
    if (*failed) return;
    *failed = true;
    if (auto message = MapErrorTypeToErrorMessage(type)) ShowPopup(*message);
    if (onFinally) onFinally();
  };
  co_yield impl->StartPurchasing(price, payment, onError);
  if (*failed) co_return;
  if (onSucceeded) onSucceeded();
  if (onFinally) onFinally();
}

engine::Routine InAppPurchasingManager::PreparePurchasing(std::shared_ptr<Preparation> preparation,
                                                          std::function<void()> onFinally) {
  std::shared_ptr<Impl> impl = Slot();
  if (impl == nullptr) {
    ShowPopup(eMessage::IN_APP_PURCHASING_NOT_READY);
    if (onFinally) onFinally();
    co_return;
  }
  // Whatever the player answers, this attempt ends with CanContinue still false. Agreeing only
  // drops the old transaction, so the product must be bought again in a new attempt.
  if (impl->Listener->HasTransaction()) {
    auto confirmation = std::make_shared<AbortConfirmation>();
    co_yield ShowGiveUpPurchaseDialog(confirmation);
    if (confirmation->Agreed) co_yield impl->AbortTransaction();
    if (onFinally) onFinally();
    co_return;
  }
  preparation->CanContinue = true;
}

engine::Routine InAppPurchasingManager::ShowGiveUpPurchaseDialog(std::shared_ptr<AbortConfirmation> confirmation) {
  // Both callbacks set HasAnswered, which ends the loop below; only the first also sets Agreed.
  WindowMessagePopupManager::AbortPurchaseDialogPopup(
      [confirmation] {
        confirmation->Agreed = true;
        confirmation->HasAnswered = true;
      },
      [confirmation] { confirmation->HasAnswered = true; });
  while (!confirmation->HasAnswered) co_yield nullptr;
}

// Does not wait for the player to close the popup, so an attempt's onFinally can run while it is
// still open.
void InAppPurchasingManager::ShowPopup(eMessage message) {
  WindowMessagePopup::Open(3000, cMessageExpand::GetMessage(message), [](engine::Ref<WindowMessagePopup> popup) {
    if (popup == nullptr) return;
    popup->SetupOkButton("閉じる", [](WindowMessagePopup::Continuation close) { close(); });
    if (auto pages = WindowPageManager::Instance())
      pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBack,
                      WindowPageManager::ParentType::Main);
  });
}

// An empty result means this class shows no popup, as for the three game server errors. The four
// final receipt refusals share one message, while the retryable one has its own.
std::optional<eMessage> InAppPurchasingManager::MapErrorTypeToErrorMessage(PurchasingErrorType errorType) {
  switch (errorType) {
    case ErrorType::None:
    case ErrorType::AppServerCouldNotBegin:
    case ErrorType::AppServerCouldNotConfirm:
    case ErrorType::AppServerCouldNotFinishPayment: return std::nullopt;
    case ErrorType::StoreNotInitialized: return eMessage::IN_APP_PURCHASING_NOT_READY;
    case ErrorType::StoreCanNotMakePayments: return eMessage::IN_APP_PURCHASING_PURCHASE_RESTRICTED;
    case ErrorType::StorePurchaseFailed: return eMessage::IN_APP_PURCHASING_STORE_FAILURE;
    case ErrorType::UserCanceled: return eMessage::CANCEL_TEXT;
    case ErrorType::ReceiptRetryable: return eMessage::IN_APP_PURCHASING_RECEIPT_RETRYABLE;
    case ErrorType::ReceiptUnknown:
    case ErrorType::ReceiptInvalid:
    case ErrorType::ReceiptIncorrect:
    case ErrorType::ReceiptUnavailable: return eMessage::IN_APP_PURCHASING_RECEIPT_INVALID;
  }
  return std::nullopt;
}

engine::Routine InAppPurchasingManager::RequestCancelPayment(std::string skuId) {
  auto answer = std::make_shared<StorePurchasingAnswer<ServerData::ResponseDataBase>>();
  co_yield StorePurchasingServices::Server().CancelPayment(skuId, answer);
  // The stored SKU goes only when the server accepted the cancel; after a failed request it stays
  // stored.
  if (answer->ok)
    ProcessingSkuId::Clear();
  else
    Log(std::string("[") + kManager + "] CancelPayment 失敗: " + skuId);
}

engine::Routine Impl::StartPurchasing(int price, cPaymentData paymentData, OnError onError) {
  auto paymentId = std::make_shared<PaymentId>();
  co_yield StartPurchasingWithoutExchange(paymentId, price, paymentData, onError);
  // Without an id there is nothing to grant and nothing more to report: every exit of the routine
  // above that confirms no payment has already called onError.
  if (!paymentId->HasValue()) co_return;
  auto failed = std::make_shared<bool>(false);
  co_yield FinishPayment(*paymentId->Value, failed);
  if (*failed) onError(ErrorType::AppServerCouldNotFinishPayment);
}

engine::Routine Impl::FinishPayment(std::string paymentId, std::shared_ptr<bool> failed) {
  auto answer = std::make_shared<StorePurchasingAnswer<ServerData::ResponseDataBase>>();
  co_yield StorePurchasingServices::Server().FinishPayment(paymentId, answer);
  if (!answer->ok) {
    // Kept: the grant is asked for again at the next start.
    Log("[InAppPurchasingManager] FinishPayment 失敗");
    *failed = true;
    co_return;
  }
  // The id may go only now. Removed before the answer, a lost grant would leave nothing to ask
  // again with.
  ProcessingPaymentId::Remove(paymentId);
}

engine::Routine Impl::StartPurchasingWithoutExchange(std::shared_ptr<PaymentId> paymentId, int price,
                                                     cPaymentData paymentData, OnError onError) {
  // This check and the next stand before BeginPayment, so a device that cannot buy leaves no
  // payment at the server to cancel.
  if (!Listener->DidInitialize()) {
    Log("[InAppPurchasingManager] 初期化されていません");
    onError(ErrorType::StoreNotInitialized);
    co_return;
  }
  if (!Listener->CanDeviceMakePayments()) {
    Log("[InAppPurchasingManager] 支払いできません");
    onError(ErrorType::StoreCanNotMakePayments);
    co_return;
  }
  const std::string skuId = paymentData.skuId;
  {
    auto begun = std::make_shared<StorePurchasingAnswer<ServerData::ResponseDataBase>>();
    co_yield StorePurchasingServices::Server().BeginPayment(skuId, begun);
    if (!begun->ok) {
      Log("[InAppPurchasingManager] BeginPayment 失敗");
      onError(ErrorType::AppServerCouldNotBegin);
      co_return;
    }
    // Stored before the store is asked, so the record already exists if the process ends while the
    // store purchase is open.
    ProcessingSkuId::Store(skuId);
  }

  Log("[InAppPurchasingManager] ストア決済開始");
  SetCover(true);
  Listener->StartPurchasing(skuId);
  // The deadline is a fixed point on the real-time clock: a purchase started at 100 s with the
  // default wait gives up at 280 s. An answer that is already there skips the wait.
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + StoreWaitSeconds();
  while (!Listener->GotAnyResponseFromStore() && engine::Time::realtimeSinceStartupAsDouble() < deadline) co_yield nullptr;
  // Lowered before the outcomes are told apart, so no exit below has to do it.
  SetCover(false);
  Log("[InAppPurchasingManager] ストア決済終了");

  if (!Listener->GotAnyResponseFromStore()) {
    // No receipt yet: the payment is cancelled; should the store deliver later, the delivery
    // arrives outside the transaction and is confirmed then.
    Log("[InAppPurchasingManager] ストア決済タイムアウト");
    // Cleared before the cancel request is waited for, so a delivery during that wait no longer
    // meets this transaction.
    Listener->ClearTransaction();
    co_yield InAppPurchasingManager::RequestCancelPayment(skuId);
    onError(ErrorType::StorePurchaseFailed);
    co_return;
  }

  if (Listener->HasPurchaseError()) {
    Log("[InAppPurchasingManager] ストア決済失敗");
    co_yield InAppPurchasingManager::RequestCancelPayment(skuId);
    // The reason lives in the transaction and must be read before ClearTransaction. Afterwards the
    // call returns false, and a cancel by the user would be shown as a store failure.
    const bool userCancel = Listener->IsErrorReasonUserCancel();
    Listener->ClearTransaction();
    onError(userCancel ? ErrorType::UserCanceled : ErrorType::StorePurchaseFailed);
    co_return;
  }

  // Kept as a local value because the tracking event still needs its transaction id after the
  // transaction is cleared.
  const InAppPurchaseReceipt receipt = Listener->GetReceipt();
  // Shares paymentId with the calling routine, so the id set from the server's answer is the one
  // it grants with.
  auto confirmation = std::make_shared<PaymentConfirmation>(receipt, skuId, paymentId);
  co_yield RequestConfirmation(confirmation, false);

  if (confirmation->HasCriticalError) {
    // Kept with its stored SKU: the store delivers it again at the next start, where it is
    // confirmed once more.
    Log(engine::text::Format("[{0}] 決済確認失敗 {1}", kManager, NameOf(confirmation->ErrorType)));
    onError(ErrorType::AppServerCouldNotConfirm);
    co_return;
  }

  if (confirmation->DidConfirm()) {
    // The id is kept before the store purchase is completed, so a grant lost after it is retried.
    ProcessingPaymentId::Add(*paymentId->Value);
    Log("[InAppPurchasingManager] ストアに決済確認を報告");
    SetCover(true);
    // Takes no product and so depends on the transaction the listener holds; it must come before
    // ClearTransaction.
    Listener->MakePurchaseConfirmed();
    SetCover(false);
    Listener->ClearTransaction();
    // Sent before the grant is asked for, so a grant that fails later does not take the event
    // back.
    TrackingService::SendPurchaseEvent(paymentData.productId, price, receipt.TransactionId());
    co_return;
  }

  ErrorType type = confirmation->ErrorType;
  // A success without a confirmed payment is a result this client cannot use.
  if (type == ErrorType::None) type = ErrorType::ReceiptUnknown;
  Log(engine::text::Format("[{0}] 決済確認失敗 {1}", kManager, NameOf(type)));
  // The transaction and the stored SKU stay as they are: another attempt first meets the give-up
  // question, and the next start can confirm the receipt again.
  if (type == ErrorType::ReceiptRetryable) {
    onError(type);
    co_return;
  }
  Log(engine::text::Format("[{0}] {1} はリトライできないため、購入のトランザクションをクリアします", kManager,
                           NameOf(type)));
  // The product was delivered, so this drops the transaction without a cancel request.
  co_yield AbortTransaction();
  onError(type);
}

engine::Routine Impl::RequestConfirmation(std::shared_ptr<PaymentConfirmation> confirmation, bool willIgnoreError) {
  (void)willIgnoreError;  // always false here: a failed confirmation shows the access manager's dialog
  IStorePurchasingServer& server = StorePurchasingServices::Server();
  if (InAppPurchasingListener::CurrentStore() == InAppPurchasingListener::StoreKind::AppleAppStore) {
    auto answer = std::make_shared<StorePurchasingAnswer<ServerData::ConfirmPaymentByAppStoreReceiptResponse>>();
    co_yield server.ConfirmPaymentByAppStore(confirmation->Receipt.Payload(), confirmation->SkuId, answer);
    TakeAnswer(*answer, *confirmation);
    co_return;
  }
  auto answer = std::make_shared<StorePurchasingAnswer<ServerData::ConfirmPaymentByGooglePlayReceiptResponse>>();
  // A receipt that lacks one of these parts is still sent, with an empty string in its place, and
  // the server's answer decides the outcome.
  co_yield server.ConfirmPaymentByGooglePlay(confirmation->Receipt.GoogleJson().value_or(std::string()),
                                             confirmation->Receipt.GoogleSignature().value_or(std::string()),
                                             confirmation->SkuId, answer);
  TakeAnswer(*answer, *confirmation);
}

engine::Routine Impl::AbortTransaction() {
  // The SKU and the delivered flag both come from the transaction, so they are read before it is
  // cleared.
  const std::string skuId = Listener->GetPendingSkuId();
  const bool delivered = Listener->CurrentTransaction() && Listener->CurrentTransaction()->Product.has_value();
  Listener->ClearTransaction();
  if (delivered) {
    // Paid at the store: the store purchase stays unconfirmed and is confirmed at the next start.
    Log("[InAppPurchasingManager] 受領済みの購入は取り消さず、次回起動時に確認します: " + skuId);
    co_return;
  }
  co_yield InAppPurchasingManager::RequestCancelPayment(skuId);
}

// ---- start-up recovery

engine::Routine InAppPurchasingManager::ConfirmPreviousPurchase(InAppPurchasingListener::StoreProduct product) {
  // Neither result is used: the product belongs to no transaction, so there is none to clear, and
  // ConfirmDelivered logs a failure without a popup.
  auto outcome = std::make_shared<ErrorType>(ErrorType::None);
  auto critical = std::make_shared<bool>(false);
  co_yield ConfirmDelivered(std::move(product), outcome, critical);
}

engine::Routine InAppPurchasingManager::ConfirmRestoredTransaction() {
  std::shared_ptr<Impl> impl = Slot();
  if (impl == nullptr || !impl->Listener->CurrentTransaction() || !impl->Listener->CurrentTransaction()->Product) co_return;
  // Copied, because the listener's transaction may be cleared or replaced while the confirmation
  // is waited for.
  const InAppPurchasingListener::StoreProduct product = *impl->Listener->CurrentTransaction()->Product;
  auto outcome = std::make_shared<ErrorType>(ErrorType::None);
  auto critical = std::make_shared<bool>(false);
  co_yield ConfirmDelivered(product, outcome, critical);
  // Kept for the next start when the server could not look now; otherwise settled.
  if (*critical || *outcome == ErrorType::ReceiptRetryable) co_return;
  // Another transaction may be in place after the wait; comparing the transactionId keeps this
  // from clearing one that was not confirmed here.
  if (impl->Listener->CurrentTransaction() && impl->Listener->CurrentTransaction()->Product &&
      impl->Listener->CurrentTransaction()->Product->transactionId == product.transactionId)
    impl->Listener->ClearTransaction();
}

engine::Routine InAppPurchasingManager::FinishStoredPayments() {
  // Each id has its own request and outcome, so a failed one stays stored and the loop goes on to
  // the next.
  for (const std::string& paymentId : ProcessingPaymentId::Values()) {
    auto answer = std::make_shared<KeptPaymentAnswer>();
    co_yield StorePurchasingServices::Server().FinishKeptPayment(paymentId, answer);
    switch (answer->outcome) {
      case KeptPaymentAnswer::Outcome::Granted: ProcessingPaymentId::Remove(paymentId); break;
      case KeptPaymentAnswer::Outcome::NoPaidPayment:
        // Kept when its payment was issued; its dialog never took it, so there is nothing to grant.
        Log("[InAppPurchasingManager] payment " + paymentId + " was never paid; it is no longer kept");
        ProcessingPaymentId::Remove(paymentId);
        break;
      case KeptPaymentAnswer::Outcome::Failed:
        // Kept: the grant is asked for again at the next start.
        Log("[InAppPurchasingManager] FinishPayment 失敗");
        break;
    }
  }
}
