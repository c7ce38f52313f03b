/*
 * Builds real bundles from the sample assets into a temporary folder and inspects the files on
 * disk. The tests cover the split into scrambled and plain bundles, repeatable output, and failure
 * without input or key. When PAV_MKBUNDLE is defined, the separate bundle tool is also run on the
 * same input, and its files must match those built in this process.
 */
#include "devserver/SampleBundles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/assets/AssetBundle.h"
#include "engine/testing/SourceRoot.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;

// Maps each file's path below root to its bytes. Relative paths let two trees under different
// roots compare equal when their names and contents agree.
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

// Creates the parent folders first, because ofstream does not create them.
void Write(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::size_t BundleFilesIn(const fs::path& root) {
  std::size_t n = 0;
  std::error_code ec;
  // With the error code, a root that does not exist counts as 0 files instead of throwing; the
  // test without a key needs this, as a failed build may leave no folder.
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    n += it->path().extension() == ".bytes" ? 1 : 0;
  }
  return n;
}

class SampleBundlesTest : public ::testing::Test {
 protected:
  // Also cleans before the test, in case an earlier run with the same process id was cut short.
  void SetUp() override { fs::remove_all(root_); }
  void TearDown() override { fs::remove_all(root_); }

  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path root_ = fs::temp_directory_path() / ("sample_bundles_" + std::to_string(::getpid()));
  fs::path input_ = engine::testing::SourceRoot() / "data/sample/assets";
  std::string settings_ = (engine::testing::SourceRoot() / "data/settings/local.json").string();
};

TEST_F(SampleBundlesTest, TheSampleBuildsWithItsListAndScramblesOnlyTheTableBundles) {
  const SampleBundlesResult result = BuildSampleBundles(input_, root_ / "a", "1", settings_);
  ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
  // Together with the next check this makes sure that both kinds of bundle are present; otherwise
  // the counts at the end would prove little.
  EXPECT_GT(result.bundles, result.scrambled);
  EXPECT_GT(result.scrambled, 0u);
  const fs::path folder = root_ / "a" / "assetbundles" / "ver_1" / "android_nrm";
  ASSERT_TRUE(fs::exists(folder / "ablist.json"));
  // Every .bytes file falls into one of the two counts, depending on whether it loads as a plain
  // bundle.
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
  // Two empty trees would also be equal, so the first must hold files.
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
  // A valid settings file that merely lacks the key, so the second case fails for that reason and
  // not on parsing.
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

#ifdef PAV_MKBUNDLE
// The bundle tool, in its own process; its exit status, with what it printed in *log.
int RunBundleTool(const fs::path& input, const fs::path& output, const std::string& settings, std::string* log) {
  // The log lies beside the output folder, not in it, so it is not among the files compared later.
  // For an output "tool/assets" it is "tool/assets.log".
  const fs::path logFile = output.parent_path() / (output.filename().string() + ".log");
  fs::create_directories(output.parent_path());
  const std::string command = std::string(PAV_MKBUNDLE) + " " + input.string() + " " + output.string() +
                              " --version 1 --settings " + settings + " > " + logFile.string() + " 2>&1";
  // Blocks until the tool has ended, so the log is complete when it is read; its error output goes
  // there too.
  const int status = std::system(command.c_str());
  std::ifstream in(logFile);
  std::ostringstream text;
  text << in.rdbuf();
  *log = text.str();
  return status;
}

TEST_F(SampleBundlesTest, TheBundleToolAndTheAssetHostBuildTheSameFiles) {
  // A folder beside the sample with the cases the key collection must treat alike: a bundle that
  // mixes marked and plain assets, a middle folder, a hidden file, a file too shallow for a bundle.
  const fs::path edges = root_ / "edges";
  Write(edges / "MdF_Output/Data/table.asset", R"({"type": "", "data": {"rows": [1]}})");
  Write(edges / "MdF_Output/Deep/Data/more.asset", R"({"type": "", "data": {"rows": [2]}})");
  Write(edges / "MdF_Output/Data/.hidden", "x");
  // The next three files share UI at the top and Icon as their folder, but only c.txt has
  // MdF_Output in its path.
  Write(edges / "UI/Icon/a.txt", "icon");
  Write(edges / "UI/Middle/Icon/b.txt", "icon b");
  Write(edges / "UI/MdF_Output/Icon/c.txt", "icon c");
  Write(edges / "UI/Font/f.txt", "font");
  Write(edges / "UI/loose.txt", "skipped");
  // Gives one bundle a setting of its own, so that both builders have to read this file alike.
  Write(edges / "bundles.json", R"({"bundles": {"UI/Icon": {"no_1st_dl": true}}})");
  for (const fs::path& input : {input_, edges}) {
    SCOPED_TRACE(input.string());
    const fs::path tool = root_ / "tool" / input.filename();
    const fs::path host = root_ / "host" / input.filename();
    std::string log;
    ASSERT_EQ(RunBundleTool(input, tool, settings_, &log), 0) << log;
    // The message about mixed assets must appear for the edge cases and must not appear for the
    // sample.
    EXPECT_EQ(log.find("mixes assets") != std::string::npos, input == edges) << log;
    const SampleBundlesResult built = BuildSampleBundles(input, host, "1", settings_);
    ASSERT_TRUE(built.ok) << (built.errors.empty() ? "" : built.errors.front());
    EXPECT_GT(built.scrambled, 0u);
    EXPECT_GT(built.bundles, built.scrambled);
    const auto files = FilesOf(tool);
    // Ties the files on disk to the reported number, which was just shown to be above 0, so the
    // comparison below cannot pass on two empty trees.
    EXPECT_EQ(BundleFilesIn(tool), built.bundles);
    EXPECT_EQ(files, FilesOf(host));
  }
}

TEST_F(SampleBundlesTest, WithoutTheKeyNeitherLeavesAPlainCopyOfAScrambledBundle) {
  const fs::path noKey = root_ / "nokey.json";
  Write(noKey, R"({"secrets": {}})");
  std::string log;
  EXPECT_NE(RunBundleTool(input_, root_ / "tool", noKey.string(), &log), 0);
  // The tool has to name the missing setting, not just fail.
  EXPECT_NE(log.find("secrets.bundle"), std::string::npos) << log;
  EXPECT_FALSE(BuildSampleBundles(input_, root_ / "host", "1", noKey.string()).ok);
  // A failed run must leave no .bytes file at all, not even for bundles that would have stayed
  // plain.
  EXPECT_EQ(BundleFilesIn(root_ / "tool"), 0u);
  EXPECT_EQ(BundleFilesIn(root_ / "host"), 0u);
}
#endif

}  // namespace
}  // namespace devserver
