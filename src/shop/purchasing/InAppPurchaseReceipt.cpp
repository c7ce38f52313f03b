/*
 * Reads a store receipt in up to two passes: the outer JSON gives store, transaction id and
 * payload, and a Google Play payload is JSON text again, parsed for the signed data and signature.
 * Parsing is set not to throw, so unreadable text is logged and leaves the values empty.
 */
#include "shop/purchasing/InAppPurchaseReceipt.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace {

// A missing field and one that is not a string both give empty text; a numeric TransactionID would
// otherwise throw on conversion.
std::string TextOf(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

InAppPurchaseReceipt::InAppPurchaseReceipt(const std::string& json) {
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (!root.is_object()) {
    engine::Debug::LogError("[InAppPurchaseReceipt] the receipt is not a JSON object");
    return;
  }
  m_store = TextOf(root, "Store");
  m_transactionId = TextOf(root, "TransactionID");
  m_payload = TextOf(root, "Payload");
  if (m_store == "GooglePlay") m_googleReceipt = LoadGoogleReceipt(m_payload);
}

std::optional<std::string> InAppPurchaseReceipt::GoogleJson() const {
  if (!m_googleReceipt) return std::nullopt;
  return m_googleReceipt->json;
}

std::optional<std::string> InAppPurchaseReceipt::GoogleSignature() const {
  // No value means another store or an unreadable payload; a readable payload without a signature
  // gives empty text instead.
  if (!m_googleReceipt) return std::nullopt;
  return m_googleReceipt->signature;
}

std::optional<InAppPurchaseReceipt::GoogleReceipt> InAppPurchaseReceipt::LoadGoogleReceipt(const std::string& payload) {
  const nlohmann::json root = nlohmann::json::parse(payload, nullptr, false);
  if (!root.is_object()) {
    engine::Debug::LogError("[InAppPurchaseReceipt] the Google Play payload is not a JSON object");
    return std::nullopt;
  }
  return GoogleReceipt{TextOf(root, "json"), TextOf(root, "signature")};
}
