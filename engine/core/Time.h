#pragma once

namespace engine {

// Frame timing. Inside a fixed step, time() and deltaTime() answer the fixed-step values.
class Time {
 public:
  static float deltaTime();          // scaled, capped by maximumDeltaTime
  static float unscaledDeltaTime();  // uncapped frame time
  static float fixedDeltaTime();     // 1/30 s by default
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();  // 1/3 s by default
  static void SetMaximumDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values become 0
  static float time();                    // scaled seconds since start
  static double timeAsDouble();
  static float fixedTime();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static int frameCount();
  static bool inFixedTimeStep();

  // Used by the player loop.
  struct FrameAdvance {
    int fixedSteps;
  };
  static FrameAdvance BeginFrame(double unscaledSeconds);
  static void BeginFixedStep();
  static void EndFixedStep();
  // The real clock reads the machine's steady clock for realtimeSinceStartup; the virtual clock
  // (default) advances it by the frame times given to the loop.
  static void UseRealClock(bool real);
  static bool usesRealClock();
  // Frame time (not fixed time) as double, for waits.
  static double frameTime();
};

}  // namespace engine
