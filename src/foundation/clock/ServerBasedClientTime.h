#pragma once

#include "foundation/clock/IClientTime.h"

// Game time from the server's last answer carried forward by the real-time counter; the
// device's UTC clock plus 9 hours before the first answer.
class ServerBasedClientTime : public IClientTime {
 public:
  // The server's marker for an open end: the Unix time of 9999-12-31 23:59:59 UTC.
  static constexpr int64_t MagicNumberOfInf = 253402300799;
  static constexpr int kDateChangeTime = 5;
  static constexpr engine::TimeSpan OffsetFromUtc{9 * engine::TimeSpan::TicksPerHour};

  int DateChangeTime() const override { return kDateChangeTime; }
  engine::DateTime Now() const override;
  // 0 or less, or the open-end marker, clears the server time. A time the calendar cannot hold
  // is logged and clears it too, so a malformed answer never stops the clock.
  void SetServerTime(int64_t serverUnixTime) override;
  // The game day of Now (the calendar date of Now − 5 h) is after the game day of `time`.
  bool IsAheadDateInGame(engine::DateTime time) const override;
  // [start, end); an absent bound is open.
  bool IsInRange(std::optional<engine::DateTime> start, std::optional<engine::DateTime> end) const override;
  // With allowNull, 0 or less and the open-end marker give none. Otherwise UTC plus 9 hours;
  // throws std::out_of_range when that lies outside the calendar.
  std::optional<engine::DateTime> FromUnixTimeSeconds(int64_t seconds, bool allowNull) const override;
  engine::TimeSpan CalcTimeSpanFromNow(std::optional<engine::DateTime> time) const override;
  engine::TimeSpan CalcTimeSpanToNow(std::optional<engine::DateTime> time) const override;
  // None for an absent or empty text. Dates with "/" or "-", an optional time of day; a text
  // naming a zone ("Z", "+01:00") is converted to game time. Throws std::invalid_argument for
  // a text that is no date.
  std::optional<engine::DateTime> Parse(std::optional<std::string_view> timeStr) const override;

 private:
  std::optional<engine::DateTime> _serverTime;
  float _syncAt = 0.f;
};
