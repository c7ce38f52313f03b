#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ServerData {

// The game time of a server time in Unix seconds; none for 0 or less and the no-date value, and
// none (logged with `what`) for a value outside the calendar.
std::optional<engine::DateTime> GameTimeOf(std::int64_t unixSeconds, std::string_view what);

}  // namespace ServerData
