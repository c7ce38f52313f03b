#include "devserver/PlatformStore.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

namespace devserver {

namespace {

std::optional<std::string> Field(const QueryParams& fields, std::string_view name) {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return std::nullopt;
}

// Plain decimal digits of a positive count or price; none otherwise.
std::optional<int> Positive(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc() || end != text->data() + text->size() || value <= 0) return std::nullopt;
  return value;
}

Response Refuse(const std::string& why) { return Response::Text(400, "platform store: " + why + "\n"); }

}  // namespace

PlatformStore::PlatformStore(Router& router) {
  router.Add("POST", "/platform/people", [this](const Request& r) { return People(r); });
  router.Add("POST", "/platform/payment", [this](const Request& r) { return Publish(r); });
  router.Add("POST", "/platform/payment/dialog", [this](const Request& r) { return Dialog(r); });
  router.Add("POST", "/gha/payment/procedure", [this](const Request& r) { return Procedure(r); });
}

void PlatformStore::SetNickname(std::string nickname) {
  std::lock_guard lock(mutex_);
  nickname_ = std::move(nickname);
}

void PlatformStore::SetDialogStatus(int status) {
  std::lock_guard lock(mutex_);
  dialogStatus_ = status;
}

std::vector<PlatformStore::Payment> PlatformStore::Payments() const {
  std::lock_guard lock(mutex_);
  return payments_;
}

Response PlatformStore::People(const Request& request) {
  const QueryParams fields = ParseQuery(request.body);
  if (Field(fields, "guid") != "@me" || Field(fields, "selector") != "@self")
    return Refuse("only the own profile is served");
  std::lock_guard lock(mutex_);
  nlohmann::json answer = {{"Items", nlohmann::json::array({{{"NickName", nickname_}}})}};
  return Response::Json(200, answer.dump());
}

Response PlatformStore::Publish(const Request& request) {
  const QueryParams fields = ParseQuery(request.body);
  Payment payment;
  payment.itemId = Field(fields, "itemId").value_or("");
  payment.itemName = Field(fields, "itemName").value_or("");
  payment.callbackUrl = Field(fields, "callbackUrl").value_or("");
  const auto price = Positive(Field(fields, "unitPrice"));
  const auto quantity = Positive(Field(fields, "quantity"));
  if (payment.itemId.empty() || payment.callbackUrl.empty() || !price || !quantity) return Refuse("malformed payment");
  payment.unitPrice = *price;
  payment.quantity = *quantity;
  std::lock_guard lock(mutex_);
  payment.id = "dev-payment-" + std::to_string(payments_.size() + 1);
  payments_.push_back(payment);
  const nlohmann::json answer = {{"PaymentId", payment.id}, {"Status", 1}, {"TransactionUrl", ""}, {"OrderedTime", ""}};
  return Response::Json(200, answer.dump());
}

Response PlatformStore::Dialog(const Request& request) {
  const auto id = Field(ParseQuery(request.body), "paymentId");
  std::lock_guard lock(mutex_);
  for (auto& payment : payments_) {
    if (id && payment.id == *id) {
      if (dialogStatus_ == 1) payment.paid = true;
      const nlohmann::json answer = {{"Status", dialogStatus_}, {"PaymentId", payment.id}};
      return Response::Json(200, answer.dump());
    }
  }
  return Refuse("no such payment");
}

std::optional<std::string> PlatformStore::PaidItem(const std::string& paymentId) const {
  std::lock_guard lock(mutex_);
  for (const auto& payment : payments_)
    if (payment.id == paymentId && payment.paid && payment.procedure) return payment.itemId;
  return std::nullopt;
}

Response PlatformStore::Procedure(const Request& request) {
  const QueryParams fields = ParseQuery(request.body);
  const auto id = Field(fields, "payment_id");
  const auto price = Positive(Field(fields, "price"));
  const auto quantity = Positive(Field(fields, "quantity"));
  std::lock_guard lock(mutex_);
  for (auto& payment : payments_) {
    if (!id || payment.id != *id) continue;
    if (Field(fields, "sku_id") != payment.itemId || price != payment.unitPrice || quantity != payment.quantity) {
      return Refuse("the procedure does not match the payment");
    }
    payment.procedure = true;
    return Response::Json(200, R"({"status_code":0})");
  }
  return Refuse("no such payment");
}

}  // namespace devserver
