// Runs one battle headless and prints its result, rating, kills, ticks and a digest of the
// per-tick state hashes; records it, or replays a record and checks it tick by tick; or plays and
// replays many seeds of the reference battle with random commands.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "HeadlessBattle.h"
#include "SeedRunner.h"

namespace {

// Turns the command line into one of five modes, tried in this order: write digests, check
// digests, many seeds, replay, single battle. The last two share makeSetup, which builds the
// battle from the option variables; a replay first fills those variables with the options stored
// beside the record, so that step has to come before the setup is made. Results go to standard
// output and errors to standard error. The exit code is 0 for success, 1 when a comparison or a
// seed fails, and 2 when the work could not be done, such as for an unreadable file or a battle
// that does not load.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// Runs the named battles of the digest file: writes it, or compares each digest with it.
int Digests(const std::string& path, bool write) {
  std::map<std::string, uint64_t> kept;
  if (!write) {
    const auto text = ReadFile(path);
    const auto read = text ? HeadlessBattle::ReadDigests(*text) : std::nullopt;
    // An unreadable file and one that does not parse both arrive here as an empty optional and end
    // the same way.
    if (!read) {
      std::cerr << "battlerun: cannot read the digests in " << path << "\n";
      return 2;
    }
    kept = *read;
  }
  std::map<std::string, uint64_t> digests;
  int differing = 0;
  for (const HeadlessBattle::NamedBattle& named : HeadlessBattle::DigestBattles()) {
    HeadlessBattle battle(named.setup);
    const HeadlessBattle::Result r = battle.Play();
    // One battle that does not load ends the run before the file is written, so in write mode an
    // existing digest file stays as it was.
    if (!r.loaded) {
      std::cerr << "battlerun: " << named.name << ": " << r.error << "\n";
      return 2;
    }
    digests[named.name] = r.digest;
    std::printf("%s %016llx %s\n", named.name.c_str(), static_cast<unsigned long long>(r.digest),
                HeadlessBattle::Outcome(r).c_str());
    if (write) continue;
    const auto found = kept.find(named.name);
    // A battle the file does not name counts as differing. Names that are only in the file are not
    // looked at.
    if (found == kept.end() || found->second != r.digest) {
      std::cout << "digest: " << named.name << " differs from " << path << "\n";
      ++differing;
    }
  }
  // The file is written once, after the last battle, so it holds the digests of all named battles
  // or is not touched.
  if (write && !WriteFile(path, HeadlessBattle::WriteDigests(digests))) {
    std::cerr << "battlerun: cannot write " << path << "\n";
    return 2;
  }
  return differing > 0 ? 1 : 0;
}

void Print(const HeadlessBattle::Result& r) {
  std::printf("%s\nlive enemies %d, tokens %d, area buffs %d, core life %d\nseed %d\ndigest %016llx\n",
              HeadlessBattle::Outcome(r).c_str(), r.liveEnemies, r.tokens, r.areaBuffs, r.coreLife, r.seed,
              static_cast<unsigned long long>(r.digest));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Runs one battle headless: result, rating, kills, ticks and a digest of the per-tick state"};
  std::string dataDir;
  std::string recordPath;
  std::string replayPath;
  std::string script = HeadlessBattle::SampleScript;
  // A negative value means no random commands, which leaves 0 usable as a seed.
  int64_t randomSeed = -1;
  int enemies = 0;
  std::string overlayDir;
  app.add_option("--enemies", enemies, "run the reference battle at 50, 150, 300 or 600 live enemies");
  app.add_option("--overlay", overlayDir, "tables and packs read after the data folder's");
  app.add_option("--data-dir", dataDir, "folder holding MdF_Output and the map packs (default: the sample data)");
  app.add_option("--record", recordPath, "write the battle record here, its per-tick hashes and log entry beside it");
  app.add_option("--replay", replayPath,
                 "replay this record and check it against the hashes beside it (or, without them, the log entry's end)");
  app.add_option("--script", script, "deploys as tick:slot:point, comma separated");
  app.add_option("--random-commands", randomSeed, "add random legal commands drawn from this seed");
  // Optionals tell an option that was not given from one given with any value; makeSetup then
  // leaves the setup's own default in place.
  std::optional<int> coreLife, mapId, maxTicks;
  std::optional<int64_t> clock;
  app.add_option("--core-life", coreLife, "the quest's core life");
  app.add_option("--map", mapId, "the stage of the battle");
  app.add_option("--max-ticks", maxTicks, "stop after this many battle ticks");
  app.add_option("--clock", clock, "device clock (100-ns ticks) the battle seed is drawn from");
  std::string writeDigests, checkDigests;
  app.add_option("--write-digests", writeDigests, "run the named battles and write their digests to this file");
  app.add_option("--check-digests", checkDigests, "run the named battles and compare their digests with this file");
  SeedRunner::Options seeds;
  app.add_option("--seeds", seeds.count,
                 "play this many seeds of the reference battle (--enemies, default 150) with random commands, "
                 "replay each and compare every tick");
  app.add_option("--first-seed", seeds.first, "the first of the seeds");
  app.add_option("--jobs", seeds.jobs, "threads running the seeds side by side, each battle in a world of its own");
  app.add_option("--seconds", seeds.budgetSeconds, "start no further seed after this many seconds (0: run them all)");
  CLI11_PARSE(app, argc, argv);
  if (!writeDigests.empty()) return Digests(writeDigests, true);
  if (!checkDigests.empty()) return Digests(checkDigests, false);
  if (seeds.count > 0) {
    // Of the options for a single battle only --enemies and --max-ticks are carried over to the
    // seeds; --map, --core-life or --script have no effect in this mode.
    if (enemies > 0) seeds.enemies = enemies;
    if (maxTicks) seeds.maxTicks = *maxTicks;
    const SeedRunner::Summary summary = SeedRunner::Run(seeds, [](const std::string& line) {
      std::printf("%s\n", line.c_str());
      // Flushed line by line, so that progress shows at once even when the output goes to a pipe
      // or a file.
      std::fflush(stdout);
    });
    std::printf("%s\n", SeedRunner::SummaryLine(seeds, summary).c_str());
    return summary.Ok() ? 0 : 1;
  }

  // Parsed before the replay branch, so a malformed script ends a replay too, even where makeSetup
  // would not use it.
  const auto deploys = HeadlessBattle::ParseScript(script);
  if (!deploys) {
    std::cerr << "battlerun: bad --script \"" << script << "\"\n";
    return 2;
  }
  // The options a replay needs as the record was made with them: kept beside it, taken from there
  // unless given again.
  auto givenOptions = [&] {
    // Only options that are set are kept, so a replay uses the defaults for the rest. --max-ticks
    // is not among them, because the replay takes its end from the last recorded hash.
    HeadlessBattle::RunOptions kept;
    if (coreLife) kept.emplace_back("--core-life", std::to_string(*coreLife));
    if (mapId) kept.emplace_back("--map", std::to_string(*mapId));
    if (clock) kept.emplace_back("--clock", std::to_string(*clock));
    // Folders as absolute paths: the replay may start elsewhere.
    if (!overlayDir.empty()) kept.emplace_back("--overlay", std::filesystem::absolute(overlayDir).string());
    if (!dataDir.empty()) kept.emplace_back("--data-dir", std::filesystem::absolute(dataDir).string());
    return kept;
  };
  // Writes recorded values into the variables makeSetup reads, and returns an empty string on
  // success or the reason for stopping. With --map 3 recorded and --map 5 given, mapId stays 5 and
  // a line says so.
  auto takeRecorded = [&](const HeadlessBattle::RunOptions& recorded) {
    for (const auto& [name, value] : recorded) {
      // Counts what the command line held, so a value set by an earlier pass of this loop is not
      // mistaken for a given one.
      if (app.count(name) > 0) {
        std::cout << "replay: " << name << " as given, not as recorded (" << value << ")\n";
        continue;
      }
      // std::stoi and std::stoll throw on text that is no number and on one out of range; both
      // become a message instead of ending the program.
      try {
        if (name == "--core-life")
          coreLife = std::stoi(value);
        else if (name == "--map")
          mapId = std::stoi(value);
        else if (name == "--clock")
          clock = std::stoll(value);
        else if (name == "--overlay")
          overlayDir = value;
        else if (name == "--data-dir")
          dataDir = value;
        else
          return "the hashes file names an option battlerun does not know: " + name;
      } catch (const std::exception&) {
        return "the hashes file gives " + name + " a value that is not a number: " + value;
      }
      std::cout << "replay: " << name << " " << value << " as recorded\n";
    }
    return std::string();
  };
  // The captures are references, so the setup reflects the variables at the time of the call,
  // including those takeRecorded has changed.
  const auto makeSetup = [&](int size) {
    HeadlessBattle::Setup setup = size > 0 ? HeadlessBattle::Reference(size) : HeadlessBattle::Setup{};
    if (coreLife) setup.coreLife = *coreLife;
    if (mapId) setup.mapId = *mapId;
    if (maxTicks) setup.maxTicks = *maxTicks;
    if (clock) setup.clockTicks = *clock;
    if (!overlayDir.empty()) setup.overlayDir = overlayDir;
    if (!dataDir.empty()) setup.dataDir = dataDir;
    // The script variable starts out with the sample, so its content cannot show whether --script
    // was given. A reference battle keeps its own deploys unless the option was counted; without a
    // size, the sample or the given script is used.
    if (size <= 0 || app.count("--script") > 0) setup.script = *deploys;
    if (randomSeed >= 0) setup.commandSeed = static_cast<uint32_t>(randomSeed);
    return setup;
  };

  if (!replayPath.empty()) {
    const auto record = ReadFile(replayPath);
    if (!record) {
      std::cerr << "battlerun: cannot read " << replayPath << "\n";
      return 2;
    }
    // Stays empty when there is no hashes file, and that is what later selects the comparison by
    // the log entry alone.
    std::optional<std::vector<HeadlessBattle::TickHash>> expected;
    std::string expectedOutcome;
    int recordedEnemies = 0;
    if (const auto hashes = ReadFile(replayPath + ".hashes")) {
      HeadlessBattle::RunOptions recorded;
      std::string why;
      expected = HeadlessBattle::ReadHashes(*hashes, &expectedOutcome, &recordedEnemies, &recorded, &why);
      if (!expected) {
        // Not a replay that differs: the file to compare with is not whole.
        std::cerr << "battlerun: damaged hashes in " << replayPath << ".hashes (" << why << ")\n";
        return 2;
      }
      if (const std::string unknown = takeRecorded(recorded); !unknown.empty()) {
        std::cerr << "battlerun: " << unknown << "\n";
        return 2;
      }
    }
    // Without hashes the log entry beside the record gives the end to compare.
    std::optional<GameRecorder::ExpectedOutcome> logged;
    // Read even when hashes were found: Replay then gets the logged end as well, and a damaged
    // entry stops the run in either case.
    if (const auto entry = ReadFile(replayPath + ".log")) {
      logged = HeadlessBattle::ReadLogEntry(*entry);
      if (!logged) {
        std::cerr << "battlerun: damaged log entry in " << replayPath << ".log\n";
        return 2;
      }
    }
    if (!expected && !logged) {
      std::cerr << "battlerun: neither " << replayPath << ".hashes nor " << replayPath << ".log to compare with\n";
      return 2;
    }
    std::string sizeError;
    // Settles the recorded number of enemies against the one given now. The recorded number is
    // still 0 when there was no hashes file to read it from.
    const auto size = HeadlessBattle::ReplaySize(recordedEnemies, enemies, &sizeError);
    if (!size) {
      std::cerr << "battlerun: " << sizeError << "\n";
      return 2;
    }
    HeadlessBattle::Setup setup = makeSetup(*size);
    // A recorded run cut short is replayed to the same cut.
    if (expected && !expected->empty() && !maxTicks) setup.maxTicks = expected->back().tick;
    HeadlessBattle battle(setup);
    const HeadlessBattle::Result r = battle.Replay(*record, logged);
    if (!r.loaded) {
      std::cerr << "battlerun: " << r.error << "\n";
      return 2;
    }
    Print(r);
    if (expected) {
      // Ticks are compared before the ends, because the first differing tick tells where the
      // battles part, while the end shows only that they did.
      if (const auto tick = HeadlessBattle::FirstDifference(*expected, r.hashes)) {
        std::cout << "replay: differs first at tick " << *tick << "\n";
        return 1;
      }
    }
    if (!r.outcomeDifference.empty()) {
      std::cout << "replay: the end differs: " << r.outcomeDifference << "\n";
      return 1;
    }
    // Without hashes the end is all there was to compare, so the message must not claim equality
    // on every tick.
    if (!expected) {
      std::cout << "replay: the end equals the log entry's\n";
      return 0;
    }
    // Equal hashes do not settle the outcome text, so it is compared too, unless the hashes file
    // gave none.
    if (!expectedOutcome.empty() && expectedOutcome != HeadlessBattle::Outcome(r)) {
      std::cout << "replay: the end differs: recorded \"" << expectedOutcome << "\"\n";
      return 1;
    }
    std::cout << "replay: equal on every tick (" << r.hashes.size() << ")\n";
    return 0;
  }

  HeadlessBattle battle(makeSetup(enemies));
  const HeadlessBattle::Result r = battle.Play();
  if (!r.loaded) {
    std::cerr << "battlerun: " << r.error << "\n";
    return 2;
  }
  Print(r);
  if (!recordPath.empty()) {
    // The log entry gets the bare file name: a record written to runs/a.rec is logged as a.rec.
    const std::string logName = std::filesystem::path(recordPath).filename().string();
    // The suffixes must match those the replay branch appends to its path. The first write that
    // fails stops the rest, and files already written stay.
    if (!WriteFile(recordPath, r.record) ||
        !WriteFile(recordPath + ".hashes", HeadlessBattle::WriteHashes(r, givenOptions())) ||
        !WriteFile(recordPath + ".log", HeadlessBattle::WriteLogEntry(r, logName))) {
      std::cerr << "battlerun: cannot write " << recordPath << "\n";
      return 2;
    }
  }
  return 0;
}
