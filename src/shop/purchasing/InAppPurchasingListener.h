#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DeviceStore.h"
#include "shop/purchasing/InAppPurchaseReceipt.h"

struct cPaymentData;

// Receives the device store's answers: registers every catalogue SKU, starts a store purchase
// and holds the one store transaction in progress. A delivered product always has a receipt that
// must reach the game server: one that belongs to no transaction is handed to onPreviousPurchase
// (which confirms it), never cancelled.
class InAppPurchasingListener {
 public:
  using StoreProduct = engine::platform::DeviceStore::Product;
  using Reason = engine::platform::DeviceStore::PurchaseFailureReason;
  enum class StoreKind : int { GooglePlay, AppleAppStore };

  class PurchaseFailure {
   public:
    explicit PurchaseFailure(Reason reason) : FailureReason(reason) {}
    bool IsCancel() const { return FailureReason == Reason::UserCancelled; }
    Reason FailureReason;
  };

  class Transaction {
   public:
    explicit Transaction(std::string skuId) : SkuId(std::move(skuId)) {}
    static Transaction Restore(const StoreProduct& product);
    bool DidError() const { return m_purchaseFailure.has_value(); }
    bool GotAnyResponseFromStore() const { return Product.has_value() || m_purchaseFailure.has_value(); }
    bool IsErrorReasonUserCancel() const { return m_purchaseFailure.has_value() && m_purchaseFailure->IsCancel(); }

    std::string SkuId;
    std::optional<StoreProduct> Product;
    std::optional<PurchaseFailure> m_purchaseFailure;
  };

  // onPreviousPurchase: a delivered product outside the transaction; onOutsideFailure: the SKU
  // of a failure outside it; onRestored: the transaction was restored from a delivery at start.
  InAppPurchasingListener(const std::vector<const cPaymentData*>& wholePaymentData, std::string obfuscatedAccountId,
                          std::function<void(const StoreProduct&)> onPreviousPurchase,
                          std::function<void(const std::string&)> onOutsideFailure, std::function<void()> onRestored);
  ~InAppPurchasingListener();
  InAppPurchasingListener(const InAppPurchasingListener&) = delete;
  InAppPurchasingListener& operator=(const InAppPurchasingListener&) = delete;

  void StartPurchasing(const std::string& skuId);
  InAppPurchaseReceipt GetReceipt() const;
  void MakePurchaseConfirmed();
  void ClearTransaction();
  std::string GetPendingSkuId() const;
  bool CanRestoreTransaction(const StoreProduct& product) const;
  bool IsProductOutsideOfTransaction(const StoreProduct& product) const;

  bool DidInitialize() const;
  bool DidPluginInitialize() const { return m_controller; }
  bool CanDeviceMakePayments() const;
  bool HasTransaction() const { return m_transaction.has_value(); }
  bool HasPurchaseError() const { return m_transaction && m_transaction->DidError(); }
  bool GotAnyResponseFromStore() const { return m_transaction && m_transaction->GotAnyResponseFromStore(); }
  bool IsErrorReasonUserCancel() const { return m_transaction && m_transaction->IsErrorReasonUserCancel(); }
  const std::optional<Transaction>& CurrentTransaction() const { return m_transaction; }
  static StoreKind CurrentStore() { return StoreKind::GooglePlay; }
  // The account id the store's fraud checks see, from the client credential id of save kind 34;
  // empty (logged) without the credential; none (logged) without the key.
  static std::optional<std::string> ConfigureGoogleFraudDetection();

 private:
  class Receiver;
  void OnInitialized();
  void OnInitializeFailed(engine::platform::DeviceStore::InitializationFailureReason reason, const std::string& message);
  void ProcessPurchase(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct& product, Reason reason);

  std::function<void(const StoreProduct&)> OnPreviousPurchase;
  std::function<void(const std::string&)> OnOutsideFailure;
  std::function<void()> OnRestored;
  bool m_controller = false;
  std::optional<Transaction> m_transaction;
  std::shared_ptr<Receiver> m_receiver;
};
