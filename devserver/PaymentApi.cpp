/*
 * Sells products to one account and writes what was bought into its document. A store payment is a
 * row that Begin adds as begun, that Cancel or a confirm call moves on, and that ExchangeItemPaid
 * turns into goods and marks granted. The two confirm routes unpack their receipts differently and
 * meet in ConfirmReceipt. ExchangeItem needs no payment row: it takes the price from the account's
 * own wallets. The handlers read the lookup, the confirm code and the grant count without locking;
 * the mutex that guards these in the setters is handed over with the routes.
 */
#include "devserver/PaymentApi.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/ConstantTime.h"
#include "engine/crypto/Hmac.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// The sync block is left out when nothing changed. ordered_json keeps insertion order, so the
// fields go out as status, sync, timesync, data.
ApiReply OkWithSync(const Json& data, const Json& sync) {
  Json body{{"status", {{"code", 0}, {"message", ""}}}};
  if (!sync.empty()) body["sync"] = sync;
  body["timesync"] =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  body["data"] = data;
  return ApiReply{200, body.dump(), ApiSeal::Sealed, {}};
}

// Puts an empty list in place of a missing or wrongly typed one, so callers can loop and append
// without checking.
Json& Payments(Json& doc) {
  if (!doc.contains("store_payments") || !doc["store_payments"].is_array()) doc["store_payments"] = Json::array();
  return doc["store_payments"];
}

const Json* ProductOf(const Json& doc, const std::string& skuId) {
  if (!doc.contains("store_products") || !doc["store_products"].is_array()) return nullptr;
  for (const auto& product : doc["store_products"])
    if (product.is_object() && product.value("sku_id", std::string()) == skuId) return &product;
  return nullptr;
}

// Nothing is returned for a missing or non-text field, while an empty text counts as given.
std::optional<std::string> Text(const Json& request, const char* name) {
  if (!request.contains(name) || !request[name].is_string()) return std::nullopt;
  return request[name].get<std::string>();
}

// A refusal has the same shape as a success: the code tells them apart, and without a payment id
// the result list is empty.
Json Confirmed(const std::string& code, const std::optional<std::string>& paymentId) {
  Json results = Json::array();
  if (paymentId) results.push_back(Json{{"payment_id", *paymentId}, {"status", 1}});
  return Json{{"purchase_results", results}, {"code", code}};
}

// Adds the product's wallets to the document; the rows changed, for the sync block.
Json Grant(Json& doc, const Json& product) {
  if (!doc.contains("wallets") || !doc["wallets"].is_array()) doc["wallets"] = Json::array();
  Json rows = Json::array();
  for (const auto& gift : product.value("wallets", Json::array())) {
    if (!gift.is_object()) continue;
    const std::string category = gift.value("category", std::string());
    const std::string name = gift.value("name", std::string());
    // May be negative, since ExchangeItem passes its price this way: 300 held with -120 leaves
    // 180. Nothing here stops a balance from going below 0, so the caller has to check first.
    const std::int64_t num = gift.value("num", std::int64_t{0});
    Json* row = nullptr;
    for (auto& w : doc["wallets"])
      if (w.is_object() && w.value("category", std::string()) == category && w.value("name", std::string()) == name)
        row = &w;
    // A wallet the account lacks starts at 0. The pointer is taken after the push, because
    // appending may move the rows.
    if (row == nullptr) {
      doc["wallets"].push_back(Json{{"category", category}, {"name", name}, {"val", 0}});
      row = &doc["wallets"].back();
    }
    (*row)["val"] = row->value("val", std::int64_t{0}) + num;
    // Carries the new balance, not the amount added. Two gifts into one wallet give two rows, the
    // later one with the final balance.
    rows.push_back(Json{{"category", category}, {"name", name}, {"val", (*row)["val"]}, {"revision", 0}, {"created_at", 0}});
  }
  return rows;
}

// The highest instance id of the document's list, for numbering a new one.
std::int64_t ExchangeLastInstance(const Json& list) {
  // Starting at 0 gives the first row of an empty list number 1. With ids 3 and 7 held, the next
  // row gets 8.
  std::int64_t last = 0;
  for (const auto& row : list)
    if (row.is_object() && row.contains("instance_id") && row["instance_id"].is_number_integer())
      last = std::max(last, row["instance_id"].get<std::int64_t>());
  return last;
}

Json& ExchangeListIn(Json& doc, const char* name) {
  if (!doc.contains(name) || !doc[name].is_array()) doc[name] = Json::array();
  return doc[name];
}

// Adds the product's units ("units": card ids), support units ("boms": card ids) and items
// ("items": {id, num}) to the document and puts the changed rows into the sync block. A card
// already held adds no second unit, as a draw does.
void ExchangeGrantGoods(Json& doc, const Json& product, std::int64_t quantity, Json& sync, const std::string& scope) {
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // Both lists share the ownership check and the numbering. They differ in the fields of a new row
  // and in the sync key, which is "unit" for "units" and "bom" for "boms".
  for (const char* list : {"units", "boms"}) {
    const bool support = std::string(list) == "boms";
    Json added = Json::array();
    for (const auto& card : product.value(list, Json::array())) {
      if (!card.is_number_integer()) continue;
      // Fetched per card, so a product without cards does not create an empty list in the
      // document.
      Json& held = ExchangeListIn(doc, list);
      bool owned = false;
      for (const auto& row : held)
        owned |= row.is_object() && row.value("card_id", std::int64_t{-1}) == card.get<std::int64_t>();
      // Rows added earlier in this loop count as held too, so a card named twice in one product is
      // added once. The quantity plays no part for cards.
      if (owned) continue;
      Json row = support ? Json{{"instance_id", ExchangeLastInstance(held) + 1},
                                {"card_id", card},
                                {"exskill_lv", 1},
                                {"passive_lv", 1},
                                {"created_at", now},
                                {"updated_at", now}}
                         : Json{{"instance_id", ExchangeLastInstance(held) + 1},
                                {"card_id", card},
                                {"r_unit_lv", 1},
                                {"exskill_lv", 1},
                                {"gear_set", Json::object()}};
      // The row goes both into the document and into the sync list, so the client receives the
      // instance id that is stored.
      held.push_back(row);
      added.push_back(row);
    }
    if (!added.empty()) sync[support ? "bom" : "unit"] = Json::array({Json{{"scope", scope}, {"data", added}}});
  }
  Json items = Json::array();
  for (const auto& gift : product.value("items", Json::array())) {
    if (!gift.is_object() || !gift.contains("id") || !gift["id"].is_string()) continue;
    const std::string id = gift["id"].get<std::string>();
    Json* row = nullptr;
    for (auto& item : ExchangeListIn(doc, "items"))
      if (item.is_object() && item.value("id", std::string()) == id) row = &item;
    if (row == nullptr) {
      ExchangeListIn(doc, "items").push_back(Json{{"id", id}, {"val", 0}});
      row = &doc["items"].back();
    }
    (*row)["val"] = row->value("val", std::int64_t{0}) + gift.value("num", std::int64_t{0}) * quantity;
    // Reports the new total: 2 held, num 3 and quantity 4 give 2 + 3 * 4 = 14.
    items.push_back(Json{{"id", id}, {"val", (*row)["val"]}});
  }
  if (!items.empty()) sync["item"] = Json::array({Json{{"scope", scope}, {"data", items}}});
}

}  // namespace

// Handlers wrapped by OnSku receive a checked sku_id, while the two exchange routes check their
// own fields. The routes keep a pointer to this object, so it must outlive their use.
PaymentApi::PaymentApi(ApiHost& api, AccountStore& store, std::string accountId, std::string receiptKey)
    : store_(store), accountId_(std::move(accountId)), receiptKey_(std::move(receiptKey)) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "purchase/payment/begin", OnSku(&PaymentApi::Begin)},
                    {"POST", "purchase/payment/cancel", OnSku(&PaymentApi::Cancel)},
                    {"POST", "purchase/payment/confirm/gp", OnSku(&PaymentApi::ConfirmSigned)},
                    {"POST", "purchase/payment/confirm/as", OnSku(&PaymentApi::ConfirmOtherStore)},
                    {"POST", "sales/exchange/item/payment", AnsweredBy(this, &PaymentApi::ExchangeItemPaid)},
                    {"POST", "sales/exchange/item", AnsweredBy(this, &PaymentApi::ExchangeItem)}});
}

nlohmann::ordered_json PaymentApi::SampleStoreProducts() {
  return nlohmann::ordered_json::parse(R"([{"sku_id": "pav.stone.7103.zuv",
      "wallets": [{"category": "money", "name": "paid_coin", "num": 120}]}])");
}

// The lookup turns a payment id into the sku it paid for. ExchangeItemPaid asks it about ids that
// have no confirmed row here, and without a lookup such ids are answered with 404.
void PaymentApi::SetPlatformPayments(PaidPlatformItem paidItem) {
  std::lock_guard lock(mutex_);
  paidPlatformItem_ = std::move(paidItem);
}

// While a code is set, confirm calls with well-formed fields answer with it before the signature
// is looked at, and nothing is stored. Passing nullopt brings back the real checks.
void PaymentApi::SetConfirmCode(std::optional<std::string> code) {
  std::lock_guard lock(mutex_);
  confirmCode_ = std::move(code);
}

// Counts grants whose save succeeded. Asking again for a payment already granted does not raise
// it.
int PaymentApi::Grants() const {
  std::lock_guard lock(mutex_);
  return grants_;
}

ApiReply PaymentApi::ExchangeItem(const Json& request, Json& doc) {
  if (!request.contains("shop_id") || !request["shop_id"].is_number_integer() || !request.contains("quantity") ||
      !request["quantity"].is_number_integer())
    return SealedBadRequest("shop_id and quantity must be whole numbers");
  const std::int64_t shopId = request["shop_id"].get<std::int64_t>();
  const std::int64_t quantity = request["quantity"].get<std::int64_t>();
  // The upper bound also limits the multiplications below: at 10000, amounts up to about 922
  // trillion still fit in 64 bits.
  if (quantity < 1 || quantity > 10000) return SealedBadRequest("quantity must be 1 to 10000");
  // The product list is a copy: the grant below writes into the same document.
  const Json products = doc.value("shop_products", Json::array());
  const Json* product = nullptr;
  for (const auto& row : products)
    if (row.is_object() && row.value("shop_id", std::int64_t{-1}) == shopId) product = &row;
  if (product == nullptr) return SealedRejection(422, "NOT_ENOUGH_CURRENCY");
  // The price and the grant both scale with the quantity; the price is taken as a negative grant.
  const Json price = product->value("price", Json::object());
  // Price and gifts go to Grant as one list. At quantity 3, a price of 50 gold and a gift of 20
  // gems become -150 gold and +60 gems.
  Json scaled{{"wallets", Json::array()}};
  const std::int64_t cost = price.value("num", std::int64_t{0}) * quantity;
  // A product without a price costs 0 and skips the balance check, so it adds no negative row.
  if (cost > 0) {
    // A wallet the account lacks counts as 0 held, so a priced product is then refused.
    std::int64_t held = 0;
    for (const auto& w : doc.value("wallets", Json::array()))
      if (w.is_object() && w.value("category", std::string()) == price.value("category", std::string()) &&
          w.value("name", std::string()) == price.value("name", std::string()))
        held = w.value("val", std::int64_t{0});
    if (held < cost) return SealedRejection(422, "NOT_ENOUGH_CURRENCY");
    scaled["wallets"].push_back(Json{
        {"category", price.value("category", std::string())}, {"name", price.value("name", std::string())}, {"num", -cost}});
  }
  for (const auto& gift : product->value("wallets", Json::array()))
    if (gift.is_object())
      scaled["wallets"].push_back(Json{{"category", gift.value("category", std::string())},
                                       {"name", gift.value("name", std::string())},
                                       {"num", gift.value("num", std::int64_t{0}) * quantity}});
  // The document changes from here on. The refusals above leave it as it came in.
  const Json rows = Grant(doc, scaled);
  const Json player = doc.value("player", Json::object());
  // Gives for example "player@P-1", or a bare "player@" when the document has no player object or
  // code.
  const std::string scope = "player@" + (player.is_object() ? player.value("player_code", std::string()) : std::string());
  Json sync = Json::object();
  if (!rows.empty()) sync["wallet"] = Json::array({Json{{"scope", scope}, {"data", rows}}});
  ExchangeGrantGoods(doc, *product, quantity, sync, scope);
  // One save covers price, wallets and goods, so a stored account cannot hold one without the
  // others. The count goes up only after it.
  if (auto failed = Save(doc)) return *failed;
  ++grants_;
  return OkWithSync(Json::object(), sync);
}

// Looks for the payment in two places: first the rows confirmed by this class, then the platform
// lookup. A payment already granted is answered as a success without a sync block, so a client may
// repeat the call and receives nothing twice.
ApiReply PaymentApi::ExchangeItemPaid(const Json& request, Json& doc) {
  const auto paymentId = Text(request, "payment_id");
  if (!paymentId) return SealedBadRequest("payment_id is not a text");
  for (auto& payment : Payments(doc)) {
    if (!payment.is_object() || payment.value("payment_id", std::string()) != *paymentId) continue;
    const std::string state = payment.value("state", std::string());
    if (state == "granted") return SealedOk(Json::object());
    // Another state ends the search but not the request: the id still goes to the platform lookup
    // below.
    if (state != "confirmed") break;
    const Json* product = ProductOf(doc, payment.value("sku_id", std::string()));
    if (product == nullptr) return SealedRejection(422, "NOT_ENOUGH_CURRENCY");
    const Json rows = Grant(doc, *product);
    payment["state"] = "granted";
    if (auto failed = Save(doc)) return *failed;
    ++grants_;
    const Json player = doc.value("player", Json::object());
    const std::string scope = "player@" + (player.is_object() ? player.value("player_code", std::string()) : std::string());
    Json sync = Json::object();
    if (!rows.empty()) sync["wallet"] = Json::array({Json{{"scope", scope}, {"data", rows}}});
    return OkWithSync(Json::object(), sync);
  }
  const std::optional<std::string> platformSku = paidPlatformItem_ ? paidPlatformItem_(*paymentId) : std::nullopt;
  if (!platformSku) return SealedRejection(404, "no confirmed payment of that id");
  if (!doc.contains("platform_payments") || !doc["platform_payments"].is_array()) doc["platform_payments"] = Json::array();
  for (const auto& granted : doc["platform_payments"])
    if (granted.is_string() && granted.get<std::string>() == *paymentId) return SealedOk(Json::object());
  const Json* product = ProductOf(doc, *platformSku);
  if (product == nullptr) return SealedRejection(422, "NOT_ENOUGH_CURRENCY");
  const Json rows = Grant(doc, *product);
  // The id is stored in the same save as the wallets, which is what lets the loop above recognise
  // a repeat, even after a restart.
  doc["platform_payments"].push_back(*paymentId);
  if (auto failed = Save(doc)) return *failed;
  ++grants_;
  const Json player = doc.value("player", Json::object());
  const std::string scope = "player@" + (player.is_object() ? player.value("player_code", std::string()) : std::string());
  Json sync = Json::object();
  if (!rows.empty()) sync["wallet"] = Json::array({Json{{"scope", scope}, {"data", rows}}});
  return OkWithSync(Json::object(), sync);
}

// Nothing returned means the save worked. Otherwise the reply is the refusal for the caller to
// pass on.
std::optional<ApiReply> PaymentApi::Save(Json& doc) {
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  return std::nullopt;
}

// Makes a route handler from a method that needs the sku: the field is checked once here, and the
// method does not run without it.
AccountHandler PaymentApi::OnSku(SkuAnswer answer) {
  return [this, answer](const Json& request, Json& doc) -> ApiReply {
    const auto skuId = Text(request, "sku_id");
    if (!skuId) return SealedBadRequest("sku_id is not a text");
    return (this->*answer)(request, doc, *skuId);
  };
}

ApiReply PaymentApi::Begin(const Json& request, Json& doc, const std::string& skuId) {
  if (!request.contains("count") || !request["count"].is_number_integer() || request["count"].get<std::int64_t>() != 1)
    return SealedBadRequest("count must be 1");
  if (ProductOf(doc, skuId) == nullptr) return SealedRejection(422, "PURCHASE_ERROR_IN_TRANSACTION");
  // Both ids stay empty until ConfirmReceipt fills them in. A second begin for the same sku adds a
  // second row.
  Payments(doc).push_back(Json{{"payment_id", ""}, {"sku_id", skuId}, {"order_id", ""}, {"state", "begun"}});
  if (auto failed = Save(doc)) return *failed;
  return SealedOk(Json::object());
}

ApiReply PaymentApi::Cancel(const Json&, Json& doc, const std::string& skuId) {
  Json& payments = Payments(doc);
  // Searched from the back, so of two begun rows for a sku the newer is cancelled and the older
  // stays begun. Finding none is no error: the answer is still a success.
  for (auto it = payments.rbegin(); it != payments.rend(); ++it) {
    if (!it->is_object() || it->value("sku_id", std::string()) != skuId) continue;
    if (it->value("state", std::string()) != "begun") continue;
    (*it)["state"] = "cancelled";
    break;
  }
  if (auto failed = Save(doc)) return *failed;
  return SealedOk(Json::object());
}

// The payload carries the signed purchase data as the other store's receipt does.
ApiReply PaymentApi::ConfirmOtherStore(const Json& request, Json& doc, const std::string& skuId) {
  const auto receipt = Text(request, "receipt");
  if (!receipt) return SealedBadRequest("receipt must be a text");
  // Parsing is told not to throw. Broken text gives a value that is not an object, so both parts
  // become empty texts and the decision is left to ConfirmReceipt.
  const Json payload = Json::parse(*receipt, nullptr, false);
  const std::string data = payload.is_object() ? payload.value("json", std::string()) : std::string();
  const std::string signed_ = payload.is_object() ? payload.value("signature", std::string()) : std::string();
  return ConfirmReceipt(doc, skuId, data, signed_);
}

ApiReply PaymentApi::ConfirmSigned(const Json& request, Json& doc, const std::string& skuId) {
  const auto receipt = Text(request, "receipt");
  const auto signature = Text(request, "signature");
  if (!receipt || !signature) return SealedBadRequest("receipt and signature must be texts");
  // The receipt is passed on as the exact text received, since the signature covers its bytes and
  // writing the JSON anew could change them.
  return ConfirmReceipt(doc, skuId, *receipt, *signature);
}

// The checks run in a fixed order: signature, then order id and sku, then product, then repeats.
// Refusals from these checks are successful replies with a code and leave the store untouched.
ApiReply PaymentApi::ConfirmReceipt(Json& doc, const std::string& skuId, const std::string& receipt,
                                    const std::string& signature) {
  if (confirmCode_) return SealedOk(Confirmed(*confirmCode_, std::nullopt));
  const auto sent = engine::crypto::Base64Decode(signature);
  const engine::crypto::Bytes expected =
      engine::crypto::HmacSha256(engine::crypto::AsBytes(receiptKey_), engine::crypto::AsBytes(receipt));
  // An empty key is refused explicitly, because HMAC would still produce a value for it. The
  // decode result is tested before its value is read, and the constant-time comparison does not
  // reveal through its duration how many bytes matched.
  if (receiptKey_.empty() || !sent.IsOk() || !engine::crypto::ConstantTimeEquals(sent.Value(), expected))
    return SealedOk(Confirmed("RECEIPT_VALIDATION_FAILED", std::nullopt));
  const Json data = Json::parse(receipt, nullptr, false);
  const std::string orderId = data.is_object() ? data.value("orderId", std::string()) : std::string();
  // The empty order id must be tested first: it also covers a receipt that is not an object, on
  // which data.value would throw.
  if (orderId.empty() || data.value("productId", std::string()) != skuId)
    return SealedOk(Confirmed("INCORRECTED_RECEIPT", std::nullopt));
  if (ProductOf(doc, skuId) == nullptr) return SealedOk(Confirmed("UNAVAILABLE_RECEIPT", std::nullopt));
  Json& payments = Payments(doc);
  // A receipt sent again finds its order id and gets the same payment id back. No second row is
  // made, so one order cannot be granted twice under two ids.
  for (const auto& payment : payments) {
    if (payment.is_object() && payment.value("order_id", std::string()) == orderId)
      return SealedOk(Confirmed("SUCCESS", payment.value("payment_id", std::string())));
  }
  const std::string paymentId = "pay-" + std::to_string(payments.size() + 1);
  // Takes the newest begun row of this sku, and cancelled or confirmed rows are passed over. The
  // test of slot in the loop condition stops at the first hit.
  Json* slot = nullptr;
  for (auto it = payments.rbegin(); it != payments.rend() && slot == nullptr; ++it)
    if (it->is_object() && it->value("sku_id", std::string()) == skuId && it->value("state", std::string()) == "begun")
      slot = &*it;
  // A valid receipt without a begun row is accepted as well. It gets a fresh row, which the
  // assignments below complete.
  if (slot == nullptr) {
    payments.push_back(Json{{"sku_id", skuId}});
    slot = &payments.back();
  }
  (*slot)["payment_id"] = paymentId;
  (*slot)["order_id"] = orderId;
  (*slot)["state"] = "confirmed";
  std::string error;
  // This step records the payment and grants nothing. The goods follow when the client sends the
  // payment id to sales/exchange/item/payment, which looks for the state "confirmed".
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  return SealedOk(Confirmed("SUCCESS", paymentId));
}

}  // namespace devserver
