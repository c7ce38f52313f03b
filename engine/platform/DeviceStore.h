#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

// The device's store purchasing service. It lives outside the app: what it holds (purchases paid
// and not yet confirmed by the app) survives the app's process, which only connects to it. Every
// answer reaches the listener on a later frame through the main-thread queue. Receipts carry the
// purchase data signed with HMAC-SHA256 under the setting "platform.deviceStore.secrets.receiptKey"
// (Base64); without the setting the signature is empty. How each product answers is scripted.
class DeviceStore {
 public:
  enum class InitializationFailureReason : int { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
  enum class PurchaseFailureReason : int {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
  };
  enum class ProcessingResult : int { Pending, Complete };

  // A delivered product: its id, the store's transaction id and the receipt as JSON text
  // {"Store", "TransactionID", "Payload"}; on Google Play the payload is {"json", "signature"}.
  struct Product {
    std::string definitionId;
    std::string transactionId;
    std::string receipt;
  };

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual ProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  };

  // How the store answers the purchase of one product.
  struct Script {
    enum class Answer : int { Deliver, Fail, NeverAnswer, DeliverTwice };
    Answer answer = Answer::Deliver;
    int frames = 1;  // frames until the answer, at least 1
    PurchaseFailureReason reason = PurchaseFailureReason::UserCancelled;
  };

  struct Purchase {
    std::string productId;
    std::string transactionId;
    std::string obfuscatedAccountId;
    bool confirmed = false;
  };

  static DeviceStore& Current();

  // ---- scripting (tests, the headless client)
  void SetInitializationFailure(std::optional<InitializationFailureReason> reason);
  void SetCanMakePayments(bool can);
  void SetScript(const std::string& productId, Script script);
  // A purchase of the product that the app did not start (bought while the app was away, or
  // approved later): it is delivered to the listener as any other, after `frames`.
  void DeliverUnaskedPurchase(const std::string& productId, int frames = 1);

  // ---- the app's side
  // Registers the products and the account id that receipts name; answers initialised (then
  // delivers again every purchase of a registered product that is not confirmed) or failed.
  void Initialize(std::vector<std::string> productIds, std::string obfuscatedAccountId, std::shared_ptr<IListener> listener);
  bool IsInitialized() const;
  bool CanMakePayments() const;
  // Unknown or unregistered products fail with ProductUnavailable.
  void InitiatePurchase(const std::string& productId);
  // Marks the purchase of that transaction confirmed; false when no such unconfirmed purchase.
  bool ConfirmPendingPurchase(const Product& product);
  // The app's process ended: the listener and every answer not yet delivered are dropped.
  void Disconnect();

  // ---- reads (tests)
  const std::vector<Purchase>& Purchases() const;
  std::vector<Purchase> UnconfirmedPurchases() const;
  int InitiatedCount() const;

  // The receipt of a purchase, signed as the store signs it.
  static std::string MakeReceipt(const Purchase& purchase);
  // HMAC-SHA256 under the receipt key, Base64; empty without the key.
  static std::string Sign(const std::string& json);

 private:
  void After(int frames, std::function<void(IListener&)> fn);
  void Hop(int generation, int left, std::function<void(IListener&)> fn);
  Purchase& NewPurchase(const std::string& productId);
  Product ProductOf(const Purchase& purchase) const;
  void Deliver(const std::string& transactionId, int frames);

  std::optional<InitializationFailureReason> initFailure_;
  bool canMakePayments_ = true;
  std::map<std::string, Script> scripts_;
  std::vector<std::string> products_;
  std::string accountId_;
  std::shared_ptr<IListener> listener_;
  int generation_ = 0;
  bool initialized_ = false;
  int nextTransaction_ = 1;
  int initiated_ = 0;
  std::vector<Purchase> purchases_;
};

}  // namespace engine::platform
