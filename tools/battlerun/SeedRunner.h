#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "HeadlessBattle.h"

// Many seeds of the reference battle with random legal commands, each played, replayed in a fresh
// world and compared tick by tick. The jobs are threads: each takes the next seed not yet taken
// and plays it with a host and a world of its own; one line a seed goes to the caller.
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
    int lost = 0;    // seeds whose battle threw
    double seconds = 0;
    int Passed() const { return run - failed; }
    bool Ok() const { return failed == 0 && lost == 0; }
  };

  // How one seed is played and checked; HeadlessBattle::CheckSeed unless a test names another.
  using CheckFunction = std::function<HeadlessBattle::SeedCheck(const HeadlessBattle::Setup&)>;

  // Runs the seeds; each seed's line goes to onLine as it is done, one call at a time.
  static Summary Run(const Options& options, const std::function<void(const std::string&)>& onLine = {},
                     const CheckFunction& check = {});
  // "seed N ok: …" or "seed N FAILED: …", without the line end.
  static std::string Line(const HeadlessBattle::SeedCheck& check);
  // "seed N lost: …", for a seed whose battle threw.
  static std::string LostLine(uint32_t seed, const std::string& why);
  static std::string SummaryLine(const Options& options, const Summary& summary);
};
