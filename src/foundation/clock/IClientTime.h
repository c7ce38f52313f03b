/*
 * Separates the questions asked of the game clock from how it keeps time: SetServerTime changes
 * what Now answers, and the day, range and span questions are measured against that Now.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

// The game clock: game time is the wall-clock time of UTC+9.
class IClientTime {
 public:
  // Virtual because ClientTime owns its clock through a unique_ptr to this interface and destroys
  // it that way.
  virtual ~IClientTime() = default;

  virtual int DateChangeTime() const = 0;
  virtual engine::DateTime Now() const = 0;
  virtual void SetServerTime(int64_t serverUnixTime) = 0;
  virtual bool IsAheadDateInGame(engine::DateTime time) const = 0;
  virtual bool IsInRange(std::optional<engine::DateTime> start, std::optional<engine::DateTime> end) const = 0;
  virtual std::optional<engine::DateTime> FromUnixTimeSeconds(int64_t seconds, bool allowNull) const = 0;
  virtual engine::TimeSpan CalcTimeSpanFromNow(std::optional<engine::DateTime> time) const = 0;
  virtual engine::TimeSpan CalcTimeSpanToNow(std::optional<engine::DateTime> time) const = 0;
  virtual std::optional<engine::DateTime> Parse(std::optional<std::string_view> timeStr) const = 0;
};
