#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
class LocalServer;
}

// One run of the headless client: the settings, the data directory, the embedded stand-in server
// (unless a server is given), the engine loop on the virtual clock and the road driver playing a
// touch script (the built-in road by default). app/main.cpp, the road's integration test and its
// bench each run one.
struct RoadOptions {
  std::string settingsPath = "data/settings/local.json";
  std::filesystem::path dataDir;  // empty: a fresh temporary one, removed afterwards
  std::string server;             // empty: the embedded stand-in server
  std::string assets;
  std::string scriptPath;  // empty: the built-in road
  std::string scriptText;  // used instead of scriptPath when given
  std::string until;       // stop once this stage has been walked
  std::string recordPath;  // the battle's record (and its per-tick hashes beside it)
  int frames = 400000;
  int battleTicks = 0;  // 0: the battle runs to its end; else it is retired after these ticks
  bool echo = true;     // print what happens
  bool log = false;     // print the engine log too (switched off after start-up otherwise)
  // Told once the embedded server stands, before the client starts (a test reads it after).
  std::function<void(devserver::LocalServer&)> onServer;
};

struct RoadResult {
  int exitCode = 0;
  std::string failure;
  std::vector<std::string> stages;
  std::string before;                // the account at the home scene
  std::string after;                 // the account at the end
  std::string loginBonus;            // the login-bonus line of the day
  std::string rewards;               // the result page's rewards and level change
  std::string gacha;                 // the draw's result page: its prizes
  std::string exchange;              // the shop exchange's product and what it changed
  std::string levelUp;               // the unit level-up: the unit before and after, what it used
  std::vector<std::string> dialogs;  // every dialog as it opened: its title, text and buttons
  int frames = 0;
  double secondsToHome = 0;
  double secondsToEnd = 0;
  bool homeReached = false;
  bool finished = false;               // the script walked to its end (or to --until)
  std::optional<int> battleEnd;        // the battle's last phase
  std::optional<int> kills;            // the enemies the battle's units defeated
  std::optional<int> staminaAtBattle;  // the player's stamina once the quest had started
  std::size_t requests = 0;
};

class RoadRun {
 public:
  static RoadResult Run(const RoadOptions& options);
};
