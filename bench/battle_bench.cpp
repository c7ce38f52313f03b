// The reference battle, headless: ticks per second at 50/150/300/600 live enemies, the time of
// each tick step, allocations per tick in the steady state, peak memory, and record -> export ->
// import -> replay of the same battle.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <thread>

#include "HeadlessBattle.h"
#include "SeedRunner.h"
#include "battle/units/enemies/EnemyManager.h"

namespace {

// The calling thread's allocations: the battles it plays run on it. Per thread, so that the seeds'
// threads do not all write one counter.
thread_local uint64_t t_allocations = 0;

using Clock = std::chrono::steady_clock;

uint64_t Allocations() { return t_allocations; }

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The steady state starts once the first waves are on the field.
constexpr int kSteadyFrom = 1200;

void BM_ReferenceBattle(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  double seconds = 0;
  int ticks = 0;
  uint64_t steadyAllocations = 0;
  int steadyTicks = 0;
  int64_t liveSum = 0;
  HeadlessBattle::StepTimes steps(&Allocations);
  std::map<std::string, uint64_t> stepAllocationsAt;
  std::map<std::string, uint64_t> steadyStepAllocations;
  for (auto _ : state) {
    HeadlessBattle::Setup setup = HeadlessBattle::Reference(enemies);
    Clock::time_point first{};
    Clock::time_point last{};
    uint64_t allocationsAt = 0;
    setup.onTick = [&](int tick) {
      const auto now = Clock::now();
      if (tick <= 0 || first == Clock::time_point{}) first = now;
      last = now;
      if (tick == kSteadyFrom) {
        stepAllocationsAt = steps.Allocations();  // before the count is read: its own copy is not counted
        allocationsAt = Allocations();
      }
      if (tick > kSteadyFrom) liveSum += static_cast<int64_t>(EnemyManager::Instance()->GetBattleObjects().size());
    };
    setup.stepTimes = &steps;
    HeadlessBattle battle(setup);
    const HeadlessBattle::Result result = battle.Play();
    if (!result.loaded) {
      state.SkipWithError(result.error.c_str());
      return;
    }
    const uint64_t allocationsEnd = Allocations();
    const double run = std::chrono::duration<double>(last - first).count();
    state.SetIterationTime(run);
    seconds += run;
    ticks += result.ticks;
    if (result.ticks > kSteadyFrom) {
      steadyAllocations += allocationsEnd - allocationsAt;
      steadyTicks += result.ticks - kSteadyFrom;
      for (const auto& [name, n] : steps.Allocations()) {
        const auto at = stepAllocationsAt.find(name);
        steadyStepAllocations[name] += n - (at != stepAllocationsAt.end() ? at->second : 0);
      }
    }
  }
  if (ticks == 0) return;
  state.counters["ticks_per_second"] = ticks / seconds;
  state.counters["us_per_tick"] = seconds * 1e6 / ticks;
  state.counters["allocs_per_tick"] = steadyTicks > 0 ? static_cast<double>(steadyAllocations) / steadyTicks : 0;
  state.counters["live_enemies"] = steadyTicks > 0 ? static_cast<double>(liveSum) / steadyTicks : 0;
  state.counters["peak_mb"] = PeakMegabytes();
  // Times per tick over the whole run, start-up waves included; allocations per tick of the steady
  // state, as the total.
  for (const auto& [name, ns] : steps.Totals()) state.counters["us_" + name] = ns / 1e3 / ticks;
  for (const auto& [name, n] : steadyStepAllocations)
    state.counters["allocs_" + name] = static_cast<double>(n) / steadyTicks;
}
BENCHMARK(BM_ReferenceBattle)
    ->Arg(50)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A recorded battle exported, imported and replayed: every run timed, every tick compared. The
// runs go record, replay, replay, record, so that neither kind gains from its place in the
// process (the first battle meets a fresh heap); each counter is over both runs of its kind.
void BM_RecordReplay(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  double recordSeconds = 0;
  double replaySeconds = 0;
  int recordTicks = 0;
  int replayTicks = 0;
  for (auto _ : state) {
    HeadlessBattle::Setup setup = HeadlessBattle::Reference(enemies);
    setup.commandSeed = 7;
    Clock::time_point begin{};
    Clock::time_point end{};
    setup.onTick = [&](int) {
      if (begin == Clock::time_point{}) begin = Clock::now();
      end = Clock::now();
    };
    HeadlessBattle::Result recorded;
    for (const bool replay : {false, true, true, false}) {
      begin = end = {};
      HeadlessBattle::Result run;
      {
        HeadlessBattle battle(setup);
        run = replay ? battle.Replay(recorded.record) : battle.Play();
      }
      const double seconds = std::chrono::duration<double>(end - begin).count();
      if (!run.loaded || (recorded.loaded && HeadlessBattle::FirstDifference(recorded.hashes, run.hashes))) {
        state.SkipWithError("a run differs from the first record");
        return;
      }
      (replay ? replaySeconds : recordSeconds) += seconds;
      (replay ? replayTicks : recordTicks) += run.ticks;
      if (!recorded.loaded) recorded = std::move(run);
    }
    state.SetIterationTime(recordSeconds + replaySeconds);
  }
  if (recordTicks == 0 || replayTicks == 0) return;
  state.counters["record_ticks_per_second"] = recordTicks / recordSeconds;
  state.counters["replay_ticks_per_second"] = replayTicks / replaySeconds;
  state.counters["replay_to_record"] = (replayTicks / replaySeconds) / (recordTicks / recordSeconds);
}
BENCHMARK(BM_RecordReplay)->Arg(150)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Many battle seeds of the full reference battle with random legal commands, each replayed and
// compared tick by tick, in parallel jobs (threads, each battle in a world of its own; 0 = one a
// core).
void BM_ReplaySeeds(benchmark::State& state) {
  SeedRunner::Options options;
  options.count = static_cast<int>(state.range(0));
  options.jobs = state.range(1) > 0 ? static_cast<int>(state.range(1))
                                    : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  SeedRunner::Summary summary;
  for (auto _ : state) summary = SeedRunner::Run(options);
  state.counters["seeds"] = summary.run;
  state.counters["differing"] = summary.failed + summary.lost;
  if (summary.run > 0) state.counters["seconds_per_seed"] = summary.seconds * options.jobs / summary.run;
  if (!summary.Ok()) state.SkipWithError("a replay differs from its record");
}
BENCHMARK(BM_ReplaySeeds)->Args({1000, 0})->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

// Every allocation of the benchmark binary is counted. All kept out of line: inlined, the
// optimiser pairs malloc and free with the calls to new and delete and reports mismatches that are
// none.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++t_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
  ++t_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Over-aligned types (cache-line aligned battle state) come through the aligned forms.
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align) {
  ++t_allocations;
  const auto alignment = static_cast<std::size_t>(align);
  // aligned_alloc takes a size that is a multiple of the alignment.
  const std::size_t rounded = ((size == 0 ? 1 : size) + alignment - 1) / alignment * alignment;
  if (void* p = std::aligned_alloc(alignment, rounded)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
