#include "engine/random/XorShift128.h"

#include <algorithm>

namespace engine {

std::array<int64_t, 4> XorShift128::State::ToInts() const {
  return {static_cast<int64_t>(x), static_cast<int64_t>(y), static_cast<int64_t>(z), static_cast<int64_t>(w)};
}

std::optional<XorShift128::State> XorShift128::State::FromInts(std::span<const int64_t> values) {
  if (values.size() != 4) return std::nullopt;
  for (int64_t v : values) {
    if (v < 0 || v > static_cast<int64_t>(UINT32_MAX)) return std::nullopt;
  }
  State s{static_cast<uint32_t>(values[0]), static_cast<uint32_t>(values[1]), static_cast<uint32_t>(values[2]),
          static_cast<uint32_t>(values[3])};
  if (s == State{}) return std::nullopt;
  return s;
}

XorShift128::XorShift128() { InitState(0); }

XorShift128::XorShift128(int32_t seed) { InitState(seed); }

XorShift128::XorShift128(const State& state) : m_state(state) {}

void XorShift128::InitState(int32_t seed) {
  m_state.x = static_cast<uint32_t>(seed);
  m_state.y = m_state.x * kSeedMultiplier + 1u;
  m_state.z = m_state.y * kSeedMultiplier + 1u;
  m_state.w = m_state.z * kSeedMultiplier + 1u;
}

uint32_t XorShift128::NextUInt() {
  const uint32_t t = m_state.x ^ (m_state.x << 11);
  m_state.x = m_state.y;
  m_state.y = m_state.z;
  m_state.z = m_state.w;
  m_state.w = m_state.w ^ (m_state.w >> 19) ^ t ^ (t >> 8);
  return m_state.w;
}

int XorShift128::Range(int min, int max) {
  const uint64_t r = NextUInt();
  if (min == max) return min;
  if (min < max) {
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
  }
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
  return static_cast<int>(static_cast<int64_t>(min) - static_cast<int64_t>(r % span));
}

float XorShift128::Range(float min, float max) {
  const float t = Value();
  // A blend rather than min + (max - min) * t: exact at both ends and no overflow of max - min
  // for wide ranges. Rounding may still land one step outside the ends; keep it inside.
  const float r = (1.0f - t) * min + t * max;
  const float lo = std::min(min, max);
  const float hi = std::max(min, max);
  if (r < lo) return lo;
  if (r > hi) return hi;
  return r;
}

float XorShift128::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

int32_t XorShift128::SeedFromTicks(int64_t ticks) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ticks)));
}

}  // namespace engine
