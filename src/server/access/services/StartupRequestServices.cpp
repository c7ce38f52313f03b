#include "server/access/services/StartupRequestServices.h"
#include "server/access/services/ServerRequestServiceFactory.h"

#include "server/access/ServerAccessManager.h"
#include "server/access/services/AnswerOf.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"

#include <algorithm>
#include <stdexcept>

using services_detail::AnswerOf;
using services_detail::DataOf;

void AppEndpointConfigRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::AppEndpointConfigResponse200>(response);
  if (answer == nullptr) return;
  if (answer->data && answer->data->gapi_ep) {
    ResponseData->gapi_ep = answer->data->gapi_ep;
  } else if (auto manager = ServerAccessManager::Instance(); manager != nullptr) {
    ResponseData->gapi_ep = manager->URL();
  }
}

bool GetAssetBundleVersionRequestService::IsUsableVersion(const std::string& version) {
  // It names the folder the bundle list is fetched from, so it must be one plain path segment.
  if (version.empty() || version.size() > MaxVersionLength || version == "." || version == "..") return false;
  return std::all_of(version.begin(), version.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '_' || c == '-';
  });
}

void GetAssetBundleVersionRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  // Going on without a version would reach home with no master data.
  const auto* data = DataOf<pav::api::AssetBundleVersionResponse200>(response, "bundle version data");
  if (data == nullptr) return;
  if (!IsUsableVersion(data->version)) {
    throw std::runtime_error("the bundle version answer carries no usable version (" + std::to_string(data->version.size()) +
                             " bytes)");
  }
  ResponseData->ab_version = data->version;
}

void CheckMaintenanceRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::CheckMaintenanceResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  const auto mode = answer->data->ModeIs();
  using Mode = pav::api::CheckMaintenanceResponse200Data::EnumMode;
  ResponseData->is_maintenance = mode == static_cast<std::int32_t>(Mode::MAINTENANCE);
  ResponseData->is_before_download = mode == static_cast<std::int32_t>(Mode::BEFORE_DOWNLOAD);
}

void HandshakeRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::HandshakeResponse200>(response);
  if (answer != nullptr && answer->data) ResponseData->token = answer->data->token;
}

void IssueClientCredentialRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::IssueClientCredentialResponse200>(response);
  if (answer == nullptr || !answer->data) return;
  ResponseData->id = answer->data->id;
  ResponseData->pwd = answer->data->psw;
}

void LoginByClientCredentialRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::LoginByClientCredentialResponse200>(response);
  if (answer == nullptr) return;
  const pav::api::LoginByClientCredentialResponse200Data empty;
  const auto& data = answer->data ? *answer->data : empty;
  pav::api::Configuration::ApiKeyExtra()[pav::api::Configuration::kTokenHeader] = data.access_token.value_or("");
  if (!data.kdfp.empty()) pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(data.kdfp));
}

eMessage ConfirmDataLinkPasswordRequestService::GetMessage(int reason) {
  switch (reason) {
    case 1: return eMessage::DATA_COOPERATION_INVALID_INPUT;
    case 2: return eMessage::DATA_COOPERATION_TARGET_OWN;
    case 3: return eMessage::DATA_COOPERATION_PASSWORD_EXPIRED;
    default: return eMessage::NETWORK_ERROR_UNKNOWN;
  }
}

void ConfirmDataLinkPasswordRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::ConfirmDataLinkPasswordResponse200>(response);
  if (answer == nullptr) return;
  if (!answer->data) throw std::runtime_error("the data-link confirmation carries no data");
  const auto& data = *answer->data;
  ResponseData->success = data.success.has_value();
  if (data.success) {
    ResponseData->playerCode = data.success->player_code;
    ResponseData->nickname = data.success->nickname;
    ResponseData->rank = data.success->rank;
    ResponseData->loginAt = data.success->login_at;
  }
  ResponseData->rejectedReason = GetMessage(data.RejectedReasonIs());
}

// The factory hands these services out from here, so that only this file builds them.
std::shared_ptr<ServiceFace<AppEndpointConfigRequestService>>
ServerRequestServiceFactory::CreateAppEndpointConfigRequestService() const {
  return std::make_shared<AppEndpointConfigRequestService>();
}
std::shared_ptr<ServiceFace<GetAssetBundleVersionRequestService>>
ServerRequestServiceFactory::CreateGetAssetBundleVersionRequestService() const {
  return std::make_shared<GetAssetBundleVersionRequestService>();
}
std::shared_ptr<ServiceFace<CheckMaintenanceRequestService>>
ServerRequestServiceFactory::CreateCheckMaintenanceRequestService() const {
  return std::make_shared<CheckMaintenanceRequestService>();
}
std::shared_ptr<ServiceFace<CheckMicroMaintenanceRequestService>>
ServerRequestServiceFactory::CreateCheckMicroMaintenanceRequestService() const {
  return std::make_shared<CheckMicroMaintenanceRequestService>();
}
std::shared_ptr<ServiceFace<AndroidZuvLoginRequestService>> ServerRequestServiceFactory::CreateZuvLoginRequestService()
    const {
  return std::make_shared<AndroidZuvLoginRequestService>();
}
std::shared_ptr<ServiceFace<AndroidGetZuvNicknameRequestService>>
ServerRequestServiceFactory::CreateGetZuvNicknameRequestService() const {
  return std::make_shared<AndroidGetZuvNicknameRequestService>();
}
std::shared_ptr<ServiceFace<HandshakeRequestService>> ServerRequestServiceFactory::CreateHandshakeRequestService() const {
  return std::make_shared<HandshakeRequestService>();
}
std::shared_ptr<ServiceFace<IssueClientCredentialRequestService>>
ServerRequestServiceFactory::CreateIssueClientCredentialRequestService() const {
  return std::make_shared<IssueClientCredentialRequestService>();
}
std::shared_ptr<ServiceFace<LoginByClientCredentialRequestService>>
ServerRequestServiceFactory::CreateLoginByClientCredentialRequestService() const {
  return std::make_shared<LoginByClientCredentialRequestService>();
}
std::shared_ptr<ServiceFace<IssueDataLinkPasswordRequestService>>
ServerRequestServiceFactory::CreateIssueDataLinkPasswordRequestService() const {
  return std::make_shared<IssueDataLinkPasswordRequestService>();
}
std::shared_ptr<ServiceFace<ConfirmDataLinkPasswordRequestService>>
ServerRequestServiceFactory::CreateConfirmDataLinkPasswordRequestService() const {
  return std::make_shared<ConfirmDataLinkPasswordRequestService>();
}
std::shared_ptr<ServiceFace<ExecDataLinkPasswordRequestService>>
ServerRequestServiceFactory::CreateExecDataLinkPasswordRequestService() const {
  return std::make_shared<ExecDataLinkPasswordRequestService>();
}
