#pragma once

// Some string fields carry the whole JSON text of another record (deck snapshots, lent units).

#include "engine/core/Debug.h"
#include "engine/json/Record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pav::api {

// The record held by `text`; none for an empty text (an empty slot). A text that is not a JSON
// object of that record is logged with `what` and read as none, so one damaged entry never stops
// the rest of a list from being read. The text itself is not logged.
template <class T>
std::optional<T> ReadEmbeddedRecord(const std::string& text, std::string_view what) {
  if (text.empty()) return std::nullopt;
  auto parsed = engine::json::Parse(text);
  if (!parsed.ok() || !parsed.value->is_object()) {
    engine::Debug::LogError(std::string(what) + ": the embedded record is not a JSON object; entry skipped");
    return std::nullopt;
  }
  T record{};
  std::vector<std::string> errors;
  engine::json::Read(*parsed.value, record, &errors);
  if (!errors.empty()) {
    engine::Debug::LogError(std::string(what) + ": the embedded record does not fit (" + errors.front() +
                            "); entry skipped");
    return std::nullopt;
  }
  return record;
}

template <class T>
std::optional<T> ReadEmbeddedRecord(const std::optional<std::string>& text, std::string_view what) {
  return text ? ReadEmbeddedRecord<T>(*text, what) : std::nullopt;
}

}  // namespace pav::api
