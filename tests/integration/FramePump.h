#pragma once

// Running the client's frames until something holds, for the tests that talk to a server in the
// same process. A frame budget alone fails on a loaded machine: the answers arrive as late in wall
// time, so they take more frames. A test fails only when both its frames and a wall-clock floor of
// 10 ms a frame are spent.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/testing/World.h"

namespace frame_pump {

inline bool PumpFrames(engine::testing::World& world, const std::function<void()>& afterStep,
                       const std::function<bool()>& done, int maxFrames, float frameSeconds = 1.f / 30.f) {
  const auto start = std::chrono::steady_clock::now();
  const auto floor = std::chrono::milliseconds(10) * maxFrames;
  for (int frame = 0; frame < maxFrames || std::chrono::steady_clock::now() - start < floor; ++frame) {
    if (done()) return true;
    world.Step(1, frameSeconds);
    afterStep();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// Exactly `frames` frames, for a test that lets the client run on without waiting for anything.
inline void RunFrames(engine::testing::World& world, const std::function<void()>& afterStep, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    world.Step(1);
    afterStep();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace frame_pump
