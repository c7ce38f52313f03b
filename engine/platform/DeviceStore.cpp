#include "engine/platform/DeviceStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/StaticReset.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Hmac.h"
#include "engine/loop/MainThread.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/settings/Settings.h"

namespace engine::platform {

namespace {
constexpr const char* kReceiptKey = PlatformSettings::DeviceStoreReceiptKey;
}

DeviceStore& DeviceStore::Current() { return ResettableStatic<DeviceStore>(); }

void DeviceStore::SetInitializationFailure(std::optional<InitializationFailureReason> reason) { initFailure_ = reason; }
void DeviceStore::SetCanMakePayments(bool can) { canMakePayments_ = can; }
void DeviceStore::SetScript(const std::string& productId, Script script) {
  script.frames = std::max(1, script.frames);
  scripts_[productId] = script;
}

void DeviceStore::After(int frames, std::function<void(IListener&)> fn) {
  Hop(generation_, std::max(1, frames), std::move(fn));
}

void DeviceStore::Hop(int generation, int left, std::function<void(IListener&)> fn) {
  // Each hop of the main-thread queue is one frame; a disconnect in between drops the answer.
  MainThread::Post([this, generation, left, fn = std::move(fn)]() mutable {
    if (generation != generation_ || listener_ == nullptr) return;
    if (left > 1) {
      Hop(generation, left - 1, std::move(fn));
      return;
    }
    auto keep = listener_;
    fn(*keep);
  });
}

void DeviceStore::Initialize(std::vector<std::string> productIds, std::string obfuscatedAccountId,
                             std::shared_ptr<IListener> listener) {
  ++generation_;
  products_ = std::move(productIds);
  accountId_ = std::move(obfuscatedAccountId);
  listener_ = std::move(listener);
  initialized_ = false;
  if (initFailure_) {
    const InitializationFailureReason reason = *initFailure_;
    After(1, [reason](IListener& l) { l.OnInitializeFailed(reason, "the store could not be reached"); });
    return;
  }
  if (products_.empty()) {
    After(1, [](IListener& l) { l.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "no products"); });
    return;
  }
  After(1, [this](IListener& l) {
    initialized_ = true;
    l.OnInitialized();
  });
  // What was paid and not confirmed comes again once the app is connected.
  for (const Purchase& p : purchases_) {
    if (!p.confirmed && std::find(products_.begin(), products_.end(), p.productId) != products_.end())
      Deliver(p.transactionId, 2);
  }
}

bool DeviceStore::IsInitialized() const { return initialized_ && listener_ != nullptr; }
bool DeviceStore::CanMakePayments() const { return canMakePayments_; }

DeviceStore::Purchase& DeviceStore::NewPurchase(const std::string& productId) {
  Purchase p;
  p.productId = productId;
  p.transactionId = "GPA." + std::to_string(nextTransaction_++);
  p.obfuscatedAccountId = accountId_;
  purchases_.push_back(std::move(p));
  return purchases_.back();
}

DeviceStore::Product DeviceStore::ProductOf(const Purchase& purchase) const {
  return Product{purchase.productId, purchase.transactionId, MakeReceipt(purchase)};
}

void DeviceStore::Deliver(const std::string& transactionId, int frames) {
  After(frames, [this, transactionId](IListener& l) {
    auto it = std::find_if(purchases_.begin(), purchases_.end(),
                           [&](const Purchase& p) { return p.transactionId == transactionId; });
    if (it == purchases_.end() || it->confirmed) return;
    const Product product = ProductOf(*it);
    if (l.ProcessPurchase(product) == ProcessingResult::Complete) ConfirmPendingPurchase(product);
  });
}

void DeviceStore::InitiatePurchase(const std::string& productId) {
  ++initiated_;
  const bool known = IsInitialized() && std::find(products_.begin(), products_.end(), productId) != products_.end();
  const auto found = scripts_.find(productId);
  const Script script = found == scripts_.end() ? Script{} : found->second;
  if (!known) {
    After(1, [productId](IListener& l) {
      l.OnPurchaseFailed(Product{productId, "", ""}, PurchaseFailureReason::ProductUnavailable);
    });
    return;
  }
  switch (script.answer) {
    case Script::Answer::NeverAnswer: return;
    case Script::Answer::Fail: {
      const PurchaseFailureReason reason = script.reason;
      After(script.frames, [productId, reason](IListener& l) { l.OnPurchaseFailed(Product{productId, "", ""}, reason); });
      return;
    }
    case Script::Answer::Deliver:
    case Script::Answer::DeliverTwice: {
      const std::string tx = NewPurchase(productId).transactionId;
      Deliver(tx, script.frames);
      if (script.answer == Script::Answer::DeliverTwice) Deliver(tx, script.frames + 1);
      return;
    }
  }
}

void DeviceStore::DeliverUnaskedPurchase(const std::string& productId, int frames) {
  Deliver(NewPurchase(productId).transactionId, frames);
}

bool DeviceStore::ConfirmPendingPurchase(const Product& product) {
  for (Purchase& p : purchases_) {
    if (p.transactionId == product.transactionId && p.productId == product.definitionId && !p.confirmed) {
      p.confirmed = true;
      return true;
    }
  }
  PlatformLog::Warning("device store: no unconfirmed purchase of " + product.definitionId + " to confirm");
  return false;
}

void DeviceStore::Disconnect() {
  ++generation_;
  listener_.reset();
  initialized_ = false;
}

const std::vector<DeviceStore::Purchase>& DeviceStore::Purchases() const { return purchases_; }

std::vector<DeviceStore::Purchase> DeviceStore::UnconfirmedPurchases() const {
  std::vector<Purchase> out;
  for (const Purchase& p : purchases_)
    if (!p.confirmed) out.push_back(p);
  return out;
}

int DeviceStore::InitiatedCount() const { return initiated_; }

std::string DeviceStore::Sign(const std::string& json) {
  std::optional<std::string> key;
  try {
    key = Settings::Current().Find<std::string>(kReceiptKey);
  } catch (const SettingsError& e) {
    PlatformLog::Warning(e.what());
  }
  if (!key || key->empty()) {
    PlatformLog::Warning(std::string("device store: no ") + kReceiptKey + "; receipts are unsigned");
    return std::string();
  }
  return crypto::Base64Encode(crypto::HmacSha256(crypto::AsBytes(*key), crypto::AsBytes(json)));
}

std::string DeviceStore::MakeReceipt(const Purchase& purchase) {
  const nlohmann::ordered_json data{{"orderId", purchase.transactionId},
                                    {"productId", purchase.productId},
                                    {"obfuscatedAccountId", purchase.obfuscatedAccountId},
                                    {"purchaseState", 0}};
  const std::string json = data.dump();
  const nlohmann::ordered_json payload{{"json", json}, {"signature", Sign(json)}};
  const nlohmann::ordered_json receipt{
      {"Store", "GooglePlay"}, {"TransactionID", purchase.transactionId}, {"Payload", payload.dump()}};
  return receipt.dump();
}

}  // namespace engine::platform
