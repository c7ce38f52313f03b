#pragma once

// A request's status table by name only: the answer record type of each HTTP status and its
// decoder. The decoders are made by ResponseTypeOf (ResponseType.h), where a request is built.

#include "server/records/IResponsePva.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace pav::api {

struct DecodedResponse {
  std::shared_ptr<IResponsePva> record;  // null on failure
  std::string error;                     // why it failed; never holds the body
};

// An answer record type as the status table names it: its identity and how to read it from JSON.
struct ResponseType {
  std::type_index type = typeid(void);
  std::function<DecodedResponse(std::string_view json)> decode;
};

using ResponseTypeTable = std::map<std::int32_t, ResponseType>;

}  // namespace pav::api
