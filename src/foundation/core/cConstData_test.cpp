/*
 * Pins the exact text of sizes and addresses and the set of accepted versions. The address tests
 * hold a World, whose log also shows that a missing setting is reported.
 */
#include "foundation/core/cConstData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings/Settings.h"
#include "engine/testing/World.h"

namespace {

TEST(cConstDataTest, HumanReadableSizes) {
  // The limit is inclusive: 1024 stays in bytes, while 1048577, one more than 1024 * 1024, reaches
  // MB. The last case has no larger unit to move to and stays at 4096 GB.
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "0.00 B"},        {1024, "1024.00 B"},      {1536, "1.50 KB"},
      {1048577, "1.00 MB"}, {104857600, "100.00 MB"}, {1024.0 * 1024 * 1024 * 4096, "4096.00 GB"},
  };
  for (const auto& [size, text] : cases) EXPECT_EQ(cConstData::ToHumanReadableSize(size, 0, 1024), text) << size;
}

TEST(cConstDataTest, ListFolderFromTheSettingAndTheServersVersion) {
  engine::testing::World world;
  // Given without a final slash, so the expected addresses show that one is added.
  engine::Settings::SetCurrent(engine::Settings::Parse(R"({"assets": {"baseUrl": "http://127.0.0.1:9/assets"}})"));
  cConstData::AbVer() = "42";
  EXPECT_EQ(cConstData::GetABPath(), "http://127.0.0.1:9/assets/");
  EXPECT_EQ(cConstData::GetFLPath(), "http://127.0.0.1:9/assets/assetbundles/ver_42/android_nrm/");
}

TEST(cConstDataTest, AMissingAddressIsLoggedAndEmpty) {
  engine::testing::World world;
  EXPECT_EQ(cConstData::GetABPath(), "");
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "assets.baseUrl"));
}

TEST(cConstDataTest, SafeVersions) {
  for (const char* ok : {"", "1", "1.2.3", "v_2-b", "ABC"}) EXPECT_TRUE(cConstData::IsSafeVersion(ok)) << ok;
  // The percent sign is refused, so encoded dots do not pass either.
  for (const char* bad : {"..", ".", "1/2", "..\\x", "a b", "1?x", "%2e%2e"})
    EXPECT_FALSE(cConstData::IsSafeVersion(bad)) << bad;
}

}  // namespace
