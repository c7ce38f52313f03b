#pragma once

#include <functional>
#include <vector>

#include "engine/core/Vector3.h"

// Arc-length table of a curve, so that a tween can move along it at even speed.
class cCurveSamples {
 public:
  template <typename TState>
  void Sampling(const TState& state, const std::function<engine::Vector3(float, const TState&)>& curveFunc,
                int sampleCount) {
    const int count = sampleCount < 1 ? 1 : sampleCount;
    DeltaTime = count > 1 ? 1.f / static_cast<float>(count - 1) : 0.f;
    Points.assign(static_cast<std::size_t>(count), engine::Vector3{});
    LengthTable.assign(static_cast<std::size_t>(count), 0.f);
    Points[0] = curveFunc(0.f, state);
    for (int i = 1; i < count; ++i) {
      const float t = i == count - 1 ? 1.f : DeltaTime * static_cast<float>(i);
      const auto at = static_cast<std::size_t>(i);
      Points[at] = curveFunc(t, state);
      LengthTable[at] = LengthTable[at - 1] + engine::Vector3::Distance(Points[at - 1], Points[at]);
    }
    TotalLength = LengthTable.back();
  }

  // Curve time at a fraction of the total length. A path without length, or a stretch of it
  // without length, gives the time where that stretch starts.
  float NormalizedDistanceToTime(float normalizedDistance) const;

  std::vector<engine::Vector3> Points;
  std::vector<float> LengthTable;
  float DeltaTime = 0.f;
  float TotalLength = 0.f;
};
