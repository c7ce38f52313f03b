// The stand-in server as its own program, and the client program pointed at it with --server:
// the same road as the embedded run, across two processes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/testing/SourceRoot.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One child process with its output in a file; stopped with SIGTERM and reaped when it goes.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const fs::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() { Stop(); }
  bool Started() const { return pid_ > 0; }
  // The exit status after SIGTERM; -1 when it had to be killed or was never started.
  int Stop() {
    if (pid_ <= 0) return status_;
    ::kill(pid_, SIGTERM);
    int raw = 0;
    for (int i = 0; i < 3000; ++i) {
      if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        pid_ = -1;
        return status_;
      }
      std::this_thread::sleep_for(10ms);
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &raw, 0);
    pid_ = -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

TEST(DevServerProgram, TheClientProgramWalksTheRoadToHomeAgainstIt) {
  const fs::path root = engine::testing::SourceRoot();
  const fs::path dir = fs::temp_directory_path() / ("devserver-program-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path serverOut = dir / "devserver.out";
  const std::string settings = (root / "data/settings/local.json").string();
  Child server({PAV_DEVSERVER, "--port", "0", "--data-dir", (dir / "server").string(), "--settings", settings,
                "--sample", (root / "data/sample/assets").string()},
               serverOut);
  ASSERT_TRUE(server.Started());

  // The program prints its address once the bundles are built and it accepts connections.
  const std::string marker = "devserver listening on ";
  std::string url;
  for (int i = 0; i < 6000 && url.empty(); ++i) {
    const std::string out = Read(serverOut);
    const auto at = out.find(marker);
    if (at != std::string::npos && out.find('\n', at) != std::string::npos) {
      url = out.substr(at + marker.size(), out.find('\n', at) - at - marker.size());
    } else {
      std::this_thread::sleep_for(10ms);
    }
  }
  ASSERT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << Read(serverOut);

  const fs::path clientOut = dir / "client.out";
  // A loaded machine answers slowly; the run ends at home long before this frame budget.
  const std::string command = "cd '" + root.string() + "' && '" + PAV_GAME_CLIENT + "' --server " + url +
                              " --data-dir '" + (dir / "client").string() + "' --settings '" + settings + "' --frames 30000 > '" +
                              clientOut.string() + "' 2>&1";
  const int clientStatus = std::system(command.c_str());
  const std::string client = Read(clientOut);
  EXPECT_EQ(clientStatus, 0) << client;
  EXPECT_NE(client.find("client: game server " + url), std::string::npos) << client;
  EXPECT_NE(client.find("client: asset host " + url + "/assets/"), std::string::npos) << client;
  // What still stands in is named at start-up.
  EXPECT_NE(client.find("stand-in: home entry flows, buttons, badges and banners"), std::string::npos) << client;
  EXPECT_NE(client.find("home scene reached"), std::string::npos) << client;
  // The server stamps the day's login bonus of the fresh account.
  EXPECT_NE(client.find("login bonus of the day: stamped day 1 of sheet 1"), std::string::npos) << client;
  // After the level-up the road leaves the unit detail window by its back button and ends on the
  // home scene's Home state, saying what it shows.
  EXPECT_NE(client.find("client: home: state Home; header "), std::string::npos) << client;
  EXPECT_NE(client.find("client: account loaded: "), std::string::npos) << client;
  EXPECT_EQ(client.find("bundle version (unknown)"), std::string::npos) << client;

  EXPECT_EQ(server.Stop(), 0) << Read(serverOut);
  const std::string served = Read(serverOut);
  EXPECT_NE(served.find("devserver: asset host: "), std::string::npos) << served;
  EXPECT_NE(served.find(" requests served)"), std::string::npos) << served;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
