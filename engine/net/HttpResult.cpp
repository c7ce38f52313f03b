#include "engine/net/HttpResult.h"

namespace engine::net {

const char* HttpResultKindName(HttpResultKind kind) {
  switch (kind) {
    case HttpResultKind::Success: return "Success";
    case HttpResultKind::ConnectionError: return "ConnectionError";
    case HttpResultKind::ProtocolError: return "ProtocolError";
    case HttpResultKind::Timeout: return "Timeout";
    case HttpResultKind::Cancelled: return "Cancelled";
    case HttpResultKind::Refused: return "Refused";
    case HttpResultKind::ProcessingError: return "ProcessingError";
  }
  return "Unknown";
}

}  // namespace engine::net
