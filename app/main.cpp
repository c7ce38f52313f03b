// The headless client. Runs the engine loop on the virtual clock against the embedded local
// stand-in server (or the server given with --server), walks the road a player walks (or the
// touch script given) and prints what the player would see.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "RoadRun.h"

int main(int argc, char** argv) {
  // Each printed step shows as it happens, also through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  CLI::App app{"Headless tower-defence RPG client"};
  RoadOptions options;
  std::string dataDir;
  app.add_option("--server", options.server, "Game-server base address (default: the embedded stand-in server)");
  app.add_option("--assets", options.assets,
                 "Asset host address with --server (default: <server>/assets/, as the stand-in serves it)");
  app.add_option("--data-dir", dataDir, "Persistent data directory (default: a fresh temporary one)");
  app.add_option("--settings", options.settingsPath, "Settings file");
  app.add_option("--script", options.scriptPath,
                 "A touch script: one step a line (stage NAME, press BUTTON-PATH, or an operation); default: the whole road");
  app.add_option("--until", options.until, "Stop once this stage has been walked (title, home, quest, deck, battle, result, gacha, shop, growth)");
  app.add_option("--record", options.recordPath, "Keep the battle's record here (and its per-tick hashes beside it)");
  app.add_flag("--log", options.log, "Print the engine log as well");
  app.add_option("--frames", options.frames, "Frames to run at most")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  options.dataDir = dataDir;
  const RoadResult result = RoadRun::Run(options);
  return result.exitCode;
}
