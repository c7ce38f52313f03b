#pragma once

#include <memory>

#include "server/access/IZuvSdk.h"
#include "server/api/transport/HttpSender.h"

// Stands in for the platform SDK's make-request: a form POST of the post data to the address,
// answering the status as the return code and the body unchanged. No sender set: every call
// ends with an error, as an SDK that is not there would.
class ZuvSdkHttpStandIn : public IZuvSdk {
 public:
  static constexpr int TimeoutSeconds = 10;

  explicit ZuvSdkHttpStandIn(std::shared_ptr<pav::api::IHttpSender> sender = nullptr) : m_sender(std::move(sender)) {}
  void SetSender(std::shared_ptr<pav::api::IHttpSender> sender) { m_sender = std::move(sender); }

  void Initialize() override { m_initialized = true; }
  bool IsInitialized() const { return m_initialized; }
  engine::Task<ZuvSdkMakeRequestResult> MakeRequest(const std::string& url, const ZuvPostData& postData) override;

 private:
  std::shared_ptr<pav::api::IHttpSender> m_sender;
  bool m_initialized = false;
};
