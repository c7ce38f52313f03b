// The built-in tour of the home hub, run whole as `game-client --script tour --log` runs it against
// the embedded stand-in server: every screen's stage is walked, the client ends on the home
// scene, and the engine log holds no error.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "RoadRun.h"
#include "RoadRunFixture.h"
#include "RoadTour.h"
#include "devserver/AccountStore.h"
#include "devserver/TitleRoad.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"

namespace {

namespace fs = std::filesystem;

class TourIntegration : public RoadRunFixture {
 protected:
  TourIntegration() : RoadRunFixture("tour-test") {}

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(TourIntegration, TheTourOpensEveryHomeHubScreenOnceAndEndsAtHomeWithoutAnErrorOnTheLog) {
  engine::testing::World world;
  RoadOptions options;
  options.dataDir = dir_;
  options.scriptPath = RoadTour::Name;
  options.log = true;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const RoadResult result = RoadRun::Run(options);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(result.exitCode, 0) << result.failure << "\n" << err;
  EXPECT_TRUE(result.finished);

  const std::vector<std::string> screens = {"title",  "home",    "missions", "presents", "bingo", "bonuspass",
                                            "story",  "friends", "profile",  "options",  "items", "gallery",
                                            "movies", "news",    "portal",   "boardgame"};
  EXPECT_EQ(result.stages, screens);
  // Each stage printed once, in order, as the user reads it.
  std::vector<std::string> printed;
  for (const std::string& line : Lines(out))
    if (line.rfind("stage: ", 0) == 0) printed.push_back(line.substr(7));
  EXPECT_EQ(printed, screens);

  // No error on the engine log, nor on the lines the user reads.
  for (const engine::LogEntry& entry : world.Logs()) {
    EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    EXPECT_NE(entry.type, engine::LogType::Exception) << entry.message;
  }
  for (const std::string& line : Lines(out + err)) {
    EXPECT_EQ(line.find("[Error]"), std::string::npos) << line;
    EXPECT_EQ(line.find("[Exception]"), std::string::npos) << line;
  }
  // The items stage opened one of the sample's three loot boxes; the server took it.
  devserver::AccountStore store(dir_ / "devserver" / "accounts");
  const devserver::AccountLoad account = store.Load(devserver::TitleRoad::SampleAccountId);
  ASSERT_EQ(account.status, devserver::AccountLoadStatus::Ok) << account.error;
  std::int64_t boxes = -1;
  for (const auto& wallet : account.document.value("wallets", nlohmann::ordered_json::array()))
    if (wallet.value("category", std::string()) == "lootbox" && wallet.value("name", std::string()) == "normal_box")
      boxes = wallet.value("val", std::int64_t{0});
  EXPECT_EQ(boxes, 2);
  // Back on the home scene's Home state at the end.
  EXPECT_NE(out.find("client: home: state Home;"), std::string::npos)
      << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
}

}  // namespace
