// The headless client. Runs the engine loop on the virtual clock against the embedded local
// stand-in server (or the server given with --server), walks the road a player walks (or the
// touch script given) and prints what the player would see.
#include <CLI/CLI.hpp>

#include <climits>
#include <cstdio>
#include <string>

#include "RoadChecks.h"
#include "RoadRun.h"
#include "RoadStuck.h"
#include "RoadTour.h"

namespace {

// A whole number from `least` up; the message names what the option takes.
CLI::Validator WholeNumberFrom(int least, const std::string& what) {
  return CLI::Validator(
      [least, what](std::string& text) -> std::string {
        try {
          std::size_t used = 0;
          const long long value = std::stoll(text, &used);
          if (used == text.size() && value >= least && value <= INT_MAX) return {};
        } catch (const std::exception&) {
        }
        return "takes " + what + ", not \"" + text + "\"";
      },
      "N");
}

CLI::Validator ServerAddress() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if ((text.rfind("http://", 0) == 0 && text.size() > 7) || (text.rfind("https://", 0) == 0 && text.size() > 8))
          return {};
        return "takes an address starting with http:// or https://, not \"" + text + "\"";
      },
      "URL");
}

}  // namespace

int main(int argc, char** argv) {
  // Each printed step shows as it happens, also through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  CLI::App app{"Headless tower-defence RPG client: walks the road a player walks and prints each step"};
  app.footer(
      "Paths (--settings, --script, the sample data) are read relative to the current folder:\n"
      "start it from the repository root. A step that cannot go on ends the run after " +
      std::to_string(static_cast<int>(RoadStuck::kLimitSeconds)) +
      " s of game\ntime, naming the step and the dialogs that are open.\n"
      "Exit: 0 the road ended, 1 it did not, 2 an option or a file cannot be used, 128+N stopped by\n"
      "signal N. The README describes the output and the touch script's steps.");
  // One line naming the option and what it takes.
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return "game-client: " + std::string(e.what()) + " (game-client --help lists the options)\n";
  });
  RoadOptions options;
  std::string dataDir;
  auto* server =
      app.add_option("--server", options.server,
                     "Game-server base address, e.g. http://127.0.0.1:8080 (default: the embedded stand-in server)")
          ->check(ServerAddress());
  app.add_option("--assets", options.assets,
                 "Asset host address with --server (default: <server>/assets/, as the stand-in serves it)")
      ->check(ServerAddress())
      ->needs(server);
  app.add_option("--data-dir", dataDir,
                 "Persistent data directory, made when missing (default: a fresh temporary one, removed at the end)");
  app.add_option("--settings", options.settingsPath, "Settings file (default: data/settings/local.json)")
      ->check(CLI::ExistingFile);
  app.add_option("--script", options.scriptPath,
                 "A touch script: one step a line (stage NAME, press BUTTON-PATH, or an operation), or \"tour\", the "
                 "built-in tour of every home-hub screen (a file of that name: ./tour); default: the whole road")
      ->check(CLI::ExistingFile | CLI::IsMember({std::string(RoadTour::Name)}));
  app.add_option("--until", options.until,
                 "Stop once this stage has been walked (one the script names; the road's: title, home, quest, deck, "
                 "battle, result, gacha, shop, growth, items)");
  app.add_option("--record", options.recordPath,
                 "Keep the battle's record in this file (and its per-tick hashes beside it)");
  app.add_flag("--log", options.log, "Print the engine log as well");
  app.add_option("--frames", options.frames, "Frames to run at most (default: 400000)")
      ->check(WholeNumberFrom(1, "a whole number of frames, 1 or more"));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help answers 0; an option that cannot be used answers 2, as a file that cannot be read does.
    return app.exit(e) == 0 ? 0 : 2;
  }
  options.dataDir = dataDir;
  RoadChecks::CatchStopSignals();
  const RoadResult result = RoadRun::Run(options);
  return result.exitCode;
}
