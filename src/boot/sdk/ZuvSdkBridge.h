#pragma once

#include "server/access/sdk/IZuvSdk.h"

// The request services' face of the client's platform store SDK wrapper: every call goes to the
// wrapper as it is (the wrapper creates the SDK once and answers on a later frame).
class ZuvSdkBridge : public IZuvSdk {
 public:
  void Initialize() override;
  engine::Task<ZuvSdkMakeRequestResult> MakeRequest(const std::string& url, const ZuvPostData& postData) override;
  engine::Task<Zuv::Games::Store::OsapiPeopleResult> GetPeople() override;
  engine::Task<Zuv::Games::Store::OsapiPaymentResult> PublishPayment(const std::string& callbackUrl,
                                                                     const Zuv::Games::Store::PaymentItem& item) override;
  engine::Task<Zuv::Games::Store::OpenTransactionDialogData> OpenTransactionDialog(
      const Zuv::Games::Store::OsapiPaymentResult& payment) override;
};
