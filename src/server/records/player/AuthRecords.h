#pragma once

// Start-up: app configuration, bundle version, handshake, client credential and login,
// maintenance and partial-maintenance checks.
//
// The requests; the rows they send and read are in AuthRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/player/AuthRows.h"

namespace pav::api {

PAV_API_FAMILY(AppEndpointConfig, "appenv/ep-conf", "Post", "", 0, AppEndpointConfigResponse200Data, 200, 400)
PAV_API_FAMILY(AssetBundleVersion, "asset_bundle/version", "Post", "", 0, AssetBundleVersionResponse200Data, 200, 400, 503)
PAV_API_FAMILY(Handshake, "auth/handshake", "Post", "rsa", 0, HandshakeResponse200Data, 200, 400, 503)
PAV_API_FAMILY(IssueClientCredential, "auth/credential/issue", "Post", "rsa", 0, IssueClientCredentialResponse200Data, 200,
               400, 401, 503)
PAV_API_FAMILY(LoginByClientCredential, "auth/login/credential", "Post", "rsa", 0, LoginByClientCredentialResponse200Data,
               200, 400, 401, 503)
PAV_API_FAMILY(CheckMaintenance, "maintenance/check", "Post", "rsa", 0, CheckMaintenanceResponse200Data, 200, 400)
PAV_API_FAMILY(CheckMicroMaintenance, "maintenance/micro/check", "Post", "aes", 1, CheckMicroMaintenanceResponse200Data, 200,
               400)

}  // namespace pav::api
