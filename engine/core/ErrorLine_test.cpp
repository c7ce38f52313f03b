/*
 * Checks WriteErrorLine by pointing the process's stderr at a temporary file, letting several
 * threads write, then counting the distinct lines found there.
 */
#include "engine/core/ErrorLine.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// Threads writing long lines to stderr at once: every line arrives whole, none cut into another.
TEST(ErrorLine, LinesFromManyThreadsNeverMixInsideALine) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("error-line-" + std::to_string(::getpid()) + ".txt");
  // Text already buffered must reach the real stderr before the descriptor is redirected.
  std::fflush(stderr);
  const int kept = ::dup(STDERR_FILENO);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ::dup2(fd, STDERR_FILENO);
  ::close(fd);

  constexpr int kThreads = 4;
  constexpr int kLines = 300;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      // Each thread repeats its own letter (thread 2 writes 'c'), so a mixed line matches no
      // expected one.
      const std::string body(200, static_cast<char>('a' + t));
      for (int i = 0; i < kLines; ++i) engine::WriteErrorLine("writer " + std::to_string(t) + " " + body);
    });
  }
  // All writers must finish before stderr is restored, or late lines would miss the file.
  for (std::thread& thread : threads) thread.join();
  ::dup2(kept, STDERR_FILENO);
  ::close(kept);

  std::ifstream in(file);
  std::map<std::string, int> seen;
  for (std::string line; std::getline(in, line);) ++seen[line];
  std::filesystem::remove(file);
  // A torn line would add a key of its own, so exactly four keys means every line is intact.
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kThreads));
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(seen["writer " + std::to_string(t) + " " + std::string(200, static_cast<char>('a' + t))], kLines);
}

}  // namespace
