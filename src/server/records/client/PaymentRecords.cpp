/*
 * Writes a PaymentRequest as JSON text and defines the conversion that its header declares.
 */
#include "server/records/client/PaymentRecords.h"
#include "engine/json/RecordDefine.h"

namespace ServerData {

std::string PaymentRequest::SerializeBody() const { return engine::json::ToText(*this); }

}  // namespace ServerData

namespace ServerData {

ENGINE_JSON_DEFINE(PaymentRequest)

}  // namespace ServerData
