/*
 * Describes the maintenance notice and turns its mode text into a number through a fixed name
 * table.
 */
#pragma once

#include "engine/json/RecordFields.h"
#include "server/records/EnumString.h"

#include <cstdint>
#include <string>

namespace pav::api {

// The maintenance notice of a 503 answer.
struct ServiceMaintenanceInfo {
  // These numbers are repeated in EnumModeData, so a new mode needs an entry in both and a larger
  // table size.
  enum class EnumMode : std::int32_t { unknown = 0, MAINTENANCE = 1, BEFORE_DOWNLOAD = 2 };
  static constexpr EnumStringTable<3> EnumModeData{{{0, "unknown"}, {1, "MAINTENANCE"}, {2, "BEFORE_DOWNLOAD"}}};

  std::string mode;
  std::string message;
  std::string begin_of;
  std::string end_of;

  // Matching is exact: "maintenance" gives 0, the same as "unknown".
  std::int32_t ModeIs() const { return EnumStringIs(EnumModeData, mode); }
};
ENGINE_JSON_RECORD(ServiceMaintenanceInfo, mode, message, begin_of, end_of)

}  // namespace pav::api
