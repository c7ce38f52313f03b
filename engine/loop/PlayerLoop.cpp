#include "engine/loop/PlayerLoop.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/CoreInternal.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/loop/MainThread.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

namespace engine {
namespace {

struct System {
  PlayerLoop::SystemId id;
  LoopPhase phase;
  std::string name;
  std::function<void()> fn;
};

struct LoopState {
  std::vector<System> systems;
  PlayerLoop::SystemId lastId = 0;
  bool inFrame = false;
  std::vector<PlayerLoop::SystemId> phaseIds;  // kept with its room: a phase allocates nothing
};

LoopState& P() { return detail::CoreStatic<LoopState>(); }

void RunPhase(LoopPhase phase) {
  auto& p = P();
  // By id, so systems added or removed by a system are handled without invalidation. The list is
  // taken out while the phase runs, so a nested run takes a fresh one.
  std::vector<PlayerLoop::SystemId> ids = std::move(p.phaseIds);
  ids.clear();
  for (const auto& s : p.systems)
    if (s.phase == phase) ids.push_back(s.id);
  std::size_t at = 0;
  for (auto id : ids) {
    // Ids grow along the list, so the next one lies at or after the last found unless a system
    // removed some before it.
    if (at >= p.systems.size() || p.systems[at].id > id) at = 0;
    while (at < p.systems.size() && p.systems[at].id != id) ++at;
    if (at == p.systems.size()) continue;
    // A copy: the system may remove itself while it runs.
    std::function<void()> fn = p.systems[at].fn;
    if (fn) detail::Guarded(fn);
  }
  p.phaseIds = std::move(ids);
}

}  // namespace

PlayerLoop::SystemId PlayerLoop::AddSystem(LoopPhase phase, std::string name, std::function<void()> fn) {
  auto& p = P();
  const SystemId id = ++p.lastId;
  p.systems.push_back({id, phase, std::move(name), std::move(fn)});
  return id;
}

bool PlayerLoop::RemoveSystem(SystemId id) {
  return std::erase_if(P().systems, [&](const System& s) { return s.id == id; }) > 0;
}

bool PlayerLoop::HasSystem(std::string_view name) {
  for (const auto& s : P().systems)
    if (s.name == name) return true;
  return false;
}

bool PlayerLoop::inFrame() { return P().inFrame; }

void PlayerLoop::RunFrame(double frameSeconds) {
  auto& p = P();
  if (p.inFrame) {
    Debug::LogError("PlayerLoop::RunFrame: called from inside a frame; ignored");
    return;
  }
  p.inFrame = true;
  const auto advance = Time::BeginFrame(frameSeconds);
  detail::MainThreadBeginFrame();  // what was posted before this frame is delivered at EarlyUpdate

  SceneManager::Tick();
  RunPhase(LoopPhase::Initialization);
  detail::Lifecycle::RunPendingStarts();

  for (int i = 0; i < advance.fixedSteps; ++i) {
    Time::BeginFixedStep();
    detail::Lifecycle::RunFixedUpdate();
    RunPhase(LoopPhase::FixedUpdate);
    detail::ResumeRoutinesAfterFixedStep();
    Time::EndFixedStep();
  }

  MainThread::Deliver();
  RunPhase(LoopPhase::EarlyUpdate);
  RunPhase(LoopPhase::PreUpdate);

  detail::Lifecycle::RunPendingStarts();
  detail::Lifecycle::RunUpdate();
  RunPhase(LoopPhase::Update);
  detail::ResumeRoutinesAfterUpdate();
  detail::ResumeTasksAfterUpdate();

  detail::Lifecycle::RunLateUpdate();
  RunPhase(LoopPhase::PreLateUpdate);
  RunPhase(LoopPhase::PostLateUpdate);

  detail::ResumeRoutinesAtEndOfFrame();
  ProcessPendingDestroys();
  detail::FlushReleased();
  p.inFrame = false;
}

long PlayerLoop::RunRealtime(long maxFrames) {
  using clock = std::chrono::steady_clock;
  Time::UseRealClock(true);
  long frames = 0;
  auto last = clock::now();
  while (!Application::isQuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
    const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    const auto frameStart = clock::now();
    const double dt = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    RunFrame(frames == 0 ? 1.0 / fps : dt);
    ++frames;
    std::this_thread::sleep_until(frameStart +
                                  std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps)));
  }
  return frames;
}

namespace detail {
void ResetLoop() {
  auto& p = P();
  p.systems.clear();
  p.inFrame = false;
}
}  // namespace detail

}  // namespace engine
