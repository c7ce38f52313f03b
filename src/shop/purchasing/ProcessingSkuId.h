#pragma once

#include <optional>
#include <string>
#include <vector>

// The SKU id of the store purchase the game server accepted and that is not finished yet, kept in
// save kind StorePurchasingSkuId so that a purchase cut off by the end of the process is
// recognised when the store delivers it again.
class ProcessingSkuId {
 public:
  static constexpr int Key = 36;
  static std::optional<std::string> Value();
  static bool Exists();
  static void Store(const std::string& value);
  static void Clear();
};

// The payment ids of confirmed receipts whose products are not granted yet, kept in save kind
// StorePurchasingPaymentId (one per line) from before the store purchase is confirmed until the
// grant answered, so that a grant lost on the way is asked for again at the next start.
class ProcessingPaymentId {
 public:
  static std::vector<std::string> Values();
  static void Add(const std::string& paymentId);
  static void Remove(const std::string& paymentId);
};
