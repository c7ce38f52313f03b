#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/text/PercentEncoding.h"
#include "server/access/sdk/IZuvSdk.h"
#include "server/api/transport/HttpSender.h"

// Stands in for the platform SDK over HTTP: make-request is a form POST of the post data to the
// address, answering the status as the return code and the body unchanged; the people query, the
// payment and the purchase dialog go to the stand-in platform under the platform address
// ("/platform/people", "/platform/payment", "/platform/payment/dialog"), which answers them as
// JSON. No sender set: every call ends with an error, as an SDK that is not there would.
class ZuvSdkHttpStandIn : public IZuvSdk {
 public:
  static constexpr int TimeoutSeconds = 10;

  explicit ZuvSdkHttpStandIn(std::shared_ptr<pav::api::IHttpSender> sender = nullptr, std::string platformUrl = "")
      : m_sender(std::move(sender)), m_platformUrl(std::move(platformUrl)) {}
  void SetSender(std::shared_ptr<pav::api::IHttpSender> sender) { m_sender = std::move(sender); }
  void SetPlatformUrl(std::string url) { m_platformUrl = std::move(url); }

  void Initialize() override { m_initialized = true; }
  bool IsInitialized() const { return m_initialized; }
  engine::Task<ZuvSdkMakeRequestResult> MakeRequest(const std::string& url, const ZuvPostData& postData) override;
  engine::Task<Zuv::Games::Store::OsapiPeopleResult> GetPeople() override;
  engine::Task<Zuv::Games::Store::OsapiPaymentResult> PublishPayment(const std::string& callbackUrl,
                                                                     const Zuv::Games::Store::PaymentItem& item) override;
  engine::Task<Zuv::Games::Store::OpenTransactionDialogData> OpenTransactionDialog(
      const Zuv::Games::Store::OsapiPaymentResult& payment) override;

 private:
  // The platform's JSON answer to a form POST, or the failure as the SDK would report it.
  engine::Task<Zuv::Games::Store::OsapiResult> PostToPlatform(const std::string& path, engine::text::FormFields fields,
                                                              nlohmann::json* answer);

  std::shared_ptr<pav::api::IHttpSender> m_sender;
  std::string m_platformUrl;
  bool m_initialized = false;
};
