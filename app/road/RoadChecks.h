#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "RoadDriver.h"

// What a run checks before it starts, and what it tidies however it ends: each check answers
// empty when all is well, else one line naming the option and what it needs.
namespace RoadChecks {

// The folder must take files (the saves are written there): made when missing, a file written and
// removed again.
std::string DataDirProblem(const std::filesystem::path& dir);
// The battle record and its hashes beside it must be writable; nothing is left behind by the check.
std::string RecordProblem(const std::string& path);
// --until names a stage the script announces.
std::string UntilProblem(const std::string& until, const std::vector<RoadDriver::Step>& steps);

// A data directory made for one run: removed when this goes, whether the run ended, failed or was
// stopped by SIGINT or SIGTERM (the loop ends on the signal and the run unwinds to here).
class TemporaryDataDir {
 public:
  TemporaryDataDir();  // empty path() when none could be made
  ~TemporaryDataDir();
  TemporaryDataDir(const TemporaryDataDir&) = delete;
  TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;
  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// SIGINT and SIGTERM only note the signal; the run stops at the end of its frame and tidies up.
void CatchStopSignals();
// The signal caught (0: none).
int StopSignal();

}  // namespace RoadChecks
