#pragma once

#include <memory>
#include <string>

#include "server/access/sdk/AndroidServerRequestService.h"
#include "server/api/crypto/RsaCrypt.h"
#include "server/records/RequestBasic.h"
#include "server/records/client/ResponseDataBase.h"

// The platform login record: the client identification, app version and bundle version, sent
// through the platform SDK to "/gha/login/os".
class AndroidZuvLoginRequest : public pav::api::RequestBasic {
 public:
  static constexpr const char* Path = "/gha/login/os";
  AndroidZuvLoginRequest(std::string cv, std::string cvr, std::string ab);
  std::string cv;
  std::string cvr;
  std::string ab;
  std::string SerializeBody() const override { return WriteBody(*this); }

 protected:
  // The SDK path reads the answer itself; the transport never calls this.
  void _ProcessResponse() override;
};
ENGINE_JSON_RECORD(AndroidZuvLoginRequest, cv, cvr, ab)

// The platform login: sends the login record in the RSA envelope through the SDK and installs
// the access token and the AES password it answers. Both live in memory only, the password
// sealed with this login's key pair; nothing of them is logged.
class AndroidZuvLoginRequestService
    : public AndroidServerRequestService<AndroidZuvLoginRequest, ServerData::ResponseDataBase> {
 public:
  std::shared_ptr<pav::api::RsaCrypt> rsa() const { return m_rsa; }

  // Forgets the token and password, as the title does when it clears the account.
  static void ClearCredentials();

 protected:
  ZuvPostData GetPostParameter() override;
  void CreateResponseData(const nlohmann::json& jsonData) override;
  using AndroidServerRequestService::CreateResponseData;

 private:
  std::shared_ptr<pav::api::RsaCrypt> m_rsa;
};
