/*
 * Keeps at most one purchase transaction and sorts what the device store reports into it or
 * outside it. StartPurchasing opens the transaction, the store's later calls add the delivered
 * product or the failure, and receipt, confirmation and clearing then work on that state.
 * Purchases and failures that do not belong to it go to the callbacks, and a delivery matching the
 * stored SKU id while nothing is open becomes a restored transaction. The store is told that a
 * delivery is complete only through MakePurchaseConfirmed.
 */
#include "shop/purchasing/InAppPurchasingListener.h"

#include "engine/core/Debug.h"
#include "engine/platform/OnlineServices.h"
#include "engine/text/Format.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/shop/cPaymentDataTable.h"
#include "shop/purchasing/Obfuscate.h"
#include "shop/purchasing/ProcessingSkuId.h"

using engine::platform::DeviceStore;

// Forwards the store's calls while its owner lives; the store may outlive the listener.
class InAppPurchasingListener::Receiver : public DeviceStore::IListener {
 public:
  explicit Receiver(InAppPurchasingListener* owner) : owner_(owner) {}
  // From here on the store's calls reach nobody, but ProcessPurchase still answers Pending, so a
  // delivery arriving late is not completed unseen.
  void Detach() { owner_ = nullptr; }
  void OnInitialized() override {
    if (owner_) owner_->OnInitialized();
  }
  void OnInitializeFailed(DeviceStore::InitializationFailureReason reason, const std::string& message) override {
    if (owner_) owner_->OnInitializeFailed(reason, message);
  }
  DeviceStore::ProcessingResult ProcessPurchase(const StoreProduct& product) override {
    if (owner_) owner_->ProcessPurchase(product);
    // Completed only by the explicit confirmation once the game server has the receipt.
    return DeviceStore::ProcessingResult::Pending;
  }
  void OnPurchaseFailed(const StoreProduct& product, Reason reason) override {
    if (owner_) owner_->OnPurchaseFailed(product, reason);
  }

 private:
  InAppPurchasingListener* owner_;
};

namespace {
void Log(const std::string& text) { engine::Debug::Log(text); }
}  // namespace

// The product is set from the start, so the receipt can be read and confirmed just as for a
// purchase begun in this run.
InAppPurchasingListener::Transaction InAppPurchasingListener::Transaction::Restore(const StoreProduct& product) {
  Transaction t(product.definitionId);
  t.Product = product;
  return t;
}

InAppPurchasingListener::InAppPurchasingListener(const std::vector<const cPaymentData*>& wholePaymentData,
                                                 std::string obfuscatedAccountId,
                                                 std::function<void(const StoreProduct&)> onPreviousPurchase,
                                                 std::function<void(const std::string&)> onOutsideFailure,
                                                 std::function<void()> onRestored)
    : OnPreviousPurchase(std::move(onPreviousPurchase)),
      OnOutsideFailure(std::move(onOutsideFailure)),
      OnRestored(std::move(onRestored)),
      m_receiver(std::make_shared<Receiver>(this)) {
  std::vector<std::string> skus;
  for (const cPaymentData* row : wholePaymentData)
    if (row != nullptr) skus.push_back(row->skuId);
  // Called last, when callbacks and receiver are in place, so a store that answers at once finds
  // them ready.
  DeviceStore::Current().Initialize(std::move(skus), std::move(obfuscatedAccountId), m_receiver);
}

InAppPurchasingListener::~InAppPurchasingListener() { m_receiver->Detach(); }

void InAppPurchasingListener::OnInitialized() { m_controller = true; }

void InAppPurchasingListener::OnInitializeFailed(DeviceStore::InitializationFailureReason reason,
                                                 const std::string& message) {
  engine::Debug::LogWarning(engine::text::Format("[{0}.{1}] Could not initialize: {2}", "InAppPurchasingListener",
                                                 "OnInitializeFailed",
                                                 std::to_string(static_cast<int>(reason)) + " " + message));
}

std::optional<std::string> InAppPurchasingListener::ConfigureGoogleFraudDetection() {
  const std::string credential = cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ClientCredentialId, std::string());
  // Nothing on this client issues the credential, so most devices have none: the store is set up
  // without an account id then, rather than with one shared by every such player.
  if (credential.empty()) {
    engine::Debug::LogWarning("[InAppPurchasingListener] no client credential id; the store gets no account id");
    return std::string();
  }
  return Obfuscate::HashString(credential);
}

// The flag only records that OnInitialized came once, so the present state of the online services
// and of the store is asked as well.
bool InAppPurchasingListener::DidInitialize() const {
  return engine::platform::OnlineServices::GetState() == engine::platform::OnlineServices::State::Initialized &&
         m_controller && DeviceStore::Current().IsInitialized();
}

bool InAppPurchasingListener::CanDeviceMakePayments() const {
  // Only Apple's store is asked; on other stores payments count as possible.
  return CurrentStore() == StoreKind::AppleAppStore ? DeviceStore::Current().CanMakePayments() : true;
}

void InAppPurchasingListener::StartPurchasing(const std::string& skuId) {
  // The transaction must exist before the store is called, or an answer during the call would
  // count as outside it. An earlier transaction is replaced together with its product.
  m_transaction.emplace(skuId);
  DeviceStore::Current().InitiatePurchase(skuId);
}

InAppPurchaseReceipt InAppPurchasingListener::GetReceipt() const {
  // Without a delivered product the receipt is built from empty text, which is logged as
  // unreadable and has empty fields.
  return InAppPurchaseReceipt(m_transaction && m_transaction->Product ? m_transaction->Product->receipt : std::string());
}

void InAppPurchasingListener::MakePurchaseConfirmed() {
  // Needs the delivered product, so confirmation has to come before ClearTransaction; without a
  // product nothing happens.
  if (m_transaction && m_transaction->Product) DeviceStore::Current().ConfirmPendingPurchase(*m_transaction->Product);
}

void InAppPurchasingListener::ClearTransaction() {
  m_transaction.reset();
  // The stored SKU id goes too. If it stayed, a later delivery of the same SKU would be taken for
  // a restored transaction.
  ProcessingSkuId::Clear();
}

std::string InAppPurchasingListener::GetPendingSkuId() const { return m_transaction ? m_transaction->SkuId : std::string(); }

bool InAppPurchasingListener::CanRestoreTransaction(const StoreProduct& product) const {
  // An open transaction takes precedence over the stored id. With none open and stone.480.zuv
  // stored, a delivery of stone.480.zuv is restored and one of another SKU is not.
  if (m_transaction) return false;
  const auto stored = ProcessingSkuId::Value();
  return stored && *stored == product.definitionId;
}

bool InAppPurchasingListener::IsProductOutsideOfTransaction(const StoreProduct& product) const {
  return !m_transaction || m_transaction->SkuId != product.definitionId;
}

void InAppPurchasingListener::ProcessPurchase(const StoreProduct& product) {
  // Checked first, because with no open transaction the product also counts as outside, and the
  // restored purchase would go to OnPreviousPurchase instead.
  if (CanRestoreTransaction(product)) {
    m_transaction = Transaction::Restore(product);
    // The callback takes no argument, so the transaction has to be set before it runs.
    if (OnRestored) OnRestored();
    return;
  }
  // A second purchase of the transaction's SKU is as much outside it as another SKU.
  const bool other =
      m_transaction && m_transaction->Product && m_transaction->Product->transactionId != product.transactionId;
  // Say the transaction is for SKU A and holds delivery T1. A with T1 again is ignored below,
  // while A with T2 or SKU B goes to the callback. Past this point a transaction is certain to
  // exist.
  if (IsProductOutsideOfTransaction(product) || other) {
    Log("[InAppPurchasingListener] トランザクション外の購入をサーバーで確認します: " + product.definitionId);
    if (OnPreviousPurchase) OnPreviousPurchase(product);
    return;
  }
  if (m_transaction->Product) return;  // the same delivery again
  m_transaction->Product = product;
}

void InAppPurchasingListener::OnPurchaseFailed(const StoreProduct& product, Reason reason) {
  engine::Debug::LogWarning(engine::text::Format("Could not purchase, transaction: {0}, reason: {1}, SKU ID: {2}",
                                                 product.transactionId, static_cast<int>(reason), product.definitionId));
  // A failure of another SKU must not end the open transaction, so only its SKU id is handed on.
  if (IsProductOutsideOfTransaction(product)) {
    Log("[InAppPurchasingListener] トランザクション外の購入をキャンセルします: " + product.definitionId);
    if (OnOutsideFailure) OnOutsideFailure(product.definitionId);
    return;
  }
  // A delivered product keeps its receipt: a late failure does not turn it into a cancel.
  if (m_transaction->Product) return;
  // Only recorded in the transaction; unlike a failure outside it, no callback is run.
  m_transaction->m_purchaseFailure.emplace(reason);
}
