#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

class cGachaEnclosureData;

// The draw count of one gacha since its last reset, and the loops a step-up gacha completed.
class GachaEnclosureState {
 public:
  GachaEnclosureState(std::string id, int drawCount, int stepupLoopCount)
      : Id(std::move(id)), StepupLoopCount(stepupLoopCount), drawCount(drawCount) {}

  std::string Id;
  std::optional<engine::DateTime> LastDrewAt;
  int StepupLoopCount = 0;

  int GetDrawCount();
  void SetDrawCount(int count);
  // Raw count, without the reset test.
  int DrawCountRaw() const { return drawCount; }
  // Saturates at the int range: the server's counts are not trusted to fit.
  void AddDrawCountRaw(int count) { drawCount = Saturated(static_cast<std::int64_t>(drawCount) + count); }
  // Zeroes the count once the reset boundary after the last draw has passed, then the step-up rule.
  void ResetDrawCount();
  void ResetDrawCountStepupGacha(const cGachaEnclosureData& data);

  // A wide sum clamped into the int range.
  static int Saturated(std::int64_t wide) {
    return static_cast<int>(
        std::clamp<std::int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }

 private:
  int drawCount = 0;
};
