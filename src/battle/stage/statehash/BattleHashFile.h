#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/phases/eGamePhase.h"
#include "battle/stage/statehash/BattleStateHash.h"

// What one run of a battle gave: its end, its figures and the hash of every tick.
struct BattleRunResult {
  bool loaded = false;
  std::string error;
  std::optional<eGamePhase> end;  // Victory or Defeat when the battle reported its end
  int rating = 0;
  int kills = 0;
  int ticks = 0;
  int coreLife = 0;
  // On the field at the end.
  int liveEnemies = 0;
  int tokens = 0;
  int areaBuffs = 0;
  int32_t seed = 0;
  int enemies = 0;   // the run's reference size; 0 for any other battle
  int commands = 0;  // commands the recorder kept
  std::vector<BattleTickHash> hashes;
  uint64_t digest = 0;
  std::string record;  // the exported battle record of a live run
  // A replay given the log entry's outcome: each way its end differs from it; empty when equal.
  std::string outcomeDifference;
};

// The hashes file kept beside a battle record, so that its replay can be checked tick by tick.
class BattleHashFile {
 public:
  // The options a battle was run with that its replay needs too (the record does not hold them),
  // as option name and value: {"--core-life", "2"}.
  using RunOptions = std::vector<std::pair<std::string, std::string>>;

  // Hashes as text, one "tick hash" a line, after "#" lines naming the reference size (when the
  // battle has one), the number of hash lines, the run's options and the result; and back. Files
  // without the size line read as size 0. A file whose hash lines fall short of the count it names
  // (or whose last line has no end) was cut: none, with "cut short" in *error; other damage says
  // "damaged".
  static std::string Write(const BattleRunResult& result, const RunOptions& options = {});
  static std::optional<std::vector<BattleTickHash>> Read(const std::string& text, std::string* outcome = nullptr,
                                                         int* enemies = nullptr, RunOptions* options = nullptr,
                                                         std::string* error = nullptr);
  // "result victory rating 3 kills 12 ticks 900".
  static std::string Outcome(const BattleRunResult& result);
};
