#pragma once

#include <functional>
#include <string>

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
  // Hears the payment's id as soon as the platform issued it, before its dialog can take the
  // payment, so that the owner can keep it past a run that ends before the dialog's answer.
  void OnPublished(std::function<void(const std::string& paymentId)> action) { m_onPublished = std::move(action); }

 protected:
  void CreateResponseData(const nlohmann::json& /*jsonData*/) override {}
  using AndroidServerRequestService::CreateResponseData;
  engine::Task<void> DoRequest() override;

  engine::Task<Zuv::Games::Store::OsapiPaymentResult> PublishPayment(Zuv::Games::Store::PaymentItem item);
  engine::Task<void> SendPaymentInfo();

 private:
  std::function<void(const std::string&)> m_onPublished;
};
