#include "devserver/SampleBundles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/testing/SourceRoot.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> FilesOf(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

class SampleBundlesTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(root_); }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_ = fs::temp_directory_path() / ("sample_bundles_" + std::to_string(::getpid()));
  fs::path input_ = engine::testing::SourceRoot() / "data/sample/assets";
  std::string settings_ = (engine::testing::SourceRoot() / "data/settings/local.json").string();
};

TEST_F(SampleBundlesTest, TheSampleBuildsWithItsListAndScramblesOnlyTheTableBundles) {
  const SampleBundlesResult result = BuildSampleBundles(input_, root_ / "a", "1", settings_);
  ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
  EXPECT_GT(result.bundles, result.scrambled);
  EXPECT_GT(result.scrambled, 0u);
  const fs::path folder = root_ / "a" / "assetbundles" / "ver_1" / "android_nrm";
  ASSERT_TRUE(fs::exists(folder / "ablist.json"));
  std::size_t plain = 0, unreadable = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".bytes") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    (engine::AssetBundle::LoadFromMemory(bytes) != nullptr ? plain : unreadable)++;
  }
  // A scrambled bundle does not open as a plain archive; the others do.
  EXPECT_EQ(unreadable, result.scrambled);
  EXPECT_EQ(plain, result.bundles - result.scrambled);
}

TEST_F(SampleBundlesTest, EqualInputGivesEqualFilesSoAKeptCacheStaysValid) {
  ASSERT_TRUE(BuildSampleBundles(input_, root_ / "a", "1", settings_).ok);
  ASSERT_TRUE(BuildSampleBundles(input_, root_ / "b", "1", settings_).ok);
  const auto a = FilesOf(root_ / "a");
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, FilesOf(root_ / "b"));
}

TEST_F(SampleBundlesTest, AMissingFolderOrKeyIsReportedNotBuilt) {
  struct Case {
    const char* what;
    fs::path input;
    std::string settings;
    const char* error;
  };
  const fs::path noKey = root_ / "nokey.json";
  fs::create_directories(root_);
  std::ofstream(noKey) << R"({"secrets": {}})";
  for (const Case& c : {Case{"no input", root_ / "missing", settings_, "no asset folder"},
                        Case{"no key", input_, noKey.string(), "no bundle scrambling key"}}) {
    SCOPED_TRACE(c.what);
    const SampleBundlesResult result = BuildSampleBundles(c.input, root_ / "out", "1", c.settings);
    EXPECT_FALSE(result.ok);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors.front().find(c.error), std::string::npos) << result.errors.front();
  }
}

}  // namespace
}  // namespace devserver
