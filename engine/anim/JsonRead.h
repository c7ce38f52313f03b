/*
 * Copies single typed fields out of a JSON object into variables that the caller has preset with
 * defaults. Each reader returns true when the value was read or the field is absent or null, and
 * false once Fail has been given the reason. Callers can therefore chain reads and stop at the
 * first false; the value readers leave the output untouched in that case.
 */
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

// Small readers for the media assets' JSON: a missing field keeps its default, a field of the wrong
// type is an error text, nothing throws.
namespace engine::media_json {

using json::Json;

// Appends "path: message" to error (keeps the first error only).
inline void Fail(std::string* error, std::string_view path, std::string_view message) {
  // Text already in error wins, so pass an empty string to get the reason for the current read. A
  // null error is allowed and drops the message.
  if (error && error->empty()) *error = std::string(path) + ": " + std::string(message);
}

inline bool Float(const Json& o, const char* key, float& out, std::string* error, std::string_view path) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_number()) {
    Fail(error, path, std::string("'") + key + "' must be a number");
    return false;
  }
  const double v = it->get<double>();
  // The limit lies just below the largest float, about 3.4e38, so the cast further down cannot
  // overflow: 1e39 is refused.
  if (!std::isfinite(v) || std::fabs(v) > 3.0e38) {
    Fail(error, path, std::string("'") + key + "' is out of range");
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

inline bool Double(const Json& o, const char* key, double& out, std::string* error, std::string_view path) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  // The type test comes first, as get must only run on a number.
  if (!it->is_number() || !std::isfinite(it->get<double>())) {
    Fail(error, path, std::string("'") + key + "' must be a finite number");
    return false;
  }
  out = it->get<double>();
  return true;
}

inline bool Int(const Json& o, const char* key, int& out, std::string* error, std::string_view path) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  // A number written as 2.0 is stored as floating point and refused, even though its value is
  // whole.
  if (!it->is_number_integer()) {
    Fail(error, path, std::string("'") + key + "' must be an integer");
    return false;
  }
  // Unsigned values are tested in their own type first. Read as int64, 18446744073709551615 would
  // turn into -1 and pass the range check below.
  if (it->is_number_unsigned()) {
    const auto u = it->get<std::uint64_t>();
    if (u > 2147483647ull) {
      Fail(error, path, std::string("'") + key + "' is out of range");
      return false;
    }
    out = static_cast<int>(u);
    return true;
  }
  const auto v = it->get<std::int64_t>();
  if (v < -2147483648ll || v > 2147483647ll) {
    Fail(error, path, std::string("'") + key + "' is out of range");
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

inline bool Bool(const Json& o, const char* key, bool& out, std::string* error, std::string_view path) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  // No conversion from numbers: 0 and 1 are errors.
  if (!it->is_boolean()) {
    Fail(error, path, std::string("'") + key + "' must be true or false");
    return false;
  }
  out = it->get<bool>();
  return true;
}

inline bool String(const Json& o, const char* key, std::string& out, std::string* error, std::string_view path) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_string()) {
    Fail(error, path, std::string("'") + key + "' must be a text");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// The array under key (null when missing); false with an error when it is something else.
inline bool Array(const Json& o, const char* key, const Json*& out, std::string* error, std::string_view path) {
  // Cleared first, so null afterwards means missing or refused, and the return value tells which.
  // An empty array gives a non-null pointer.
  out = nullptr;
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_array()) {
    Fail(error, path, std::string("'") + key + "' must be an array");
    return false;
  }
  // Points into o and owns nothing, so it is valid only while o lives unchanged.
  out = &*it;
  return true;
}

}  // namespace engine::media_json
