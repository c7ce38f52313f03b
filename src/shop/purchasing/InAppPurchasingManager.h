#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Routine.h"
#include "foundation/messages/eMessage.h"
#include "masterdata/shop/cPaymentDataTable.h"
#include "shop/purchasing/InAppPurchaseReceipt.h"
#include "shop/purchasing/InAppPurchasingListener.h"

#include "masterdata/shop/cShopDataTable.h"

// Buys a shop product through the device store: announces the payment to the game server, runs
// the store purchase, has the game server confirm the receipt, completes the store purchase and
// asks the game server to grant the product. A delivered receipt is never given up: it goes to the
// server's confirmation, now or at the next start, and its payment is never cancelled.
class InAppPurchasingManager {
 public:
  enum class PurchasingErrorType : int {
    None = 0,
    StoreNotInitialized = 1,
    StoreCanNotMakePayments = 2,
    StorePurchaseFailed = 3,
    AppServerCouldNotBegin = 4,
    AppServerCouldNotConfirm = 5,
    AppServerCouldNotFinishPayment = 6,
    UserCanceled = 7,
    ReceiptRetryable = 8,
    ReceiptUnknown = 9,
    ReceiptInvalid = 10,
    ReceiptIncorrect = 11,
    ReceiptUnavailable = 12,
  };

  struct Preparation {
    bool CanContinue = false;
  };
  struct AbortConfirmation {
    bool Agreed = false;
    bool HasAnswered = false;
  };

  // What the store hands over outside a running purchase.
  struct Callbacks {
    std::function<void(const InAppPurchasingListener::StoreProduct&)> onPreviousPurchase;
    std::function<void(const std::string& skuId)> onOutsideFailure;
    std::function<void()> onRestored;
  };

  class Impl;

  // False (logged) when the account id for the store cannot be formed (no key in the settings);
  // the service then stays uncreated. Without a client credential id it is made with none.
  static bool CreateInstance(Callbacks callbacks);
  static void DestroyInstance();
  static bool IsGamingServicesInitialized();
  static bool HasPendingTransaction();
  static std::shared_ptr<Impl> Instance();

  // onSucceeded runs once the product is granted; onFinally runs once at the end of every attempt.
  static engine::Routine StartPurchasing(cShopData shopData, cPaymentData paymentData, std::function<void()> onSucceeded,
                                         std::function<void()> onFinally);
  // Cancels the payment of a SKU that has no receipt; clears the stored SKU when it succeeds.
  static engine::Routine RequestCancelPayment(std::string skuId);
  static engine::Routine PreparePurchasing(std::shared_ptr<Preparation> preparation, std::function<void()> onFinally);
  static engine::Routine ShowGiveUpPurchaseDialog(std::shared_ptr<AbortConfirmation> confirmation);
  static void ShowPopup(eMessage message);
  static std::optional<eMessage> MapErrorTypeToErrorMessage(PurchasingErrorType errorType);

  // Start-up recovery: a delivered product outside any transaction, the transaction restored
  // from a delivery, and the payments confirmed but not yet granted.
  static engine::Routine ConfirmPreviousPurchase(InAppPurchasingListener::StoreProduct product);
  static engine::Routine ConfirmRestoredTransaction();
  static engine::Routine FinishStoredPayments();

  // How long the store may take to answer a purchase: the setting
  // "shop.storePurchasing.storeWaitSeconds", 180 s when missing.
  static float StoreWaitSeconds();
};

class InAppPurchasingManager::Impl {
 public:
  struct PaymentId {
    std::optional<std::string> Value;
    bool HasValue() const { return Value.has_value() && !Value->empty(); }
    void Set(std::optional<std::string> value) { Value = std::move(value); }
  };
  struct PaymentConfirmation {
    PaymentConfirmation(InAppPurchaseReceipt receipt, std::string skuId, std::shared_ptr<PaymentId> paymentId)
        : Receipt(std::move(receipt)), SkuId(std::move(skuId)), m_paymentId(std::move(paymentId)) {}
    InAppPurchaseReceipt Receipt;
    std::string SkuId;
    std::shared_ptr<PaymentId> m_paymentId;
    PurchasingErrorType ErrorType = PurchasingErrorType::None;
    bool HasCriticalError = false;
    bool DidConfirm() const { return m_paymentId != nullptr && m_paymentId->HasValue(); }
  };
  using OnError = std::function<void(PurchasingErrorType)>;

  Impl(const std::vector<const cPaymentData*>& wholePaymentData, std::string obfuscatedAccountId, Callbacks callbacks);

  engine::Routine StartPurchasing(int price, cPaymentData paymentData, OnError onError);
  engine::Routine StartPurchasingWithoutExchange(std::shared_ptr<PaymentId> paymentId, int price, cPaymentData paymentData,
                                                 OnError onError);
  static engine::Routine RequestConfirmation(std::shared_ptr<PaymentConfirmation> confirmation, bool willIgnoreError);
  engine::Routine AbortTransaction();
  // Grants the payment and forgets it once the server answered.
  static engine::Routine FinishPayment(std::string paymentId, std::shared_ptr<bool> failed);

  std::unique_ptr<InAppPurchasingListener> Listener;
};
