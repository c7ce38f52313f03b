#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/Routine.h"
#include "server/records/client/GachaResponseData.h"
#include "server/records/client/PaymentRecords.h"

// How one request of the gacha screens ended: ok with the answer, or not (refused before
// sending, failed, or given up); the access manager has shown its dialogs by then.
template <class T>
struct GachaAnswer {
  bool ok = false;
  std::shared_ptr<T> data;
};

// One platform-point payment of a lottery.
struct GachaPaymentOrder {
  std::string skuId;
  std::string name;
  std::string description;
  std::int32_t price = 0;
  std::int32_t quantity = 1;
  std::string imageUrl;
};

// The game-server requests of the gacha screens; each routine ends when its request has ended
// either way. The composition root binds the access-manager form; tests bind their own.
class IGachaServer {
 public:
  static constexpr const char* kServiceName = "gacha server requests";
  template <class T>
  using Answer = std::shared_ptr<GachaAnswer<T>>;
  virtual ~IGachaServer() = default;
  virtual engine::Routine GetGachaList(Answer<ServerData::GetGachaListResponseData> answer) = 0;
  // "gacha/draw"; the answer's sync block is applied before the routine sees it.
  virtual engine::Routine DrawGacha(std::string gachaId, int count, Answer<ServerData::DrawGachaResponseData> answer) = 0;
  // "gacha/draw/payment" for a platform payment that succeeded.
  virtual engine::Routine FinishPaymentGacha(std::string paymentId, Answer<ServerData::DrawGachaResponseData> answer) = 0;
  // The platform's point payment; ok with the payment's result whatever its status.
  virtual engine::Routine StartPayment(GachaPaymentOrder order, Answer<ServerData::PaymentResponse> answer) = 0;
  virtual engine::Routine GetGachaProbabilities(std::string gachaId, bool useAlternativeTable,
                                                Answer<ServerData::GetGachaProbabilitiesResponseData> answer) = 0;
  // "gacha/history": the player's past draws in the server's order.
  virtual engine::Routine GetGachaHistory(Answer<ServerData::GetGachaHistoryResponseData> answer) = 0;
};

// The access manager's form.
class GachaServerRequests : public IGachaServer {
 public:
  engine::Routine GetGachaList(Answer<ServerData::GetGachaListResponseData> answer) override;
  engine::Routine DrawGacha(std::string gachaId, int count, Answer<ServerData::DrawGachaResponseData> answer) override;
  engine::Routine FinishPaymentGacha(std::string paymentId, Answer<ServerData::DrawGachaResponseData> answer) override;
  engine::Routine StartPayment(GachaPaymentOrder order, Answer<ServerData::PaymentResponse> answer) override;
  engine::Routine GetGachaProbabilities(std::string gachaId, bool useAlternativeTable,
                                        Answer<ServerData::GetGachaProbabilitiesResponseData> answer) override;
  engine::Routine GetGachaHistory(Answer<ServerData::GetGachaHistoryResponseData> answer) override;
};

class GachaServices {
 public:
  // The bound requests; with nothing bound it logs and answers every request as failed.
  static IGachaServer& Server();
};
