/*
 * Keeps running gacha counters per enclosure: both add methods create an enclosure's entry on
 * first use and sum into it with clamping, while Find only looks.
 */
#include "server/access/states/GachaState.h"

#include <limits>

namespace {

// Adds in 64 bits so the sum itself cannot overflow, then clamps: 2147483647 + 1 stays 2147483647
// instead of wrapping negative.
std::int32_t AddSaturated(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace

void GachaState::AddDrawCount(const std::string& enclosureId, std::int32_t count,
                              std::optional<engine::DateTime> lastDrawTime) {
  GachaEnclosureState& state = m_enclosures[enclosureId];
  // The time is overwritten, not compared, so a call without a time clears the one kept before.
  state.lastDrawTime = lastDrawTime;
  state.drawCount = AddSaturated(state.drawCount, count);
}

void GachaState::AddStepupLoopCount(const std::string& enclosureId, std::int32_t count) {
  GachaEnclosureState& state = m_enclosures[enclosureId];
  state.stepupLoopCount = AddSaturated(state.stepupLoopCount, count);
}

// Returns null for an unknown id without creating an entry; the pointer stays valid across later
// adds, since map nodes do not move.
const GachaEnclosureState* GachaState::Find(const std::string& enclosureId) const {
  const auto it = m_enclosures.find(enclosureId);
  return it == m_enclosures.end() ? nullptr : &it->second;
}
