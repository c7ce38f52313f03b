/*
 * Writes the bodies of the two option requests as JSON text made from their own records.
 */
#include "server/api/records/client/OptionRecords.h"

namespace ServerData {

std::string SetSelfIntroductionRequest::SerializeBody() const { return engine::json::ToText(*this); }
std::string SetOptionKeyValueRequest::SerializeBody() const { return engine::json::ToText(*this); }

}  // namespace ServerData
