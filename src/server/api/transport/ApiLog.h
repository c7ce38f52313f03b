#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pav::api {

enum class ApiLogLevel : int { Info, Warning, Error };

// The transport's lines for the engine's debug log. Lines reach this already masked. Keeps the
// newest kMaxLines for tests; the sink (standard error by default) sees every line.
class ApiLog {
 public:
  static constexpr std::size_t kMaxLines = 1000;

  static void Write(ApiLogLevel level, const std::string& line);
  static void Info(const std::string& line) { Write(ApiLogLevel::Info, line); }
  static void Warning(const std::string& line) { Write(ApiLogLevel::Warning, line); }
  static void Error(const std::string& line) { Write(ApiLogLevel::Error, line); }

  static const std::vector<std::string>& Lines();
  // An empty sink restores the default.
  static void SetSink(std::function<void(ApiLogLevel, const std::string&)> sink);
};

}  // namespace pav::api
