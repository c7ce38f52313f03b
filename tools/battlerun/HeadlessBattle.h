#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/phases/eGamePhase.h"
#include "battle/stage/commands/BattleDeployScript.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/stage/statehash/BattleHashFile.h"
#include "battle/stage/statehash/BattleStateHash.h"
#include "masterdata/quest/cQuestTrainingDataTable.h"

// One battle run headless from the sample data: a fresh engine world, the master data and the map
// packs read from a data folder, the battle entered through CallGameScene (or PlayReplay) and then
// stepped one fixed step per frame, back to back, with no-op draw objects. Every player command
// goes through the command layer, so a live run is recorded as a player's would be.
class Player;

class HeadlessBattle {
 public:
  using Deploy = BattleDeployScript::Deploy;

  // Time spent in each step of the tick, summed over a run, and the allocations made in each when
  // the caller can count them. Added to several times a tick: the few steps sit in a short list,
  // found by their name's address first (the callers pass literals).
  class StepTimes {
   public:
    explicit StepTimes(uint64_t (*allocations)() = nullptr) : m_allocations(allocations) {}
    void Add(const char* step, double ns, uint64_t allocations) {
      Entry& entry = Find(step);
      entry.ns += ns;
      entry.allocated += allocations;
    }
    std::map<std::string, double> Totals() const {
      std::map<std::string, double> totals;
      for (const Entry& e : m_steps) totals[e.name] += e.ns;
      return totals;
    }
    std::map<std::string, uint64_t> Allocations() const {
      std::map<std::string, uint64_t> allocated;
      for (const Entry& e : m_steps) allocated[e.name] += e.allocated;
      return allocated;
    }
    uint64_t AllocationsNow() const { return m_allocations != nullptr ? m_allocations() : 0; }
    // Runs f, adding its time and what it allocated to the step's.
    template <class F>
    auto Time(const char* step, F&& f) {
      const uint64_t allocated = AllocationsNow();
      const auto begin = std::chrono::steady_clock::now();
      struct Add {
        StepTimes& times;
        const char* step;
        uint64_t allocated;
        std::chrono::steady_clock::time_point begin;
        ~Add() {
          const auto end = std::chrono::steady_clock::now();
          times.Add(step, std::chrono::duration<double, std::nano>(end - begin).count(), times.AllocationsNow() - allocated);
        }
      } add{*this, step, allocated, begin};
      return f();
    }

   private:
    struct Entry {
      const char* key;
      std::string name;
      double ns = 0;
      uint64_t allocated = 0;
    };
    Entry& Find(const char* step) {
      for (Entry& e : m_steps)
        if (e.key == step) return e;
      for (Entry& e : m_steps)
        if (e.name == step) return e;
      return m_steps.emplace_back(Entry{step, step});
    }
    uint64_t (*m_allocations)();
    std::vector<Entry> m_steps;
  };

  struct Setup {
    // The folder holding MdF_Output, MapStage, MapLayout and MapGround.
    std::filesystem::path dataDir;
    // Read after dataDir, file by file: its tables and packs add to or replace the ones there.
    std::filesystem::path overlayDir;
    int mapId = 1;  // the stage; its layout and ground follow from its pack
    int coreLife = 10;
    int sortieCost = 10;
    int sortieCount = 10;
    std::vector<int> deck = {10001, 10002};
    bool endless = false;
    // The quest's training events (its status talents buff every enemy that enters).
    std::vector<cQuestTrainingData> trainingEvents;
    // The player's auto-skill toggle, switched on once the battle reaches its main phase.
    bool autoSkill = false;
    int targetKillCount = 0;  // 0: the quest's own count of entries
    std::vector<Deploy> script;
    // Random legal commands (deploys, skills, evacuations, relocations, speed changes) drawn from
    // this seed; none when empty.
    std::optional<uint32_t> commandSeed;
    // The device clock the battle seed is drawn from, in 100-ns ticks.
    int64_t clockTicks = 638'000'000'000'000'000;
    // Battle ticks after which the run stops, ended or not.
    int maxTicks = 30 * 600;
    // Called after each frame with the battle time; a bench reads its clock here.
    std::function<void(int)> onTick;
    // When set, the run adds the time of each tick step to it.
    StepTimes* stepTimes = nullptr;
    // The reference battle's size, as Reference set it up; 0 for any other battle.
    int enemies = 0;
  };

  using TickHash = BattleTickHash;
  using Result = BattleRunResult;

  // One seed of a battle with random commands: played, then its record replayed in a fresh world.
  struct SeedCheck {
    uint32_t seed = 0;
    std::string error;                   // empty when both runs loaded
    std::optional<int> firstDifference;  // the first tick whose state differs; none when all agree
    std::string outcome;                 // the live run's
    std::string replayOutcome;
    int commands = 0;
    double seconds = 0;  // both runs
    bool Passed() const { return error.empty() && !firstDifference && outcome == replayOutcome; }
  };

  // A battle whose digest is kept in the committed digest file, by name.
  struct NamedBattle {
    std::string name;
    Setup setup;
  };

  // The scripted player's deploys (see BattleDeployScript).
  static constexpr const char* SampleScript = BattleDeployScript::SampleScript;
  static std::optional<std::vector<Deploy>> ParseScript(const std::string& text) { return BattleDeployScript::Parse(text); }
  static void IssueDeploys(const std::vector<Deploy>& script, std::size_t* next, int tick) {
    BattleDeployScript::Issue(script, next, tick);
  }
  // Moves the unit, through the command layer, to one of the free points it can reach now (the
  // pick-th, wrapped); false when it cannot move or reaches none.
  static bool MoveToReachablePoint(Player* unit, uint32_t pick);

  // The reference battle at 50, 150, 300 or 600 live enemies (others: the nearest below), its
  // twelve units deployed in its first ticks.
  static Setup Reference(int enemies);
  static constexpr int ReferenceSizes[] = {50, 150, 300, 600};
  // The size to replay a record at: the one its hashes file names (0: it names none), unless
  // `given` (0: none given) is another size, which is an error naming both.
  static std::optional<int> ReplaySize(int recorded, int given, std::string* error);

  // The reference battle with random legal commands drawn from `seed`; the device clock, and so the
  // battle's own seed, moves with it.
  static Setup RandomReference(int enemies, uint32_t seed, int maxTicks);
  // Plays the battle, replays its record and compares them tick by tick.
  static SeedCheck CheckSeed(const Setup& setup);

  explicit HeadlessBattle(Setup setup);
  ~HeadlessBattle();
  HeadlessBattle(const HeadlessBattle&) = delete;
  HeadlessBattle& operator=(const HeadlessBattle&) = delete;

  // A live battle of the sample quest, recorded.
  Result Play();
  // The record replayed in this world; with an expected outcome (the log entry's), its end is
  // compared with it.
  Result Replay(const std::string& record, const std::optional<GameRecorder::ExpectedOutcome>& expected = std::nullopt);

  // The battle-log entry of a live run, as the server keeps one beside the record: result,
  // rating and defeat count. A run cut before its end leaves the result empty.
  static std::string WriteLogEntry(const Result& result, const std::string& logFileName);
  static std::optional<GameRecorder::ExpectedOutcome> ReadLogEntry(const std::string& text);

  // The battles of the digest file: both sample quests, a short reference battle and one with
  // random commands. Every build type must give the digests the release build wrote.
  static std::vector<NamedBattle> DigestBattles();
  // "name digest" lines; "#" lines are comments.
  static std::string WriteDigests(const std::map<std::string, uint64_t>& digests);
  static std::optional<std::map<std::string, uint64_t>> ReadDigests(const std::string& text);

  // The battle's own state hash and the hashes file kept beside a record (see BattleStateHash and
  // BattleHashFile).
  static uint64_t StateHash() { return BattleStateHash::Now(); }
  static uint64_t Digest(const std::vector<TickHash>& hashes) { return BattleStateHash::Digest(hashes); }
  static std::optional<int> FirstDifference(const std::vector<TickHash>& a, const std::vector<TickHash>& b) {
    return BattleStateHash::FirstDifference(a, b);
  }
  using RunOptions = BattleHashFile::RunOptions;
  static std::string WriteHashes(const Result& result, const RunOptions& options = {}) {
    return BattleHashFile::Write(result, options);
  }
  static std::optional<std::vector<TickHash>> ReadHashes(const std::string& text, std::string* outcome = nullptr,
                                                         int* enemies = nullptr, RunOptions* options = nullptr,
                                                         std::string* error = nullptr) {
    return BattleHashFile::Read(text, outcome, enemies, options, error);
  }
  static std::string Outcome(const Result& result) { return BattleHashFile::Outcome(result); }

 private:
  class World;
  bool Load(std::string* error);
  bool LoadTables(const std::filesystem::path& tables, std::string* error);
  bool LoadPack(const std::string& pack, std::string* error);
  std::filesystem::path Find(const std::string& rel) const;
  Result Run(bool replay, const std::string& record, const std::optional<GameRecorder::ExpectedOutcome>& expected);
  void IssueScript(int tick);
  void IssueRandom(int tick);
  // The state hash after a tick, timed as a step of its own ("state_hash") when steps are timed.
  uint64_t TimedStateHash();

  Setup m_setup;
  std::unique_ptr<World> m_world;
  std::size_t m_nextDeploy = 0;
  uint64_t m_commandState = 0;
};
