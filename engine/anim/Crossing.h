#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/Debug.h"

namespace engine::detail {

// The bound a walk compares against: std::fmin's answer (a NaN loses to a number), up to the sign
// of a zero, which no comparison tells apart. Inline: the library call costs more than the walk.
inline double CrossingBound(double a, double b) { return a < b || std::isnan(b) ? a : b; }

// Walks the moments passed when a play position moves from prev to cur over a timeline of the
// given length: for each cycle, the keys (sorted times within 0..length) crossed in order, then
// the cycle's end when it is reached. Keys at the very start of a cycle count when the cycle was
// entered during the move, or when `fresh` (nothing played yet). `fire(index)` and `cycleEnd()`
// return false to stop the walk (the owner changed or died). Returns false when stopped.
template <class TimeOf, class Fire, class CycleEnd>
bool WalkCrossings(double prev, double cur, double length, bool loop, bool fresh, std::size_t keyCount, TimeOf timeOf,
                   Fire fire, CycleEnd cycleEnd);

// The parts of WalkCrossings, for a caller that tells the cases apart itself: a walk that does not
// loop (or has no length), for cur >= prev.
template <class TimeOf, class Fire, class CycleEnd>
bool WalkOnceCrossings(double prev, double cur, double length, bool fresh, std::size_t keyCount, TimeOf timeOf, Fire fire,
                       CycleEnd cycleEnd) {
  const double hi = length <= 0.0 ? 0.0 : CrossingBound(cur, length);
  if (prev <= length || fresh) {
    for (std::size_t i = 0; i < keyCount; ++i) {
      const double t = timeOf(i);
      if ((fresh ? t >= prev : t > prev) && t <= hi)
        if (!fire(i)) return false;
    }
  }
  const bool ended = length <= 0.0 ? (fresh || prev < 0.0) : (prev < length || (fresh && prev <= length)) && cur >= length;
  if (ended && !cycleEnd()) return false;
  return true;
}

// A looping walk, for cur >= prev and a length that is not <= 0, with the cycles of prev and cur
// (floor(prev / length), floor(cur / length)) given.
template <class TimeOf, class Fire, class CycleEnd>
bool WalkLoopCrossings(double prev, double cur, double length, bool fresh, double first, double last, std::size_t keyCount,
                       TimeOf timeOf, Fire fire, CycleEnd cycleEnd) {
  // A huge step over a tiny length would walk forever: keep the last cycles only.
  constexpr double kMaxCycles = 1000.0;
  if (last - first > kMaxCycles) {
    Debug::LogWarning("animation step spans too many loops; the earlier ones are skipped");
    first = last - kMaxCycles;
    prev = first * length;
    fresh = true;
  }
  // Counted, as k += 1.0 stops moving once k is past 2^53 (or infinite) and would never end.
  for (double n = 0.0; n <= kMaxCycles && first + n <= last; n += 1.0) {
    const double k = first + n;
    const double base = k * length;
    const double lo = prev - base;
    const bool inclusive = fresh || k > first;
    const double hi = CrossingBound(cur - base, length);
    for (std::size_t i = 0; i < keyCount; ++i) {
      const double t = timeOf(i);
      if ((inclusive ? t >= lo : t > lo) && t <= hi)
        if (!fire(i)) return false;
    }
    if (cur - base >= length && lo < length)
      if (!cycleEnd()) return false;
  }
  return true;
}

template <class TimeOf, class Fire, class CycleEnd>
bool WalkCrossings(double prev, double cur, double length, bool loop, bool fresh, std::size_t keyCount, TimeOf timeOf,
                   Fire fire, CycleEnd cycleEnd) {
  if (!(cur >= prev)) return true;
  if (!loop || length <= 0.0) return WalkOnceCrossings(prev, cur, length, fresh, keyCount, timeOf, fire, cycleEnd);
  return WalkLoopCrossings(prev, cur, length, fresh, std::floor(prev / length), std::floor(cur / length), keyCount, timeOf,
                           fire, cycleEnd);
}

}  // namespace engine::detail
