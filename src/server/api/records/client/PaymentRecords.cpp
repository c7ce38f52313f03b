/*
 * Writes the payment request's body as JSON text from its record.
 */
#include "server/api/records/client/PaymentRecords.h"

namespace ServerData {

std::string PaymentRequest::SerializeBody() const { return engine::json::ToText(*this); }

}  // namespace ServerData
