#pragma once

#include "server/access/sdk/AndroidServerRequestService.h"
#include "server/records/client/PaymentRecords.h"

// A purchase with the platform's points, in three platform steps inside one queued request: the
// platform issues the payment, the game server is told its procedure, and the player confirms or
// cancels in the platform's dialog. A cancel is an answer, not a failure.
class AndroidPaymentRequestService
    : public AndroidServerRequestService<ServerData::PaymentRequest, ServerData::PaymentResponse> {
 public:
  static constexpr const char* ProcedurePath = "gha/payment/procedure";

  // The item the platform's dialog shows, from the request.
  Zuv::Games::Store::PaymentItem CreatePaymentItem() const;
  ZuvPostData GetPostParameter() override;

 protected:
  void CreateResponseData(const nlohmann::json& /*jsonData*/) override {}
  using AndroidServerRequestService::CreateResponseData;
  engine::Task<void> DoRequest() override;

  engine::Task<Zuv::Games::Store::OsapiPaymentResult> PublishPayment(Zuv::Games::Store::PaymentItem item);
  engine::Task<void> SendPaymentInfo();
};
