#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
  LogType type;
  std::string message;
};

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& e);
  static void LogException(std::exception_ptr e);

  // Writes to stderr with a level prefix (on by default).
  static void SetEcho(bool on);
  // Keeps every entry for tests.
  static void SetCapture(bool on);
  static const std::vector<LogEntry>& Captured();
  static void ClearCaptured();
};

const char* ToString(LogType t);

}  // namespace engine
