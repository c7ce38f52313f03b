#pragma once

// The frame loop's Update passes, for components that let the loop pass over them while idle and
// catch up on what the skipped calls would have done.

#include <cstdint>
#include <vector>

namespace engine {
class Component;
}

namespace engine::detail {

// The frame times of the Update passes from `first` on, up to the next run's first.
struct UpdatePassTimes {
  std::uint64_t first = 0;
  float deltaTime = 0.f;
  float unscaledDeltaTime = 0.f;
};

// How many Update passes have reached c's place in the Update list (the pass under way counts from
// the call of c on, or from where c would be called). Passes are counted from 1 and never start
// again.
std::uint64_t UpdatePassesBy(const Component* c);

// How many Update passes have begun (the pass under way included).
std::uint64_t UpdatePassesBegun();

// The frame times of every pass since the last time the list was full, in runs of equal times.
const std::vector<UpdatePassTimes>& UpdatePassTimeRuns();

// Called before the runs are dropped (when there are many): whoever still needs passes before the
// next one must catch up now. Added once per function.
void OnUpdatePassTimesFull(void (*catchUp)());

// visit(deltaTime, unscaledDeltaTime) for each pass after `after` up to `upTo`, in order.
template <class F>
void ForEachUpdatePassTime(std::uint64_t after, std::uint64_t upTo, F&& visit) {
  const std::vector<UpdatePassTimes>& runs = UpdatePassTimeRuns();
  std::uint64_t pass = after + 1;
  for (std::size_t r = 0; r < runs.size() && pass <= upTo; ++r) {
    const std::uint64_t end = r + 1 < runs.size() ? runs[r + 1].first : upTo + 1;
    for (; pass < end && pass <= upTo; ++pass) {
      if (pass >= runs[r].first) visit(runs[r].deltaTime, runs[r].unscaledDeltaTime);
    }
  }
}

}  // namespace engine::detail
