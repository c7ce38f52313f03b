/*
 * Each request with a body overrides SerializeBody, which converts the object itself through the
 * field list given to ENGINE_JSON_RECORD. The option requests set their API path on construction,
 * so a caller fills in the fields only.
 */
#pragma once

// Older request records with typed methods but no caller: the self-introduction text and the
// option key-value pair records.

#include "engine/json/RecordFields.h"
#include "server/records/client/RequestDataBase.h"
#include "server/records/client/ResponseDataBase.h"

#include <string>

namespace ServerData {

class SetSelfIntroductionRequest : public RequestDataBase {
 public:
  std::string selfIntroduction;
  std::string SerializeBody() const override;
};
ENGINE_JSON_RECORD(SetSelfIntroductionRequest, selfIntroduction)

class SetOptionKeyValueRequest : public RequestDataBase {
 public:
  SetOptionKeyValueRequest() { SetAPI("gha/wglopt/set"); }
  // Volumes and mutes are both kept as text and start empty; nothing here converts or checks them.
  std::string bgm_volume;
  std::string bgm_mute;
  std::string se_volume;
  std::string se_mute;
  std::string voice_volume;
  std::string voice_mute;
  std::string env_volume;
  std::string env_mute;
  std::string SerializeBody() const override;
};
ENGINE_JSON_RECORD(SetOptionKeyValueRequest, bgm_volume, bgm_mute, se_volume, se_mute, voice_volume, voice_mute, env_volume,
                   env_mute)

class GetOptionKeyValueRequest : public RequestDataBase {
 public:
  GetOptionKeyValueRequest() { SetAPI("gha/wglopt/get"); }
};

// Neither answer adds a field, so a reader gets what the base holder offers.
class GetOptionKeyValueResponse : public ResponseDataBase {};
class SetOptionKeyValueResponse : public ResponseDataBase {};

}  // namespace ServerData
