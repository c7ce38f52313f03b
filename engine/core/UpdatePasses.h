#pragma once

// The frame loop's Update passes, for components that let the loop pass over them while idle and
// catch up on what the skipped calls would have done.

#include <algorithm>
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

// visit(deltaTime, unscaledDeltaTime, count) for each run of passes with equal times after `after`
// up to `upTo`, in order.
template <class F>
void ForEachUpdatePassRun(std::uint64_t after, std::uint64_t upTo, F&& visit) {
  const std::vector<UpdatePassTimes>& runs = UpdatePassTimeRuns();
  for (std::size_t r = 0; r < runs.size() && runs[r].first <= upTo; ++r) {
    const std::uint64_t begin = std::max(runs[r].first, after + 1);
    const std::uint64_t end = r + 1 < runs.size() ? std::min(runs[r + 1].first - 1, upTo) : upTo;
    if (begin <= end) visit(runs[r].deltaTime, runs[r].unscaledDeltaTime, end - begin + 1);
  }
}

}  // namespace engine::detail
