/*
 * Plays a range of seeds on several threads and turns each result into one line of text. The
 * workers draw indexes from a shared atomic counter, play without a lock, then take a mutex to
 * count the result and hand over its line. Run joins them all before it returns the summary.
 */
#include "SeedRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Error texts are cut to 300 characters before formatting, which leaves room for the words around
// them; snprintf cuts off whatever would still not fit.
constexpr std::size_t kMaxLine = 500;

}  // namespace

std::string SeedRunner::Line(const HeadlessBattle::SeedCheck& c) {
  char line[kMaxLine];
  // The order matters: an error hides the other results, and a differing tick is named before
  // differing outcomes are considered.
  if (!c.error.empty()) {
    std::snprintf(line, sizeof line, "seed %u FAILED: %s", c.seed, c.error.substr(0, 300).c_str());
  } else if (c.firstDifference) {
    std::snprintf(line, sizeof line, "seed %u FAILED: differs first at tick %d (%s, %d commands)", c.seed,
                  *c.firstDifference, c.outcome.c_str(), c.commands);
  } else if (!c.Passed()) {
    std::snprintf(line, sizeof line, "seed %u FAILED: the replay ends \"%s\", the record \"%s\"", c.seed,
                  c.replayOutcome.c_str(), c.outcome.c_str());
  } else {
    std::snprintf(line, sizeof line, "seed %u ok: %s, %d commands, %.1f s", c.seed, c.outcome.c_str(), c.commands,
                  c.seconds);
  }
  return line;
}

std::string SeedRunner::LostLine(uint32_t seed, const std::string& why) {
  char line[kMaxLine];
  std::snprintf(line, sizeof line, "seed %u lost: %s", seed, why.substr(0, 300).c_str());
  return line;
}

std::string SeedRunner::SummaryLine(const Options& o, const Summary& s) {
  char line[kMaxLine];
  // Lost seeds are added to the failed figure but not to the run one. With 10 requested, 9 run, 2
  // failed and 1 lost it prints 9 of 10 run, 7 exact, 3 failed.
  std::snprintf(line, sizeof line,
                "seeds %d of %d run, replayed exactly %d, failed %d, %d enemies, up to %d ticks, %d jobs, %.1f s", s.run,
                s.requested, s.Passed(), s.failed + s.lost, o.enemies, o.maxTicks, std::max(1, o.jobs), s.seconds);
  return line;
}

SeedRunner::Summary SeedRunner::Run(const Options& o, const std::function<void(const std::string&)>& onLine,
                                    const CheckFunction& check) {
  Summary summary;
  summary.requested = std::max(0, o.count);
  if (summary.requested == 0) return summary;
  // No more threads than seeds, and at least one: 8 jobs for 3 seeds give 3 threads, 0 jobs give
  // 1.
  const int jobs = std::max(1, std::min(o.jobs, summary.requested));
  const auto begin = std::chrono::steady_clock::now();
  const auto elapsed = [&begin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); };
  const CheckFunction play =
      check ? check : [](const HeadlessBattle::Setup& setup) { return HeadlessBattle::CheckSeed(setup); };

  // Each worker takes the next seed not yet taken, so a slow seed holds back only its own thread.
  std::atomic<int> next{0};
  std::mutex reporting;  // the summary and onLine, one line at a time
  const auto work = [&] {
    while (true) {
      const int i = next.fetch_add(1);
      if (i >= summary.requested) return;
      // Checked only between seeds, so a battle under way is finished. The index just taken is
      // given up, and run plus lost then stays below requested.
      if (o.budgetSeconds > 0 && elapsed() > o.budgetSeconds) return;
      const uint32_t seed = o.first + static_cast<uint32_t>(i);
      std::string line;
      bool lost = false;
      // An exception that left a thread's function would end the whole program, so a throwing
      // battle becomes a lost seed and the worker goes on.
      try {
        line = Line(play(HeadlessBattle::RandomReference(o.enemies, seed, o.maxTicks)));
      } catch (const std::exception& e) {
        lost = true;
        line = LostLine(seed, e.what());
      } catch (...) {
        lost = true;
        line = LostLine(seed, "unknown exception");
      }
      const std::lock_guard<std::mutex> lock(reporting);
      if (lost) {
        ++summary.lost;
      } else {
        ++summary.run;
        // Failure is read from the text, so this search and the wording in Line must change
        // together.
        if (line.find(" FAILED") != std::string::npos) ++summary.failed;
      }
      // Called on the worker's thread with the lock held and outside the try: a slow onLine holds
      // up the other workers' reports, and it must not throw.
      if (onLine) onLine(line);
    }
  };
  // Every thread is a program of its own: a worker starts from nothing, its host loads what its
  // battle needs, and its states are freed when it ends.
  std::vector<std::thread> workers;
  workers.reserve(static_cast<std::size_t>(jobs));
  for (int job = 0; job < jobs; ++job) workers.emplace_back(work);
  // The workers use this function's locals by reference, so they must end before it returns; after
  // the joins the summary can be read without the lock.
  for (std::thread& worker : workers) worker.join();
  summary.seconds = elapsed();
  return summary;
}
