#include "server/api/transport/ApiLog.h"

#include "engine/core/StaticReset.h"

#include <iostream>

namespace pav::api {
namespace {

struct State {
  std::vector<std::string> lines;
  std::function<void(ApiLogLevel, const std::string&)> sink;
};

State& Current() {
  static State state;
  static const bool registered = [] {
    engine::RegisterStaticReset([] { state = State{}; });
    return true;
  }();
  (void)registered;
  return state;
}

const char* LevelName(ApiLogLevel level) {
  switch (level) {
    case ApiLogLevel::Info: return "info";
    case ApiLogLevel::Warning: return "warning";
    case ApiLogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace

void ApiLog::Write(ApiLogLevel level, const std::string& line) {
  auto& s = Current();
  if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin());
  s.lines.push_back(line);
  if (s.sink) {
    s.sink(level, line);
  } else if (level != ApiLogLevel::Info) {
    std::cerr << "api " << LevelName(level) << ": " << line << std::endl;
  }
}

const std::vector<std::string>& ApiLog::Lines() { return Current().lines; }

void ApiLog::SetSink(std::function<void(ApiLogLevel, const std::string&)> sink) { Current().sink = std::move(sink); }

}  // namespace pav::api
