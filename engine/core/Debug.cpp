/*
 * Turns log calls into a stderr line, a stored entry, both or neither. The Debug log functions all
 * meet in Write, which consults the calling thread's own DebugState, so switching echo or capture
 * affects that thread alone. WriteErrorLine needs none of that state and takes one process-wide
 * lock, because the threads share stderr.
 */
#include "engine/core/Debug.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/CoreInternal.h"
#include "engine/core/ErrorLine.h"

namespace engine {
namespace {

struct DebugState {
  bool echo = true;
  bool capture = false;
  std::vector<LogEntry> entries;
};

DebugState& D() { return detail::CoreStatic<DebugState>(); }

void Write(LogType type, std::string_view message) {
  // Checked first, so turning logging off silences capture as well as echo.
  if (!Application::logEnabled()) return;
  auto& d = D();
  if (d.echo) WriteErrorLine("[" + std::string(ToString(type)) + "] " + std::string(message));
  if (d.capture) d.entries.push_back({type, std::string(message)});
}

}  // namespace

const char* ToString(LogType t) {
  switch (t) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Debug::Log(std::string_view m) { Write(LogType::Log, m); }
void Debug::LogWarning(std::string_view m) { Write(LogType::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogType::Error, m); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Debug::LogException(std::exception_ptr e) {
  // Rethrowing a null exception_ptr is undefined behaviour, so null is dropped without an entry.
  if (!e) return;
  try {
    // An exception_ptr gives no access to its exception; rethrowing lets the handlers sort it by
    // type.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Write(LogType::Exception, ex.what());
  } catch (...) {
    Write(LogType::Exception, "unknown exception");
  }
}

void WriteErrorLine(std::string_view line) {
  static std::mutex writing;
  std::string whole(line);
  whole += '\n';
  const std::lock_guard lock(writing);
  // What stdio still holds for stderr goes first, so the order of lines is kept.
  std::fflush(stderr);
  std::size_t done = 0;
  while (done < whole.size()) {
    // write may accept only part: if 300 of 500 bytes go out, the next turn sends the remaining
    // 200, still under the lock.
    const ssize_t n = ::write(STDERR_FILENO, whole.data() + done, whole.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void Debug::SetEcho(bool on) { D().echo = on; }
void Debug::SetCapture(bool on) { D().capture = on; }
// A reference to the calling thread's live list: later captured entries, a clear or a reset change
// it.
const std::vector<LogEntry>& Debug::Captured() { return D().entries; }
void Debug::ClearCaptured() { D().entries.clear(); }

namespace detail {
void ResetDebug() { D() = DebugState{}; }
}  // namespace detail

}  // namespace engine
