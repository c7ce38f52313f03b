#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::text {

// Percent-encodes every byte outside the RFC 3986 unreserved set (A-Z a-z 0-9 - _ . ~) as "%XX"
// with upper-case hex digits. Works on bytes, so UTF-8 text is encoded byte by byte.
std::string PercentEncode(std::string_view bytes);

struct PercentDecoded {
  // The decoded bytes. An invalid escape is copied through unchanged, so nothing is lost.
  std::string bytes;
  // Set when the input held an invalid escape ("%", "%4", "%G1"): says what and where (the first).
  std::optional<std::string> error;

  bool Ok() const { return !error.has_value(); }
};

// Decodes "%XX" escapes (either case). With plusIsSpace, "+" decodes to a space, as in form data.
PercentDecoded PercentDecode(std::string_view text, bool plusIsSpace = false);

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded: "k=v&k2=v2" in the given order; names and values keep the
// unreserved set, a space becomes "+", every other byte "%XX".
std::string FormUrlEncode(const FormFields& fields);

}  // namespace engine::text
