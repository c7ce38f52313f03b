#pragma once

// The three player modules of the client: stamina, experience and the ranch.

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "server/records/SyncData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData {

// lasted_recover_at is none when the server sent no time (0 or less, or the no-date value): a
// fresh account has never recovered, and that must not stop its login.
struct StaminaModule {
  StaminaModule() = default;
  explicit StaminaModule(const pav::api::StaminaModuleProp& prop);
  std::string section;
  std::int32_t stamina = 0;
  std::int32_t capacity = 0;
  std::int32_t max_capacity = 0;
  std::int32_t recover_val = 0;
  std::int32_t recover_interval_sec = 0;
  std::optional<engine::DateTime> lasted_recover_at;
};

struct ExpModule {
  ExpModule() = default;
  explicit ExpModule(const pav::api::ExperienceModuleProp& prop);
  std::string section;
  std::int64_t exp = 0;
  std::int32_t level = 0;
  std::int32_t level_cap = 0;
  ExpModule Clone() const { return *this; }
};

// The ranch. start_time is none when the server sent no start (0 or less, or the no-date value).
struct FarmingModule {
  FarmingModule() = default;
  explicit FarmingModule(const pav::api::FarmingModuleProp& prop);
  std::string section;
  std::int32_t tier = 0;
  std::int32_t interval_min = 0;
  std::int32_t term_min = 0;
  std::int64_t start_at = 0;
  std::optional<engine::DateTime> start_time;
  engine::TimeSpan RanchMaxTimeSpan;

  // At least RanchMaxTimeSpan has passed since start_time; false without a start time.
  bool IsOverTerm() const;
};

}  // namespace ServerData
