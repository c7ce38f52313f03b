#pragma once

#include <functional>
#include <memory>

namespace engine {

// A wait object polled once per frame after Update; the wait ends when keepWaiting is false.
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool keepWaiting() = 0;
};

namespace detail {

struct RoutineState;

// What a suspended routine or task waits for.
struct WaitSpec {
  enum class Kind { NextFrame, ScaledTime, RealTime, Until, While, Custom, Routine, Nested, FixedStep, EndOfFrame };
  Kind kind = Kind::NextFrame;
  double target = 0;  // time the wait ends (ScaledTime, RealTime)
  int frame = 0;      // frame of the yield (NextFrame)
  std::function<bool()> pred;
  std::shared_ptr<CustomYieldInstruction> custom;
  std::weak_ptr<RoutineState> routine;

  static WaitSpec NextFrame();
  static WaitSpec Seconds(double seconds, bool realtime);
  // Polled after Update; true once the wait is over. Conditions that throw end the wait and
  // log the error.
  bool Satisfied() const;
  bool PolledAfterUpdate() const { return kind != Kind::FixedStep && kind != Kind::EndOfFrame; }
};

}  // namespace detail
}  // namespace engine
