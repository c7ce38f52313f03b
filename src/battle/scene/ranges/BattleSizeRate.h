#pragma once

// How much larger than drawn the stage's distances are: ranges, speeds and spreads are scaled by
// it. The battle holds it; the map's layout sets it through the camera's size manager, which also
// resizes what is drawn.
class BattleSizeRate {
 public:
  static constexpr float MinRate = 0.01f;

  // Read by the range checks and the bone lookups every tick: a plain value, inline.
  static float Get() { return sRate; }
  // At least MinRate.
  static void Set(float rate);

 private:
  // 1 until set; a static reset puts it back to 1 (registered by the first set).
  static inline float sRate = 1.f;
};
