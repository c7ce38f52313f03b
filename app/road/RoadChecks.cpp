/*
 * Checks the paths and the stage name a run was given before the engine starts, and holds the
 * temporary folder and the stop signal for the run's end. The path checks try a real open instead
 * of reading permission bits, and return the system's own reason. The signal handler only stores a
 * number, which the frame loop polls through StopSignal.
 */
#include "RoadChecks.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A handler may interrupt the program at any point, and this is the type the language lets it
// write there.
volatile std::sig_atomic_t g_roadStopSignal = 0;

void NoteRoadStopSignal(int signal) { g_roadStopSignal = signal; }

// Empty when a file can be made (or, when it is there, written) at `path`; the check leaves
// nothing it made behind.
std::string WritableFileProblem(const fs::path& path) {
  std::error_code ec;
  // Asked before the open, because O_CREAT would make the file and hide whether it was there.
  // Without O_TRUNC an existing file keeps its content.
  const bool existed = fs::exists(path, ec);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  if (!existed) fs::remove(path, ec);
  return {};
}

}  // namespace

namespace RoadChecks {

std::string DataDirProblem(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return "--data-dir " + dir.string() + ": cannot be made: " + ec.message();
  // The saves go into Save/ below it, when that is there already.
  for (const fs::path& folder : {dir, dir / "Save"}) {
    // A missing Save folder is skipped, not reported; the data directory itself is always tested.
    if (folder != dir && !fs::is_directory(folder, ec)) continue;
    const std::string why = WritableFileProblem(folder / ".write-check");
    if (!why.empty())
      return "--data-dir " + dir.string() + ": the saves cannot be written in " + folder.string() + ": " + why;
  }
  return {};
}

std::string RecordProblem(const std::string& path) {
  // The second name must match the suffix the battle step adds when it writes the hashes.
  for (const std::string& file : {path, path + ".hashes"}) {
    const std::string why = WritableFileProblem(file);
    if (!why.empty()) return "--record " + path + ": " + file + " cannot be written: " + why;
  }
  return {};
}

std::string UntilProblem(const std::string& until, const std::vector<RoadDriver::Step>& steps) {
  if (until.empty()) return {};
  std::string stages;
  for (const RoadDriver::Step& step : steps) {
    if (step.verb != "stage") continue;
    if (step.argument == until) return {};
    // Collected on the way, so that a wrong name can be answered with the stages the script does
    // have.
    stages += (stages.empty() ? "" : ", ") + step.argument;
  }
  return "--until " + until + ": the road has no such stage; it takes one of: " +
         (stages.empty() ? std::string("(the script names no stage)") : stages);
}

TemporaryDataDir::TemporaryDataDir() {
  // mkdtemp replaces the six X characters in place, so it needs a string it can write to; the path
  // is kept only when the folder was made.
  std::string pattern = (fs::temp_directory_path() / "game-client-XXXXXX").string();
  if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
}

TemporaryDataDir::~TemporaryDataDir() {
  std::error_code ec;
  // The overload with an error code reports failure without throwing, which matters in a
  // destructor.
  if (!m_path.empty()) fs::remove_all(m_path, ec);
}

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteRoadStopSignal;
  sigemptyset(&action.sa_mask);
  // A second signal ends the program at once, as it would without this.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

int StopSignal() { return g_roadStopSignal; }

}  // namespace RoadChecks
