/*
 * Turns the two requests that have a body into JSON text, with the conversions defined below for
 * the records declared in the header.
 */
#include "server/records/client/OptionRecords.h"
#include "engine/json/RecordDefine.h"

namespace ServerData {

std::string SetSelfIntroductionRequest::SerializeBody() const { return engine::json::ToText(*this); }
std::string SetOptionKeyValueRequest::SerializeBody() const { return engine::json::ToText(*this); }

}  // namespace ServerData

namespace ServerData {

ENGINE_JSON_DEFINE(SetSelfIntroductionRequest)
ENGINE_JSON_DEFINE(SetOptionKeyValueRequest)

}  // namespace ServerData
