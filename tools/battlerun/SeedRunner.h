#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "HeadlessBattle.h"

// Many seeds of the reference battle with random legal commands, each played, replayed in a fresh
// world and compared tick by tick. The battle lives in process-wide singletons, so the jobs are
// processes forked before any battle loads: job j takes every jobs-th seed from first + j and
// sends one line a seed to the parent through a shared pipe.
class SeedRunner {
 public:
  struct Options {
    int enemies = 150;
    uint32_t first = 1;
    int count = 0;
    int jobs = 1;
    int maxTicks = HeadlessBattle::Reference(150).maxTicks;
    // A job starts no further seed after this many seconds; 0: every seed runs.
    double budgetSeconds = 0;
  };

  struct Summary {
    int requested = 0;
    int run = 0;     // seeds whose line arrived
    int failed = 0;  // of those, differing or not loaded
    int lost = 0;    // seeds of a job that died or never started
    double seconds = 0;
    int Passed() const { return run - failed; }
    bool Ok() const { return failed == 0 && lost == 0; }
  };

  // Runs the seeds; the parent hands each seed's line to onLine as it arrives.
  static Summary Run(const Options& options, const std::function<void(const std::string&)>& onLine = {});
  // "seed N ok: …" or "seed N FAILED: …", without the line end.
  static std::string Line(const HeadlessBattle::SeedCheck& check);
  static std::string SummaryLine(const Options& options, const Summary& summary);
};
