#include "engine/rx/Interval.h"

#include <cmath>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"

namespace engine::rx {

namespace {

struct Timer {
  double period = 0;
  double due = 0;
  bool realtime = false;
  bool active = true;
  std::int64_t count = 0;
  Observer<std::int64_t> observer;
};

struct TimerState {
  std::vector<std::shared_ptr<Timer>> timers;
  bool systemAdded = false;
  bool resetRegistered = false;
};

TimerState& State() { return ThreadStatic<TimerState>(); }

double Now(bool realtime) { return realtime ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble(); }

void Tick() {
  auto& timers = State().timers;
  const std::size_t n = timers.size();  // timers made during this pass start next frame
  for (std::size_t i = 0; i < n && i < timers.size(); ++i) {
    std::shared_ptr<Timer> t = timers[i];
    if (!t->active) continue;
    const double now = Now(t->realtime);
    if (now < t->due) continue;
    const std::int64_t value = t->count++;
    t->due += t->period;
    if (t->due <= now) t->due = now + t->period;
    try {
      t->observer.OnNext(value);
    } catch (const std::exception& e) {
      // As with component hooks: logged, and the timer goes on.
      Debug::LogException(e);
    } catch (...) {
      Debug::LogError("Interval: a subscriber threw a non-standard exception");
    }
  }
  std::erase_if(State().timers, [](const std::shared_ptr<Timer>& t) { return !t->active; });
}

void EnsureRunning() {
  TimerState& s = State();
  if (!s.resetRegistered) {
    s.resetRegistered = true;
    RegisterStaticReset([] {
      TimerState& st = State();
      for (auto& t : st.timers) t->active = false;
      st.timers.clear();
      st.systemAdded = false;  // the loop's registrations are cleared by the same reset
    });
  }
  if (!s.systemAdded) {
    s.systemAdded = true;
    PlayerLoop::AddSystem(LoopPhase::Update, "rx.Interval", Tick);
  }
}

}  // namespace

Observable<std::int64_t> Interval(double seconds, bool realtime) {
  const double period = (std::isnan(seconds) || seconds < 0) ? 0.0 : seconds;
  return Observable<std::int64_t>([period, realtime](Observer<std::int64_t> o) -> Disposable {
    EnsureRunning();
    auto t = std::make_shared<Timer>();
    t->period = period;
    t->realtime = realtime;
    t->due = Now(realtime) + period;
    t->observer = std::move(o);
    State().timers.push_back(t);
    std::weak_ptr<Timer> weak = t;
    return Disposable([weak] {
      if (auto timer = weak.lock()) timer->active = false;
    });
  });
}

}  // namespace engine::rx
