/*
 * Keeps the frame clock, the fixed-step clock and the realtime clock in one state object.
 * BeginFrame advances the frame clock and returns how many fixed steps are due; the caller then
 * brackets each one with BeginFixedStep and EndFixedStep. Between those two calls, the general
 * time and delta getters answer with fixed-step values.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/CoreInternal.h"

namespace engine {
namespace {

// Fixed steps are due when the fixed clock is within this of the frame clock; float frame times
// summed in double otherwise drop a step now and then (3 x 1/30 vs 0.1).
constexpr double kStepSlack = 1e-6;

struct TimeState {
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  double virtualRealtime = 0;
  float deltaTime = 0;
  float unscaledDelta = 0;
  float fixedDelta = 1.f / 30.f;
  float maxDelta = 1.f / 3.f;
  float timeScale = 1.f;
  int frameCount = 0;
  bool inFixed = false;
  bool realClock = false;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

TimeState& T() { return detail::CoreStatic<TimeState>(); }

}  // namespace

float Time::deltaTime() {
  auto& t = T();
  return t.inFixed ? t.fixedDelta : t.deltaTime;
}
float Time::unscaledDeltaTime() {
  auto& t = T();
  return t.inFixed ? t.fixedDelta : t.unscaledDelta;
}
float Time::fixedDeltaTime() { return T().fixedDelta; }
// The floor keeps the step positive, which the counting loop in BeginFrame needs in order to end.
void Time::SetFixedDeltaTime(float s) { T().fixedDelta = std::max(s, 1e-4f); }
float Time::maximumDeltaTime() { return T().maxDelta; }
void Time::SetMaximumDeltaTime(float s) { T().maxDelta = std::max(s, T().fixedDelta); }
float Time::timeScale() { return T().timeScale; }
// Negative and NaN scales both fail the comparison and become 0, so scaled time can pause but not
// run backwards.
void Time::SetTimeScale(float s) { T().timeScale = s > 0.f ? s : 0.f; }
float Time::time() {
  auto& t = T();
  return static_cast<float>(t.inFixed ? t.fixedTime : t.time);
}
double Time::timeAsDouble() {
  auto& t = T();
  return t.inFixed ? t.fixedTime : t.time;
}
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
  auto& t = T();
  if (!t.realClock) return t.virtualRealtime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t.start).count();
}
int Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixed; }
double Time::frameTime() { return T().time; }

Time::FrameAdvance Time::BeginFrame(double unscaledSeconds) {
  auto& t = T();
  if (!(unscaledSeconds > 0)) unscaledSeconds = 0;  // also catches NaN
  ++t.frameCount;
  t.unscaledDelta = static_cast<float>(unscaledSeconds);
  t.unscaledTime += unscaledSeconds;
  t.virtualRealtime += unscaledSeconds;
  // The cap limits scaled time only; the unscaled clocks above take the full duration.
  const double capped = std::min<double>(unscaledSeconds, t.maxDelta);
  t.deltaTime = static_cast<float>(capped * t.timeScale);
  t.time += static_cast<double>(t.deltaTime);
  int steps = 0;
  // This only counts: fixedTime moves in BeginFixedStep, so steps the caller leaves out are
  // counted again next frame. With the defaults, a 1 second first frame is capped to 1/3 second
  // and yields 10 steps of 1/30.
  for (double f = t.fixedTime + t.fixedDelta; f <= t.time + kStepSlack; f += t.fixedDelta) ++steps;
  return {steps};
}

void Time::BeginFixedStep() {
  auto& t = T();
  t.fixedTime += t.fixedDelta;
  t.inFixed = true;
}
void Time::EndFixedStep() { T().inFixed = false; }

void Time::UseRealClock(bool real) {
  auto& t = T();
  // Backdating the start keeps realtime continuous: with 5 virtual seconds elapsed, the first real
  // reading is about 5, not 0.
  if (real && !t.realClock)
    t.start = std::chrono::steady_clock::now() - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                     std::chrono::duration<double>(t.virtualRealtime));
  // This must run before realClock changes, because the getter picks its source by that flag. It
  // also replaces what BeginFrame added to virtualRealtime meanwhile.
  if (!real && t.realClock) t.virtualRealtime = realtimeSinceStartupAsDouble();
  t.realClock = real;
}
bool Time::usesRealClock() { return T().realClock; }

namespace detail {
// The new state takes a new start point and returns to the virtual clock.
void ResetTime() { T() = TimeState{}; }
}  // namespace detail

}  // namespace engine
