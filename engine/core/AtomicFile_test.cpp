/*
 * Runs the atomic write against real files in a folder of its own and checks the returned text,
 * the content left behind and whether a temporary remains. An empty return means success, so the
 * tests compare with "" or look for the reason in the text.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    dir = fs::temp_directory_path() / ("atomic-file-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same id may have left.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // With the error code a failed cleanup does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  static std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path dir;
};

TEST_F(AtomicFileTest, ReplacesTheWholeContentAndLeavesNoTemporary) {
  const fs::path file = dir / "save";
  EXPECT_EQ(engine::WriteFileAtomically(file, std::string(10000, 'a')), "");
  // Much shorter than the 10000 bytes before it, so any old content left over would show.
  EXPECT_EQ(engine::WriteFileAtomically(file, "short"), "");
  EXPECT_EQ(Content(file), "short");
  EXPECT_EQ(engine::WriteFileAtomically(file, ""), "");
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(Content(file), "");
  EXPECT_FALSE(fs::exists(dir / "save.tmp"));
}

TEST_F(AtomicFileTest, ANewFileGetsTheModeGiven) {
  const fs::path file = dir / "secret";
  ASSERT_EQ(engine::WriteFileAtomically(file, "x", 0600), "");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits, which st_mode holds as well.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldContentAndSaysWhy) {
  const fs::path file = dir / "save";
  ASSERT_EQ(engine::WriteFileAtomically(file, "old"), "");
  // A folder where the temporary goes: the write fails before the file is touched.
  fs::create_directories(dir / "save.tmp" / "in-the-way");
  // The folder in the way is not empty, so the cleanup after the failure cannot remove it either;
  // the error must still be the first one, from creating the temporary.
  const std::string error = engine::WriteFileAtomically(file, "new");
  EXPECT_NE(error.find("cannot create " + (dir / "save.tmp").string()), std::string::npos) << error;
  EXPECT_EQ(Content(file), "old");
  // No folder to put it in, and no file name at all.
  EXPECT_NE(engine::WriteFileAtomically(dir / "missing" / "save", "x"), "");
  // Joining an empty name leaves a trailing slash, so the path has no file name.
  EXPECT_NE(engine::WriteFileAtomically(dir / "", "x"), "");
}

TEST_F(AtomicFileTest, ATemporaryLeftByAKilledWriteIsOverwrittenNotRead) {
  const fs::path file = dir / "save";
  ASSERT_EQ(engine::WriteFileAtomically(file, "old"), "");
  // Plays the part of a write that was cut off before its rename: the half content must not show
  // in the target nor mix into the next write.
  std::ofstream(dir / "save.tmp", std::ios::binary) << "half of a new cont";
  EXPECT_EQ(Content(file), "old");
  ASSERT_EQ(engine::WriteFileAtomically(file, "new"), "");
  EXPECT_EQ(Content(file), "new");
  EXPECT_FALSE(fs::exists(dir / "save.tmp"));
}

}  // namespace
