#include "SeedRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// A line fits a pipe write that cannot interleave with another job's (PIPE_BUF is at least 512).
constexpr std::size_t kMaxLine = 500;

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string SeedRunner::Line(const HeadlessBattle::SeedCheck& c) {
  char line[kMaxLine];
  if (!c.error.empty()) {
    std::snprintf(line, sizeof line, "seed %u FAILED: %s", c.seed, c.error.substr(0, 300).c_str());
  } else if (c.firstDifference) {
    std::snprintf(line, sizeof line, "seed %u FAILED: differs first at tick %d (%s, %d commands)", c.seed,
                  *c.firstDifference, c.outcome.c_str(), c.commands);
  } else if (!c.Passed()) {
    std::snprintf(line, sizeof line, "seed %u FAILED: the replay ends \"%s\", the record \"%s\"", c.seed,
                  c.replayOutcome.c_str(), c.outcome.c_str());
  } else {
    std::snprintf(line, sizeof line, "seed %u ok: %s, %d commands, %.1f s", c.seed, c.outcome.c_str(), c.commands,
                  c.seconds);
  }
  return line;
}

std::string SeedRunner::SummaryLine(const Options& o, const Summary& s) {
  char line[kMaxLine];
  std::snprintf(line, sizeof line,
                "seeds %d of %d run, replayed exactly %d, failed %d, %d enemies, up to %d ticks, %d jobs, %.1f s", s.run,
                s.requested, s.Passed(), s.failed + s.lost, o.enemies, o.maxTicks, std::max(1, o.jobs), s.seconds);
  return line;
}

SeedRunner::Summary SeedRunner::Run(const Options& o, const std::function<void(const std::string&)>& onLine) {
  Summary summary;
  summary.requested = std::max(0, o.count);
  if (summary.requested == 0) return summary;
  const int jobs = std::max(1, std::min(o.jobs, summary.requested));
  const auto begin = std::chrono::steady_clock::now();
  const auto elapsed = [&begin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); };
  // The seeds job j runs when none is skipped.
  const auto share = [&](int job) { return (summary.requested - job + jobs - 1) / jobs; };
  int fds[2];
  if (pipe(fds) != 0) {
    summary.lost = summary.requested;
    return summary;
  }
  // Nothing buffered may be written twice, once by each child.
  std::fflush(nullptr);
  std::vector<pid_t> children;
  for (int job = 0; job < jobs; ++job) {
    const pid_t pid = fork();
    if (pid < 0) break;
    if (pid > 0) {
      children.push_back(pid);
      continue;
    }
    close(fds[0]);
    for (int i = job; i < summary.requested; i += jobs) {
      if (o.budgetSeconds > 0 && elapsed() > o.budgetSeconds) break;
      const uint32_t seed = o.first + static_cast<uint32_t>(i);
      const HeadlessBattle::SeedCheck check =
          HeadlessBattle::CheckSeed(HeadlessBattle::RandomReference(o.enemies, seed, o.maxTicks));
      if (!WriteAll(fds[1], Line(check) + "\n")) _exit(2);
    }
    // No exit handlers: the parent's would run again here.
    _exit(0);
  }
  close(fds[1]);

  std::vector<int> reported(static_cast<std::size_t>(jobs), 0);
  std::string pending;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      unsigned seed = 0;
      if (std::sscanf(line.c_str(), "seed %u", &seed) == 1 && seed >= o.first)
        ++reported[static_cast<std::size_t>((seed - o.first) % static_cast<unsigned>(jobs))];
      ++summary.run;
      if (line.find(" FAILED") != std::string::npos) ++summary.failed;
      if (onLine) onLine(line);
    }
  }
  close(fds[0]);
  // A job that died, or never started, took its seeds with it. One that ran out of time only
  // skipped the rest of its share.
  for (int job = 0; job < jobs; ++job) {
    const std::size_t j = static_cast<std::size_t>(job);
    int status = 0;
    const bool clean = j < children.size() && waitpid(children[j], &status, 0) == children[j] && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
    if (!clean) summary.lost += share(job) - reported[j];
  }
  summary.seconds = elapsed();
  return summary;
}
