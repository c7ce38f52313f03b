#pragma once

#include <string>

#include "server/access/sdk/AndroidServerRequestService.h"
#include "server/records/RequestBasic.h"
#include "server/records/client/ResponseDataBase.h"

// The platform nickname record. It names the nickname path, but its service asks the platform
// SDK's people query instead of sending it.
class AndroidGetZuvNicknameRequest : public pav::api::RequestBasic {
 public:
  static constexpr const char* Path = "/wam/player/nickname";
  AndroidGetZuvNicknameRequest();
  std::string SerializeBody() const override { return "{}"; }

 protected:
  // The SDK path reads the answer itself; the transport never calls this.
  void _ProcessResponse() override;
};

// Reads the player's platform nickname through the SDK and hands it to the account mirror as
// meta data of the answer. A people result with an error but a listed nickname still succeeds.
class AndroidGetZuvNicknameRequestService
    : public AndroidServerRequestService<AndroidGetZuvNicknameRequest, ServerData::ResponseDataBase> {
 protected:
  ZuvPostData GetPostParameter() override { return {}; }
  void CreateResponseData(const nlohmann::json& /*jsonData*/) override {}
  using AndroidServerRequestService::CreateResponseData;
  engine::Task<void> DoRequest() override;
};
