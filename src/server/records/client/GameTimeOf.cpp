/*
 * Keeps a bad server time from throwing through the code that builds a record: the
 * std::out_of_range from the conversion is logged and turned into no time. Other exceptions still
 * reach the caller.
 */
#include "server/records/client/GameTimeOf.h"

#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"

#include <stdexcept>
#include <string>

namespace ServerData {

std::optional<engine::DateTime> GameTimeOf(std::int64_t unixSeconds, std::string_view what) {
  try {
    return ClientTime::FromUnixTimeSeconds(unixSeconds, true);
  } catch (const std::out_of_range&) {
    engine::Debug::LogError(std::string(what) + ": Unix time " + std::to_string(unixSeconds) +
                            " lies outside the calendar; read as no time");
    return std::nullopt;
  }
}

}  // namespace ServerData
