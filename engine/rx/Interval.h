#pragma once

#include <cstdint>

#include "engine/rx/Observable.h"

namespace engine::rx {

// A stream of 0, 1, 2, ... one value each `seconds`, counted from the subscription, driven by the
// player loop (Update phase). On real time (realtime = true) it runs while the time scale is 0;
// on scaled time it freezes with it. It fires at most once per frame: a frame longer than the
// period gives one value and the next is due a full period later. It never completes; it ends
// when its subscription is disposed (for instance with AddTo an owner). A period of 0 or less
// fires every frame.
Observable<std::int64_t> Interval(double seconds, bool realtime);

}  // namespace engine::rx
