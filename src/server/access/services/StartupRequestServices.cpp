#include "server/access/services/StartupRequestServices.h"
#include "server/access/services/ServerRequestServiceFactory.h"

#include "server/access/ServerAccessManager.h"
#include "server/access/services/AnswerOf.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"

using services_detail::AnswerOf;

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

void GetAssetBundleVersionRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  ServerRequestService::CreateResponseData(response);
  const auto* answer = AnswerOf<pav::api::AssetBundleVersionResponse200>(response);
  if (answer != nullptr && answer->data) ResponseData->ab_version = answer->data->version;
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
std::shared_ptr<ServiceFace<AppEndpointConfigRequestService>> ServerRequestServiceFactory::CreateAppEndpointConfigRequestService() const {
  return std::make_shared<AppEndpointConfigRequestService>();
}
std::shared_ptr<ServiceFace<GetAssetBundleVersionRequestService>> ServerRequestServiceFactory::CreateGetAssetBundleVersionRequestService() const {
  return std::make_shared<GetAssetBundleVersionRequestService>();
}
std::shared_ptr<ServiceFace<CheckMaintenanceRequestService>> ServerRequestServiceFactory::CreateCheckMaintenanceRequestService() const {
  return std::make_shared<CheckMaintenanceRequestService>();
}
std::shared_ptr<ServiceFace<CheckMicroMaintenanceRequestService>> ServerRequestServiceFactory::CreateCheckMicroMaintenanceRequestService() const {
  return std::make_shared<CheckMicroMaintenanceRequestService>();
}
std::shared_ptr<ServiceFace<AndroidZuvLoginRequestService>> ServerRequestServiceFactory::CreateZuvLoginRequestService() const {
  return std::make_shared<AndroidZuvLoginRequestService>();
}
std::shared_ptr<ServiceFace<AndroidGetZuvNicknameRequestService>> ServerRequestServiceFactory::CreateGetZuvNicknameRequestService() const {
  return std::make_shared<AndroidGetZuvNicknameRequestService>();
}
std::shared_ptr<ServiceFace<HandshakeRequestService>> ServerRequestServiceFactory::CreateHandshakeRequestService() const {
  return std::make_shared<HandshakeRequestService>();
}
std::shared_ptr<ServiceFace<IssueClientCredentialRequestService>> ServerRequestServiceFactory::CreateIssueClientCredentialRequestService() const {
  return std::make_shared<IssueClientCredentialRequestService>();
}
std::shared_ptr<ServiceFace<LoginByClientCredentialRequestService>> ServerRequestServiceFactory::CreateLoginByClientCredentialRequestService() const {
  return std::make_shared<LoginByClientCredentialRequestService>();
}
std::shared_ptr<ServiceFace<IssueDataLinkPasswordRequestService>> ServerRequestServiceFactory::CreateIssueDataLinkPasswordRequestService() const {
  return std::make_shared<IssueDataLinkPasswordRequestService>();
}
std::shared_ptr<ServiceFace<ConfirmDataLinkPasswordRequestService>> ServerRequestServiceFactory::CreateConfirmDataLinkPasswordRequestService() const {
  return std::make_shared<ConfirmDataLinkPasswordRequestService>();
}
std::shared_ptr<ServiceFace<ExecDataLinkPasswordRequestService>> ServerRequestServiceFactory::CreateExecDataLinkPasswordRequestService() const {
  return std::make_shared<ExecDataLinkPasswordRequestService>();
}
