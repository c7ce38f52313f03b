#pragma once

#include <optional>
#include <string>

// The store receipt of a delivered product: the unified receipt (store, transaction id, payload)
// and, from Google Play, the signed purchase data and its signature read from the payload. A
// receipt that cannot be read keeps empty values and is logged; the game server then refuses it.
class InAppPurchaseReceipt {
 public:
  struct GoogleReceipt {
    std::string json;
    std::string signature;
  };

  explicit InAppPurchaseReceipt(const std::string& json);

  const std::string& Store() const { return m_store; }
  const std::string& Payload() const { return m_payload; }
  const std::string& TransactionId() const { return m_transactionId; }
  std::optional<std::string> GoogleJson() const;
  std::optional<std::string> GoogleSignature() const;

  // None when the payload is not a Google Play one.
  static std::optional<GoogleReceipt> LoadGoogleReceipt(const std::string& payload);

 private:
  std::string m_store;
  std::string m_transactionId;
  std::string m_payload;
  std::optional<GoogleReceipt> m_googleReceipt;
};
