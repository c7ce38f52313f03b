#pragma once

// The JSON value types by name only, for headers that take or hold them by reference or pointer;
// the files that build, read or write values include Json.h.

#include <nlohmann/json_fwd.hpp>

namespace engine::json {

using Json = nlohmann::json;
// Keeps insertion order: use it wherever the order of written keys matters.
using OrderedJson = nlohmann::ordered_json;

}  // namespace engine::json
