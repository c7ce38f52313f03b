#pragma once

#include <string>
#include <string_view>

namespace pav::api {

// The escaping of RSA-envelope bodies, byte by byte: a space becomes spaceForm; a byte below
// 0x20 or above 0x7E, or one of @ & ; : < > = ? " ' / \ ! # % + $ , { } | ^ [ ] `, becomes "%"
// and two lower-case hex digits; every other byte stays.
std::string UrlEscape(std::string_view bytes, std::string_view spaceForm);

}  // namespace pav::api
