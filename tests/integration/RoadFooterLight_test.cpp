// The client program's road, as a person runs it: once its last step is done, the footer's light
// is on the state the home scene shows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ProgramSupport.h"
#include "engine/testing/SourceRoot.h"

namespace {

#ifdef PAV_GAME_CLIENT

TEST(RoadFooterLight, AfterTheLastStepTheFooterLightsTheStateShown) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("road-footer-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path out = dir / "client.log";
  const int code = program_support::RunIn(
      engine::testing::SourceRoot(), std::string(PAV_GAME_CLIENT) + " --data-dir '" + (dir / "data").string() + "'", out);
  const std::string log = program_support::Read(out);
  ASSERT_EQ(code, 0) << log;
  // The summary's description of the home scene, after the road's last step (back to Home).
  const std::size_t summary = log.find("client: summary:");
  ASSERT_NE(summary, std::string::npos) << log;
  const std::size_t home = log.find("home: state ", summary);
  ASSERT_NE(home, std::string::npos) << log;
  const std::string line = log.substr(home, log.find('\n', home) - home);
  EXPECT_NE(line.find("state Home;"), std::string::npos) << line;
  const std::size_t footer = line.find("footer ");
  ASSERT_NE(footer, std::string::npos) << line;
  const std::string lights = line.substr(footer, line.find(';', footer) - footer);
  EXPECT_EQ(lights, "footer Home* Unit Deck Quest Gacha Shop Menu") << line;
  std::filesystem::remove_all(dir);
}

#endif

}  // namespace
