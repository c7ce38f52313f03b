#pragma once

#include "engine/json/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

struct ParseOptions {
  // Formats that forbid repeated keys fail on the second occurrence; otherwise the last one wins.
  bool rejectDuplicateKeys = false;
  // Text from outside must not build trees deep enough to exhaust the stack of later recursive walks.
  int maxDepth = 256;
};

template <class J>
struct ParseResult {
  std::optional<J> value;  // none on failure
  std::string error;       // empty on success
  bool ok() const { return value.has_value(); }
};

// Never throws: a malformed text, a repeated key (when rejected) or too deep a nesting is an error text.
ParseResult<Json> Parse(std::string_view text, const ParseOptions& options = {});
ParseResult<OrderedJson> ParseOrdered(std::string_view text, const ParseOptions& options = {});

// Writes without throwing: invalid UTF-8 in strings is replaced rather than raised.
std::string Dump(const Json& value, int indent = -1);
std::string Dump(const OrderedJson& value, int indent = -1);

}  // namespace engine::json
