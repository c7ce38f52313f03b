// The stand-in server as its own program, and the client program pointed at it with --server:
// the same road as the embedded run, across two processes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ProgramSupport.h"
#include "engine/testing/SourceRoot.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using program_support::Child;
using program_support::Read;

TEST(DevServerProgram, TheClientProgramWalksTheRoadToHomeAgainstIt) {
  const fs::path root = engine::testing::SourceRoot();
  const fs::path dir = fs::temp_directory_path() / ("devserver-program-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path serverOut = dir / "devserver.out";
  const std::string settings = (root / "data/settings/local.json").string();
  Child server({PAV_DEVSERVER, "--port", "0", "--data-dir", (dir / "server").string(), "--settings", settings, "--sample",
                (root / "data/sample/assets").string()},
               serverOut);
  ASSERT_TRUE(server.Started());

  // The program prints its address once the bundles are built and it accepts connections.
  const std::string url = program_support::AwaitLine(serverOut, "devserver listening on ", 60s);
  ASSERT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << Read(serverOut);

  const fs::path clientOut = dir / "client.out";
  // A loaded machine answers slowly; the run ends at home long before this frame budget.
  const std::string command = "cd '" + root.string() + "' && '" + PAV_GAME_CLIENT + "' --server " + url + " --data-dir '" +
                              (dir / "client").string() + "' --settings '" + settings + "' --frames 30000 > '" +
                              clientOut.string() + "' 2>&1";
  const int clientStatus = std::system(command.c_str());
  const std::string client = Read(clientOut);
  EXPECT_EQ(clientStatus, 0) << client;
  EXPECT_NE(client.find("client: game server " + url), std::string::npos) << client;
  EXPECT_NE(client.find("client: asset host " + url + "/assets/"), std::string::npos) << client;
  // What still stands in is named at start-up: only the platform's own parts are left.
  EXPECT_NE(client.find("stand-in: platform store SDK (over HTTP"), std::string::npos) << client;
  EXPECT_EQ(client.find("stand-in: standing picture and attract cover of the home shell"), std::string::npos) << client;
  EXPECT_EQ(client.find("stand-in: home buttons, badges and banners"), std::string::npos) << client;
  EXPECT_NE(client.find("home scene reached"), std::string::npos) << client;
  // The server stamps the day's login bonus of the fresh account.
  EXPECT_NE(client.find("login bonus of the day: stamped day 1 of sheet 1"), std::string::npos) << client;
  // After the level-up the road leaves the unit detail window by its back button and ends on the
  // home scene's Home state, saying what it shows.
  EXPECT_NE(client.find("client: home: state Home; header "), std::string::npos) << client;
  EXPECT_NE(client.find("client: account loaded: "), std::string::npos) << client;
  // The home screen's buttons and badges, as the road ends on them.
  EXPECT_NE(client.find("client: home buttons: "), std::string::npos) << client;
  EXPECT_EQ(client.find("bundle version (unknown)"), std::string::npos) << client;

  EXPECT_EQ(server.Stop(), 0) << Read(serverOut);
  const std::string served = Read(serverOut);
  EXPECT_NE(served.find("devserver: asset host: "), std::string::npos) << served;
  EXPECT_NE(served.find(" requests served)"), std::string::npos) << served;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
