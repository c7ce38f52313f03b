/*
 * Turns test calls into PlayerLoop frames of a chosen length and reads the log back from the Debug
 * capture. The state stepped here lives in engine statics; the World itself holds only its data
 * folder, so worlds made on the same thread must not overlap.
 */
#include "engine/testing/World.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/tasks/Task.h"

namespace engine::testing {

namespace {
std::filesystem::path MakeDataDir() {
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) base = ".";
  std::string pattern = (base / "engine-world-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place. The empty path returned on failure makes
  // the constructor leave the data path unset and the destructor skip the removal.
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}
}  // namespace

World::World() {
  // Comes first, or it would wipe the settings made below.
  ResetAllStatics();
  Time::UseRealClock(false);
  Debug::SetEcho(std::getenv("ENGINE_TEST_ECHO_LOG") != nullptr);
  Debug::SetCapture(true);
  dataDir_ = MakeDataDir();
  if (!dataDir_.empty()) Application::SetPersistentDataPath(dataDir_.string());
  Application::SetIsPlaying(true);
}

World::~World() {
  // Objects first, while every service is still in place for their OnDestroy hooks.
  DestroyAllObjects();
  detail::ResetTasks();
  ResetAllStatics();
  if (!dataDir_.empty()) {
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

void World::Step(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) PlayerLoop::RunFrame(frameSeconds);
}

void World::StepSeconds(float seconds, float frameSeconds) {
  // Written as negated comparisons so that NaN is turned away too.
  if (!(frameSeconds > 0.f) || !(seconds > 0.f)) return;
  // Frames are counted with a little slack so float frame times that sum to the span cover it.
  const int frames = static_cast<int>(std::ceil(static_cast<double>(seconds) / frameSeconds - 1e-4));
  // For 0.3f at 0.1f the quotient is about 3.00000007, which would round up to 4 frames; the slack
  // makes it 3.
  Step(frames, frameSeconds);
}

bool World::StepUntil(const std::function<bool()>& pred, int maxFrames, float frameSeconds) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    PlayerLoop::RunFrame(frameSeconds);
  }
  // Checked once more so that a condition met by the last frame counts.
  return pred();
}

const std::vector<LogEntry>& World::Logs() const { return Debug::Captured(); }

bool World::HasLog(std::string_view substring) const {
  for (const auto& e : Debug::Captured())
    if (e.message.find(substring) != std::string::npos) return true;
  return false;
}

bool World::HasLog(LogType type, std::string_view substring) const {
  for (const auto& e : Debug::Captured())
    if (e.type == type && e.message.find(substring) != std::string::npos) return true;
  return false;
}

void World::ClearLogs() { Debug::ClearCaptured(); }

}  // namespace engine::testing
