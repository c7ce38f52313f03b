#pragma once

// Request services of the start-up and the account identity: the announced API address, the
// bundle version, the maintenance check, the handshake, the client credential and its login
// (which installs the access token and the envelope password), and the data-link password.

#include "foundation/messages/eMessage.h"
#include "server/access/ServerRequestService.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/player/AuthRecords.h"
#include "server/records/player/PlayerRecords.h"

// The announced address is only reported; the client keeps talking to its configured server.
class AppEndpointConfigRequestService
    : public ServerRequestService<pav::api::PavAppEndpointConfigRequest, ServerData::AppEndpointConfigResponse> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class GetAssetBundleVersionRequestService
    : public ServerRequestService<pav::api::PavAssetBundleVersionRequest, ServerData::GetAssetBundleVersionResponse> {
 public:
  static constexpr std::size_t MaxVersionLength = 64;
  // One plain path segment of letters, digits, ".", "_" and "-", not "." or "..", at most 64 bytes.
  static bool IsUsableVersion(const std::string& version);

 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class CheckMaintenanceRequestService
    : public ServerRequestService<pav::api::PavCheckMaintenanceRequest, ServerData::CheckMaintenanceResponse> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class HandshakeRequestService : public ServerRequestService<pav::api::PavHandshakeRequest, ServerData::HandshakeResponse> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class IssueClientCredentialRequestService
    : public ServerRequestService<pav::api::PavIssueClientCredentialRequest, ServerData::IssueClientCredentialResponse> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class LoginByClientCredentialRequestService
    : public ServerRequestService<pav::api::PavLoginByClientCredentialRequest, ServerData::LoginByClientCredentialResponse> {
 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};

class IssueDataLinkPasswordRequestService
    : public ServerRequestService<pav::api::PavIssueDataLinkPasswordRequest, ServerData::IssueDataLinkPasswordResponseData> {
};

class ExecDataLinkPasswordRequestService
    : public ServerRequestService<pav::api::PavExecDataLinkPasswordRequest, ServerData::ExecDataLinkPasswordResponseData> {};

class ConfirmDataLinkPasswordRequestService : public ServerRequestService<pav::api::PavConfirmDataLinkPasswordRequest,
                                                                          ServerData::ConfirmDataLinkPasswordResponseData> {
 public:
  static eMessage GetMessage(int reason);

 protected:
  void CreateResponseData(const pav::api::IResponsePva* response) override;
};
