#pragma once

#include <memory>
#include <string>

#include "engine/tasks/Routine.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/ResponseDataBase.h"

// How one request of the store purchasing ended: ok with the answer, or not (refused before
// sending, failed, or given up); the access manager has shown its error dialogs by then.
template <class T>
struct StorePurchasingAnswer {
  bool ok = false;
  std::shared_ptr<T> data;
};

// How the grant of a payment id kept from an earlier run ended: granted (now or before), the
// server has no paid payment of that id, or no answer to go by (kept for the next start).
struct KeptPaymentAnswer {
  enum class Outcome { Failed, Granted, NoPaidPayment };
  Outcome outcome = Outcome::Failed;
};

// The game-server requests of a device-store purchase; each routine ends when its request has
// ended either way. The composition root binds the access-manager form; tests bind their own.
class IStorePurchasingServer {
 public:
  static constexpr const char* kServiceName = "store purchasing server requests";
  template <class T>
  using Answer = std::shared_ptr<StorePurchasingAnswer<T>>;
  virtual ~IStorePurchasingServer() = default;
  // "purchase/payment/begin" with count 1.
  virtual engine::Routine BeginPayment(std::string skuId, Answer<ServerData::ResponseDataBase> answer) = 0;
  // "purchase/payment/cancel".
  virtual engine::Routine CancelPayment(std::string skuId, Answer<ServerData::ResponseDataBase> answer) = 0;
  // "purchase/payment/confirm/gp" with the signed purchase data and its signature.
  virtual engine::Routine ConfirmPaymentByGooglePlay(
      std::string receipt, std::string signature, std::string skuId,
      Answer<ServerData::ConfirmPaymentByGooglePlayReceiptResponse> answer) = 0;
  // "purchase/payment/confirm/as" with the receipt's payload.
  virtual engine::Routine ConfirmPaymentByAppStore(std::string receipt, std::string skuId,
                                                   Answer<ServerData::ConfirmPaymentByAppStoreReceiptResponse> answer) = 0;
  // "sales/exchange/item/payment": grants the product of a confirmed payment.
  virtual engine::Routine FinishPayment(std::string paymentId, Answer<ServerData::ResponseDataBase> answer) = 0;
  // The same grant for a payment id kept from an earlier run, which may never have been paid.
  virtual engine::Routine FinishKeptPayment(std::string paymentId, std::shared_ptr<KeptPaymentAnswer> answer) = 0;
};

// The access manager's form; failures reach the access manager's error dialogs.
class StorePurchasingServerRequests : public IStorePurchasingServer {
 public:
  engine::Routine BeginPayment(std::string skuId, Answer<ServerData::ResponseDataBase> answer) override;
  engine::Routine CancelPayment(std::string skuId, Answer<ServerData::ResponseDataBase> answer) override;
  engine::Routine ConfirmPaymentByGooglePlay(std::string receipt, std::string signature, std::string skuId,
                                             Answer<ServerData::ConfirmPaymentByGooglePlayReceiptResponse> answer) override;
  engine::Routine ConfirmPaymentByAppStore(std::string receipt, std::string skuId,
                                           Answer<ServerData::ConfirmPaymentByAppStoreReceiptResponse> answer) override;
  engine::Routine FinishPayment(std::string paymentId, Answer<ServerData::ResponseDataBase> answer) override;
  // Failures other than "no paid payment" reach the access manager's error dialogs.
  engine::Routine FinishKeptPayment(std::string paymentId, std::shared_ptr<KeptPaymentAnswer> answer) override;
};

class StorePurchasingServices {
 public:
  // The bound requests; with nothing bound it logs and answers every request as failed.
  static IStorePurchasingServer& Server();
};
