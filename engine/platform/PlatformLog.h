#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

// Warnings of the platform stand-ins. They go to the sink (standard error until the engine log
// installs itself) and are kept for tests. Callers never pass secrets here.
class PlatformLog {
 public:
  static void Warning(const std::string& message);
  static const std::vector<std::string>& Warnings();
  // An empty sink restores the default.
  static void SetSink(std::function<void(const std::string&)> sink);
};

}  // namespace engine::platform
