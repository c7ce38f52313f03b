#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Where an engine service runs within a frame. Order of one frame:
//   Initialization   time advanced, queued scene loads/unloads, then these systems
//   (Start of newly enabled components)
//   FixedUpdate      per fixed step: components' FixedUpdate, these systems, fixed-step waits
//   EarlyUpdate      main-thread queue delivery, then these systems (input, network polling)
//   PreUpdate        these systems
//   Update           Start of new components, components' Update, these systems, then
//                    routine and task resumption
//   PreLateUpdate    components' LateUpdate, then these systems
//   PostLateUpdate   these systems, then the end of frame: end-of-frame waits, pending destroys
enum class LoopPhase { Initialization, FixedUpdate, EarlyUpdate, PreUpdate, Update, PreLateUpdate, PostLateUpdate };

class PlayerLoop {
 public:
  using SystemId = std::size_t;

  // Systems of a phase run in the order they were added. Registrations are cleared by a world
  // reset; a service adds its system again when its own state starts.
  static SystemId AddSystem(LoopPhase phase, std::string name, std::function<void()> fn);
  static bool RemoveSystem(SystemId id);
  static bool HasSystem(std::string_view name);

  // Runs one frame of the given unscaled length (the virtual clock).
  static void RunFrame(double frameSeconds);
  // Runs frames on the real clock, paced to Application::targetFrameRate (60 when unset), until
  // Application::Quit or maxFrames (when >= 0). Returns the frames run.
  static long RunRealtime(long maxFrames = -1);

  static bool inFrame();
};

}  // namespace engine
