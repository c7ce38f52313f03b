/*
 * Checks how the configuration record reaches the client constants, using the repository's own
 * resources, a record written into the test world's data directory, or a directory with no record.
 * Each test picks its resource root before loading, and the constants are read back after Setup.
 */
#include "foundation/core/oAppConfig.h"
#include "engine/testing/SourceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/testing/World.h"
#include "foundation/core/cConstData.h"

namespace {

namespace fs = std::filesystem;

std::string RepoPath(const std::string& relative) { return (engine::testing::SourceRoot() / relative).string(); }

class AppConfigTest : public ::testing::Test {
 protected:
  void UseResources(const fs::path& root) { engine::Resources::SetRoot(root); }
  void Write(const std::string& text) {
    const fs::path dir = world.dataDir() / "res" / "OnMemoryData";
    fs::create_directories(dir);
    std::ofstream(dir / "AppConfig.asset") << text;
    UseResources(world.dataDir() / "res");
  }
  engine::testing::World world;
};

TEST_F(AppConfigTest, ShippedRecordSetsTheVersions) {
  UseResources(RepoPath("data/resources"));
  oAppConfig::Setup();
  EXPECT_EQ(cConstData::NetVer(), "1.0.0");
  EXPECT_EQ(cConstData::AbVer(), "110");
}

TEST_F(AppConfigTest, StoredValuesWinOverTheDefaults) {
  // The record leaves out m_preDlListVer, so PreVer() below must answer the member default 11.
  Write(R"({"type": "oAppConfig", "data": {"m_networkVer": "2.3.1", "m_assetbundleVer": 207}})");
  auto config = oAppConfig::Load();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->NetVer(), "2.3.1");
  EXPECT_EQ(config->BdlVer(), 207);
  EXPECT_EQ(config->PreVer(), 11);
  oAppConfig::Setup();
  EXPECT_EQ(cConstData::AbVer(), "207");
}

TEST_F(AppConfigTest, MissingOrForeignRecordChangesNothing) {
  // A value that no record here holds, so any write by Setup would show.
  cConstData::AbVer() = "99";
  UseResources(world.dataDir() / "empty");
  oAppConfig::Setup();
  EXPECT_EQ(cConstData::AbVer(), "99");
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "no AppConfig."));

  // Without this the error from the first half would satisfy the last check.
  world.ClearLogs();
  Write(R"({"type": "Property", "data": {}})");
  oAppConfig::Setup();
  EXPECT_EQ(cConstData::AbVer(), "99");
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "no AppConfig."));
}

}  // namespace
