#pragma once

#include "engine/json/JsonFwd.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pav::api {

// Size limits on what the game server and the platform send, checked before an answer is parsed
// or a value of it is kept, sent back or logged. An answer over a limit is refused whole, never
// cut, so nothing half-read is ever used.
class AnswerLimits {
 public:
  // Whole answer bodies. The largest answers are account lists of at most 100 entries a page,
  // a few hundred KB; this leaves an order of magnitude for growth and keeps one parse short.
  static constexpr std::int64_t kMaxAnswerBytes = 8LL * 1024 * 1024;
  // Tokens that are kept and sent back (the access token goes out as a header on every call,
  // continuation tokens in the next page's request). Real ones are well under 1 KB; servers and
  // proxies commonly refuse header lines over 4-8 KB, so a longer token could never work anyway.
  static constexpr std::size_t kMaxTokenBytes = 4096;
  // Passwords handed out by a login (the AES password of the API, a client credential).
  static constexpr std::size_t kMaxPasswordBytes = 1024;
  // One value in a logged text; the rest is told as a length.
  static constexpr std::size_t kMaxLoggedValueBytes = 256;
  // One logged text as a whole (error messages, addresses).
  static constexpr std::size_t kMaxLoggedTextBytes = 4096;

  // The limit for a kept or echoed field of an answer ("access_token", "token",
  // "sequence_token", "kdfp", "psw"); 0 for any other key.
  static std::size_t FieldLimit(std::string_view key);
  // Empty when every kept or echoed field of the tree, at any depth, is within its limit;
  // otherwise which field is too long and by how much (never the value).
  static std::string CheckFields(const engine::json::Json& tree);
  // Empty when the value fits; otherwise the reason, naming the field but not the value.
  static std::string CheckField(std::string_view key, std::string_view value);
  // The text cut to at most maxBytes on a UTF-8 boundary, with its full length told after the cut.
  static std::string ForLog(std::string_view text, std::size_t maxBytes = kMaxLoggedTextBytes);
};

}  // namespace pav::api
