// The road's battle kept with --record and replayed by the headless runner, each program in its
// own process as a person starts them: equal on every tick, skills used among its commands; a
// damaged record is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/testing/SourceRoot.h"

#if defined(PAV_GAME_CLIENT) && defined(PAV_BATTLERUN)

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int Status(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

// Runs the command from the repository root with its output in `out`; its exit code.
int RunIn(const std::string& command, const fs::path& out) {
  const std::string line =
      "cd '" + engine::testing::SourceRoot().string() + "' && " + command + " > '" + out.string() + "' 2>&1";
  return Status(std::system(line.c_str()));
}

TEST(RoadReplay, TheRunnerReplaysTheRoadsBattleTickForTickAndRefusesADamagedRecord) {
  const fs::path dir = fs::temp_directory_path() / ("road-replay-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  const fs::path record = dir / "battle.record";

  const fs::path clientOut = dir / "client.out";
  ASSERT_EQ(RunIn(std::string("'") + PAV_GAME_CLIENT + "' --data-dir '" + (dir / "client").string() +
                      "' --until battle --record '" + record.string() + "' --frames 30000",
                  clientOut),
            0)
      << Read(clientOut);
  ASSERT_TRUE(fs::exists(record)) << Read(clientOut);
  ASSERT_TRUE(fs::exists(record.string() + ".hashes")) << Read(clientOut);
  // The road's units use their skills: the record holds them and still replays exactly.
  EXPECT_NE(Read(clientOut).find("a unit's skill at tick"), std::string::npos) << Read(clientOut);
  EXPECT_EQ(Read(clientOut).find("skills used 0"), std::string::npos) << Read(clientOut);

  const fs::path replayOut = dir / "replay.out";
  EXPECT_EQ(RunIn(std::string("'") + PAV_BATTLERUN + "' --replay '" + record.string() + "'", replayOut), 0)
      << Read(replayOut);
  EXPECT_NE(Read(replayOut).find("replay: equal on every tick"), std::string::npos) << Read(replayOut);

  // Cut in half: the record no longer reads; the runner says so and fails.
  const std::string whole = Read(record);
  const fs::path damaged = dir / "damaged.record";
  std::ofstream(damaged, std::ios::binary) << whole.substr(0, whole.size() / 2);
  fs::copy_file(record.string() + ".hashes", damaged.string() + ".hashes");
  EXPECT_EQ(RunIn(std::string("'") + PAV_BATTLERUN + "' --replay '" + damaged.string() + "'", replayOut), 2)
      << Read(replayOut);
  EXPECT_NE(Read(replayOut).find("battlerun: the record cannot be replayed"), std::string::npos) << Read(replayOut);

  // Damaged hashes beside a sound record are refused too, never taken as "equal".
  std::ofstream(record.string() + ".hashes", std::ios::binary | std::ios::trunc) << "0 zz\n";
  EXPECT_EQ(RunIn(std::string("'") + PAV_BATTLERUN + "' --replay '" + record.string() + "'", replayOut), 2)
      << Read(replayOut);
  EXPECT_NE(Read(replayOut).find("damaged hashes"), std::string::npos) << Read(replayOut);

  fs::remove_all(dir, ec);
}

}  // namespace

#endif
