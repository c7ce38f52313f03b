/*
 * Turns a fraction of a curve's length back into curve time: finds the first table segment that
 * reaches the wanted length and interpolates linearly inside it.
 */
#include "foundation/utils/cCurveSamples.h"

#include "foundation/utils/cMathUtl.h"

float cCurveSamples::NormalizedDistanceToTime(float normalizedDistance) const {
  if (normalizedDistance < 0.f || cMathUtl::Approximately(normalizedDistance, 0.f)) return 0.f;
  if (normalizedDistance > 1.f || cMathUtl::Approximately(normalizedDistance, 1.f)) return 1.f;
  if (LengthTable.size() <= 1) return 1.f;
  const float length = TotalLength * normalizedDistance;
  for (std::size_t i = 0; i + 1 < LengthTable.size(); ++i) {
    if (length > LengthTable[i + 1]) continue;
    const float base = DeltaTime * static_cast<float>(i);
    const float span = LengthTable[i + 1] - LengthTable[i];
    // Keeps the division below from a zero span; a path without length ends here at i = 0 and
    // gives 0.
    if (span <= 0.f) return base;
    return base + DeltaTime * (length - LengthTable[i]) / span;
  }
  return 1.f;
}
