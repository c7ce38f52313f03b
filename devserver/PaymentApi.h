#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The device-store purchases of one account (AES envelope, token required):
//   purchase/payment/begin {sku_id, count}: records a begun payment of a store product;
//   purchase/payment/cancel {sku_id}: cancels the latest begun payment of the SKU (a confirmed one
//     stays);
//   purchase/payment/confirm/gp {receipt, signature, sku_id}: checks the signature (HMAC-SHA256
//     under the receipt key, Base64) and that the receipt names the SKU, then answers SUCCESS with
//     the payment's id (status 1); the same store order confirmed again answers the same id;
//   purchase/payment/confirm/as {receipt, sku_id}: the same with the receipt payload
//     {"json", "signature"} carrying the signed purchase data;
//   sales/exchange/item/payment {payment_id}: grants the product of a confirmed payment once, or
//     of a platform-point payment that the platform reports paid (kept in "platform_payments");
//     a payment already granted answers 200 and grants nothing;
//   sales/exchange/item {shop_id, quantity}: takes quantity × the price from the held wallets and
//     grants quantity × the product's wallets and items, and its units and support units (a card
//     already held adds none); too little held answers NOT_ENOUGH_CURRENCY. Exchange products are
//     the document's "shop_products" ({"shop_id", "price": {"category", "name", "num"},
//     "wallets": [...], "units": [card ids], "boms": [card ids], "items": [{"id", "num"}]}); the
//     sync block carries the changed wallet, unit, bom and item rows.
// Products are the document's "store_products" ({"sku_id", "wallets": [{"category", "name",
// "num"}]}); payments are kept in "store_payments" ({"payment_id", "sku_id", "order_id",
// "state": begun, cancelled, confirmed or granted}).
class PaymentApi {
 public:
  PaymentApi(ApiHost& api, AccountStore& store, std::string accountId, std::string receiptKey);

  // Answers the confirmations with this code (e.g. "STORE_API_TROUBLE") instead of checking.
  void SetConfirmCode(std::optional<std::string> code);
  // The SKU of a platform-point payment that was paid, none otherwise.
  using PaidPlatformItem = std::function<std::optional<std::string>(const std::string& paymentId)>;
  void SetPlatformPayments(PaidPlatformItem paidItem);
  // How many grants were made (tests).
  int Grants() const;
  // The sample account's store products: the paid stone pack of the sample catalogue.
  static nlohmann::ordered_json SampleStoreProducts();

 private:
  using Json = nlohmann::ordered_json;
  ApiReply ExchangeItem(const Json& request, Json& doc);
  ApiReply ExchangeItemPaid(const Json& request, Json& doc);
  // Saves the document; the refusal when it cannot be saved.
  std::optional<ApiReply> Save(Json& doc);
  // A store purchase endpoint: the request, the document and the sku it names.
  using SkuAnswer = ApiReply (PaymentApi::*)(const Json& request, Json& doc, const std::string& skuId);
  // Reads the sku_id the request names (a 400 when it names none), then answers.
  AccountHandler OnSku(SkuAnswer answer);
  ApiReply Begin(const Json& request, Json& doc, const std::string& skuId);
  ApiReply Cancel(const Json& request, Json& doc, const std::string& skuId);
  ApiReply ConfirmSigned(const Json& request, Json& doc, const std::string& skuId);
  ApiReply ConfirmOtherStore(const Json& request, Json& doc, const std::string& skuId);
  ApiReply ConfirmReceipt(nlohmann::ordered_json& doc, const std::string& skuId, const std::string& receipt,
                          const std::string& signature);

  AccountStore& store_;
  std::string accountId_;
  std::string receiptKey_;
  mutable std::mutex mutex_;
  std::optional<std::string> confirmCode_;
  int grants_ = 0;
  PaidPlatformItem paidPlatformItem_;
};

}  // namespace devserver
