#include "engine/platform/PlatformLog.h"

#include "engine/core/ErrorLine.h"
#include "engine/core/StaticReset.h"

namespace engine::platform {
namespace {

struct State {
  std::vector<std::string> warnings;
  std::function<void(const std::string&)> sink;
};

State& S() { return ResettableStatic<State>(); }

}  // namespace

void PlatformLog::Warning(const std::string& message) {
  auto& s = S();
  s.warnings.push_back(message);
  if (s.sink) {
    s.sink(message);
  } else {
    WriteErrorLine("[platform] warning: " + message);
  }
}

const std::vector<std::string>& PlatformLog::Warnings() { return S().warnings; }

void PlatformLog::SetSink(std::function<void(const std::string&)> sink) { S().sink = std::move(sink); }

}  // namespace engine::platform
