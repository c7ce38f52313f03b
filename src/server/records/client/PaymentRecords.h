#pragma once

// The platform point payment: its request (sent through the platform SDK), its answer and a paid
// payment whose goods are still to be exchanged.

#include "engine/json/RecordFields.h"
#include "server/records/client/RequestDataBase.h"
#include "server/records/client/ResponseDataBase.h"

#include <cstdint>
#include <string>

namespace ServerData {

enum class PaymentResultStatus : int { None = 0, Succeeded = 1, Failed = 2, Canceled = 3 };

class PaymentRequest : public RequestDataBase {
 public:
  PaymentRequest() { SetAPI("/gha/payment/os"); }
  std::string payment_id;  // empty until the platform issues the payment
  std::string sku_id;
  std::int32_t price = 0;
  std::int32_t quantity = 0;
  std::string desc;
  std::string name;
  std::string image_url;
  std::string SerializeBody() const override;
};
ENGINE_JSON_RECORD(PaymentRequest, payment_id, sku_id, price, quantity, desc, name, image_url)

class PaymentResponse : public ResponseDataBase {
 public:
  PaymentResultStatus paymentResultStatus = PaymentResultStatus::None;
  std::string paymentResultMessage;
  std::string paymentId;
};

struct PaymentData {
  std::string paymentId;
  std::string productType;  // "shop" or "gacha"
};

}  // namespace ServerData
