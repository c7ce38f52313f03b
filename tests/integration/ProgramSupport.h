#pragma once

// Starting the programs as a person starts them, for the tests across a process boundary: a
// child with its output in a file, stopped with a signal and reaped; a command run to its end.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace program_support {

inline std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The exit code of a finished process; -1 when a signal ended it.
inline int ExitCode(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

// Runs the shell command in `folder` with stdout and stderr in `out`; its exit code.
inline int RunIn(const std::filesystem::path& folder, const std::string& command, const std::filesystem::path& out) {
  const std::string line = "cd '" + folder.string() + "' && " + command + " > '" + out.string() + "' 2>&1";
  return ExitCode(std::system(line.c_str()));
}

// One child process with stdout and stderr in a file; stopped with SIGTERM and reaped when it goes.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::filesystem::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() { Stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  bool Started() const { return pid_ > 0; }
  // Waits up to `limit` for the child to end by itself; its exit code, or none while it runs.
  std::optional<int> Wait(std::chrono::milliseconds limit) {
    if (pid_ <= 0) return status_;
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
      int raw = 0;
      if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        pid_ = -1;
        return status_;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
  }
  // The exit status after the signal; -1 when it had to be killed or was never started.
  int Stop(int signal = SIGTERM) {
    if (pid_ <= 0) return status_;
    ::kill(pid_, signal);
    if (const auto code = Wait(std::chrono::seconds(30))) return *code;
    ::kill(pid_, SIGKILL);
    int raw = 0;
    ::waitpid(pid_, &raw, 0);
    pid_ = -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

// Waits until the file holds a whole line starting at `marker`; what follows the marker on it,
// empty when it did not come within `limit`.
inline std::string AwaitLine(const std::filesystem::path& file, const std::string& marker, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  do {
    const std::string out = Read(file);
    const auto at = out.find(marker);
    const auto end = at == std::string::npos ? at : out.find('\n', at + marker.size());
    if (end != std::string::npos) return out.substr(at + marker.size(), end - at - marker.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < until);
  return {};
}

}  // namespace program_support
