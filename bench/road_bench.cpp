// The road a player walks, headless against the embedded stand-in server: the wall time from the
// start to the real home scene and to the end of the whole road (the battle at full speed), each
// run on a fresh data directory.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "RoadRun.h"
#include "engine/testing/World.h"

namespace {

namespace fs = std::filesystem;

RoadResult Walk(const std::string& until) {
  const fs::path dir = fs::temp_directory_path() / "road-bench";
  std::error_code ec;
  fs::remove_all(dir, ec);
  engine::testing::World world;
  RoadOptions options;
  options.dataDir = dir;
  options.until = until;
  options.echo = false;
  RoadResult result = RoadRun::Run(options);
  fs::remove_all(dir, ec);
  return result;
}

void Report(benchmark::State& state, const RoadResult& r, double seconds) {
  state.SetIterationTime(seconds);
  state.counters["to_home_s"] = r.secondsToHome;
  state.counters["to_end_s"] = r.secondsToEnd;
  state.counters["frames"] = r.frames;
  state.counters["requests"] = static_cast<double>(r.requests);
  if (!r.finished) state.SkipWithError(("the road did not end: " + r.failure).c_str());
}

void BM_RoadToHome(benchmark::State& state) {
  for (auto _ : state) {
    const RoadResult r = Walk("home");
    Report(state, r, r.secondsToHome);
    if (!r.finished) break;
  }
}
BENCHMARK(BM_RoadToHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholeRoad(benchmark::State& state) {
  for (auto _ : state) {
    const RoadResult r = Walk("");
    Report(state, r, r.secondsToEnd);
    if (!r.finished) break;
  }
}
BENCHMARK(BM_WholeRoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
