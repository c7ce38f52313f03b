#pragma once

#include "engine/time/DateTime.h"
#include "foundation/clock/ServerBasedClientTime.h"

namespace states_test {

// Puts the game clock (Japan time) at `game` through the device clock.
inline void SetGameNow(engine::DateTime game) {
  engine::DateTime::SetClockSource([utc = game - ServerBasedClientTime::OffsetFromUtc] { return utc; });
}

}  // namespace states_test
