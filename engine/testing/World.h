#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::testing {

// A fresh engine for one test: resets every static, selects the virtual clock, captures the log
// and gives a private persistent data directory. Its destruction destroys every object (their
// OnDestroy hooks run), frees pending tasks and resets again.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void Step(int frames = 1, float frameSeconds = 1.f / 30.f);
  // Enough frames to cover the given time.
  void StepSeconds(float seconds, float frameSeconds = 1.f / 30.f);
  // Steps until pred holds (checked before each frame); false when maxFrames ran out.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 1000, float frameSeconds = 1.f / 30.f);

  const std::vector<LogEntry>& Logs() const;
  bool HasLog(std::string_view substring) const;
  bool HasLog(LogType type, std::string_view substring) const;
  void ClearLogs();

  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
};

}  // namespace engine::testing
